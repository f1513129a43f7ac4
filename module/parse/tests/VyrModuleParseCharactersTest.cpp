/*
 * Checks how character lines become records in the module's pool and how the party section moves
 * some of them into the party. A character is one line of tokens separated by tabs; optional
 * tokens fall back to defaults, and the portrait bitmap is turned into two tiles, one for the
 * party and one for the mirror. The party section looks its names up in the pool, so it has to
 * follow the characters. The tests compile such texts and compare the records, the emptied pool
 * slots and the messages with their line numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "module/parse/tests/VyrModuleParseFixture.h"

VYR_TRACE_MODULE("VyrModuleParseCharactersTest")

namespace {

using Messages = std::vector<std::string>;

class VyrModuleParseCharactersTest : public VyrModuleParseFixture {
 protected:
  VyrModuleParseCharactersTest() {
    // FACE has the one size accepted for a portrait, 64 by 58; TALL is two rows too high.
    Portrait("FACE", 64, 58);
    Portrait("TALL", 64, 60);
    data->CreateNewMethod(Id("PUNCH"));
    // FACE, PUNCH and BONES are each the first of their kind to be made, so the tests expect them
    // under number 0.
    MakeObject(ObjectKindStandard)->uniqueId = Id("BONES");
  }

  void Portrait(const char* id, int width, int height) {
    BitmapDefinition* bitmap = data->CreateNewBitmap(Id(id));
    bitmap->widths[0] = static_cast<int16_t>(width);
    bitmap->heights[0] = static_cast<int16_t>(height);
    bitmap->slotCount = 1;
  }

  // Builds one valid character line. The extra text goes between NAME and GENDER, the place of the
  // optional TITLE, and must end with a tab to keep the tokens apart.
  static std::string Character(const std::string& id, const std::string& portrait = "FACE",
                               const std::string& extra = "") {
    return id + "\tNAME=(" + id + ")\t" + extra + "GENDER=(F)\tSTATS=(50,40,30)\tEXP=(1.0,2.0,3.0,0.0)\t" +
           "ATTRS=(40,41,42,43,44,45)\tBITMAPS=(PORTRAIT:" + portrait +
           ",HAND_WEAPON:FACE,HAND_MOUSE:NULL)\tMETHODS=(PUNCH)\tBONES=(BONES)\n";
  }
};

TEST_F(VyrModuleParseCharactersTest, ACharacterIsReadWithDefaultsAndPortraitTiles) {
  Compile("[Characters]\n" + Character("ARDEN", "FACE", "TITLE=(-)\t") +
          "BRYN\tNAME=(Bryn)\tTITLE=(the Bold)\tGENDER=(M)\tSTATS=(50,40,30)\tEXP=(1.0,1.0,1.0,1.0)\t"
          "ATTRS=(40,41,42,43,44,45)\tHIDDEN=(1,2,3,4,5,6)\tOTHER=(100,200,3,4)\t"
          "BITMAPS=(PORTRAIT:FACE,HAND_WEAPON:NULL,HAND_MOUSE:NULL)\tMETHODS=(PUNCH)\t"
          "BONES=(BONES)\n" +
          Character("CALLA"));
  EXPECT_TRUE(Lines(VyrErrorLogCritical).empty());
  // Three characters read and four empty slots after them, the same four that an empty section
  // gives.
  ASSERT_EQ(7, module->characterCount);
  const CharacterRecord* arden = module->characters[0];
  ASSERT_NE(nullptr, arden);
  EXPECT_STREQ("ARDEN", IdText(arden->uniqueId));
  EXPECT_EQ(0, arden->poolIndex);
  // A title of a single dash is stored as an empty string.
  EXPECT_STREQ("", arden->title);
  EXPECT_EQ(1, arden->female);
  EXPECT_EQ(arden->health, arden->healthMax);
  EXPECT_EQ(arden->strength, arden->strengthMax);
  EXPECT_EQ(arden->antiFire, arden->antiFireMax);
  // This line has no HIDDEN token, so the hidden values default to 100; without OTHER, food and
  // water are -1.
  EXPECT_EQ(100, arden->antiHunger);
  EXPECT_EQ(100, arden->recoveryAsleep);
  EXPECT_EQ(-1, arden->food);
  EXPECT_EQ(-1, arden->water);
  EXPECT_EQ(0, arden->handWeaponBitmap);
  EXPECT_EQ(-1, arden->handMouseBitmap);
  EXPECT_EQ(0, arden->methods[0]);
  EXPECT_EQ(-1, arden->methods[1]);
  EXPECT_EQ(0, arden->bones);
  ASSERT_NE(nullptr, arden->partyPortrait);
  ASSERT_NE(nullptr, arden->mirrorPortrait);
  // The party tile is 48 wider than the bitmap, while the mirror tile keeps the bitmap's own
  // width.
  EXPECT_EQ(64 + 48, arden->partyPortrait->tile->width);
  EXPECT_EQ(64, arden->mirrorPortrait->tile->width);
  // The portrait is remembered by the bitmap's unique id, unlike the hand bitmaps, which are kept
  // as numbers.
  EXPECT_EQ(Id("FACE"), arden->partyPortraitBitmap);
  const CharacterRecord* bryn = module->characters[1];
  EXPECT_STREQ("the Bold", bryn->title);
  EXPECT_EQ(0, bryn->female);
  // The first value of HIDDEN replaces the default of 100. In the same way the first and last
  // values of OTHER arrive as food 100 and injuries 4.
  EXPECT_EQ(1, bryn->antiHunger);
  EXPECT_EQ(100, bryn->food);
  EXPECT_EQ(4, bryn->injuries);
  // Two tiles for each of the three characters, although all of them use the same bitmap.
  EXPECT_EQ(6, module->moduleTileCount);
  for (int i = 3; i < 7; ++i) EXPECT_EQ(nullptr, module->characters[i]);
}

TEST_F(VyrModuleParseCharactersTest, AnEmptySectionGivesFourEmptySlots) {
  Compile("[Characters]\n");
  EXPECT_EQ(4, module->characterCount);
}

TEST_F(VyrModuleParseCharactersTest, APortraitOfTheWrongSizeIsReportedAndLeftUnset) {
  Compile("[Characters]\n" + Character("ARDEN", "TALL"));
  // The same message comes twice, once for the party portrait and once for the mirror portrait.
  EXPECT_EQ((Messages{"2: Invalid bitmap for ARDEN. Expecting size 64x58.",
                      "2: Invalid bitmap for ARDEN. Expecting size 64x58."}),
            Lines(VyrErrorLogCritical));
  const CharacterRecord* arden = module->characters[0];
  EXPECT_EQ(nullptr, arden->partyPortrait);
  EXPECT_EQ(nullptr, arden->mirrorPortrait);
  EXPECT_EQ(-1, arden->partyPortraitBitmap);
  EXPECT_EQ(0, module->moduleTileCount);
}

// The optional TITLE, HIDDEN and OTHER are looked for through the token
// stream, which reports a token that is not there.
TEST_F(VyrModuleParseCharactersTest, ALineCutShortReportsEachMissingToken) {
  Compile("[Characters]\nARDEN\tNAME=(Arden)\n");
  // The broken line still takes a slot: one character and the four empty ones.
  ASSERT_EQ(5, module->characterCount);
  Messages missing;
  for (const std::string& line : Lines(VyrErrorLogCritical)) {
    if (line.find("Could not get parameter") != std::string::npos) missing.push_back(line);
  }
  // TITLE looked for, GENDER, STATS, EXP, ATTRS taken, HIDDEN and OTHER
  // looked for, BITMAPS, METHODS and BONES taken.
  Messages expected;
  // The identifier is token 1 and NAME is token 2, so the search starts at 3. Looking for an
  // optional token does not move the position, taking a required one does, even when it is
  // missing. So 3 comes twice, for TITLE and GENDER, and 7 three times, for HIDDEN, OTHER and
  // BITMAPS.
  for (int parameter : {3, 3, 4, 5, 6, 7, 7, 7, 8, 9}) {
    expected.push_back("2: Could not get parameter " + std::to_string(parameter) +
                       " on line number 2. Line begins with \"ARDEN\tNAME=(Arden)\"");
  }
  EXPECT_EQ(expected, missing);
}

TEST_F(VyrModuleParseCharactersTest, APartyTakesFourMembersOutOfThePool) {
  std::string text = "[Characters]\n";
  for (const char* id : {"A", "B", "C", "D", "E", "F"}) text += Character(id);
  text += "[Party]\nB\nA\nC\nD\nE\nF\n";
  Compile(text);
  // Each is reported before its line is read: at the line read last.
  EXPECT_EQ((Messages{"12: Too many party members specified. Expecting 4 or fewer.",
                      "13: Too many party members specified. Expecting 4 or fewer."}),
            Lines(VyrErrorLogCritical));
  EXPECT_EQ(1, module->party.hasLeader);
  // Members keep the order of the party lines, not that of the pool: B is written first and leads.
  EXPECT_STREQ("B", IdText(module->party.members[0]->uniqueId));
  EXPECT_STREQ("A", IdText(module->party.members[1]->uniqueId));
  EXPECT_EQ(1, module->party.members[1]->partyPosition);
  // A member is moved and not copied, so its pool slot becomes null. E and F, which found no room,
  // stay in slots 4 and 5.
  EXPECT_EQ(nullptr, module->characters[0]);
  EXPECT_EQ(nullptr, module->characters[1]);
  EXPECT_NE(nullptr, module->characters[4]);
  EXPECT_NE(nullptr, module->characters[5]);
}

TEST_F(VyrModuleParseCharactersTest, ACharacterNamedTwiceInThePartyIsFoundOnce) {
  Compile("[Characters]\n" + Character("A") + "[Party]\nA\nA\nNULL\n");
  EXPECT_EQ((Messages{"5: Character not found - A",
                      "5: Character is already in party and may not be used elsewhere."}),
            Lines(VyrErrorLogCritical));
  EXPECT_NE(nullptr, module->party.members[0]);
  EXPECT_EQ(nullptr, module->party.members[1]);
}

}  // namespace
