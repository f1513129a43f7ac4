/*
 * Checks how placeholders between percent signs are replaced in a text by names, places, times and
 * item values. The fixture sets up a party of two living members and a dead one, an open door with
 * an identifier and a standard item. Substitute runs one text through the module and returns the
 * result. The tests cover the plain replacements, blanked output, random choices with their exact
 * number of draws, and the limits of the output buffer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/tests/VyrPartyFixture.h"

VYR_TRACE_MODULE("VyrModuleTextTest")

namespace {

class VyrModuleTextTest : public VyrPartyFixture {
 protected:
  VyrModuleTextTest() {
    AddMember(0, "Ann", 100);
    AddMember(1, "Bob", 300);
    AddMember(2, "Cy", 0);
    module->party.x = 12;
    module->party.y = 8;
    module->party.facing = DirectionEast;
    module->party.secondsPlayed = 3661;
    door = Place(MakeObject(ObjectKindDoor), 7, 7);
    module->items[door].Door()->state = DoorStateOpen;
    Name(door, "door");
    wand = Place(MakeStandard(), 7, 8);
  }

  void Name(int16_t item, const char* identifier) {
    utilStralloc(&module->items[item].identifier, identifier, VyrCategoryItemData, "Test",
                 __func__, __LINE__);
  }

  // The buffer starts full of 'x', so the end of the returned string must come from the terminator
  // that TextSubstitute writes. Item 0 stands for no item.
  std::string Substitute(const char* source, int16_t item = 0, bool placeholderMode = false) {
    std::vector<char> out(TextSubstituteCapacity, 'x');
    module->TextSubstitute(out.data(), source, item, placeholderMode);
    return out.data();
  }

  int16_t door;
  int16_t wand;
};

// Coordinates are shown five lower than stored, so the party at 12,8 reads 7,3. Played time 3661
// splits into 0 days, 1 hour, 1 minute and 1 second, with two digits for all but the days. Unknown
// or unclosed placeholders stay as written, while an unknown identifier in VALUE gives 0.
TEST_F(VyrModuleTextTest, GoldenTable) {
  struct Case {
    const char* source;
    const char* expected;
  };
  const Case cases[] = {
      {"Hello %MEMBER_1% and %MEMBER_2%.", "Hello Ann and Bob."},
      {"%MEMBER_2%, %MEMBER_1%, %MEMBER_2%", "Bob, Ann, Bob"},
      {"%MEMBER_3% is named though dead", "Cy is named though dead"},
      {"%MEMBER_4%", "KAELUM"},
      {"%MEMBER_LEADER% leads", "Ann leads"},
      {"%MEMBER_HEALTH%", "Bob"},
      {"%MEMBER_STAMINA%", "Ann"},  // a tie goes to the first slot
      {"%MEMBER_FIGHTER% %MEMBER_ANTI-FIRE% %MEMBER_ANTI-MAGIC%", "Ann Ann Ann"},
      {"%LOCATION_X%,%LOCATION_Y%,%LOCATION_Z% %LOCATION_D%", "7,3,0 EAST"},
      {"%DAYS_TAKEN%:%HOURS_TAKEN%:%MINUTES_TAKEN%:%SECONDS_TAKEN%", "0:01:01:01"},
      {"%DAYS_LEFT%:%HOURS_LEFT%:%MINUTES_LEFT%:%SECONDS_LEFT%", "0:00:00:00"},
      {"100% sure", "100% sure"},
      {"%UNKNOWN% stays", "%UNKNOWN% stays"},
      {"door %VALUE:door%, none %VALUE:nobody%", "door 8, none 0"},
      {"%VALUE:door", "%VALUE:door"},
      {"%ITEM_CHARGE_AS_NUMBER% %ITEM_CHARGE_AS_RUNE% %ITEM_LIFETIME%", "??? ? ???"},
      {"%LOCATION_Z%%MEMBER_1%%LOCATION_Z%", "0Ann0"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Substitute(c.source), c.expected) << c.source;
  }
}

// The charges come in pairs on either side of a change of letter: 24 and 25, 62 and 63, 87 and 88.
// The lifetime is shown as lifetime / 6 + 1 in integers, so 11 gives 2 and 12 gives 3.
TEST_F(VyrModuleTextTest, ItemPlaceholders) {
  StandardItemData* standard = module->items[wand].Standard();
  struct Case {
    int16_t charge;
    int16_t lifetime;
    const char* expected;
  };
  const Case cases[] = {
      {24, 0, "24 a 1"}, {25, 6, "25 b 2"}, {62, 11, "62 c 2"},
      {63, 12, "63 d 3"}, {87, 0, "87 e 1"}, {88, 0, "88 f 1"},
  };
  for (const Case& c : cases) {
    standard->charge = c.charge;
    standard->lifetime = c.lifetime;
    EXPECT_EQ(Substitute("%ITEM_CHARGE_AS_NUMBER% %ITEM_CHARGE_AS_RUNE% %ITEM_LIFETIME%", wand),
              c.expected);
  }
  EXPECT_EQ(Substitute("%ITEM_CHARGE_AS_RUNE%", door), "?");
}

// The number of underscores depends on the kind of placeholder and not on the text: "Ann" has
// three letters but becomes seven. A random member is still drawn, so blanking a text also moves
// the random sequence on.
TEST_F(VyrModuleTextTest, PlaceholderModeBlanksButStillChooses) {
  EXPECT_EQ(Substitute("%LOCATION_D% %MEMBER_1% %MEMBER_4% %LOCATION_X% %DAYS_LEFT% "
                       "%ITEM_CHARGE_AS_RUNE% %ITEM_LIFETIME% %VALUE:door%",
                       wand, true),
            "_____ _______ _______ ___ __ _ ___ ____");
  RandSetSeed(77);
  EXPECT_EQ(Substitute("%MEMBER_RANDOM%", 0, true), "_______");
  EXPECT_GT(DrawsSince(77), 0);
}

TEST_F(VyrModuleTextTest, EachRandomMemberMakesItsOwnDraws) {
  // Only slots 0 and 1 live: replay the rule to know which draws decide.
  const uint32_t seed = 4242;
  RandSetSeed(seed);
  std::string expected;
  int draws = 0;
  for (int choice = 0; choice < 2; ++choice) {
    for (;;) {
      ++draws;
      // Gives 0 to 3. Slot 2 is dead and slot 3 empty, so those draws are thrown away and
      // repeated, which is why the number of draws varies with the seed.
      const int slot = RandNext() & 3;
      if (slot < 2) {
        expected += slot == 0 ? "Ann" : "Bob";
        break;
      }
    }
    if (choice == 0) expected += " then ";
  }
  RandSetSeed(seed);
  EXPECT_EQ(Substitute("%MEMBER_RANDOM% then %MEMBER_RANDOM%"), expected);
  EXPECT_EQ(DrawsSince(seed), draws);

  // Without a leader nobody is chosen and nothing is drawn.
  module->party.hasLeader = 0;
  RandSetSeed(seed);
  EXPECT_EQ(Substitute("%MEMBER_RANDOM%"), "KAELUM");
  EXPECT_EQ(DrawsSince(seed), 0);
}

TEST_F(VyrModuleTextTest, ReplacedTextIsNotReadAgain) {
  utilFree(module->party.members[0]->name, VyrCategoryCharacter);
  utilStralloc(&module->party.members[0]->name, "%MEMBER_1%", VyrCategoryCharacter, "Test",
               __func__, __LINE__);
  EXPECT_EQ(Substitute("I am %MEMBER_1%!"), "I am %MEMBER_1%!");
  EXPECT_EQ(Substitute("%MEMBER_1% and %MEMBER_2%"), "%MEMBER_1% and Bob");

  // A name that closes a placeholder begun in the text does not join it.
  utilFree(module->party.members[0]->name, VyrCategoryCharacter);
  utilStralloc(&module->party.members[0]->name, "LOCATION_X%", VyrCategoryCharacter, "Test",
               __func__, __LINE__);
  // The first percent sign is kept as text. Joined with the inserted name it spells a valid
  // placeholder, which must not turn into the coordinate 7.
  EXPECT_EQ(Substitute("%%MEMBER_1%"), "%LOCATION_X%");
}

TEST_F(VyrModuleTextTest, OutputIsBoundedAndTerminated) {
  const std::string longName(9000, 'n');
  utilFree(module->party.members[0]->name, VyrCategoryCharacter);
  utilStralloc(&module->party.members[0]->name, longName.c_str(), VyrCategoryCharacter, "Test",
               __func__, __LINE__);
  const std::string result = Substitute("%MEMBER_1%%MEMBER_1%");
  EXPECT_EQ(result.size(), TextSubstituteCapacity - 1);
  EXPECT_EQ(result, std::string(TextSubstituteCapacity - 1, 'n'));

  // Room for seven characters and the terminator, so the text is cut right after "Bob and".
  char small[8];
  module->TextSubstitute(small, "%MEMBER_2% and more", 0, false, sizeof small);
  EXPECT_STREQ(small, "Bob and");
}

}  // namespace
