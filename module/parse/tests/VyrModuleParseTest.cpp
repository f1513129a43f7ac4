/*
 * Feeds small dungeon texts to the text parser and checks both the messages it logs and the state
 * it leaves in the module. Most cases go through the fixture's Compile and compare the numbered
 * messages exactly, so wording, order and line numbers are all part of what is tested. The cases
 * for the missing file and for the steps before and after parsing call the parser's own functions
 * directly. All cases read their results from the fixture's module and its captured log.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "module/parse/tests/VyrModuleParseFixture.h"

VYR_TRACE_MODULE("VyrModuleParseTest")

namespace {

using Messages = std::vector<std::string>;

// Compared character for character, so the uneven spacing after the commas between the end game
// headers belongs to the expected text. It must keep its one %s, which Unrecognised looks up.
constexpr const char* unrecognised =
    "Unrecognised section header \"%s\". Expecting one of: [Main Data], [New - Sounds], [New - "
    "Playlists], [New - Bitmaps], [New - Animations], [New - Methods], [New - Spells], [New - "
    "Objects], [Description], [Audio - Party], [Audio - Runes], [Audio - Misc], [Graphics - "
    "Menus], [Graphics - Fonts], [Graphics - Utility], [Graphics - Entrance], [Graphics - "
    "Interface], [Graphics - Inventory], [Graphics - Inventory Boxes], [Graphics - Misc], [Wall "
    "Sets], [Characters], [Party], [Layout], [Items], [Hint Oracle - Monsters], [Hint Oracle - "
    "Locations], [Hint Oracle - Objects], [End Game Text - Win First Time],[End Game Text - Win "
    "Repeat],[End Game Text - Lose Dead] or [End Game Text - Lose Time].";

std::string Unrecognised(int line, const std::string& token) {
  std::string text = unrecognised;
  text.replace(text.find("%s"), 2, token);
  return std::to_string(line) + ": " + text;
}

class VyrModuleParseTest : public VyrModuleParseFixture {};

TEST_F(VyrModuleParseTest, AnEmptyTextIsVerifiedOnDefaultsAndRatedAtMaximum) {
  EXPECT_EQ(0, Compile(""));
  // Lines finds no critical message here while Logged finds two below, so messages about a whole
  // missing section are not among the numbered ones.
  EXPECT_TRUE(Lines(VyrErrorLogCritical).empty());
  EXPECT_TRUE(Logged(VyrErrorLogWarning,
                     "Could not read [Main Data] successfully. Using default values."));
  EXPECT_TRUE(Logged(VyrErrorLogCritical, "Could not read [Dungeon Layout] successfully."));
  EXPECT_TRUE(Logged(VyrErrorLogCritical, "Could not read [Dungeon Items] successfully."));
  EXPECT_EQ(99999, module->rating);
  // Taking the last warning also checks order: the rating message must come after the warnings
  // about defaults.
  EXPECT_EQ("No mirror characters found - Dungeon rating is being set to maximum.",
            AllTexts(VyrErrorLogWarning).back());
  EXPECT_EQ(0, module->sectionDefined[SectionLayout]);
  EXPECT_EQ(module->ErrorLogGetCriticals(), module->compileCriticals);
  EXPECT_GT(module->compileCriticals, 0);
}

TEST_F(VyrModuleParseTest, AnUnopenableTextIsOneCriticalErrorAndNothingElseRuns) {
  // This case bypasses Compile to pass a path of its own, so it opens the log itself.
  OpenLog();
  const std::string path = folder / "missing.txt";
  EXPECT_EQ(1, ParseDungeonTextFile(module.get(), path.c_str()));
  EXPECT_EQ(1, module->compileCriticals);
  EXPECT_EQ((Messages{"Can't open file \"" + path + "\"."}), AllTexts(VyrErrorLogCritical));
  EXPECT_TRUE(AllTexts(VyrErrorLogWarning).empty());
  // A zero rating and a null high score name show that neither the rating nor the reset of the
  // hall of fame has run; the latter would have filled in a name.
  EXPECT_EQ(0, module->rating);
  EXPECT_EQ(nullptr, module->highScores[0].name);
}

TEST_F(VyrModuleParseTest, TheBannerNamesTheText) {
  Compile("");
  // An ASSERT, because the next lines index into the list and must not run if it is too short.
  ASSERT_GE(host.messages.size(), 3u);
  EXPECT_EQ(VyrErrorLogText, host.messages[1].severity);
  EXPECT_EQ("---- Reading file \"" + (folder / "dungeon.txt") + "\" ----", host.messages[1].text);
}

TEST_F(VyrModuleParseTest, HeadersAreComparedWithoutRegardToCase) {
  Compile("[description]\nTITLE=(T)\nBODY=(B)\nCREDIT=(C)\n");
  EXPECT_EQ(1, module->sectionDefined[SectionDescription]);
  EXPECT_STREQ("T", module->title);
  EXPECT_TRUE(Lines(VyrErrorLogCritical).empty());
}

TEST_F(VyrModuleParseTest, AHeaderWithASecondTokenIsReadAndTheTokenReported) {
  // The section is still read although its header line is in error. The message quotes the whole
  // line, tab included.
  Compile("[Description]\tEXTRA\nTITLE=(T)\nBODY=(B)\nCREDIT=(C)\n");
  EXPECT_EQ(1, module->sectionDefined[SectionDescription]);
  EXPECT_EQ((Messages{"1: Found additional parameter \"EXTRA\" on line number 1. Expecting only 0 "
                      "parameters. Line begins with \"[Description]\tEXTRA\""}),
            Lines(VyrErrorLogCritical));
}

TEST_F(VyrModuleParseTest, LinesBeforeTheFirstHeaderAreOneMessageAndAreSkipped) {
  Compile("; a comment\nSTRAY\nTITLE=(X)\n[Description]\nTITLE=(T)\nBODY=(B)\nCREDIT=(C)\n");
  EXPECT_EQ((Messages{Unrecognised(2, "STRAY")}), Lines(VyrErrorLogCritical));
  EXPECT_STREQ("T", module->title);
}

TEST_F(VyrModuleParseTest, ARepeatedSectionKeepsTheFirstCopy) {
  Compile(
      "[Description]\nTITLE=(FIRST)\nBODY=(B)\nCREDIT=(C)\n"
      "[DESCRIPTION]\nTITLE=(SECOND)\nBODY=(B2)\n");
  EXPECT_EQ((Messages{"5: [Description] already defined.", Unrecognised(6, "TITLE=(SECOND)")}),
            Lines(VyrErrorLogCritical));
  EXPECT_STREQ("FIRST", module->title);
  EXPECT_STREQ("B", module->body);
}

TEST_F(VyrModuleParseTest, WallSetsIsTheOtherNameOfTheWallsetsSection) {
  // Other critical messages are allowed here, such as one about the repeated section.
  Compile("[Wall Sets]\n[New - Wallsets]\n");
  // Either header reaches the same section; the second is no unknown header.
  for (const std::string& message : Lines(VyrErrorLogCritical)) {
    EXPECT_EQ(std::string::npos, message.find("Unrecognised"));
  }
}

TEST_F(VyrModuleParseTest, AnUnknownHeaderSkipsItsBody) {
  Compile("[Nonsense]\nA\tB\nC\n[Description]\nTITLE=(T)\nBODY=(B)\nCREDIT=(C)\n");
  EXPECT_EQ((Messages{Unrecognised(1, "[Nonsense]"),
                      "2: Found additional parameter \"B\" on line number 2. Expecting only 0 "
                      "parameters. Line begins with \"A\tB\""}),
            Lines(VyrErrorLogCritical));
  EXPECT_STREQ("T", module->title);
}

TEST_F(VyrModuleParseTest, PreParseClearsTheSectionFlagsAndThePartysRunTimeFields) {
  // Everything below starts from a nonzero value, so a field that the call leaves alone can be
  // told from one it clears.
  memset(module->sectionDefined, 1, sizeof module->sectionDefined);
  PartyRecord& party = module->party;
  CharacterRecord someone{};
  party.leader = party.caster = party.weaponMenuMember = party.positionChangeMember = &someone;
  party.hasLeader = 1;
  party.mouseItem = 7;
  party.lightTimer = party.windowTimer = 9;
  party.mappingTimers[3] = 4;
  party.markedPosition = MarkedPosition{1, 2, 3, 4};
  party.x = 8;
  party.steps = 11;
  party.counters[CounterSleeps] = 2;
  DungeonIOPreParse(module.get());
  for (uint8_t flag : module->sectionDefined) EXPECT_EQ(0, flag);
  EXPECT_EQ(nullptr, party.leader);
  EXPECT_EQ(nullptr, party.caster);
  EXPECT_EQ(nullptr, party.weaponMenuMember);
  EXPECT_EQ(nullptr, party.positionChangeMember);
  EXPECT_EQ(0, party.hasLeader);
  EXPECT_EQ(0, party.mouseItem);
  EXPECT_EQ(0, party.lightTimer);
  EXPECT_EQ(0, party.windowTimer);
  EXPECT_EQ(0, party.mappingTimers[3]);
  EXPECT_EQ(0, party.markedPosition.facing);
  // The one field checked here that is reset to something other than zero or null.
  EXPECT_EQ(100, party.scoreFactor);
  // Left to the sections and the game.
  EXPECT_EQ(8, party.x);
  EXPECT_EQ(11, party.steps);
  EXPECT_EQ(2, party.counters[CounterSleeps]);
}

TEST_F(VyrModuleParseTest, PostParseResetsTheHallOfFame) {
  // Gives one entry old contents, so the test covers replacing a used entry as well as filling
  // unused ones.
  VYR_STRALLOC(module->highScores[2].name, "OLD HERO", VyrCategoryModuleText);
  module->highScores[2].score = 500;
  module->highScores[2].steps = 3;
  DungeonIOPostParse(module.get());
  for (const HighScoreEntry& entry : module->highScores) {
    EXPECT_STREQ("KAELUM", entry.name);
    EXPECT_EQ(-999999999, entry.score);
    EXPECT_EQ(0, entry.steps);
    // An unused method name is the text "NULL", not a null pointer.
    for (const char* method : entry.methodNames) EXPECT_STREQ("NULL", method);
  }
}

}  // namespace
