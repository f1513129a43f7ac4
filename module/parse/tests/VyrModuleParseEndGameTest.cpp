/*
 * Checks the end game texts and the hint sections for monsters, locations and objects. End game
 * lines go into one list per ending, while hints become records with an object or a place, a
 * radius and up to ten pages of text. The objects that hints name are made before the compile,
 * because the parser looks them up while reading. The tests also pin down what happens to input
 * that does not fit: unknown names, too many pages or entries, and sections written twice.
 */
#include <gtest/gtest.h>

#include <string>

#include "module/parse/tests/VyrModuleParseFixture.h"

VYR_TRACE_MODULE("VyrModuleParseEndGameTest")

namespace {

using Messages = std::vector<std::string>;

class VyrModuleParseEndGameTest : public VyrModuleParseFixture {
 protected:
  // Returns the object's number, which is what a hint stores once its name is resolved.
  int16_t Named(ObjectKind kind, const char* id) {
    ObjectDefinition* object = MakeObject(kind);
    object->uniqueId = Id(id);
    return data->GetObjectNo(object);
  }

  static std::string Pages(int count) {
    // Pages count from 0, so the tenth and last page a hint can keep reads "page 9".
    std::string text;
    for (int i = 0; i < count; ++i) text += "TEXT=(page " + std::to_string(i) + ")\n";
    return text;
  }
};

TEST_F(VyrModuleParseEndGameTest, EachEndGameSectionFillsItsOwnList) {
  Compile(
      "[End Game Text - Lose Time]\nTEXT=(Too late)\nTEXT=(Really)\n"
      "[End Game Text - Win First Time]\n"
      "[End Game Text - Win Repeat]\nTEXT=(Again)\nTITLE=(x)\n");
  const EndGameText& loseTime = module->endGameTexts[EndGameLoseTime];
  ASSERT_EQ(2, loseTime.count);
  EXPECT_STREQ("Too late", loseTime.lines[0]);
  EXPECT_STREQ("Really", loseTime.lines[1]);
  EXPECT_EQ(0, module->endGameTexts[EndGameWinFirstTime].count);
  // A section with no lines still gets a list, so a defined but empty ending has a count of 0 and
  // a pointer that is not null.
  EXPECT_NE(nullptr, module->endGameTexts[EndGameWinFirstTime].lines);
  const EndGameText& repeat = module->endGameTexts[EndGameWinRepeat];
  ASSERT_EQ(2, repeat.count);
  EXPECT_STREQ("NULL_STRING", repeat.lines[1]);
  EXPECT_EQ(0, module->endGameTexts[EndGameLoseDead].count);
  EXPECT_EQ(1, module->sectionDefined[SectionEndGameLoseTime]);
  EXPECT_EQ(0, module->sectionDefined[SectionEndGameLoseDead]);
  EXPECT_EQ(
      (Messages{"7: Attribute identifier \"TITLE=(x)\" not supported. Expecting string of form "
                "TEXT=(xxxx)."}),
      Lines(VyrErrorLogCritical));
}

TEST_F(VyrModuleParseEndGameTest, ASectionStoresNoMoreThanItsCapacityAndNamesTheFirstLineLeftOut) {
  std::string text = "[End Game Text - Lose Dead]\n";
  for (int i = 0; i < SectionEntryCapacity + 2; ++i) text += "TEXT=(line)\n";
  text += "[Description]\nTITLE=(T)\nBODY=(B)\nCREDIT=(C)\n";
  Compile(text);
  EXPECT_EQ(SectionEntryCapacity, module->endGameTexts[EndGameLoseDead].count);
  EXPECT_EQ((Messages{"10002: [End Game Text - Lose Dead] holds more than 10000 entries. Line "
                      "10002 and the rest of the section are not read."}),
            Lines(VyrErrorLogCritical));
  // Skipping the rest of the section stops at the next header, so the description is still read.
  EXPECT_STREQ("T", module->title);
}

TEST_F(VyrModuleParseEndGameTest, MonsterHintsTakeATitleAnIntroductionAndPairsOfLines) {
  const int16_t rat = Named(ObjectKindMonster, "RAT");
  Compile(
      "[Hint Oracle - Monsters]\nTITLE=(Beasts)\nTEXT=(Know them)\n"
      "MONSTER=(RAT)\tRADIUS=(3)\tIGNORED\nTEXT=(Rats bite)\n"
      "MONSTER=(BAT)\tRADIUS=(300)\nTEXT=(Bats)\n");
  EXPECT_STREQ("Beasts", module->creatureIntroHint.title);
  EXPECT_STREQ("Know them", module->creatureIntroHint.pages[0]);
  // The pages after the last one given are null.
  EXPECT_EQ(nullptr, module->creatureIntroHint.pages[1]);
  ASSERT_EQ(2, module->creatureHintCount);
  // The extra token IGNORED on the RAT line draws no message and does not disturb the hint.
  EXPECT_EQ(rat, module->creatureHints[0]->object);
  EXPECT_EQ(3, module->creatureHints[0]->radius);
  EXPECT_STREQ("Rats bite", module->creatureHints[0]->pages[0]);
  // A hint for an unknown monster is kept with object -1 rather than dropped, so its text line
  // still belongs to it.
  EXPECT_EQ(-1, module->creatureHints[1]->object);
  const Messages criticals = Lines(VyrErrorLogCritical);
  ASSERT_EQ(2u, criticals.size());
  EXPECT_EQ(0u, criticals[0].find("6: "));
  EXPECT_NE(std::string::npos, criticals[0].find("BAT"));
  EXPECT_EQ(0u, criticals[1].find("6: "));
  EXPECT_NE(std::string::npos, criticals[1].find("300"));
}

TEST_F(VyrModuleParseEndGameTest, AMonsterHintSectionWithOnlyItsIntroductionHasNoHints) {
  Compile("[Hint Oracle - Monsters]\nTITLE=(Beasts)\nTEXT=(Know them)\n");
  // The opening title and text go to the introduction and do not count as a hint.
  EXPECT_EQ(0, module->creatureHintCount);
  EXPECT_STREQ("Beasts", module->creatureIntroHint.title);
  EXPECT_TRUE(Lines(VyrErrorLogCritical).empty());
}

TEST_F(VyrModuleParseEndGameTest, LocationHintsKeepTenPagesAndReportTheRest) {
  Compile("[Hint Oracle - Locations]\nLOCATION=(2,3,1)\tRADIUS=(4)\nTITLE=(Well)\n" + Pages(12) +
          "LOCATION=(0,0,0)\tRADIUS=(1)\nTITLE=(Empty)\n"
          "LOCATION=(1,1,0)\tRADIUS=(1)\nTITLE=(Ten)\n" +
          Pages(10));
  ASSERT_EQ(3, module->locationHintCount);
  const HintRecord* well = module->locationHints[0];
  // Positions in the text are shifted by 5 in the module: (2, 3) becomes (7, 8). The level number
  // is not shifted.
  EXPECT_EQ(7, well->x);
  EXPECT_EQ(8, well->y);
  EXPECT_EQ(1, well->level);
  EXPECT_EQ(4, well->radius);
  EXPECT_STREQ("Well", well->title);
  ASSERT_EQ(10, well->pageCount);
  EXPECT_STREQ("page 9", well->pages[9]);
  EXPECT_EQ(0, module->locationHints[1]->pageCount);
  // Exactly ten pages are taken without a message.
  EXPECT_EQ(10, module->locationHints[2]->pageCount);
  const std::string tooMany = "Dungeon location hint \"Well\" may only have 10 or fewer pages of text.";
  EXPECT_EQ((Messages{"14: " + tooMany, "15: " + tooMany}), Lines(VyrErrorLogCritical));
}

TEST_F(VyrModuleParseEndGameTest, ObjectHintsNameTheirObject) {
  const int16_t key = Named(ObjectKindStandard, "KEY");
  Compile("[Hint Oracle - Objects]\nOBJECT=(KEY)\tRADIUS=(2)\nTITLE=(Keys)\nTEXT=(Open doors)\n" +
          std::string("OBJECT=(NULL)\tRADIUS=(2)\nTITLE=(None)\n") + Pages(11));
  ASSERT_EQ(2, module->objectHintCount);
  EXPECT_EQ(key, module->objectHints[0]->object);
  EXPECT_EQ(1, module->objectHints[0]->pageCount);
  EXPECT_EQ(-1, module->objectHints[1]->object);
  EXPECT_EQ(
      (Messages{"17: Dungeon object hint \"None\" may only have 10 or fewer pages of text."}),
      Lines(VyrErrorLogCritical));
}

TEST_F(VyrModuleParseEndGameTest, RepeatedHintAndEndGameSectionsAreReported) {
  Compile(
      "[Hint Oracle - Locations]\n[Hint Oracle - Locations]\n[Hint Oracle - Objects]\n"
      "[Hint Oracle - Objects]\n[Hint Oracle - Monsters]\nTITLE=(a)\nTEXT=(b)\n"
      "[Hint Oracle - Monsters]\n[End Game Text - Win Repeat]\n[End Game Text - Win Repeat]\n");
  // The first of each pair passes, even with nothing in it; the message carries the line of the
  // repeated header.
  EXPECT_EQ((Messages{"2: [Hint Oracle - Locations] already defined.",
                      "4: [Hint Oracle - Objects] already defined.",
                      "8: [Hint Oracle - Monsters] already defined.",
                      "10: [End Game Text - Win Repeat] already defined."}),
            Lines(VyrErrorLogCritical));
}

}  // namespace
