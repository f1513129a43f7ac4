// Texts by number: the module's own, the game's fixed ones, "ERROR" else.
#include <gtest/gtest.h>

#include <string>

#include "module/VyrModuleStrings.h"
#include "module/tests/VyrModuleFixture.h"

namespace {

class VyrModuleStrings : public VyrModuleFixture {
 protected:
  void SetUp() override { module->DungeonIONewTextStrings(); }
};

// Level names are reached by two routes that must agree: level 15 is also number 25, and 16 and 26
// lie just past the end. The other "ERROR" rows probe the gaps between the ranges and their outer
// edges.
TEST_F(VyrModuleStrings, NumbersGiveTheModulesTextsTheFixedTextsOrError) {
  VYR_FREE(module->textStrings[TextLevel0 + 15], VyrCategoryModuleText);
  utilStralloc(&module->textStrings[TextLevel0 + 15], "ARCHMASTER", VyrCategoryModuleText, "Test",
               __func__, __LINE__);
  // Freed and not replaced, so that one row can ask for a number that is valid but has no text,
  // which differs from a number out of range.
  VYR_FREE(module->textStrings[TextSpellPractice], VyrCategoryModuleText);
  struct Case {
    int number;
    std::string text;
  };
  const Case cases[] = {
      {1, module->textStrings[TextSkillFighter]},
      {4, module->textStrings[TextSkillFighter + 3]},
      {25, "ARCHMASTER"},
      {30, module->textStrings[TextStatHealth]},
      {45, module->textStrings[TextCharacterLevelDown]},
      {50, module->textStrings[TextSpellUnknown]},
      {53, ""},  // a text the module lacks
      {100, "THE PARTY CANNOT SLEEP HERE"},
      {104, "LOAD"},
      {108, "NO AMMO"},
      {500, "PRINTED SCREEN TO: %s"},
      {508, "DUNGEON DIFFICULTY SET TO %s."},
      {0, "ERROR"},
      {5, "ERROR"},
      {26, "ERROR"},
      {39, "ERROR"},
      {46, "ERROR"},
      {99, "ERROR"},
      {109, "ERROR"},
      {509, "ERROR"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ModuleGetString(module.get(), c.number), c.text) << c.number;
  EXPECT_EQ(std::string(ModuleGetLevelString(module.get(), 15)), "ARCHMASTER");
  EXPECT_EQ(std::string(ModuleGetLevelString(module.get(), 16)), "ERROR");
  EXPECT_EQ(std::string(ModuleGetLevelString(module.get(), -1)), "ERROR");
}

// A null module is accepted: numbers and levels that need the module's own texts give "ERROR",
// while a fixed text such as 104 is still found.
TEST_F(VyrModuleStrings, WithoutAModuleOnlyTheFixedTextsRemain) {
  EXPECT_EQ(std::string(ModuleGetString(nullptr, 1)), "ERROR");
  EXPECT_EQ(std::string(ModuleGetString(nullptr, 104)), "LOAD");
  EXPECT_EQ(std::string(ModuleGetLevelString(nullptr, 3)), "ERROR");
}

}  // namespace
