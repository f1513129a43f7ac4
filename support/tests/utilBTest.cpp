/*
 * Saves bundles of named blocks to files, loads them back, and checks the bytes in between. The
 * checks pin the file's layout: a 4-byte checksum of the plain payload, a 4-byte key, then the
 * scrambled payload, which holds the identifier, the block count, and for each block its name,
 * size and bytes. Small helpers fill bundles, craft payloads with a valid checksum and recover the
 * plain bytes of a file. The damaged and malformed cases build on these, and the last tests check
 * what a load replaces and what a failed save leaves alone.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/tests/FileSizeLimit.h"
#include "support/tests/TempFolder.h"
#include "support/utilB.h"
#include "support/utilFile.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("utilBTest")

namespace {

std::string Contents(const utilMemBlock* block) {
  if (block == nullptr) return "<none>";
  return std::string(reinterpret_cast<const char*>(block->GetStart()), block->GetLength());
}

// The local block ends with this call, yet the tests read its bytes from the bundle afterwards, so
// the bundle must not depend on the block passed in.
void AddText(utilB& bundle, const char* name, const std::string& text) {
  utilMemBlock block;
  block.WriteBytes(text.data(), static_cast<uint32_t>(text.size()));
  bundle.AddBlock(block, name);
}

// The caller must make sure that four bytes follow the offset; nothing here checks it.
uint32_t IntAt(const std::string& bytes, size_t offset) {
  utilMemBlock block;
  block.CreateFromMemory(bytes.data() + offset, 4);
  return static_cast<uint32_t>(block.ReadInt());
}

// A file holding exactly this plain payload, with a valid checksum.
std::string WritePayload(const TempFolder& folder, const std::string& payload) {
  std::string path = folder / "crafted.dat";
  // The write takes a non-const pointer, so it gets a copy and the caller's payload stays as it
  // was.
  std::string copy = payload;
  EXPECT_EQ(utilB::WriteMemoryToFile(reinterpret_cast<unsigned char*>(copy.data()),
                                     static_cast<uint32_t>(copy.size()), path.c_str()),
            0);
  return path;
}

std::string PlainPayload(const std::string& path) {
  unsigned char* payload = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(utilB::LM(&payload, &size, path.c_str()), utilBLoaded);
  std::string plain(reinterpret_cast<const char*>(payload), size);
  // The buffer is the caller's to free. Its size leaves out the 8 header bytes: a 17-byte file
  // gives 9.
  utilFree(payload, 0);
  return plain;
}

TEST(utilB, ChecksumAndKeyStream) {
  EXPECT_EQ(utilBChecksum(nullptr, 0), utilBChecksumStart);
  // Signed bytes shifted by their index modulo 32, wrapping.
  const unsigned char bytes[34] = {1, 0xFF, 0x80};
  // 0xFF counts as -1 and 0x80 as -128, so the bytes add 1 - 2 - 512 = -513 to the start value.
  uint32_t expected = utilBChecksumStart + 1 - (1u << 1) - (128u << 2);
  EXPECT_EQ(utilBChecksum(bytes, 3), expected);
  unsigned char wide[34] = {};
  wide[31] = 0xFF;  // -1 << 31
  wide[32] = 0x03;  // index 32 shifts by 0 again
  // -1 shifted by 31 wraps to 0x80000000, and the byte at index 32 adds a plain 3.
  EXPECT_EQ(utilBChecksum(wide, 33), utilBChecksumStart + 0x80000000u + 3u);

  std::string text = "a payload to scramble";
  std::string scrambled = text;
  auto* raw = reinterpret_cast<unsigned char*>(scrambled.data());
  utilBScramble(raw, static_cast<uint32_t>(scrambled.size()), 0x12345678u);
  EXPECT_NE(scrambled, text);
  // The same call with the same key undoes the first, so there is no separate unscramble.
  utilBScramble(raw, static_cast<uint32_t>(scrambled.size()), 0x12345678u);
  EXPECT_EQ(scrambled, text);
  // The stream is fixed by the format: the first key bytes of key 0.
  unsigned char zeros[3] = {};
  // Zero bytes come out as the key stream itself; the second is the top byte of a product that
  // wraps at 32 bits.
  utilBScramble(zeros, 3, 0);
  EXPECT_EQ(zeros[0], 0x00);
  EXPECT_EQ(zeros[1], static_cast<unsigned char>((1013904223u * 0x9E3779B1u) >> 24));
}

TEST(utilB, BlocksRoundTrip) {
  TempFolder folder;
  std::string path = folder / "three.dat";
  std::string big(20000, ' ');
  // Letters stand at every seventh place among spaces: a, h, o, v, then c, since 28 % 26 is 2.
  for (size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('a' + i % 26);
  {
    utilB bundle;
    bundle.SetIdentifier("VYRMV49");
    // The length of 15 is given because a plain literal would end at its inner NUL.
    AddText(bundle, "HDR", std::string("header\0with NUL", 15));
    utilMemBlock packed;
    packed.WriteBytes(big.data(), static_cast<uint32_t>(big.size()));
    // The block is packed before it is added, so the file holds the packed bytes and the loaded
    // block has to be expanded before it equals big.
    ASSERT_TRUE(packed.Pack());
    bundle.AddBlock(packed, "MOD");
    AddText(bundle, "EMPTY", "");
    EXPECT_EQ(bundle.GetCount(), 3);
    ASSERT_EQ(bundle.SaveToFile(path.c_str()), 0);
  }
  utilB loaded;
  ASSERT_EQ(loaded.Create(path.c_str()), utilBLoaded);
  EXPECT_STREQ(loaded.GetIdentifier(), "VYRMV49");
  EXPECT_EQ(loaded.GetCount(), 3);
  EXPECT_STREQ(loaded.GetName(1), "MOD");
  EXPECT_EQ(Contents(loaded.FindBlock("HDR")), std::string("header\0with NUL", 15));
  EXPECT_EQ(Contents(loaded.FindBlock("EMPTY")), "");
  utilMemBlock* mod = loaded.FindBlock("MOD");
  ASSERT_NE(mod, nullptr);
  ASSERT_TRUE(mod->Expand());
  EXPECT_EQ(Contents(mod), big);
  // Names are compared with case, and slot numbers outside the range give null.
  EXPECT_EQ(loaded.FindBlock("hdr"), nullptr);
  EXPECT_EQ(loaded.GetName(100), nullptr);
  EXPECT_EQ(loaded.GetBlock(-1), nullptr);
}

TEST(utilB, EmptyBundleLayout) {
  TempFolder folder;
  std::string path = folder / "empty.dat";
  utilB bundle;
  ASSERT_EQ(bundle.SaveToFile(path.c_str()), 0);
  std::string file = TempFolder::Read(path);
  // 17 is 4 for the checksum, 4 for the key and 9 for the payload: "NULL" with its terminator,
  // then a zero count. A bundle without an identifier is stored under the text "NULL".
  ASSERT_EQ(file.size(), 17u);
  std::string plain = PlainPayload(path);
  EXPECT_EQ(plain, std::string("NULL\0\0\0\0\0", 9));
  EXPECT_EQ(IntAt(file, 0), utilBChecksum(reinterpret_cast<const unsigned char*>(plain.data()), 9));

  utilB loaded;
  ASSERT_EQ(loaded.Create(path.c_str()), utilBLoaded);
  EXPECT_STREQ(loaded.GetIdentifier(), "NULL");
  EXPECT_EQ(loaded.GetCount(), 0);
}

TEST(utilB, SavingDrawsTwoRandomNumbersForTheKey) {
  TempFolder folder;
  utilB bundle;
  bundle.SetIdentifier("ID");
  AddText(bundle, "UID", "some data");

  RandSetSeed(1234);
  int first = RandNext();
  int second = RandNext();
  int third = RandNext();
  // Seeding again replays the same sequence, so the save must draw first and second, and the next
  // draw here must be third.
  RandSetSeed(1234);
  ASSERT_EQ(bundle.SaveToFile((folder / "a.dat").c_str()), 0);
  EXPECT_EQ(RandNext(), third);  // exactly two draws
  std::string a = TempFolder::Read(folder / "a.dat");
  // The key is the first draw shifted up 16 bits, combined with the second; swapping the draws
  // would change it.
  EXPECT_EQ(IntAt(a, 4), (static_cast<uint32_t>(first) << 16) | static_cast<uint32_t>(second));

  // A second save differs in key and scrambled bytes, not in plain payload or checksum.
  ASSERT_EQ(bundle.SaveToFile((folder / "b.dat").c_str()), 0);
  std::string b = TempFolder::Read(folder / "b.dat");
  EXPECT_EQ(IntAt(a, 0), IntAt(b, 0));
  EXPECT_NE(IntAt(a, 4), IntAt(b, 4));
  EXPECT_NE(a.substr(8), b.substr(8));
  EXPECT_EQ(PlainPayload(folder / "a.dat"), PlainPayload(folder / "b.dat"));

  // A file that cannot be created draws nothing.
  RandSetSeed(99);
  EXPECT_EQ(bundle.SaveToFile((folder / "missing/x.dat").c_str()), 1);
  // The unchanged seed shows that the target is tried before the key is drawn.
  EXPECT_EQ(RandGetSeed(), 99u);
}

// A file is known by the digest of its bytes: the save's, the load's and a
// plain read's agree, and a second save of the same blocks (another key)
// is another file.
TEST(utilB, TheDigestsOfTheBytesWrittenAndReadAgree) {
  TempFolder folder;
  const std::string path = folder / "a.dat";
  utilB bundle;
  bundle.SetIdentifier("ID");
  AddText(bundle, "UID", std::string(40000, 'x'));
  uint64_t written = 0, read = 0, onDisk = 0;
  ASSERT_EQ(bundle.SaveToFile(path.c_str(), &written), 0);
  utilB loaded;
  ASSERT_EQ(loaded.Create(path.c_str(), &read), utilBLoaded);
  ASSERT_TRUE(FileDigestOf(path.c_str(), &onDisk));
  EXPECT_EQ(written, read);
  EXPECT_EQ(written, onDisk);
  const std::string file = TempFolder::Read(path);
  // The digest covers the whole file as stored, header and scrambled bytes included, not the plain
  // payload.
  EXPECT_EQ(onDisk, FileDigestAdd(FileDigestStart, file.data(), file.size()));
  uint64_t again = 0;
  ASSERT_EQ(bundle.SaveToFile(path.c_str(), &again), 0);
  EXPECT_NE(again, written);
  EXPECT_FALSE(FileDigestOf((folder / "none.dat").c_str(), &onDisk));
  // A folder is refused like a missing file.
  EXPECT_FALSE(FileDigestOf(folder.Path().c_str(), &onDisk));
}

TEST(utilB, SlotsAndNames) {
  utilB bundle;
  // The names fill slots 0 to 99; the 101st block, "LAST", finds no slot and is dropped without a
  // change to the count.
  for (int i = 0; i < 101; ++i) AddText(bundle, i == 100 ? "LAST" : "B", std::to_string(i));
  EXPECT_EQ(bundle.GetCount(), 100);
  EXPECT_EQ(bundle.FindBlock("LAST"), nullptr);
  EXPECT_EQ(Contents(bundle.FindBlock("B")), "0");  // first in slot order
  bundle.Destroy();
  EXPECT_EQ(bundle.GetCount(), 0);
  EXPECT_EQ(bundle.GetIdentifier(), nullptr);
}

TEST(utilB, DamagedFilesAreRefused) {
  TempFolder folder;
  std::string path = folder / "good.dat";
  utilB bundle;
  bundle.SetIdentifier("ID");
  AddText(bundle, "ONE", "first block");
  // As the last block, its 40 zeros are also the last 40 bytes of the plain payload, which the cut
  // cases below rely on.
  AddText(bundle, "TWO", std::string("ends in zeros") + std::string(40, '\0'));
  ASSERT_EQ(bundle.SaveToFile(path.c_str()), 0);
  const std::string good = TempFolder::Read(path);

  struct Case {
    const char* name;
    std::string file;
  };
  std::string flipped = good;
  // Index 20 is payload offset 12, inside the size of block "ONE": identifier 3 bytes, count 4,
  // name 4, so the size lies at 11 to 14.
  flipped[20] = static_cast<char>(flipped[20] ^ 0xFF);
  // Cutting 45 bytes takes the 40 zeros and the letters "zeros" before them, so the checksum
  // changes; cutting 40 or 1 takes zeros alone and leaves it as it was.
  const Case cases[] = {
      {"payload byte flipped", flipped},
      {"cut short", good.substr(0, good.size() - 45)},
      {"cut where the plain bytes were zeros", good.substr(0, good.size() - 40)},
      {"one byte cut", good.substr(0, good.size() - 1)},
      {"shorter than its header", good.substr(0, 5)},
      {"empty", ""},
      {"header only", good.substr(0, 8)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string damaged = folder.Write("damaged.dat", c.file);
    utilB loaded;
    // A marker set beforehand: a load that cleared the bundle before it had checked the file would
    // lose it.
    loaded.SetIdentifier("KEPT");
    EXPECT_EQ(loaded.Create(damaged.c_str()), utilBCorrupt);
    EXPECT_STREQ(loaded.GetIdentifier(), "KEPT");  // a failed load changes nothing
    EXPECT_EQ(loaded.GetCount(), 0);
  }
  // The zeros cut away added nothing to the checksum: only the structure check catches it.
  std::string zerosCut = folder.Write("zeros.dat", good.substr(0, good.size() - 40));
  unsigned char* payload = nullptr;
  uint32_t size = 0;
  // A matching checksum therefore does not prove a whole payload, and Create has to check the
  // structure too.
  EXPECT_EQ(utilB::LM(&payload, &size, zerosCut.c_str()), utilBLoaded);
  utilFree(payload, 0);

  utilB missing;
  EXPECT_EQ(missing.Create((folder / "none.dat").c_str()), utilBCannotOpen);
}

// Payloads whose checksum matches but whose structure does not hold together.
TEST(utilB, MalformedPayloadsAreRefused) {
  TempFolder folder;
  struct Case {
    const char* name;
    std::string payload;
    int result;
  };
  // Gives the four bytes of n in the machine's own order; the cases use it for block sizes as well
  // as for counts.
  auto count = [](uint32_t n) { return std::string(reinterpret_cast<const char*>(&n), 4); };
  // The 101 blocks get 606 zero bytes though an empty name and a zero size need only 5 each, so
  // the payload does not run short and the count itself is out of range. The huge size is -16 when
  // read as signed, which a signed comparison with the 2 bytes left would let pass.
  const Case cases[] = {
      {"well formed", std::string("ID\0", 3) + count(1) + std::string("A\0", 2) + count(2) + "xy",
       utilBLoaded},
      {"101 blocks", std::string("ID\0", 3) + count(101) + std::string(101 * 6, '\0'), utilBCorrupt},
      {"negative count", std::string("ID\0", 3) + count(0xFFFFFFFFu), utilBCorrupt},
      {"size past the payload", std::string("ID\0", 3) + count(1) + std::string("A\0", 2) + count(3) + "xy",
       utilBCorrupt},
      {"huge size", std::string("ID\0", 3) + count(1) + std::string("A\0", 2) + count(0xFFFFFFF0u) + "xy",
       utilBCorrupt},
      {"name without NUL", std::string("ID\0", 3) + count(1) + "A", utilBCorrupt},
      {"identifier without NUL", "ID", utilBCorrupt},
      {"no count", std::string("ID\0", 3), utilBCorrupt},
      {"nothing", "", utilBCorrupt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    utilB loaded;
    EXPECT_EQ(loaded.Create(WritePayload(folder, c.payload).c_str()), c.result);
  }
}

TEST(utilB, LoadingReplacesWhatTheBundleHeld) {
  TempFolder folder;
  std::string path = folder / "one.dat";
  // No identifier is set here, so the file carries "NULL", and the load must put that in place of
  // "OLD".
  utilB saved;
  AddText(saved, "NEW", "new");
  ASSERT_EQ(saved.SaveToFile(path.c_str()), 0);
  utilB bundle;
  bundle.SetIdentifier("OLD");
  AddText(bundle, "OLD", "old");
  AddText(bundle, "OLD2", "old");
  ASSERT_EQ(bundle.Create(path.c_str()), utilBLoaded);
  EXPECT_EQ(bundle.GetCount(), 1);
  EXPECT_EQ(bundle.FindBlock("OLD"), nullptr);
  EXPECT_EQ(Contents(bundle.FindBlock("NEW")), "new");
  EXPECT_STREQ(bundle.GetIdentifier(), "NULL");
}

// A save that cannot be completed leaves the old file whole and no stray files.
TEST(utilB, FailedSaveKeepsTheOldFile) {
  TempFolder folder;
  std::string path = folder / "game.sav";
  utilB small;
  small.SetIdentifier("OLD");
  ASSERT_EQ(small.SaveToFile(path.c_str()), 0);
  const std::string old = TempFolder::Read(path);

  utilB large;
  AddText(large, "BIG", std::string(100000, 'x'));
  {
    // The disk fills up part way through the write.
    const FileSizeLimit full(4096);
    // Without the limit the save would succeed and the test would prove nothing. The block ends
    // the limit before the next steps write again.
    ASSERT_TRUE(full.Set());
    EXPECT_EQ(large.SaveToFile(path.c_str()), 1);
  }
  EXPECT_TRUE(TempFolder::Read(path) == old);

  std::filesystem::create_directory(folder / "taken");
  EXPECT_EQ(large.SaveToFile((folder / "taken").c_str()), 1);  // the rename cannot happen

  if (geteuid() != 0) {  // the superuser may write anything
    // On POSIX systems a rename needs write permission on the folder, not on the file it replaces,
    // so a read-only target is refused only if the save checks for it.
    chmod(path.c_str(), 0444);
    EXPECT_EQ(large.SaveToFile(path.c_str()), 1);  // read-only target
    EXPECT_TRUE(TempFolder::Read(path) == old);
  }

  // Counts every entry, so a temporary file left behind by one of the failed saves would show
  // here.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 2);  // game.sav and the folder "taken"
}

}  // namespace
