/*
 * Checks the lookup of texts by number and by level, first without a module and then with one
 * built on a null host. GameModule is global, so a test that sets it must set it back to null,
 * which the first test requires.
 */
#include <gtest/gtest.h>

#include "data/VyrData.h"
#include "data/VyrDataNullHost.h"
#include "game/shell/panels/ShellTexts.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("ShellTextsTest")

namespace {

TEST(ShellTextsTest, NumbersOutsideTheTablesAndModuleTextsWithoutAModuleAreErrors) {
  ASSERT_EQ(nullptr, GameModule);
  // Numbers below 100 need a module, and none is loaded; 109, 499 and 509 lie in no table of fixed
  // texts.
  for (int number : {5, 26, 39, 109, 1, 45, -1, 499, 509}) {
    EXPECT_STREQ("ERROR", GetString(number)) << number;
  }
  EXPECT_STREQ("LOAD", GetString(104));
  EXPECT_STREQ("DUNGEON DIFFICULTY SET TO %s.", GetString(508));
  EXPECT_STREQ("ERROR", GetLevelString(16));
}

TEST(ShellTextsTest, TheLoadedModulesTextsComeFirst) {
  VyrData data(VyrDataNullHost::Callbacks());
  VyrModule module(&data, 1);
  VYR_STRALLOC(module.textStrings[TextLevel0 + 15], "ARCHMASTER", VyrCategoryModuleText);
  GameModule = &module;
  // Level 15 and number 25 are the same entry, as the levels start at number 10.
  EXPECT_STREQ("ARCHMASTER", GetLevelString(15));
  EXPECT_STREQ("ARCHMASTER", GetString(25));
  EXPECT_STREQ("ERROR", GetLevelString(-1));
  // The module is a local object, so the pointer must not outlive it.
  GameModule = nullptr;
}

TEST(ShellTextsTest, TheChampionsValuesAreNamedByTheirOwnTexts) {
  VyrData data(VyrDataNullHost::Callbacks());
  VyrModule module(&data, 1);
  module.DungeonIONewTextStrings();
  GameModule = &module;
  const char* const classes[] = {"FIGHTER", "NINJA", "PRIEST", "WIZARD"};
  for (int skill = 0; skill < SkillCount; ++skill) {
    EXPECT_STREQ(classes[skill], GetString(FirstClassString + skill));
  }
  const char* const statistics[StatisticCount] = {"HEALTH", "STAMINA", "MANA"};
  for (int k = 0; k < StatisticCount; ++k) {
    EXPECT_STREQ(statistics[k], GetString(HealthString + k));
  }
  // In the order of BaseAttributes.
  const char* const attributes[AttributeCount] = {"STRENGTH", "DEXTERITY",  "WISDOM",
                                                  "VITALITY", "ANTI-MAGIC", "ANTI-FIRE"};
  for (int k = 0; k < AttributeCount; ++k) {
    // The module numbers vitality 34, before dexterity and wisdom, so a running number would not
    // do.
    EXPECT_STREQ(attributes[k], GetString(AttributeStrings[k]));
  }
  GameModule = nullptr;
}

}  // namespace
