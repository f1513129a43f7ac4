// The sections of a module's settings, assignments, hints, end-game texts,
// characters and party.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/textwriter/VyrTextWriter.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "editor/textwriter/tests/VyrTextWriterFixture.h"
#include "module/parse/VyrModuleSectionKeys.h"

namespace {

using Lines = std::vector<std::string>;

// Compares whole lines, not parts of them, for checks in which the position of the line doesn't
// matter.
bool Has(const Lines& lines, const std::string& line) {
  for (const std::string& each : lines) {
    if (each == line) return true;
  }
  return false;
}

class VyrTextWriterSettingsTest : public VyrTextWriterFixture {
 protected:
  template <typename Write>
  Lines Written(Write write) {
    // The string starts empty on each call, so a test can change the module and write the same
    // section again without seeing the earlier text.
    std::string out;
    write(*module, out);
    return SectionBody(out);
  }

  // The module keeps these texts as its own, so a literal can't be handed over directly. The
  // category must be the one that belongs to the field the text is put in.
  char* Copy(const char* text, utilMemoryCategory category) {
    char* copy = nullptr;
    utilStralloc(&copy, text, category, "VyrTextWriterSettingsTest", __func__, __LINE__);
    return copy;
  }

  // A hint with its title and pages, in the module's own memory.
  HintRecord* Hint(int16_t object, const char* title, const std::vector<const char*>& pages) {
    HintRecord* hint = nullptr;
    Allocate(hint, sizeof(HintRecord), VyrCategoryHint);
    // Leaves the title null and the page count at 0, which the lines below rely on.
    memset(hint, 0, sizeof(HintRecord));
    hint->object = object;
    hint->radius = 3;
    if (title != nullptr) hint->title = Copy(title, VyrCategoryHint);
    // The table has its full length however few pages are given, and the unused places are null.
    // More than LocationHintPageCount pages would run past its end.
    Allocate(hint->pages, sizeof(char*) * LocationHintPageCount, VyrCategoryHint);
    memset(hint->pages, 0, sizeof(char*) * LocationHintPageCount);
    for (const char* page : pages) hint->pages[hint->pageCount++] = Copy(page, VyrCategoryHint);
    return hint;
  }
  // Null entries are copied and counted too: they are the empty slots that the writer has to skip.
  void SetHints(HintRecord**& list, int32_t& count, const std::vector<HintRecord*>& hints) {
    Allocate(list, sizeof(HintRecord*) * hints.size(), VyrCategoryHint);
    for (size_t i = 0; i < hints.size(); ++i) list[i] = hints[i];
    count = static_cast<int32_t>(hints.size());
  }

  // A pool character with a portrait, the writer's values in the comments.
  CharacterRecord* Champion(const char* id, const char* title) {
    CharacterRecord* character = Character(id, 0);
    if (title != nullptr) character->title = Copy(title, VyrCategoryCharacter);
    character->mirrorPortraitBitmap = face;
    character->partyPortraitBitmap = face;
    // A hand bitmap or a method of -1 is written as NULL. The mirror portrait is different: there
    // -1 gives question marks, which is why the two portraits get a face here.
    character->handWeaponBitmap = -1;
    character->handMouseBitmap = -1;
    for (int16_t& method : character->methods) method = -1;
    return character;
  }

