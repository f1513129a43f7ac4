/*
 * Adds or takes away experience points in one class and carries a crossed threshold through to the
 * champion's maxima. The four public entry points choose a class row for Experience, which limits
 * the points, walks the level one step at a time through the module's table and draws random
 * changes for each level crossed. ExperienceChangeLevel then limits the maxima, recalculates the
 * stats, tells the player and sets the gained and lost flags. During the walk the maxima may stand
 * outside their limits; they are brought back only at that end.
 */
#include "game/world/party/WorldExperience.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/VyrData.h"
#include "game/world/WorldHost.h"
#include "module/GameGlobals.h"
#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"
#include "module/VyrModuleStrings.h"
#include "support/utilMaths.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldExperience")

namespace {

constexpr int32_t HighestLevel = ExperienceLevelCount - 1;
constexpr int TextLevelGained = 44;
constexpr int TextLevelLost = 45;

// The range of one random change, in tenths.
struct Growth {
  int32_t low;
  int32_t high;
};

struct AttributeGrowth {
  CharacterField maximum;
  Growth range;
};

constexpr int GrowingAttributes = 4;

// What a level of a class changes, drawn column by column: health, stamina,
// mana, then the attributes.
struct ClassGrowth {
  const char* keyword;
  Growth healthPerLevel;  // times (L + 1)
  int32_t staminaUpDivisor;
  int32_t staminaDownDivisor;
  bool fixedStaminaLoss;  // a lost level first takes (6, 9) x (L + 6)
  Growth manaPerLevel;    // times (L + 1); (0, 0) for none
  AttributeGrowth attributes[GrowingAttributes];
};

constexpr Growth ExtraMana = {0, 40};
constexpr Growth FixedStaminaLoss = {6, 9};
constexpr int32_t FixedStaminaLevelOffset = 6;

// Indexed by ExperienceClass less one, as are the member's experience and levels, so the rows must
// keep the order of that enum.
const ClassGrowth Classes[SkillCount] = {
    {"FIGHTER",
     {30, 45},
     16,
     17,
     false,
     {0, 0},
     {{&CharacterRecord::strengthMax, {10, 20}},
      {&CharacterRecord::dexterityMax, {0, 10}},
      {&CharacterRecord::vitalityMax, {0, 10}},
      {&CharacterRecord::antiFireMax, {0, 10}}}},
    {"NINJA",
     {20, 30},
     21,
     22,
     true,
     {0, 0},
     {{&CharacterRecord::strengthMax, {0, 10}},
      {&CharacterRecord::dexterityMax, {10, 20}},
      {&CharacterRecord::vitalityMax, {0, 10}},
      {&CharacterRecord::antiFireMax, {0, 10}}}},
    {"PRIEST",
     {15, 23},
     27,
     28,
     false,
     {7, 15},
     {{&CharacterRecord::wisdomMax, {0, 10}},
      {&CharacterRecord::vitalityMax, {0, 20}},
      {&CharacterRecord::antiMagicMax, {0, 30}},
      {&CharacterRecord::antiFireMax, {0, 10}}}},
    {"WIZARD",
     {10, 15},
     32,
     33,
     false,
     {10, 20},
     {{&CharacterRecord::wisdomMax, {10, 20}},
      {&CharacterRecord::vitalityMax, {0, 10}},
      {&CharacterRecord::antiMagicMax, {0, 30}},
      {&CharacterRecord::antiFireMax, {0, 10}}}},
};

// One draw in the range, added (sign 1) or taken away (sign -1).
void Grow(int32_t& value, int64_t low, int64_t high, int sign) {
  // The bounds and the sum are made in 64 bits and narrowed by saturation, so a large level or
  // maximum cannot wrap round.
  const int32_t drawn = RandNormal(utilSaturate(low), utilSaturate(high));
  value = utilSaturate(int64_t{value} + int64_t{sign} * drawn);
}

// The changes of level L: gained with sign 1, taken back with sign -1.
void ChangeMaxima(CharacterRecord* member, const ClassGrowth& growth, int32_t level, int sign) {
  VYR_TRACE(growth.keyword, level, sign);
  // A fighter reaching level 3 has a factor of 4 and draws health from 30 x 4 = 120 to 45 x 4 =
  // 180 tenths.
  const int64_t times = int64_t{level} + 1;
  Grow(member->healthMax, growth.healthPerLevel.low * times, growth.healthPerLevel.high * times,
       sign);
  // This loss comes before the share below is worked out, so the share is taken from the lowered
  // maximum. For level 2 the offset is 8 and the range 48 to 72 tenths.
  if (sign < 0 && growth.fixedStaminaLoss) {
    const int64_t offset = int64_t{level} + FixedStaminaLevelOffset;
    Grow(member->staminaMax, FixedStaminaLoss.low * offset, FixedStaminaLoss.high * offset,
         sign);
  }
  // The stamina drawn is a share of the maximum as it stands before the draw.
  const int64_t stamina = member->staminaMax;
  const int32_t divisor = sign > 0 ? growth.staminaUpDivisor : growth.staminaDownDivisor;
  // The range runs from one share to one and a half, rounded down: a fighter with 500 tenths gains
  // between 500 / 16 = 31 and 750 / 16 = 46.
  Grow(member->staminaMax, stamina / divisor, stamina * 3 / 2 / divisor, sign);
  // A class without mana per level skips the extra draw as well, so fighters and ninjas gain none
  // here.
  if (growth.manaPerLevel.high != 0) {
    Grow(member->manaMax, growth.manaPerLevel.low * times, growth.manaPerLevel.high * times, sign);
    Grow(member->manaMax, ExtraMana.low, ExtraMana.high, sign);
  }
  for (const AttributeGrowth& attribute : growth.attributes) {
    Grow(member->*attribute.maximum, attribute.range.low, attribute.range.high, sign);
  }
}

void Experience(CharacterRecord* member, int skill, int32_t points) {
  VYR_TRACE(member, skill, points);
  VyrModule* module = GameModule;
  if (member == nullptr || IsGone(member) || module == nullptr) return;
  const ExperienceLevel* table = module->data->experience;
  const int32_t most = table[HighestLevel].points;
  int32_t& held = member->experience[skill];
  // The points stay between 0 and the threshold of the highest level: 50 held and 80 taken away
  // leave 0. The inner maximum keeps the upper bound from falling below the lower one, which clamp
  // requires.
  held = utilSaturate(std::clamp<int64_t>(int64_t{held} + points, 0, std::max(0, most)));
  const ClassGrowth& growth = Classes[skill];
  const int32_t before = std::clamp(member->levels[skill], 0, HighestLevel);
  int32_t level = before;
  // One gain may cross several thresholds. The level is raised first, so going from 2 to 4 draws
  // the changes of levels 3 and 4.
  while (level < HighestLevel && held >= table[level + 1].points) {
    ++level;
    ChangeMaxima(member, growth, level, 1);
  }
  // The level is lowered after the draw, so falling from 4 to 2 takes back levels 4 and 3, the
  // same ones the climb gave. The amounts are drawn anew and need not match what was gained.
  while (level > 0 && held < table[level].points) {
    ChangeMaxima(member, growth, level, -1);
    --level;
  }
  if (level == before) return;
  member->levels[skill] = level;
  ExperienceChangeLevel(member, before, level, growth.keyword, &member->levelGained[skill],
                        &member->levelLost[skill]);
}

void Limit(int32_t& value, int32_t low, int32_t high) { value = std::clamp(value, low, high); }

// The member's colour, or the action engine's for one outside the party.
int MessageColourOf(const VyrModule& module, const CharacterRecord* member) {
  const int slot = module.GetSafeMemberNo(member);
  return slot >= 0 ? MessageColourFirstMember + slot : MessageColourAction;
}

}  // namespace

