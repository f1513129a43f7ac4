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

// The default wallset is made after the text is read, so a layout without
// a wallset section of its own can name none: its one fault.
TEST_F(StarterSampleTest, ALayoutAndEmptyItemsCompileOnDefaults) {
  CompileText(
      "[Layout]\nWALLSET=(NULL)\nLIGHT_LEVEL=(500)\nOFFSET=(0,0)\nSIZE=(3,3)\n111\n101\n111\n"
      "[Items]\n");
  EXPECT_EQ(std::vector<std::string>{
                "0: Level 0 has no wallset. Expecting every level to have a wallset."},
            Messages(VyrErrorLogCritical));
  EXPECT_EQ(1, module->compileCriticals);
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
