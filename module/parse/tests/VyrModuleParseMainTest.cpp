/*
 * Compiles [Main Data], [Description] and [Text Strings] texts and checks the module's fields and
 * the exact criticals, line numbers included. Main data and description keys are looked up by
 * name, so their order is free and a missing one is reported after the section has been read. Text
 * strings are instead read strictly by position, which is why TextStrings must build its lines in
 * the order of the module's text indices.
 */
#include <gtest/gtest.h>

#include <string>

#include "module/parse/tests/VyrModuleParseFixture.h"

VYR_TRACE_MODULE("VyrModuleParseMainTest")

namespace {

using Messages = std::vector<std::string>;

// The values are chosen to differ from the defaults where the tests show one: HALF gives 1 where
// an empty section gives 5, and DOUBLE gives 9 where it gives 6. The dots after AUTHOR are
// accepted as part of that key.
constexpr const char* fullMainData =
    "[Main Data]\n"
    "NAME=(VYRQ0012The Pit)\n"
    "AUTHOR......=(Someone)\n"
    "DATE=(1 May)\n"
    "ENTRANCE=(3,4,1,EAST)\n"
    "IMPORT_TO=(6,7,0,SOUTH)\n"
    "END_OF_GAME=(ESCAPE)\n"
    "RESTRICT_RUNES=(TRUE)\n"
    "RESTRICT_SAVES=(FALSE)\n"
    "MAX_PARTY_SIZE=(3)\n"
    "AUTO_EQUIP=(TRUE)\n"
    "MAX_TIME=(-5)\n"
    "REINCARNATE_STATS=(HALF)\n"
    "REINCARNATE_ATTRS=(DOUBLE)\n";

class VyrModuleParseMainTest : public VyrModuleParseFixture {
 protected:
  // Builds a [Text Strings] section in which key i carries the value "text i", so a stored string
  // tells which key it came from. The key with index skipped is left out without renumbering the
  // others; -1 matches no index and gives the full section. The table must hold TextStringCount
  // keys in index order.
  std::string TextStrings(int skipped) {
    static const char* const keys[] = {
        "SKILL_FIGHTER", "SKILL_NINJA", "SKILL_PRIEST", "SKILL_WIZARD", "LEVEL_0", "LEVEL_1",
        "LEVEL_2", "LEVEL_3", "LEVEL_4", "LEVEL_5", "LEVEL_6", "LEVEL_7", "LEVEL_8", "LEVEL_9",
        "LEVEL_10", "LEVEL_11", "LEVEL_12", "LEVEL_13", "LEVEL_14", "LEVEL_15", "STAT_HEALTH",
        "STAT_STAMINA", "STAT_MANA", "STAT_STRENGTH", "STAT_VITALITY", "STAT_DEXTERITY",
        "STAT_WISDOM", "STAT_ANTIFIRE", "STAT_ANTIMAGIC", "CHARACTER_REINCARNATED",
        "CHARACTER_RESURRECTED", "CHARACTER_JOINED_PARTY", "CHARACTER_LEFT_PARTY",
        "CHARACTER_LEVEL_UP", "CHARACTER_LEVEL_DOWN", "SPELL_UNKNOWN", "SPELL_FIZZLES",
        "SPELL_FLASK", "SPELL_PRACTICE"};
    std::string text = "[Text Strings]\n";
    for (int i = 0; i < TextStringCount; ++i) {
      if (i != skipped) text += std::string(keys[i]) + "=(text " + std::to_string(i) + ")\n";
    }
    return text;
  }
};

TEST_F(VyrModuleParseMainTest, EveryKeyIsStored) {
  Compile(fullMainData);
  // The streamed expression is evaluated just when the check fails, so [0] is not applied to an
  // empty list.
  EXPECT_TRUE(Lines(VyrErrorLogCritical).empty()) << Lines(VyrErrorLogCritical)[0];
  EXPECT_EQ(1, module->sectionDefined[SectionMainData]);
  EXPECT_STREQ("The Pit", module->name);
  EXPECT_EQ(12, module->questNumber);
  EXPECT_STREQ("Someone", module->author);
  EXPECT_STREQ("1 May", module->date);
  // Positions are stored with the level border of 5 added: ENTRANCE (3,4) becomes (8,9) and
  // IMPORT_TO (6,7) becomes (11,12). The level number is kept as written.
  EXPECT_EQ(8, module->party.x);
  EXPECT_EQ(9, module->party.y);
  EXPECT_EQ(1, module->party.level);
  EXPECT_EQ(DirectionEast, module->party.facing);
  EXPECT_EQ(11, module->importTo.x);
  EXPECT_EQ(12, module->importTo.y);
  EXPECT_EQ(0, module->importTo.level);
  EXPECT_EQ(DirectionSouth, module->importTo.facing);
  EXPECT_EQ(2, module->endOfGame);
  EXPECT_EQ(1, module->restrictRunes);
  EXPECT_EQ(0, module->restrictSaves);
  EXPECT_EQ(3, module->maxPartySize);
  EXPECT_EQ(1, module->autoEquip);
  EXPECT_EQ(-5, module->maxTime);
  EXPECT_EQ(1, module->reincarnateStats);
  EXPECT_EQ(9, module->reincarnateAttrs);
}

TEST_F(VyrModuleParseMainTest, AnEmptySectionReportsEveryKeyInOrderAndKeepsTheDefaults) {
  Compile("[Main Data]\n");
  const char* keys[] = {"NAME",           "AUTHOR",         "DATE",           "ENTRANCE",
                        "IMPORT_TO",      "END_OF_GAME",    "RESTRICT_RUNES", "RESTRICT_SAVES",
                        "MAX_PARTY_SIZE", "AUTO_EQUIP",     "MAX_TIME",       "REINCARNATE_STATS",
                        "REINCARNATE_ATTRS"};
  Messages expected;
  for (const char* key : keys) {
    expected.push_back("1: [MainData] option \"" + std::string(key) + "\" not found.");
  }
  EXPECT_EQ(expected, Lines(VyrErrorLogCritical));
  EXPECT_EQ(5, module->reincarnateStats);
  EXPECT_EQ(6, module->reincarnateAttrs);
  EXPECT_EQ(1, module->sectionDefined[SectionMainData]);
}

TEST_F(VyrModuleParseMainTest, UnknownKeysAreReportedWholeAndLaterValuesStand) {
  Compile(
      "[Main Data]\nAUTHORX=(A)\nNAME=(First)\nNAME=(Second)\nMAX_PARTY_SIZE=(5)\n"
      "AUTHOR=(B)\tEXTRA\n");
  const Messages criticals = Lines(VyrErrorLogCritical);
  ASSERT_GE(criticals.size(), 3u);
  EXPECT_EQ("2: [MainData] option \"AUTHORX=(A)\" not supported.", criticals[0]);
  // The range converter reports 5; the key counts as found.
  EXPECT_NE(std::string::npos, criticals[1].find("5: "));
  EXPECT_NE(std::string::npos, criticals[2].find("\"EXTRA\""));
  EXPECT_EQ("6: [MainData] option \"DATE\" not found.", criticals[3]);
  EXPECT_STREQ("Second", module->name);
  EXPECT_STREQ("B", module->author);
  // A value out of range still marks its key as found, so the author gets one message for it and
  // not two.
  for (const std::string& message : criticals) {
    EXPECT_EQ(std::string::npos, message.find("\"MAX_PARTY_SIZE\" not found"));
  }
}

TEST_F(VyrModuleParseMainTest, QuestNumbersComeOnlyWithTheExactPrefixAndFourCharacters) {
  struct Case {
    const char* value;
    int quest;
    const char* name;
  };
  // The prefix is matched with its case, and the four characters after it are cut from the name
  // together with it. Rows with a number are followed by rows without one, so a quest number left
  // over from the pass before would show up.
  const Case cases[] = {
      {"VYRQ0003Tomb", 3, "Tomb"},
      {"VyRQ0003Tomb", 0, "VyRQ0003Tomb"},
      {"VYRQ1234", 1234, ""},
      // Too short to hold the digits: an ordinary name, nothing read past it.
      {"VYRQ12", 0, "VYRQ12"},
      {"VYRQ", 0, "VYRQ"},
      {"Plain", 0, "Plain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Clears the mark set by the pass before, so the section does not count as already defined
    // when it is compiled again.
    module->sectionDefined[SectionMainData] = 0;
    Compile(std::string("[Main Data]\nNAME=(") + c.value + ")\n");
    EXPECT_EQ(c.quest, module->questNumber);
    EXPECT_STREQ(c.name, module->name);
  }
}

TEST_F(VyrModuleParseMainTest, DescriptionKeysAreStoredAndMissingOnesReported) {
  Compile("[Description]\nCREDIT=(C)\nTITLE=(T)\n");
  EXPECT_STREQ("T", module->title);
  EXPECT_STREQ("C", module->credit);
  // A key that is missing leaves its text null, not an empty string.
  EXPECT_EQ(nullptr, module->body);
  EXPECT_EQ((Messages{"3: [Description] option \"BODY\" not found."}),
            Lines(VyrErrorLogCritical));
  EXPECT_EQ(1, module->sectionDefined[SectionDescription]);
}

TEST_F(VyrModuleParseMainTest, TextStringsAreReadInTheirOrder) {
  Compile(TextStrings(-1));
  EXPECT_TRUE(Lines(VyrErrorLogCritical).empty());
  EXPECT_STREQ("text 0", module->textStrings[TextSkillFighter]);
  EXPECT_STREQ("text 7", module->textStrings[TextLevel0 + 3]);
  EXPECT_STREQ("text 38", module->textStrings[TextSpellPractice]);
  EXPECT_EQ(1, module->sectionDefined[SectionTextStrings]);
}

TEST_F(VyrModuleParseMainTest, AMissingTextStringLineShiftsEveryLaterLine) {
  Compile(TextStrings(TextLevel0 + 3) + "[Description]\nTITLE=(T)\nBODY=(B)\nCREDIT=(C)\n");
  const Messages criticals = Lines(VyrErrorLogCritical);
  // Lines 9 to 39 hold the keys after LEVEL_3, each one key late; the last
  // key finds the end of the section.
  ASSERT_EQ(33u, criticals.size());
  EXPECT_EQ(
      "9: Attribute identifier \"LEVEL_4=(text 8)\" not supported. Expecting string of form "
      "LEVEL_3=(xxxx).",
      criticals[0]);
  EXPECT_EQ("39: Unexpected end of section.", criticals[31]);
  EXPECT_EQ(
      "39: Attribute identifier \"@@@END-OF-SECTION@@@\" not supported. Expecting string of form "
      "SPELL_PRACTICE=(xxxx).",
      criticals[32]);
  // Strings before the gap are kept. From LEVEL_3 on no line matches the key expected, so each of
  // those entries holds the placeholder.
  EXPECT_STREQ("text 6", module->textStrings[TextLevel0 + 2]);
  for (int i = TextLevel0 + 3; i < TextStringCount; ++i) {
    EXPECT_STREQ("NULL_STRING", module->textStrings[i]);
  }
  // The next header is still met by the driver.
  EXPECT_STREQ("T", module->title);
}

}  // namespace
