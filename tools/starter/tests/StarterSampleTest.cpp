// The sample dungeon of the starter installation compiles on the
// installation that vyrtool mkdata writes, with nothing a careful author
// would leave in the compile log, not even a warning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/starter/tests/StarterCompileFixture.h"

namespace {

class StarterSampleTest : public StarterCompileFixture {};

TEST_F(StarterSampleTest, TheSampleDungeonCompilesWithoutCriticalErrors) {
  Compile(std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt");
  EXPECT_EQ(std::vector<std::string>{}, Messages(VyrErrorLogCritical));
  EXPECT_EQ(0, module->compileCriticals);
  EXPECT_EQ(2, module->levelCount);
  EXPECT_EQ(8, module->characterCount);
  EXPECT_NE(nullptr, module->party.members[0]);
  // A player sees the warning count on every start: the sample names every section.
  EXPECT_EQ(std::vector<std::string>{}, Messages(VyrErrorLogWarning));
}

// A saved game offers the oracle's hints that applied where the party
// stood: each hint of the sample must apply on some open cell, or no saved
// game can ever offer it.
TEST_F(StarterSampleTest, EveryHintOfTheSampleAppliesWhereThePartyCanStand) {
  Compile(std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt");
  ASSERT_EQ(0, module->compileCriticals);
  // The number of open cells of the dungeon where the hint applies.
  const auto openCellsWhere = [this](auto applies) {
    int cells = 0;
    PartyRecord& party = module->party;
    for (int level = 0; level < module->levelCount; ++level) {
      const LevelRecord& record = *module->levels[level];
      for (int y = 0; y < record.height; ++y) {
        for (int x = 0; x < record.width; ++x) {
          if (record.solid[y * record.width + x] != 0) continue;
          party.x = static_cast<uint8_t>(x);
          party.y = static_cast<uint8_t>(y);
          party.level = static_cast<uint8_t>(level);
          if (applies()) ++cells;
        }
      }
    }
    return cells;
  };
  ASSERT_EQ(3, module->creatureHintCount);
  for (int i = 0; i < module->creatureHintCount; ++i) {
    const MonsterHint& hint = *module->creatureHints[i];
    EXPECT_GT(openCellsWhere([&] { return module->MonsterHintApplies(hint); }), 0)
        << hint.pages[0];
  }
  ASSERT_EQ(4, module->locationHintCount);
  for (int i = 0; i < module->locationHintCount; ++i) {
    const LocationHint& hint = *module->locationHints[i];
    EXPECT_GT(openCellsWhere([&] { return module->DungeonHintApplies(hint); }), 0) << hint.title;
  }
  ASSERT_EQ(2, module->objectHintCount);
  for (int i = 0; i < module->objectHintCount; ++i) {
    const ObjectHint& hint = *module->objectHints[i];
    EXPECT_GT(openCellsWhere([&] { return module->ObjectHintApplies(hint); }), 0) << hint.title;
  }
}

// The default wallset is made after the text is read, so a layout without
// a wallset section of its own can name none; the game then draws the level
// with the first wallset, and the text compiles.
TEST_F(StarterSampleTest, ALayoutAndEmptyItemsCompileOnDefaults) {
  CompileText(
      "[Layout]\nWALLSET=(NULL)\nLIGHT_LEVEL=(500)\nOFFSET=(0,0)\nSIZE=(3,3)\n111\n101\n111\n"
      "[Items]\n");
  EXPECT_EQ(std::vector<std::string>{}, Messages(VyrErrorLogCritical));
  EXPECT_EQ(0, module->compileCriticals);
  EXPECT_EQ(-1, module->levels[0]->wallset);
}

TEST_F(StarterSampleTest, AnEmptyTextGivesTheDefaultsWarningsAndNoLayoutOrItems) {
  CompileText("");
  EXPECT_EQ((std::vector<std::string>{"0: Could not read [Dungeon Layout] successfully.",
                                      "0: Could not read [Dungeon Items] successfully.",
                                      "0: No levels found in dungeon."}),
            Messages(VyrErrorLogCritical));
  std::vector<std::string> warnings;
  for (const char* section :
       {"Main Data", "Description", "Text Strings", "Audio - Party", "Audio - Runes",
        "Audio - Misc", "Graphics - Menus", "Graphics - Fonts", "Graphics - Utility",
        "Graphics - Entrance", "Graphics - Interface", "Graphics - Inventory",
        "Graphics - Inventory Boxes", "Graphics - Misc", "New - Wallsets"}) {
    warnings.push_back(std::string("0: Could not read [") + section +
                       "] successfully. Using default values.");
  }
  warnings.push_back("0: No mirror characters found - Dungeon rating is being set to maximum.");
  EXPECT_EQ(warnings, Messages(VyrErrorLogWarning));
}

}  // namespace