  // The base class is complete when this runs, so Id can already be used.
  const int16_t face = Id("BITMAP_FACE");
};

TEST_F(VyrTextWriterSettingsTest, MainDataKeysValuesAndTheQuestInFrontOfTheName) {
  // The map keeps a border of 5 squares that the text doesn't count: 5,5 is written as 0,0.
  module->party.x = 5;
  module->party.y = 5;
  module->party.facing = DirectionSouth;
  // With y = 7 and x = 9 the text has x first and 5 less on both: 9 - 5 = 4 and 7 - 5 = 2, then
  // level 1, so IMPORT_TO is (4,2,1,WEST).
  module->importTo = {7, 9, 1, DirectionWest};  // y first
  module->name = Copy("The Pit", VyrCategoryModuleText);
  module->maxPartySize = 4;
  module->reincarnateStats = 4;
  module->reincarnateAttrs = 0;  // no word: no change
  const Lines lines = Written(SMTMainData);
  EXPECT_EQ(lines, (Lines{"NAME.............=(The Pit)", "AUTHOR...........=()", "DATE.............=()",
                          "ENTRANCE.........=(0,0,0,SOUTH)", "IMPORT_TO........=(4,2,1,WEST)",
                          "END_OF_GAME......=(NONE)", "RESTRICT_RUNES...=(FALSE)",
                          "RESTRICT_SAVES...=(FALSE)", "MAX_PARTY_SIZE...=(4)", "AUTO_EQUIP.......=(FALSE)",
                          "MAX_TIME.........=(0)", "REINCARNATE_STATS=(SMALL_DECREASE)",
                          "REINCARNATE_ATTRS=(NO_CHANGE)", ""}));

  const struct {
    // 7 and -1 lie outside the values that have a word, and are written like 0, as NONE.
    int32_t endOfGame;
    const char* word;
  } ends[] = {{0, "NONE"}, {1, "FUSE_UMBRAK"}, {2, "ESCAPE"}, {7, "NONE"}, {-1, "NONE"}};
  for (const auto& end : ends) {
    module->endOfGame = end.endOfGame;
    EXPECT_TRUE(Has(Written(SMTMainData), std::string("END_OF_GAME......=(") + end.word + ")"))
        << end.endOfGame;
  }

  // Only a quest number the prefix can hold goes in front of the name.
  const struct {
    // The prefix has exactly four digits, filled up with zeros: 12 becomes 0012. 9999 is the last
    // number that fits; 10000 would need a fifth digit, and 0 and -3 count as no quest, so these
    // three leave the name alone.
    int32_t quest;
    const char* line;
  } quests[] = {{12, "NAME.............=(VYRQ0012The Pit)"},
                {1, "NAME.............=(VYRQ0001The Pit)"},
                {9999, "NAME.............=(VYRQ9999The Pit)"},
                {0, "NAME.............=(The Pit)"},
                {10000, "NAME.............=(The Pit)"},
                {-3, "NAME.............=(The Pit)"}};
  for (const auto& quest : quests) {
    module->questNumber = quest.quest;
    EXPECT_EQ(Written(SMTMainData).front(), quest.line) << quest.quest;
  }
}

TEST_F(VyrTextWriterSettingsTest, TextStringsInFiveGroupsWithoutBlankLines) {
  // The fourth skill from TextSkillFighter on is the one written as SKILL_WIZARD. The other texts
  // stay unset and are written with empty brackets.
  module->textStrings[TextSkillFighter + 3] = Copy("MAGE", VyrCategoryModuleText);
  module->textStrings[TextLevel0 + 15] = Copy("ARCHMAGE", VyrCategoryModuleText);
  const Lines lines = Written(SMTTextStrings);
  // 39 texts and the closing blank. The checks at 3 and 4 and at 19 and 20 are on neighbouring
  // lines of different groups, so a blank between groups would shift them.
  ASSERT_EQ(lines.size(), 40u);
  EXPECT_EQ(lines[3], "SKILL_WIZARD.=(MAGE)");
  EXPECT_EQ(lines[4], "LEVEL_0.=()");
  EXPECT_EQ(lines[19], "LEVEL_15=(ARCHMAGE)");
  EXPECT_EQ(lines[20], "STAT_HEALTH...=()");
  EXPECT_EQ(lines[29], "CHARACTER_REINCARNATED=()");
  EXPECT_EQ(lines[35], "SPELL_UNKNOWN.=()");
  EXPECT_EQ(lines[38], "SPELL_PRACTICE=()");
  EXPECT_EQ(lines[39], "");
}

TEST_F(VyrTextWriterSettingsTest, AssignmentsAreUniqueIDsOrNullWithTheirGroupsAndLoops) {
  const int16_t drip = Sound("SOUND_DRIP");
  // Sound gives a number, but the assignments hold pointers to the records themselves, so the
  // record is looked up in the catalogue. One sound may stand in several places.
  module->audioRunes[0] = data->sounds.records[drip];
  module->audioMisc[AudioMiscEntranceDoor] = data->sounds.records[drip];
  // The loop flags become the second value of their lines: 0 is FALSE at ENTRANCE, even without a
  // sound, and 1 is TRUE at ENTRANCE_DOOR.
  module->entranceLoops = 0;
  module->entranceDoorLoops = 1;
  const Lines runes = Written(SMTAudioRunes);
  // Four groups of six lines with a blank each make 28, and BACK with the last blank makes 30. A
  // group begins at a multiple of 7, so KE, the first of the second group, is at 7.
  ASSERT_EQ(runes.size(), 30u);
  EXPECT_EQ(runes[0], "XA..=(SOUND_DRIP)");
  EXPECT_EQ(runes[4], "MOR.=(NULL)");
  // Four groups of six, each ending in a blank line, then BACK.
  for (const size_t blank : {6u, 13u, 20u, 27u}) EXPECT_EQ(runes[blank], "") << blank;
  EXPECT_EQ(runes[7], "KE..=(NULL)");
  EXPECT_EQ(runes[16], "SOLM=(NULL)");
  EXPECT_EQ(runes[26], "KIV.=(NULL)");
  EXPECT_EQ(Lines(runes.end() - 2, runes.end()), (Lines{"BACK=(NULL)", ""}));

  const Lines misc = Written(SMTAudioMisc);
  EXPECT_EQ(misc[1], "ENTRANCE.........=(NULL,FALSE)");
  EXPECT_EQ(misc[3], "ENTRANCE_DOOR....=(SOUND_DRIP,TRUE)");
  EXPECT_EQ(misc.size(), 15u);

  BitmapDefinition* font = data->CreateNewBitmap(Id("BITMAP_FONT_NEW"));
  // Place 2 of the array is the third line of the section, HINT. The fonts end with a blank line
  // of their own before the menu colours begin.
  module->graphicsFonts()[2] = font;
  module->graphicsMisc()[0] = font;
  const Lines fonts = Written(SMTGraphicsFonts);
  EXPECT_EQ(Lines(fonts.begin(), fonts.begin() + 5),
            (Lines{"MAIN..=(NULL)", "SCROLL=(NULL)", "HINT..=(BITMAP_FONT_NEW)", "",
                   "MAIN_COL_MENU_NORMAL.........=(NULL)"}));
  EXPECT_EQ(fonts.size(), 47u);
  EXPECT_EQ(Written(SMTGraphicsMisc)[0], "MOUSE_POINTER.....=(BITMAP_FONT_NEW)");
  // Utility is written before Entrance, though the module keeps them the other way round.
  module->graphicsUtility()[0] = font;
  EXPECT_EQ(Written(SMTGraphicsutility)[0], "TABLET............=(BITMAP_FONT_NEW)");
  // Still NULL although the first utility slot was just set: the two arrays are not mixed up,
  // whatever their order in the text.
  EXPECT_EQ(Written(SMTGraphicsEntrance)[0], "BACKGROUND...=(NULL)");
}

// The reader takes a group of damage bars as there when one of its keys is,
// and refuses an empty one: an empty bar beside a set one has no line.
TEST_F(VyrTextWriterSettingsTest, AnEmptyDamageBarBesideASetOneIsLeftOut) {
  BitmapDefinition* bar = data->CreateNewBitmap(Id("BITMAP_BAR"));
  // Writes the whole section anew on each call, so the result shows the bars as they are set at
  // that moment, in the order of the text.
  auto damageLines = [this] {
    Lines found;
    for (const std::string& line : Written(SMTGraphicsInterface)) {
      if (line.find("_DAMAGE_") != std::string::npos) found.push_back(line);
    }
    return found;
  };
  // A group with none set keeps its three lines.
  EXPECT_EQ(damageLines(), (Lines{"CHAR_STATS_DAMAGE_HEALTH....=(NULL)", "CHAR_STATS_DAMAGE_STAMINA...=(NULL)",
                                  "CHAR_STATS_DAMAGE_MANA......=(NULL)", "CHAR_PORTRAIT_DAMAGE_HEALTH.=(NULL)",
                                  "CHAR_PORTRAIT_DAMAGE_STAMINA=(NULL)", "CHAR_PORTRAIT_DAMAGE_MANA...=(NULL)"}));
  // Each group is judged by itself. The first has one bar set and loses two lines, the second has
  // two set and loses one; three of the six lines remain.
  module->graphicsInterface()[10] = bar;  // CHAR_STATS_DAMAGE_MANA
  module->graphicsInterface()[12] = bar;  // CHAR_PORTRAIT_DAMAGE_HEALTH
  module->graphicsInterface()[13] = bar;  // CHAR_PORTRAIT_DAMAGE_STAMINA
  EXPECT_EQ(damageLines(), (Lines{"CHAR_STATS_DAMAGE_MANA......=(BITMAP_BAR)",
                                  "CHAR_PORTRAIT_DAMAGE_HEALTH.=(BITMAP_BAR)",
                                  "CHAR_PORTRAIT_DAMAGE_STAMINA=(BITMAP_BAR)"}));
  // Only the damage groups lose a line: an empty key elsewhere is written.
  EXPECT_TRUE(Has(Written(SMTGraphicsInterface), "CHAR_DEAD...................=(NULL)"));
}

TEST_F(VyrTextWriterSettingsTest, HintSectionsWriteEachHintAsABlockAndSkipEmptySlots) {
  const int16_t troll = Number(Named("MONSTER_TROLL", ObjectKindMonster));
  SetHints(module->creatureHints, module->creatureHintCount,
           {Hint(troll, nullptr, {"Trolls hit hard."}), nullptr});
  // A radius of 0 is not taken as missing: the line still has RADIUS=(0).
  module->creatureHints[0]->radius = 0;
  // Without the introduction's title there is no monster section.
  auto headers = [this] {
    Lines found;
    for (const std::string& line : TextLines(SMTModuleText(*module))) {
      // rfind with position 0 matches at the start of the line alone, so this picks the headers of
      // the hint sections and not a text that mentions one.
      if (line.rfind("[Hint", 0) == 0) found.push_back(line);
    }
    return found;
  };
  // The troll's hint is in the list already, and still the header is missing, as the introduction
  // has no title yet. The other two hint lists are still empty.
  EXPECT_EQ(headers(), Lines{});

  module->creatureIntroHint.title = Copy("THE BEASTS", VyrCategoryHint);
  // The introduction has one text only, so its table is a single pointer and no page count is set
  // for it.
  Allocate(module->creatureIntroHint.pages, sizeof(char*), VyrCategoryHint);
  module->creatureIntroHint.pages[0] = Copy("Of the beasts below", VyrCategoryHint);
  // The introduction comes first, with a blank after it. The troll's hint has no title, so its
  // block has no TITLE line, and the null slot behind it adds nothing.
  EXPECT_EQ(Written(SMTHintOracleCreatures),
            (Lines{"TITLE=(THE BEASTS)", "TEXT.=(Of the beasts below)", "",
                   "MONSTER=(MONSTER_TROLL)\tRADIUS=(0)", "TEXT...=(Trolls hit hard.)", ""}));

  LocationHint* hall = Hint(-1, "THE HALL", {"First", "Second", "Third"});
  // Hints keep the same border of 5 as the party's place: x 6 and y 5 are written as 1 and 0,
  // followed by the level.
  hall->x = 6;
  hall->y = 5;
  hall->level = 1;
  SetHints(module->locationHints, module->locationHintCount, {nullptr, hall});
  EXPECT_EQ(Written(SMTHintOracleLocations),
            (Lines{"LOCATION=(1,0,1)\tRADIUS=(3)", "TITLE...=(THE HALL)", "TEXT....=(First)",
                   "TEXT....=(Second)", "TEXT....=(Third)", ""}));

  // Object -1 is written as NULL, and a hint without pages is a block that ends right after its
  // title.
  SetHints(module->objectHints, module->objectHintCount,
           {Hint(-1, "NOTHING", {}), Hint(troll, "TROLLS", {"Big"})});
  EXPECT_EQ(Written(SMTHintOracleObjects),
            (Lines{"OBJECT=(NULL)\tRADIUS=(3)", "TITLE.=(NOTHING)", "", "OBJECT=(MONSTER_TROLL)\tRADIUS=(3)",
                   "TITLE.=(TROLLS)", "TEXT..=(Big)", ""}));
  // The sections come in a fixed order, creatures, locations, objects, and the first one appears
  // now that its introduction has a title.
  EXPECT_EQ(headers(), (Lines{"[Hint Oracle - Monsters]", "[Hint Oracle - Locations]",
                              "[Hint Oracle - Objects]"}));

  // A list of empty slots alone still has its header, and no blank line.
  SetHints(module->locationHints, module->locationHintCount, {nullptr});
  EXPECT_EQ(Written(SMTHintOracleLocations), Lines{});
}

TEST_F(VyrTextWriterSettingsTest, EndGameTextsWriteAPageALineAndNoEmptySectionButWinRepeat) {
  EndGameText& lose = module->endGameTexts[EndGameLoseTime];
  // The table has room for exactly the lines counted below, so count must never be larger than
  // what is allocated here.
  Allocate(lose.lines, sizeof(char*) * 2, VyrCategoryModuleText);
  lose.lines[0] = Copy("Time ran out.", VyrCategoryModuleText);
  lose.lines[1] = Copy("The end.", VyrCategoryModuleText);
  lose.count = 2;
  EXPECT_EQ(Written(SMTEndGameTextLoseTime), (Lines{"TEXT=(Time ran out.)", "TEXT=(The end.)", ""}));
  const std::string text = SMTModuleText(*module);
  // The line breaks on both sides make sure that the header stands on a line of its own.
  EXPECT_NE(text.find("\n[End Game Text - Lose Time]\n"), std::string::npos);
  // These texts have no lines yet, so not even their headers may appear. Win Repeat gets one
  // further down, once Win First Time has a text.
  for (const char* absent : {"Win First Time", "Win Repeat", "Lose Dead"}) {
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
  }

  // An empty Win Repeat beside a Win First Time is its bare header: the
  // reader would fill a missing one with a copy of Win First Time.
  EndGameText& won = module->endGameTexts[EndGameWinFirstTime];
  Allocate(won.lines, sizeof(char*), VyrCategoryModuleText);
  won.lines[0] = Copy("Daylight.", VyrCategoryModuleText);
  won.count = 1;
  const Lines lines = TextLines(SMTModuleText(*module));
  const auto repeat = std::find(lines.begin(), lines.end(), "[End Game Text - Win Repeat]");
  // Has to stop the test here, since the checks below read the lines behind the one that was
  // found.
  ASSERT_NE(repeat, lines.end());
  // The blank directly behind the header shows that no TEXT line was written for it.
  EXPECT_EQ(*(repeat + 1), "");
  EXPECT_EQ(*(repeat + 5), "[End Game Text - Lose Time]");
}

TEST_F(VyrTextWriterSettingsTest, CharacterLinesKeepTheirColumnsAndTheLossyForms) {
  // An empty title is treated like none: the line has no TITLE option, and tabs fill its room.
  CharacterRecord* kol = Champion("CHARACTER_KOL", "");
  kol->female = 1;
  // Health, stamina and mana are kept in tenths and written in whole units, cut off and not
  // rounded: 1005 gives 100 and 19 gives 1. A mana of 0 stays 0.
  kol->health = 1005;
  kol->stamina = 19;
  kol->mana = 0;
  // Exactly the points of level 5, so the fraction is 0 and the text has 5.0.
  kol->experience[0] = data->experience[5].points;
  kol->experience[1] = 750;  // halfway to level 2
  // Attributes are tenths as well: 559 gives 55, and the 10 of antiFire gives 1.
  kol->strength = 559;
  kol->antiFire = 10;
  // Luck is not divided: 150 is written whole, as the fourth value of HIDDEN.
  kol->luck = 150;
  // Food and injuries go out as they are, the negative value included: OTHER starts with -1 and
  // ends with 63.
  kol->food = -1;
  kol->injuries = 63;
  kol->bones = Number(Named("MISC_BONES", ObjectKindStandard));
  CharacterRecord* faceless = Champion("CHARACTER_NOBODY", "the Lost");
  faceless->mirrorPortraitBitmap = -1;
  SetPool({nullptr, kol, faceless});
  const Lines lines = Written(SMTCharacters);
  ASSERT_EQ(lines.size(), 3u);
  // Attributes and rates of 0 are written as 1, the least the reader takes.
  EXPECT_EQ(lines[0],
            "CHARACTER_KOL\t\tNAME=(CHARACTER_KOL)\t\t\t\t\tGENDER=(F)\tSTATS=(100,1,0)\t\t"
            "EXP=(5.0,1.5,0.0,0.0)\t\tATTRS=(55,1,1,1,1,1)\t\t\tHIDDEN=(1,1,1,150,1,1)\t"
            "OTHER=(-1,0,0,63)\tBITMAPS=(PORTRAIT_MIRROR:BITMAP_FACE,PORTRAIT_PARTY:BITMAP_FACE,"
            "HAND_WEAPON:NULL,HAND_MOUSE:NULL)\tMETHODS=(NULL,NULL,NULL)\tBONES=(MISC_BONES)");
  // GENDER starts at column 72 with or without a title.
  EXPECT_EQ(SMTVisualWidth(lines[0].substr(0, lines[0].find("GENDER"))), 72);
  EXPECT_EQ(SMTVisualWidth(lines[1].substr(0, lines[1].find("GENDER"))), 72);
  EXPECT_NE(lines[1].find("\tTITLE=(the Lost)\t"), std::string::npos);
  EXPECT_NE(lines[1].find("BITMAPS=(PORTRAIT_MIRROR:???,PORTRAIT_PARTY:BITMAP_FACE,"), std::string::npos);
  // Tabs stop every 6 columns. From GENDER at 72 the text ends at 82, so STATS starts at 84; it
  // ends at 99, and two tabs lead to 108. EXP ends at 129 and two tabs lead to 138; ATTRS ends at
  // 158 and three lead to 174. Only the first pair needs its type spelled out, the others follow
  // it.
  for (const auto& [key, column] : {std::pair{"EXP=", 108}, {"ATTRS=", 138}, {"HIDDEN=", 174}}) {
    EXPECT_EQ(SMTVisualWidth(lines[0].substr(0, lines[0].find(key))), column) << key;
  }
  EXPECT_EQ(lines[2], "");
}

TEST_F(VyrTextWriterSettingsTest, PartyMembersFollowThePoolAndNameTheirSlotsInOrder) {
  // Both slots of the pool are empty, so the lines below can come only from the members of the
  // party.
  SetPool({nullptr, nullptr});
  CharacterRecord* first = AddMember(0, "Arden");
  first->uniqueId = Id("CHARACTER_ARDEN");
  // Slot 1 of the party stays empty, and the gap must not show: the third member follows the first
  // directly in both sections.
  CharacterRecord* third = AddMember(2, "Dorek");
  third->uniqueId = Id("CHARACTER_DOREK");
  const Lines characters = Written(SMTCharacters);
  ASSERT_EQ(characters.size(), 3u);
  // The tab behind the ID belongs to the check, so a longer ID with the same beginning would not
  // pass.
  EXPECT_EQ(characters[0].rfind("CHARACTER_ARDEN\t", 0), 0u);
  EXPECT_EQ(characters[1].rfind("CHARACTER_DOREK\t", 0), 0u);
  // The party section has the IDs alone; the values of the members stand in the character section.
  EXPECT_EQ(Written(SMTParty), (Lines{"CHARACTER_ARDEN", "CHARACTER_DOREK", ""}));
}

}  // namespace
