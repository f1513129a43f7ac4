/*
 * Checks a growing byte buffer that has one position for reading and writing, a length, a capacity
 * and a failure flag. Writes go in at the position, so a test must set it back to 0 before it can
 * read what it wrote. Once a read or a move goes out of bounds the flag stays set, and reads give
 * zero, empty text or null. Pack and Expand replace the contents in place. BlockBytes looks at the
 * stored bytes without moving the position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/utilMemBlock.h"
#include "support/utilMemory.h"

namespace {

std::vector<unsigned char> BlockBytes(const utilMemBlock& block) {
  return std::vector<unsigned char>(block.GetStart(), block.GetStart() + block.GetLength());
}

TEST(utilMemBlock, GrowsOnlyWhenTheLengthReachesTheCapacity) {
  utilMemBlock block;
  EXPECT_EQ(block.GetCapacity(), 1000u);
  // The 1000th byte would still fit, but growth comes as soon as the length equals the capacity.
  // The new capacity is twice the new length, not twice the old capacity: 2 * 1000 here, and 2 * 4
  // = 8 for the block of 2 below.
  for (int i = 0; i < 999; ++i) block.WriteByte(static_cast<int8_t>(i));
  EXPECT_EQ(block.GetCapacity(), 1000u);
  block.WriteByte(7);
  EXPECT_EQ(block.GetCapacity(), 2000u);
  EXPECT_EQ(block.GetLength(), 1000u);
  EXPECT_EQ(block.GetPosition(), 1000u);
  // Bytes written before the growth survive it.
  block.SetPosition(998);
  // The loop stored only the low byte: 998 is 0x3E6, so 0xE6 comes back, which is -26 as a signed
  // byte.
  EXPECT_EQ(block.ReadByte(), static_cast<int8_t>(998));
  EXPECT_EQ(block.ReadByte(), 7);

  utilMemBlock small(2);
  small.WriteInt(0x01020304);  // grows past a capacity smaller than the write
  EXPECT_EQ(small.GetCapacity(), 8u);
  EXPECT_EQ(BlockBytes(small), (std::vector<unsigned char>{4, 3, 2, 1}));
}

TEST(utilMemBlock, FieldsAreLittleEndianAndReadBack) {
  utilMemBlock block;
  block.WriteBool(true);
  block.WriteBool(false);
  block.WriteByte(-2);
  block.WriteShort(static_cast<int16_t>(0xBEEF));
  block.WriteInt(0x01020304);
  block.WriteInt(-1);
  block.WriteString("UID");
  block.WriteString("");
  block.WriteBytes("\x00\xff", 2);
  EXPECT_EQ(BlockBytes(block), (std::vector<unsigned char>{1, 0, 0xFE, 0xEF, 0xBE, 4, 3, 2, 1, 0xFF, 0xFF,
                                                      0xFF, 0xFF, 'U', 'I', 'D', 0, 0, 0x00, 0xFF}));

  block.SetPosition(0);
  EXPECT_TRUE(block.ReadBool());
  EXPECT_FALSE(block.ReadBool());
  EXPECT_EQ(block.ReadByte(), -2);
  EXPECT_EQ(block.ReadShort(), static_cast<int16_t>(0xBEEF));
  EXPECT_EQ(block.ReadInt(), 0x01020304);
  EXPECT_EQ(block.ReadInt(), -1);
  EXPECT_STREQ(block.ReadString(), "UID");
  EXPECT_STREQ(block.ReadString(), "");
  const unsigned char* raw = block.ReadBytes(2);
  ASSERT_NE(raw, nullptr);
  EXPECT_EQ(raw[1], 0xFF);
  EXPECT_FALSE(block.Failed());

  block.SetPosition(0);
  block.WriteByte(2);  // read as a bool, any non-zero byte is true
  block.SetPosition(0);
  EXPECT_TRUE(block.ReadBool());
}

TEST(utilMemBlock, ReservedCountIsPatchedLater) {
  utilMemBlock block;
  EXPECT_EQ(block.ReserveInt(), 0u);
  for (int i = 0; i < 10; ++i) block.WriteByte(1);
  // Patches the four reserved bytes at offset 0 and leaves the position at the end, so writing can
  // go on; the length stays 4 + 10 = 14.
  block.WriteIntAt(0, 7);
  EXPECT_EQ(block.GetLength(), 14u);
  EXPECT_EQ(block.GetPosition(), 14u);
  EXPECT_EQ(BlockBytes(block)[0], 7);
  EXPECT_EQ(BlockBytes(block)[1], 0);
  // The last offset with room for an int is 14 - 4 = 10, so 11 is refused and the block does not
  // grow.
  block.WriteIntAt(11, 1);  // would reach past the data
  EXPECT_TRUE(block.Failed());
  EXPECT_EQ(block.GetLength(), 14u);
}

TEST(utilMemBlock, CreateActsOnlyOnAnEmptyBlock) {
  utilMemBlock block;
  block.CreateFromMemory("abc", 3);
  EXPECT_EQ(block.GetLength(), 3u);
  EXPECT_EQ(block.GetCapacity(), 3u);
  EXPECT_EQ(block.GetPosition(), 0u);
  // Both calls are ignored because the block already holds data; the Destroy below makes it ready
  // for another Create.
  block.CreateFromMemory("zzzz", 4);
  block.CreateBlank(50);
  EXPECT_EQ(BlockBytes(block), (std::vector<unsigned char>{'a', 'b', 'c'}));
  block.SetPosition(3);
  block.WriteByte('d');  // a loaded block grows when written to
  EXPECT_EQ(block.GetLength(), 4u);
  // Twice the new length of 4; doubling the old capacity of 3 would give 6.
  EXPECT_EQ(block.GetCapacity(), 8u);

  block.Destroy();
  EXPECT_EQ(block.GetStart(), nullptr);
  EXPECT_EQ(block.GetCapacity(), 0u);
  block.CreateBlank(50);
  EXPECT_EQ(block.GetLength(), 0u);
  EXPECT_EQ(block.GetCapacity(), 50u);
  block.WriteString("x");
  EXPECT_EQ(block.GetCapacity(), 50u);
}

// Damaged data must never make a reader step past the block.
TEST(utilMemBlock, ReadsPastTheEndFailAndStayFailed) {
  struct Case {
    const char* name;
    std::string data;
    void (*read)(utilMemBlock&);
  };
  const Case cases[] = {
      {"byte of nothing", "", [](utilMemBlock& b) { EXPECT_EQ(b.ReadByte(), 0); }},
      {"bool of nothing", "", [](utilMemBlock& b) { EXPECT_FALSE(b.ReadBool()); }},
      {"short of one byte", "\x01", [](utilMemBlock& b) { EXPECT_EQ(b.ReadShort(), 0); }},
      {"int of three bytes", "abc", [](utilMemBlock& b) { EXPECT_EQ(b.ReadInt(), 0); }},
      {"text without its NUL", "abc", [](utilMemBlock& b) { EXPECT_STREQ(b.ReadString(), ""); }},
      {"bytes beyond the end", "abc", [](utilMemBlock& b) { EXPECT_EQ(b.ReadBytes(4), nullptr); }},
      {"huge byte run", "abc", [](utilMemBlock& b) { EXPECT_EQ(b.ReadBytes(0xFFFFFFFFu), nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh block, since a failure sticks to the block it happened in. A failed
    // read also leaves the position where it was.
    utilMemBlock block;
    block.CreateFromMemory(c.data.data(), static_cast<uint32_t>(c.data.size()));
    c.read(block);
    EXPECT_TRUE(block.Failed());
    EXPECT_EQ(block.GetPosition(), 0u);
    // Sticky: even a read that would fit now fails.
    EXPECT_EQ(block.ReadBytes(0), nullptr);
  }

  utilMemBlock block;
  block.CreateFromMemory("ab", 2);
  block.SetPosition(3);
  EXPECT_TRUE(block.Failed());
  EXPECT_EQ(block.GetPosition(), 2u);
}

TEST(utilMemBlock, PackAndExpandInPlace) {
  utilMemBlock block;
  for (int i = 0; i < 500; ++i) block.WriteString("wall");
  std::vector<unsigned char> plain = BlockBytes(block);
  ASSERT_TRUE(block.Pack());
  EXPECT_LT(block.GetLength(), plain.size() / 10);
  // Packing leaves the position at the end and a buffer of just the packed size; Expand puts the
  // position at 0, ready to read.
  EXPECT_EQ(block.GetCapacity(), block.GetLength());
  EXPECT_EQ(block.GetPosition(), block.GetLength());
  ASSERT_TRUE(block.Expand());
  EXPECT_EQ(BlockBytes(block), plain);
  EXPECT_EQ(block.GetPosition(), 0u);
  EXPECT_STREQ(block.ReadString(), "wall");

  utilMemBlock empty;
  EXPECT_TRUE(empty.Pack());
  EXPECT_EQ(empty.GetLength(), 0u);
  EXPECT_TRUE(empty.Expand());
  EXPECT_EQ(empty.GetLength(), 0u);

  utilMemBlock statedZero;
  // A stated size of zero is a good, empty result, and the byte after it causes no failure.
  statedZero.CreateFromMemory("\0\0\0\0\x12", 5);
  EXPECT_TRUE(statedZero.Expand());
  EXPECT_EQ(statedZero.GetLength(), 0u);
  EXPECT_FALSE(statedZero.Failed());
}

TEST(utilMemBlock, ExpandRefusesWhatCannotBePacked) {
  const std::string refused[] = {std::string("\x05\x00", 2), std::string("\xff\xff\xff\xff\x00", 5)};
  for (const std::string& data : refused) {
    utilMemBlock block;
    block.CreateFromMemory(data.data(), static_cast<uint32_t>(data.size()));
    EXPECT_FALSE(block.Expand());
    EXPECT_TRUE(block.Failed());
    EXPECT_EQ(block.GetLength(), 0u);
    EXPECT_EQ(block.ReadByte(), 0);
  }
}

TEST(utilMemBlock, BuffersAreTracked) {
  int before = utilMemoryCountBlocks(0);
  {
    // The write outgrows the first buffer, yet the count rises by one, so the old buffer was
    // released; leaving the scope releases the new one.
    utilMemBlock block;
    block.WriteBytes(std::string(5000, 'x').data(), 5000);
    EXPECT_EQ(utilMemoryCountBlocks(0), before + 1);
  }
  EXPECT_EQ(utilMemoryCountBlocks(0), before);
}

}  // namespace
