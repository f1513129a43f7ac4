// Attributes of the characters a dungeon text defines: vital statistics,
// experience, attributes, hidden rates, starting condition and bitmaps; and
// fractional experience levels turned into points.
#include <iterator>

#include "data/convert/ConvertOptionKeys.h"
#include "data/convert/ConvertOptionList.h"
#include "data/convert/VyrConvertText.h"
#include "data/VyrDataRecords.h"
#include "support/utilTrace.h"

// Turns the attribute strings that describe a character into the numbers its caller stores.
// Positional attributes are split into the shared values, and a wrong number of parts ends the
// method there, with the caller's outputs untouched. The parts are then converted in order, some
// of them scaled by ten on the way. Experience takes a longer path, from a decimal level through
// an interpolated table lookup to points. Bitmaps are chosen by named options instead of by
// position.
VYR_TRACE_MODULE("VyrConvertTextCharacters")

namespace {

constexpr const char* messageStats =
    "Character stats \"%s\" not supported. Expecting 3 numeric strings for character health, "
    "stamina and mana. e.g. STATS=(100,50,10).";
constexpr const char* messageExp =
    "Character experience \"%s\" not supported. Expecting 4 numeric strings for character "
    "fighter, ninja, priest and wizard experience levels. e.g. EXP=(4.0,2.0,1.0,3.0).";
constexpr const char* messageLevel =
    "Experience level of \"%s\" not supported. Expecting value to be between 0 and 15.";
constexpr const char* messageAttrs =
    "Character attributes \"%s\" not supported. Expecting 6 numeric strings for character "
    "strength, dexterity, wisdom, vitality, anti-magic and anti-fire attributes. e.g. "
    "ATTRS=(50,50,50,50,50,50).";
constexpr const char* messageHidden =
    "Character hidden stats \"%s\" not supported. Expecting 6 numeric strings for character "
    "percentage anti-hunger, anti-thirst, anti-poison, luck, recovery when awake and recovery "
    "when asleep rates. e.g. HIDDEN=(100,100,100,100,100,100).";
constexpr const char* messageOther =
    "Character other stats \"%s\" not supported. Expecting 4 numeric strings for character "
    "starting food, water, poison and injuries. e.g. OTHER=(-1,-1,0,0).";
constexpr const char* messageBitmapOption =
    "Character bitmaps option \"%s\" not supported. Expecting one or more of PORTRAIT_MIRROR:bbb, "
    "PORTRAIT_PARTY:bbb, HAND_WEAPON:bbb or HAND_MOUSE:bbb where bbb is a Unique ID of a bitmap.";
constexpr const char* messageBitmaps =
    "Character bitmaps \"%s\" not supported. Expecting 4 bitmaps for the character portrait, hand "
    "as a weapon and hand as a mouse pointer. e.g. "
    "BITMAPS=(PORTAIT_MIRROR:bbb,PORTRAIT_PARTY:bbb,HAND_WEAPON:bbb,HAND_MOUSE:bbb).";

// Health, stamina, mana and the ATTRS values are written in whole points but stored times ten, so
// an attribute of 50 becomes 500.
constexpr int tenths = 10;
// Index of the last entry in an experience table, and so the highest level accepted. A table
// passed to these methods needs ExperienceLevelCount entries.
constexpr int highestLevel = ExperienceLevelCount - 1;

}  // namespace

// The ranges apply to the numbers as written, before scaling: a health of 100 is checked as 100
// and stored as 1000.
void VyrConvertText::CTCharStats(const char* token, int32_t* health, int32_t* stamina,
                                 int32_t* mana) {
  VYR_TRACE(token);
  if (!SplitExactly(OptionKey::Stats, token, 3, messageStats)) return;
  *health = CTIntegerRange(values[0], ConvertHealthRange.least, ConvertHealthRange.most) * tenths;
  *stamina = CTIntegerRange(values[1], ConvertStaminaRange.least, ConvertStaminaRange.most) * tenths;
  *mana = CTIntegerRange(values[2], ConvertManaRange.least, ConvertManaRange.most) * tenths;
}

// Skills go by position, so the order in the text is the order of the array. With
// EXP=(4.0,2.0,1.0,3.0), experience[0] becomes table[4].points.
void VyrConvertText::CTCharExp(const char* token, const ExperienceLevel* table,
                               int32_t experience[ConvertSkillCount]) {
  VYR_TRACE(token, table);
  if (!SplitExactly(OptionKey::Exp, token, ConvertSkillCount, messageExp)) return;
  for (int i = 0; i < ConvertSkillCount; ++i) experience[i] = CTExperience(values[i], table);
}

// Checks the level before converting it, because CTConvLogExp would quietly clamp one outside the
// table. Such a level is reported and gives 0 points. A level that is not a number passes both
// comparisons and ends up with the points of the first entry.
int32_t VyrConvertText::CTExperience(const char* text, const ExperienceLevel* table) {
  VYR_TRACE(text, table);
  double level = CTDouble(text);
  if (level < 0 || level > highestLevel) {
    ReportCritical(messageLevel, text);
    return 0;
  }
  return CTConvLogExp(level, table);
}

