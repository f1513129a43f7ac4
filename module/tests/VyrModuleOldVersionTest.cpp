/*
 * Feeds the level loader hand-written blocks in older layouts and checks the records it builds.
 * WriteOldLevel writes the fields in the order the loader reads them, with the version deciding
 * their width, their presence and the sense of the wall byte, and then rewinds the block for
 * reading. One test loads versions on both sides of the changes at 41 and 45; the other cuts a
 * block short at every length.
 */
#include <gtest/gtest.h>

#include "module/VyrModuleFile.h"
#include "module/tests/VyrModuleFileFixture.h"

VYR_TRACE_MODULE("VyrModuleOldVersionTest")

namespace {

class VyrModuleOldVersionTest : public VyrModuleFileFixture {
 protected:
  // A 16-bit value in files from the version on, a 32-bit one before.
  static void WriteNarrowed(utilMemBlock& block, int version, int from, int32_t value) {
    if (version >= from) {
      block.WriteShort(static_cast<int16_t>(value));
    } else {
      block.WriteInt(value);
    }
  }

  // One 2 by 1 level as a file of the version stores it: the first cell is
  // written as stored solid, the second as stored open, in that version's sense.
  static void WriteOldLevel(utilMemBlock& block, int version) {
    block.WriteInt(1);
    WriteNarrowed(block, version, 41, 600);
    // Earlier versions store no light range, and the loader supplies 5 and 1000.
    if (version >= 45) {
      block.WriteShort(20);
      block.WriteShort(900);
    }
    block.WriteString("WALLSET_A");
    WriteNarrowed(block, version, 41, -3);
    WriteNarrowed(block, version, 41, 4);
    block.WriteByte(2);
    block.WriteByte(1);
    // Before 41 neither flag is stored and both load as 1. The false written here sets a stored
    // value apart from that default.
    if (version >= 41) {
      block.WriteBool(false);
      block.WriteBool(true);
    }
    // Before 41 a byte of 0 means solid, so version 40 writes 0 then 1 where version 41 writes 1
    // then 0 for the same cells.
    const bool inverted = version < 41;
    block.WriteByte(inverted ? 0 : 1);
    block.WriteShort(0);
    block.WriteByte(inverted ? 1 : 0);
    block.WriteShort(5);
    block.SetPosition(0);
  }
};

TEST_F(VyrModuleOldVersionTest, LevelsOfEveryVersionBoundary) {
  struct Case {
    int version;
    int16_t lightMinimum, lightMaximum;
    uint8_t hasAttractor;
  };
  for (const Case& c : {Case{22, 5, 1000, 1}, Case{40, 5, 1000, 1}, Case{41, 5, 1000, 0},
                        Case{44, 5, 1000, 0}, Case{45, 20, 900, 0}, Case{49, 20, 900, 0}}) {
    SCOPED_TRACE(c.version);
    module->FreeDungeonData();
    utilMemBlock block;
    WriteOldLevel(block, c.version);
    ASSERT_TRUE(module->DIOLL(block, c.version));
    ASSERT_EQ(1, module->levelCount);
    const LevelRecord& level = *module->levels[0];
    EXPECT_EQ(600, level.lightAmbient);
    EXPECT_EQ(c.lightMinimum, level.lightMinimum);
    EXPECT_EQ(c.lightMaximum, level.lightMaximum);
    EXPECT_EQ(data->converter->GetWallsetFromUniqueID("WALLSET_A"), level.wallset);
    EXPECT_EQ(-3, level.offsetX);
    EXPECT_EQ(4, level.offsetY);
    EXPECT_EQ(c.hasAttractor, level.hasAttractor);
    EXPECT_EQ(1, level.hasHolder);
    EXPECT_EQ(1, level.solid[0]);
    EXPECT_EQ(0, level.solid[1]);
    EXPECT_EQ(0, level.drawn[1]);
    EXPECT_EQ(5, level.firstItem[1]);
    // A field read at the wrong width would leave the position off the end.
    EXPECT_EQ(block.GetLength(), block.GetPosition());
  }
}

TEST_F(VyrModuleOldVersionTest, TruncatedOldLevelGivesFailure) {
  utilMemBlock whole;
  WriteOldLevel(whole, 40);
  // Stops one short of the full length, which is a complete level.
  for (uint32_t length = 0; length < whole.GetLength(); ++length) {
    module->FreeDungeonData();
    utilMemBlock part;
    part.CreateFromMemory(whole.GetStart(), length);
    part.SetPosition(0);
    EXPECT_FALSE(module->DIOLL(part, 40)) << length;
  }
}

}  // namespace