void ExperienceFighter(CharacterRecord* member, int32_t points) {
  Experience(member, ExperienceClassFighter - 1, points);
}

void ExperienceNinja(CharacterRecord* member, int32_t points) {
  Experience(member, ExperienceClassNinja - 1, points);
}

void ExperiencePriest(CharacterRecord* member, int32_t points) {
  Experience(member, ExperienceClassPriest - 1, points);
}

void ExperienceWizard(CharacterRecord* member, int32_t points) {
  Experience(member, ExperienceClassWizard - 1, points);
}

// With equal levels this still limits the maxima and recalculates the stats, but adds no message
// and leaves both flags alone. Otherwise one flag is set and the other cleared; either pointer may
// be null.
void ExperienceChangeLevel(CharacterRecord* member, int32_t oldLevel, int32_t newLevel,
                           const char* classKeyword, uint8_t* levelGained, uint8_t* levelLost) {
  VYR_TRACE(member, oldLevel, newLevel, classKeyword);
  VyrModule* module = GameModule;
  if (member == nullptr || IsGone(member) || module == nullptr) return;
  // The limits come before CalculateAllStats, so that it works from maxima already in range.
  Limit(member->healthMax, LeastHealthOrStamina, MostHealthStaminaMana);
  Limit(member->staminaMax, LeastHealthOrStamina, MostHealthStaminaMana);
  Limit(member->manaMax, 0, MostHealthStaminaMana);
  for (const CharacterField maximum : BaseAttributeMaxima) {
    Limit(member->*maximum, LeastAttribute, MostAttribute);
  }
  module->CalculateAllStats(member);

  const bool gained = newLevel > oldLevel;
  const std::string text =
      ModuleFormatString(ModuleGetString(module, gained ? TextLevelGained : TextLevelLost),
                         {utilTextOrEmpty(member->name), classKeyword});
  const int colour = MessageColourOf(*module, member);
  WorldHost& host = GetWorldHost();
  // The same text is added once for each level crossed, so a change from 2 to 4 gives two
  // messages.
  for (int32_t step = 0; step < std::abs(newLevel - oldLevel); ++step) {
    host.AddMessage(text.c_str(), colour);
  }
  if (newLevel == oldLevel) return;
  if (levelGained != nullptr) *levelGained = gained ? 1 : 0;
  if (levelLost != nullptr) *levelLost = gained ? 0 : 1;
}