// Interpolates linearly between two neighbouring entries and drops any fraction of a point. If
// level 2 needs 1000 points and level 3 needs 2000, level 2.5 gives 1000 * 0.5 + 2000 * 0.5 =
// 1500.
int32_t VyrConvertText::CTConvLogExp(double level, const ExperienceLevel* table) {
  VYR_TRACE(level, table);
  // Also a level that is not a number at all counts as none.
  if (!(level > 0)) return table[0].points;
  // Has to precede the interpolation, which reads entry whole + 1 and would run past the table at
  // the highest level.
  if (level >= highestLevel) return table[highestLevel].points;
  int whole = static_cast<int>(level);
  double fraction = level - whole;
  double points = table[whole].points * (1 - fraction) + table[whole + 1].points * fraction;
  return static_cast<int32_t>(points);
}

// Shared by ATTRS and HIDDEN. Value i goes to outputs[i], so the caller must list its pointers in
// the order the text uses, and each must be valid. The range is tested before the scale is
// applied.
void VyrConvertText::CharacterSix(const char* name, const char* token, int lowest, int highest,
                                  int scale, const char* message,
                                  int32_t* const outputs[ConvertCharacterAttributeCount]) {
  VYR_TRACE(name, token, lowest, highest, scale);
  if (!SplitExactly(name, token, ConvertCharacterAttributeCount, message)) return;
  for (int i = 0; i < ConvertCharacterAttributeCount; ++i) {
    *outputs[i] = CTIntegerRange(values[i], lowest, highest) * scale;
  }
}

void VyrConvertText::CTCharAttrs(const char* token,
                                 int32_t* const attributes[ConvertCharacterAttributeCount]) {
  VYR_TRACE(token);
  CharacterSix(OptionKey::Attrs, token, ConvertAttributeRange.least, ConvertAttributeRange.most, tenths, messageAttrs,
               attributes);
}

// Rates are stored as written, hence the scale of 1 where CTCharAttrs passes ten.
void VyrConvertText::CTCharHidden(const char* token,
                                  int32_t* const rates[ConvertCharacterAttributeCount]) {
  VYR_TRACE(token);
  CharacterSix(OptionKey::Hidden, token, ConvertRateRange.least, ConvertRateRange.most, 1, messageHidden, rates);
}

// Nothing is scaled here. Food and water share one range, while poison is converted without an
// upper limit being passed.
void VyrConvertText::CTCharOther(const char* token, int32_t* food, int32_t* water, int32_t* poison,
                                 int32_t* injuries) {
  VYR_TRACE(token);
  if (!SplitExactly(OptionKey::Other, token, 4, messageOther)) return;
  *food = CTIntegerRange(values[0], ConvertFoodRange.least, ConvertFoodRange.most);
  *water = CTIntegerRange(values[1], ConvertFoodRange.least, ConvertFoodRange.most);
  *poison = CTIntegerPositive(values[2]);
  *injuries = CTIntegerRange(values[3], ConvertInjuryRange.least, ConvertInjuryRange.most);
}

// Outputs are reset to -1 only once the count is accepted, so a bitmap that no option names stays
// -1, while a wrong count leaves the caller's values alone.
void VyrConvertText::CTCharBitmaps(const char* token, int16_t* mirrorPortrait,
                                   int16_t* partyPortrait, int16_t* handWeapon,
                                   int16_t* handMouse) {
  VYR_TRACE(token);
  int count = CTOptionParseStrings(OptionKey::Bitmaps, token);
  // Three options can be enough because PORTRAIT: fills both portraits with one bitmap.
  if (count != 3 && count != 4) {
    ReportCritical(messageBitmaps, token);
    return;
  }
  *mirrorPortrait = -1;
  *partyPortrait = -1;
  *handWeapon = -1;
  *handMouse = -1;
  // The colon is part of each name and keeps PORTRAIT: from also matching the start of
  // PORTRAIT_MIRROR: or PORTRAIT_PARTY:. The callbacks capture the parameters by reference, so
  // they are valid only during this call.
  const ConvertOption options[] = {
      {"PORTRAIT:",
       [&](const char* b) { *mirrorPortrait = *partyPortrait = GetBitmapFromUniqueID(b); }},
      {"PORTRAIT_MIRROR:", [&](const char* b) { *mirrorPortrait = GetBitmapFromUniqueID(b); }},
      {"PORTRAIT_PARTY:", [&](const char* b) { *partyPortrait = GetBitmapFromUniqueID(b); }},
      {"HAND_WEAPON:", [&](const char* b) { *handWeapon = GetBitmapFromUniqueID(b); }},
      {"HAND_MOUSE:", [&](const char* b) { *handMouse = GetBitmapFromUniqueID(b); }},
  };
  ApplyOptions(count, options, std::size(options), messageBitmapOption);
}
