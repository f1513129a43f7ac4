/*
 * Compiles short [Layout] texts through the shared fixture and compares the level records and
 * logged criticals with fixed values. Each test calls Compile first and then reads module, which
 * the compile has filled; Solid turns a level and a cell into an entry of that level's solid
 * array. Cell coordinates include a border 5 cells deep on each side, so the first cell the text
 * describes is (5,5).
 */
#include <gtest/gtest.h>

#include <string>

#include "module/parse/tests/VyrModuleParseFixture.h"

VYR_TRACE_MODULE("VyrModuleParseLayoutTest")

namespace {

using Messages = std::vector<std::string>;

class VyrModuleParseLayoutTest : public VyrModuleParseFixture {
 protected:
  // The layouts below name WALLS, so it has to exist before Compile runs. As the first wallset
  // made, it has the number 0 that the level record is checked for.
  VyrModuleParseLayoutTest() { data->CreateNewWallset(Id("WALLS")); }

  uint8_t Solid(int level, int x, int y) const {
    const LevelRecord* record = module->levels[level];
    // Cells lie row after row, so y is scaled by the width with its border. The range is not
    // checked here, so assert levelCount before asking for a level.
    return record->solid[y * record->width + x];
  }
};

TEST_F(VyrModuleParseLayoutTest, ASmallestLevelHasItsBorderAndOneInnerCell) {
  Compile("[Layout]\nWALLSET=(WALLS)\nLIGHT_LEVEL=(300)\nOFFSET=(2,3)\nSIZE=(1,1)\n1\n");
  EXPECT_TRUE(Lines(VyrErrorLogCritical).empty());
  ASSERT_EQ(1, module->levelCount);
  const LevelRecord* level = module->levels[0];
  // One cell plus 5 border cells on either side gives 1 + 10 = 11. The offsets move by the same 5,
  // from (2,3) to (7,8).
  EXPECT_EQ(11, level->width);
  EXPECT_EQ(11, level->height);
  EXPECT_EQ(0, Solid(0, 5, 5));
  EXPECT_EQ(1, Solid(0, 4, 5));
  EXPECT_EQ(1, Solid(0, 6, 5));
  EXPECT_EQ(300, level->lightAmbient);
  EXPECT_EQ(5, level->lightMinimum);
  EXPECT_EQ(1000, level->lightMaximum);
  EXPECT_EQ(7, level->offsetX);
  EXPECT_EQ(8, level->offsetY);
  EXPECT_STREQ("ref00", level->itemPrefix);
  EXPECT_STREQ("", level->description);
  EXPECT_EQ(0, level->wallset);
  EXPECT_EQ(1, module->sectionDefined[SectionLayout]);
}

TEST_F(VyrModuleParseLayoutTest, RowsMapZeroToWallAndOneToFloorLevelByLevel) {
  Compile(
      "[Layout]\n"
      "WALLSET=(WALLS)\nLIGHT_LEVEL=(100)\nOFFSET=(0,0)\nSIZE=(4,2)\n0110\n1111\n"
      "WALLSET=(WALLS)\nLIGHT_AMBIENT=(10)\nLIGHT_MINIMUM=(20)\nLIGHT_MAXIMUM=(30)\n"
      "OFFSET=(0,0)\nSIZE=(2,1)\nITEM_PREFIX=(deep)\nDESCRIPTION=(The deep)\n11\n");
  EXPECT_TRUE(Lines(VyrErrorLogCritical).empty());
  ASSERT_EQ(2, module->levelCount);
  EXPECT_EQ(1, Solid(0, 5, 5));
  EXPECT_EQ(0, Solid(0, 6, 5));
  EXPECT_EQ(0, Solid(0, 7, 5));
  EXPECT_EQ(1, Solid(0, 8, 5));
  EXPECT_EQ(0, Solid(0, 8, 6));
  const LevelRecord* deep = module->levels[1];
  EXPECT_EQ(10, deep->lightAmbient);
  EXPECT_EQ(20, deep->lightMinimum);
  EXPECT_EQ(30, deep->lightMaximum);
  EXPECT_STREQ("deep", deep->itemPrefix);
  EXPECT_STREQ("The deep", deep->description);
  EXPECT_EQ(0, Solid(1, 6, 5));
}

TEST_F(VyrModuleParseLayoutTest, BadCharactersAndShortRowsAreNamedAndStaySolid) {
  Compile("[Layout]\nWALLSET=(WALLS)\nLIGHT_LEVEL=(1)\nOFFSET=(0,0)\nSIZE=(4,2)\n1x11\n11\n");
  EXPECT_EQ((Messages{"6: Layout row \"1x11\" contains unsupported character \"x\". Expecting row "
                      "to contain 0s and or 1s only.",
                      "7: Layout row \"11\" is short: it has 2 of the level's 4 cells. The cells "
                      "it leaves out stay solid."}),
            Lines(VyrErrorLogCritical));
  // A bad character costs just its own cell: column 6 stays solid, while the 1 after it still
  // opens column 7.
  EXPECT_EQ(1, Solid(0, 6, 5));
  EXPECT_EQ(0, Solid(0, 7, 5));
  EXPECT_EQ(0, Solid(0, 6, 6));
  EXPECT_EQ(1, Solid(0, 7, 6));
  EXPECT_EQ(1, Solid(0, 8, 6));
}

TEST_F(VyrModuleParseLayoutTest, MissingRowsAreReportedByTheTokenStreamAndStaySolid) {
  Compile("[Layout]\nWALLSET=(WALLS)\nLIGHT_LEVEL=(1)\nOFFSET=(0,0)\nSIZE=(2,3)\n11\n[Items]\n");
  EXPECT_EQ((Messages{"6: Unexpected end of section.", "6: Unexpected end of section."}),
            Lines(VyrErrorLogCritical));
  EXPECT_EQ(0, Solid(0, 5, 5));
  EXPECT_EQ(1, Solid(0, 5, 6));
  EXPECT_EQ(1, Solid(0, 5, 7));
}

TEST_F(VyrModuleParseLayoutTest, ASecondLayoutIsRefusedAndTheFirstStands) {
  Compile(
      "[Layout]\nWALLSET=(WALLS)\nLIGHT_LEVEL=(1)\nOFFSET=(0,0)\nSIZE=(1,1)\n1\n"
      "[Layout]\n");
  EXPECT_EQ((Messages{"7: [Dungeon Layout] already defined."}), Lines(VyrErrorLogCritical));
  EXPECT_EQ(1, module->levelCount);
}

}  // namespace
