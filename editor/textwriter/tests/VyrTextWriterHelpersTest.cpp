/*
 * Checks the functions that turn single values into the text writer's output: tab padding, words
 * for codes, IDs for references and cleaned free text. The plain tests pass literal values
 * straight in. Those on the fixture read the module and its catalogue, so they first create the
 * sounds, types and items they refer to. Input outside a function's range gets as much attention
 * as good input, because it has to give a fixed word or an empty text.
 */
#include "editor/textwriter/VyrTextWriterHelpers.h"

#include <gtest/gtest.h>

#include "editor/textwriter/tests/VyrTextWriterFixture.h"
#include "support/utilFormat.h"

namespace {

// Tab stops lie 6 columns apart and the width counts columns, not characters: "ab" and a tab are
// three characters but reach column 6, so six more tabs lead to 42. A text at or past the column
// gets nothing, not even a separating tab.
TEST(VyrTextWriterHelpers, PadBringsTheNextFieldToTheColumnOrAddsNothing) {
  const struct {
    std::string line;
    int column;
    std::string expected;
  } cases[] = {
      {std::string(41, 'a'), 42, std::string(41, 'a') + "\t"},
      {std::string(42, 'a'), 42, std::string(42, 'a')},
      {std::string(45, 'a'), 42, std::string(45, 'a')},
      {"", 42, std::string(7, '\t')},
      {"ab\t", 42, "ab\t" + std::string(6, '\t')},
      {"door1\t", 6, "door1\t"},
      {"abcdef\t", 6, "abcdef\t"},
      {"door1\tDOOR_WOODEN\t", 42, "door1\tDOOR_WOODEN\t\t\t\t\t"},
  };
  for (const auto& c : cases) {
    std::string line = c.line;
    SMTPad(line, c.column);
    EXPECT_EQ(line, c.expected) << c.line.size() << " to " << c.column;
  }
}

TEST_F(VyrTextWriterFixture, ExperienceIsALevelWithATinyRoundingAllowance) {
  const int32_t t5 = data->experience[5].points;
  const int32_t t15 = data->experience[15].points;
  EXPECT_EQ(SMTGetExp(*data, 0), 0.0);
  EXPECT_NEAR(SMTGetExp(*data, t5), 5.001, 1e-9);
  EXPECT_EQ(utilFormat("%3.1f", SMTGetExp(*data, t5)), "5.0");
  EXPECT_NEAR(SMTGetExp(*data, 750), 1.501, 1e-9);  // halfway from 500 to 1000
  EXPECT_EQ(SMTGetExp(*data, t15), 15.0);
  EXPECT_EQ(SMTGetExp(*data, t15 + 1), 15.0);
  EXPECT_EQ(SMTGetExp(*data, INT32_MAX), 15.0);
  // One point short of the top is just under 15 and already rounds up to it.
  EXPECT_EQ(utilFormat("%3.1f", SMTGetExp(*data, t15 - 1)), "15.0");
}

// Position words bring their own tabs, so that each fills 12 columns: NORTHWEST needs one tab,
// NORTH needs two. A code outside the range gives an empty text, never a null pointer.
TEST(VyrTextWriterHelpers, WordsOfCodesAndNothingOutsideTheirRange) {
  EXPECT_STREQ(SMTGetDirection(0), "NORTH");
  EXPECT_STREQ(SMTGetDirection(3), "WEST");
  EXPECT_STREQ(SMTGetDirection(4), "");
  EXPECT_STREQ(SMTGetDirection(5), "");
  EXPECT_STREQ(SMTGetPosition(0), "NORTHWEST\t");
  EXPECT_STREQ(SMTGetPosition(3), "SOUTHWEST\t");
  EXPECT_STREQ(SMTGetPosition(4), "NORTH\t\t");
  EXPECT_STREQ(SMTGetPosition(7), "WEST\t\t");
  EXPECT_STREQ(SMTGetPosition(8), "CENTRE\t");
  EXPECT_STREQ(SMTGetPosition(9), "");
  // Unlike directions and positions, codes without a word of their own fall back to NO_CHANGE, the
  // same as the middle code 5.
  const std::pair<int32_t, const char*> reincarnate[] = {
      {0, "NO_CHANGE"},       {1, "HALF"},           {2, "LARGE_DECREASE"},  {3, "MEDIUM_DECREASE"},
      {4, "SMALL_DECREASE"},  {5, "NO_CHANGE"},      {6, "SMALL_INCREASE"},  {7, "MEDIUM_INCREASE"},
      {8, "LARGE_INCREASE"},  {9, "DOUBLE"},         {10, "NO_CHANGE"},      {-1, "NO_CHANGE"}};
  for (const auto& [code, word] : reincarnate) EXPECT_STREQ(SMTGetReincarnate(code), word) << code;
}

// Four groups of six bits, read from the lowest: bit 13 is 2 * 6 + 1, so it is the second digit of
// the third group. Bit 24 lies past the last group.
TEST(VyrTextWriterHelpers, RuneGroupsStartWithTheLowestBitAndIgnoreTheHighByte) {
  EXPECT_EQ(SMTGetRuneGroups(0), "000000,000000,000000,000000");
  EXPECT_EQ(SMTGetRuneGroups(1), "100000,000000,000000,000000");
  EXPECT_EQ(SMTGetRuneGroups(1 << 23), "000000,000000,000000,000001");
  EXPECT_EQ(SMTGetRuneGroups((1 << 6) | (1 << 13) | (1 << 24)), "000000,100000,010000,000000");
}

// A tab, a carriage return and a line feed each become one space, which is why \r\n leaves two.
// Dots fill a key up to the given width, here 7 + 6 for WALLSET, and a longer key is kept whole.
TEST(VyrTextWriterHelpers, FreeTextsLoseTheirTabsAndLineEndsAndOptionKeysTheirDots) {
  EXPECT_EQ(SMTFreeText("a\tb\r\nc\\d"), "a b  c\\d");
  EXPECT_EQ(SMTFreeText(nullptr), "");
  EXPECT_EQ(SMTOptionLine("WALLSET", 13, "WALLSET_DEFAULT"), "WALLSET......=(WALLSET_DEFAULT)");
  EXPECT_EQ(SMTOptionLine("LIGHT_AMBIENT", 13, "5"), "LIGHT_AMBIENT=(5)");
  EXPECT_EQ(SMTOptionLine("TOO_LONG_A_KEY", 13, ""), "TOO_LONG_A_KEY=()");
}

TEST_F(VyrTextWriterFixture, EveryReferenceWithoutAnEntryIsNull) {
  const int16_t sound = Sound("SOUND_DRIP");
  ObjectDefinition* door = Named("DOOR_IRON", ObjectKindDoor);
  ObjectDefinition* nameless = MakeObject(ObjectKindDoor);
  const int16_t item = Item(door, "gate");
  const int16_t plain = module->CreateNewItem(door);
  EXPECT_EQ(SMTSafeId(*module, SMTRef::Sound, sound), "SOUND_DRIP");
  EXPECT_EQ(SMTSafeId(*module, SMTRef::Sound, -1), "NULL");
  // The count is the first index past the end, so this is the nearest number without an entry.
  EXPECT_EQ(SMTSafeId(*module, SMTRef::Sound, data->sounds.count), "NULL");
  EXPECT_EQ(SMTSafeId(*module, SMTRef::Object, Number(door)), "DOOR_IRON");
  EXPECT_EQ(SMTSafeId(*module, SMTRef::Object, Number(nameless)), "NULL");
  EXPECT_EQ(SMTSafeId(*module, SMTRef::Action, -1), "NULL");
  EXPECT_EQ(SMTSafeId(*module, SMTRef::Action, 0), "NULL");  // no actions in this catalogue
  EXPECT_EQ(SMTSafeId(*module, SMTRef::Item, item), "gate");
  EXPECT_EQ(SMTSafeId(*module, SMTRef::Item, plain), "NULL");
  EXPECT_EQ(SMTSafeId(*module, SMTRef::Item, 0), "NULL");
  EXPECT_EQ(SMTSafeId(*module, SMTRef::Item, -1), "NULL");
  EXPECT_EQ(SMTSafeId(*module, SMTRef::Character, 0), "NULL");  // no pool
  EXPECT_EQ(SMTSafeSound(*module, nullptr), "NULL");
  EXPECT_EQ(SMTSafeSound(*module, data->wellKnownSounds[SoundClick]), "SOUND_OTHER_CLICK");

  // A text longer than any first guess comes back whole.
  const std::string longId(300, 'X');
  Identify(plain, longId.c_str());
  EXPECT_EQ(SMTSafeId(*module, SMTRef::Item, plain), longId);
  char small[4];
  // Four bytes hold three characters and the terminator, so the long identifier is cut to fit.
  EXPECT_STREQ(SMTGetSafeItemNo(*module, small, sizeof small, plain), "XXX");
}

TEST_F(VyrTextWriterFixture, ExclusionIsTheListTheModuleHolds) {
  int16_t list[] = {7, 12};
  EXPECT_FALSE(SMTIsItemExcluded(*module, 7));
  module->writerExclusions = list;
  module->writerExclusionCount = 2;
  EXPECT_TRUE(SMTIsItemExcluded(*module, 12));
  EXPECT_FALSE(SMTIsItemExcluded(*module, 8));
  // The count alone bounds the list: 12 is still in the array but no longer counts.
  module->writerExclusionCount = 1;
  EXPECT_FALSE(SMTIsItemExcluded(*module, 12));
  // The module only borrows the local array, so it has to let go of it before the test returns.
  module->writerExclusions = nullptr;
  module->writerExclusionCount = 0;
}

}  // namespace
