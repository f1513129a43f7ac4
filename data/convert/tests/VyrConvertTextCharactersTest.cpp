/*
 * Checks the converters for a character's attributes, first the experience formula alone and then
 * whole NAME=(...) tokens. Each converter is wrapped in a lambda that fills its outputs with 9,
 * converts one token and returns the outputs as comma-separated text. The rows given to RunCases
 * pair a wrapper and a token with that text and the messages expected. A 9 left in the result
 * therefore shows an output the converter did not write.
 */
#include <limits>
#include <string>
#include <vector>

#include "data/convert/tests/ConvertResourceTable.h"

VYR_TRACE_MODULE("VyrConvertTextCharactersTest")

namespace {

// Adds nothing to the fixture; it gives these tests their own suite name over the shared
// catalogue.
class VyrConvertTextCharacters : public ConvertResourceTable {};

std::string LevelMessage(const std::string& text) {
  return "Experience level of \"" + text +
         "\" not supported. Expecting value to be between 0 and 15.";
}
std::string NotDouble(const std::string& text) {
  return "String \"" + text + "\" not supported. Expecting a floating point number.";
}
std::string OutOfRange(const std::string& text, int lowest, int highest) {
  return "String \"" + text + "\" not supported. Expecting an integer in the range " +
         std::to_string(lowest) + " to " + std::to_string(highest) + ".";
}

// The points between two whole levels are interpolated linearly. Level 4.5 lies halfway between
// 4000 and 8000, giving 6000, and 0.5 lies halfway between 0 and 500, giving 250. Levels below 0
// give 0 and levels above 15 give the points of level 15, so the function itself accepts any
// number without a message.
TEST_F(VyrConvertTextCharacters, ExperiencePointsOfFractionalLevels) {
  const ExperienceLevel* table = data->experience;
  EXPECT_EQ(VyrConvertText::CTConvLogExp(4.5, table), 6000);
  EXPECT_EQ(VyrConvertText::CTConvLogExp(0.0, table), 0);
  EXPECT_EQ(VyrConvertText::CTConvLogExp(-3.0, table), 0);
  EXPECT_EQ(VyrConvertText::CTConvLogExp(0.5, table), 250);
  EXPECT_EQ(VyrConvertText::CTConvLogExp(1.0, table), 500);
  EXPECT_EQ(VyrConvertText::CTConvLogExp(14.5, table), 6144000);
  EXPECT_EQ(VyrConvertText::CTConvLogExp(15.0, table), 8192000);
  EXPECT_EQ(VyrConvertText::CTConvLogExp(99.0, table), 8192000);
  // Truncated toward zero: a third of the way from 500 to 1000.
  EXPECT_EQ(VyrConvertText::CTConvLogExp(1.0 + 1.0 / 3, table), 666);
  // Not a number counts as no experience.
  EXPECT_EQ(VyrConvertText::CTConvLogExp(std::numeric_limits<double>::quiet_NaN(), table), 0);
}

TEST_F(VyrConvertTextCharacters, Attributes) {
  // Health, stamina and mana are stored in tenths, after limiting: a health of 0 is first raised
  // to 1 and then stored as 10, and a stamina of 1000 is cut to 999 and stored as 9990. Mana alone
  // may be 0.
  const ConvertCase::Converter stats{"CTCharStats (was 9s)", [&](const char* token) {
                                       int32_t out[3] = {9, 9, 9};
                                       convert->CTCharStats(token, &out[0], &out[1], &out[2]);
                                       return List(out, 3);
                                     }};
  // A level outside 0 to 15 is reported and gives 0 points, so 16.0 yields 0 here although
  // CTConvLogExp would give the points of level 15. A level written without a decimal point, such
  // as "1", is reported but still used, giving 500.
  const ConvertCase::Converter exp{"CTCharExp (was 9s)", [&](const char* token) {
                                     int32_t out[ConvertSkillCount] = {9, 9, 9, 9};
                                     convert->CTCharExp(token, data->experience, out);
                                     return List(out, ConvertSkillCount);
                                   }};
  // Limited to 1 to 255 and then multiplied by ten, so 256 becomes 255 and is stored as 2550.
  const ConvertCase::Converter attrs{"CTCharAttrs (was 9s)", [&](const char* token) {
                                       int32_t out[6] = {9, 9, 9, 9, 9, 9};
                                       // The converter takes an array of pointers, so its six
                                       // targets need not be adjacent. Here they point at
                                       // consecutive elements, which lets List print them in the
                                       // order of the token.
                                       int32_t* const outputs[6] = {&out[0], &out[1], &out[2],
                                                                    &out[3], &out[4], &out[5]};
                                       convert->CTCharAttrs(token, outputs);
                                       return List(out, 6);
                                     }};
  // These percentages are stored as written, without the factor of ten used for the attributes,
  // and are limited to 1 to 9999.
  const ConvertCase::Converter hidden{"CTCharHidden (was 9s)", [&](const char* token) {
                                        int32_t out[6] = {9, 9, 9, 9, 9, 9};
                                        int32_t* const outputs[6] = {&out[0], &out[1], &out[2],
                                                                     &out[3], &out[4], &out[5]};
                                        convert->CTCharHidden(token, outputs);
                                        return List(out, 6);
                                      }};
  // The four values follow different rules. Food and water are limited to -1 to 30000 and injuries
  // to 0 to 63, but a negative poison is only reported: -5 stays -5.
  const ConvertCase::Converter other{"CTCharOther (was 9s)", [&](const char* token) {
                                       int32_t out[4] = {9, 9, 9, 9};
                                       convert->CTCharOther(token, &out[0], &out[1], &out[2],
                                                            &out[3]);
                                       return List(out, 4);
                                     }};
  // The outputs are the mirror portrait, the party portrait, the weapon hand and the mouse hand,
  // in that order whatever the order in the token. PORTRAIT fills the first two at once, which is
  // why three entries can be enough.
  const ConvertCase::Converter bitmaps{"CTCharBitmaps (was 9s)", [&](const char* token) {
                                         int16_t out[4] = {9, 9, 9, 9};
                                         convert->CTCharBitmaps(token, &out[0], &out[1], &out[2],
                                                                &out[3]);
                                         return List(out, 4);
                                       }};
  // The messages for a wrong number of values quote the whole token, so each of these strings fits
  // one row only; changing the token in a row means changing its message too.
  const std::string statsCount =
      "Character stats \"STATS=(100,50)\" not supported. Expecting 3 numeric strings for "
      "character health, stamina and mana. e.g. STATS=(100,50,10).";
  const std::string expCount =
      "Character experience \"EXP=(1.0)\" not supported. Expecting 4 numeric strings for "
      "character fighter, ninja, priest and wizard experience levels. e.g. "
      "EXP=(4.0,2.0,1.0,3.0).";
  const std::string attrsCount =
      "Character attributes \"ATTRS=(50)\" not supported. Expecting 6 numeric strings for "
      "character strength, dexterity, wisdom, vitality, anti-magic and anti-fire attributes. "
      "e.g. ATTRS=(50,50,50,50,50,50).";
  const std::string hiddenCount =
      "Character hidden stats \"HIDDEN=()\" not supported. Expecting 6 numeric strings for "
      "character percentage anti-hunger, anti-thirst, anti-poison, luck, recovery when awake and "
      "recovery when asleep rates. e.g. HIDDEN=(100,100,100,100,100,100).";
  const std::string otherCount =
      "Character other stats \"OTHER=(-1,-1,0)\" not supported. Expecting 4 numeric strings for "
      "character starting food, water, poison and injuries. e.g. OTHER=(-1,-1,0,0).";
  const std::string bitmapsCount =
      "Character bitmaps \"BITMAPS=(PORTRAIT:B1,HAND_MOUSE:B2)\" not supported. Expecting 4 "
      "bitmaps for the character portrait, hand as a weapon and hand as a mouse pointer. e.g. "
      "BITMAPS=(PORTAIT_MIRROR:bbb,PORTRAIT_PARTY:bbb,HAND_WEAPON:bbb,HAND_MOUSE:bbb).";
  // Quotes only the offending entry, not the token, because the remaining entries are still
  // converted.
  const std::string bitmapOption =
      "Character bitmaps option \"PORTRAIT_SIDE:B1\" not supported. Expecting one or more of "
      "PORTRAIT_MIRROR:bbb, PORTRAIT_PARTY:bbb, HAND_WEAPON:bbb or HAND_MOUSE:bbb where bbb is a "
      "Unique ID of a bitmap.";
  // A wrong number of values leaves the outputs at 9 and gives a single message, while a bad value
  // in a token of the right length is reported and the others are still stored. When several
  // values are bad, the messages are listed in the order of the values. In the repeated HAND_MOUSE
  // row the later entry wins, so B2 gives 2, and the three outputs not named become -1 rather than
  // staying at 9.
  RunCases({
      {stats, "STATS=(100,50,0)", "1000,500,0", {}},
      {stats, "STATS=(0,50,10)", "10,500,100", {OutOfRange("0", 1, 999)}},
      {stats,
       "STATS=(999,1000,-1)",
       "9990,9990,0",
       {OutOfRange("1000", 1, 999), OutOfRange("-1", 0, 999)}},
      {stats, "STATS=(100,50)", "9,9,9", {statsCount}},
      {exp, "EXP=(1.0,0.0,15.0,4.5)", "500,0,8192000,6000", {}},
      {exp, "EXP=(1,0.0,0.0,0.0)", "500,0,0,0", {NotDouble("1")}},
      {exp,
       "EXP=(16.0,-0.5,2.0,3.0)",
       "0,0,1000,2000",
       {LevelMessage("16.0"), LevelMessage("-0.5")}},
      {exp, "EXP=(1.0)", "9,9,9,9", {expCount}},
      {attrs, "ATTRS=(50,60,70,80,90,100)", "500,600,700,800,900,1000", {}},
      {attrs,
       "ATTRS=(0,256,1,255,1,1)",
       "10,2550,10,2550,10,10",
       {OutOfRange("0", 1, 255), OutOfRange("256", 1, 255)}},
      {attrs, "ATTRS=(50)", "9,9,9,9,9,9", {attrsCount}},
      {hidden, "HIDDEN=(100,90,80,70,60,50)", "100,90,80,70,60,50", {}},
      {hidden,
       "HIDDEN=(0,10000,1,1,1,1)",
       "1,9999,1,1,1,1",
       {OutOfRange("0", 1, 9999), OutOfRange("10000", 1, 9999)}},
      {hidden, "HIDDEN=()", "9,9,9,9,9,9", {hiddenCount}},
      {other, "OTHER=(-1,-1,0,0)", "-1,-1,0,0", {}},
      {other, "OTHER=(-1,-1,0,64)", "-1,-1,0,63", {OutOfRange("64", 0, 63)}},
      {other,
       "OTHER=(30001,-2,-5,3)",
       "30000,-1,-5,3",
       {OutOfRange("30001", -1, 30000), OutOfRange("-2", -1, 30000),
        "String \"-5\" not supported. Expecting an integer with a value 0 or greater."}},
      {other, "OTHER=(-1,-1,0)", "9,9,9,9", {otherCount}},
      {bitmaps, "BITMAPS=(PORTRAIT:B1,HAND_WEAPON:B2,HAND_MOUSE:B3)", "1,1,2,3", {}},
      {bitmaps,
       "BITMAPS=(PORTRAIT_MIRROR:B1,PORTRAIT_PARTY:B2,HAND_WEAPON:B3,HAND_MOUSE:B4)",
       "1,2,3,4",
       {}},
      // Repeats are not warned, and what is not given is none.
      {bitmaps,
       "BITMAPS=(HAND_MOUSE:B1,HAND_MOUSE:B2,PORTRAIT_SIDE:B1)",
       "-1,-1,-1,2",
       {bitmapOption}},
      {bitmaps, "BITMAPS=(PORTRAIT:B1,HAND_MOUSE:B2)", "9,9,9,9", {bitmapsCount}},
  });
}

}  // namespace
