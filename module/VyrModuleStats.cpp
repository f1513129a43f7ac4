/*
 * Turns a champion's stored values into effective ones and derives loads, move delay, held runes,
 * clock parts and the wall state of a cell. CalculateAllStats drives the character part: it works
 * out levels from experience, copies the base values over the effective ones, lets BoostStats add
 * the worn items' bonuses, clamps the sums, and then calls CalculateLoad and CalculateMaxLoad,
 * whose results pick the move delay. That order matters, since the carrying limit reads effective
 * values. SetWallState stands apart and refreshes the solid and drawn bytes of one level cell.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"
#include "module/verify/VyrModuleRecordChecks.h"
#include "support/utilMaths.h"

VYR_TRACE_MODULE("VyrModuleStats")

namespace {

// The worn slots that lend their item's bonuses, each with the shape bit the
// item must have to count there.
struct WornSlot {
  int slot;
  int32_t shape;
};
constexpr WornSlot WornSlots[] = {
    {SlotHead, ShapeHead},          {SlotBody, ShapeBody},           {SlotLegs, ShapeLegs},
    {SlotFeet, ShapeFeet},          {SlotLeftHand, ShapeLeftHand},   {SlotActionHand, ShapeRightHand},
    {SlotNeck, ShapeNeck},
};

constexpr int32_t AllRunes = 0xFFFFFF;

// The sum is formed in 64 bits, as bonus is an int64_t, before utilSaturate brings it back to 32.
void AddBonus(int32_t& value, int64_t bonus) { value = utilSaturate(value + bonus); }

// Each part is the total in its unit less what the larger units already hold: 100000 seconds give
// 1 day, 27 - 24 = 3 hours, 1666 - 1620 = 46 minutes and 100000 - 99960 = 40 seconds.
void SplitSeconds(int32_t s, int32_t& days, int32_t& hours, int32_t& minutes, int32_t& seconds) {
  days = s / 86400;
  hours = s / 3600 - days * 24;
  minutes = s / 60 - (hours + days * 24) * 60;
  seconds = s - (minutes + hours * 60 + days * 1440) * 60;
}

}  // namespace

// Levels and sub-levels are looked up separately, in the points and nineTenths columns of the same
// table. Each search runs down from the top and stops at the highest entry the experience reaches;
// experience below all thresholds leaves the 0 set beforehand.
void VyrModule::CalculateLevel(CharacterRecord* character) {
  VYR_TRACE(character);
  if (character == nullptr) return;
  for (int skill = 0; skill < SkillCount; ++skill) {
    const int32_t experience = character->experience[skill];
    character->levels[skill] = 0;
    character->subLevels[skill] = 0;
    for (int n = ExperienceLevelCount - 1; n >= 0; --n) {
      if (data->experience[n].points <= experience) {
        character->levels[skill] = n;
        break;
      }
    }
    for (int n = ExperienceLevelCount - 1; n >= 0; --n) {
      if (data->experience[n].nineTenths <= experience) {
        character->subLevels[skill] = n;
        break;
      }
    }
  }
}

void VyrModule::CalculateAllStats(CharacterRecord* character) {
  VYR_TRACE(character);
  if (character == nullptr || IsGone(character)) return;
  CharacterRecord& c = *character;
  CalculateLevel(character);
  // Starting again from the base values means that a repeated call does not add the same bonus
  // twice.
  for (int skill = 0; skill < SkillCount; ++skill) {
    c.effLevels[skill] = c.levels[skill];
    c.effSubLevels[skill] = c.subLevels[skill];
  }
  c.effHealthMax = c.healthMax;
  c.effStaminaMax = c.staminaMax;
  c.effManaMax = c.manaMax;
  for (int i = 0; i < AttributeCount; ++i) {
    c.*EffectiveAttributes[i] = c.*BaseAttributes[i];
    c.*EffectiveAttributeMaxima[i] = c.*BaseAttributeMaxima[i];
  }
  for (int i = 0; i < HiddenRateCount; ++i) c.*EffectiveHiddenRates[i] = c.*HiddenRates[i];

  for (const WornSlot& worn : WornSlots) {
    const ObjectDefinition* object = ItemObject(c.slots[worn.slot]);
    if (object != nullptr && (object->shape & worn.shape) != 0) BoostStats(character, object);
  }

  // Clamping waits until all items are in, so bonuses and penalties offset each other whatever
  // their order: 14 + 3 - 2 gives 15, while clamping after each item would give 13.
  for (int skill = 0; skill < SkillCount; ++skill) {
    c.effLevels[skill] = std::clamp(c.effLevels[skill], 0, 15);
    c.effSubLevels[skill] = std::clamp(c.effSubLevels[skill], 0, 15);
  }
  c.effHealthMax = std::clamp(c.effHealthMax, 0, 9990);
  c.effStaminaMax = std::clamp(c.effStaminaMax, 0, 9990);
  c.effManaMax = std::clamp(c.effManaMax, 0, 9990);
  for (int i = 0; i < AttributeCount; ++i) {
    c.*EffectiveAttributes[i] = std::clamp(c.*EffectiveAttributes[i], 0, 2550);
    c.*EffectiveAttributeMaxima[i] = std::clamp(c.*EffectiveAttributeMaxima[i], 0, 2550);
  }
  for (int i = 0; i < HiddenRateCount; ++i) {
    int32_t& rate = c.*EffectiveHiddenRates[i];
    rate = std::min(rate, 9999);
    // The lowest effective rate is 1, even where penalties took it to zero or less.
    if (rate <= 0) rate = 1;
  }

  CalculateLoad(character);
  CalculateMaxLoad(character);

  const ObjectDefinition* feet = ItemObject(c.slots[SlotFeet]);
  const bool fast = feet != nullptr && HasFlag(*feet, FlagSpeedBoots);
  // Lame: what the move delay's own rule calls leg injuries, the bits of
  // value 2 and 4, are the body's and the legs'.
  const bool lame = (c.injuries & (InjuryBody | InjuryLegs)) != 0;
  // 0 means over the limit, 1 above five eighths of it and 2 lighter: with a maxLoad of 400 a load
  // of 401 gives 0, 251 gives 1 and 250 gives 2. The number indexes the delay tables, heaviest
  // first.
  const int overloaded = c.load > c.maxLoad ? 0 : c.load > c.maxLoad * 5 / 8 ? 1 : 2;
  static const int32_t FastDelays[] = {4, 2, -1};
  static const int32_t LameDelays[] = {8, 6, 4};
  static const int32_t PlainDelays[] = {6, 4, 2};
  // Fast boots and lameness cancel out: having both gives the plain delays, as having neither
  // does.
  if (fast && !lame) {
    c.moveDelay = FastDelays[overloaded];
  } else if (lame && !fast) {
    c.moveDelay = LameDelays[overloaded];
  } else {
    c.moveDelay = PlainDelays[overloaded];
  }
}

void VyrModule::BoostStats(CharacterRecord* character, const ObjectDefinition* object) {
  VYR_TRACE(character, object);
  if (character == nullptr || object == nullptr) return;
  CharacterRecord& c = *character;
  // Bonuses to maxima and attributes count in tens, so a bonus of 3 adds 30; the skill bonuses
  // below go in unscaled.
  AddBonus(c.effHealthMax, int64_t{object->bonuses[BonusStats]} * 10);
  AddBonus(c.effStaminaMax, int64_t{object->bonuses[BonusStats + 1]} * 10);
  AddBonus(c.effManaMax, int64_t{object->bonuses[BonusStats + 2]} * 10);
  for (int i = 0; i < AttributeCount; ++i) {
    const int64_t bonus = int64_t{object->bonuses[BonusAttributes + i]} * 10;
    AddBonus(c.*EffectiveAttributes[i], bonus);
    AddBonus(c.*EffectiveAttributeMaxima[i], bonus);
  }
  for (int skill = 0; skill < SkillCount; ++skill) {
    AddBonus(c.effLevels[skill], object->bonuses[BonusExperience + skill]);
    AddBonus(c.effSubLevels[skill], object->bonuses[BonusExperience + skill]);
  }
  for (int i = 0; i < HiddenRateCount; ++i) {
    int32_t& rate = c.*EffectiveHiddenRates[i];
    // Percentages multiply instead of adding up: a rate of 50 with a further bonus of 20 becomes
    // 120 * 50 / 100 = 60, and a second such item makes it 72.
    rate = utilSaturate((int64_t{object->furtherBonuses[i]} + 100) * rate / 100);
  }
}

void VyrModule::CalculateLoad(CharacterRecord* character) {
  VYR_TRACE(character);
  if (character == nullptr) return;
  int64_t load = 0;
  for (int16_t item : character->slots) load += CalculateLoadItem(item);
  // The item in party.mouseItem weighs on the leader alone. For another member the leader's load
  // is recomputed as well; that inner call takes the first branch, so the recursion is one deep.
  if (character == party.leader) {
    if (party.mouseItem > 0) load += CalculateLoadItem(party.mouseItem);
  } else if (party.leader != nullptr) {
    CalculateLoad(party.leader);
  }
  character->load = utilSaturate(std::max<int64_t>(load, 0));
}

int32_t VyrModule::CalculateLoadItem(int16_t item) const {
  VYR_TRACE(item);
  // Each item counts once, so that a container that holds itself, directly
  // or further down, cannot make the walk endless. The marks (the number of
  // the walk that met the item) and the stack of items still to weigh are
  // kept from walk to walk: the loads are recomputed every few ticks, and a
  // tick allocates nothing.
  static uint32_t metInWalk[ItemTableSize];
  static uint32_t walk = 0;
  static int16_t pending[ItemTableSize];
  // Marks of earlier walks go stale just by the number moving on. Only when the counter wraps to 0
  // must they be wiped, or an old mark could equal a new walk's number; 0 stays reserved for items
  // not yet met.
  if (++walk == 0) {
    memset(metInWalk, 0, sizeof metInWalk);
    walk = 1;
  }
  int waiting = 0;
  if (IsItemNumber(item)) {
    metInWalk[item] = walk;
    pending[waiting++] = item;
  }
  int64_t weight = 0;
  while (waiting > 0) {
    const int16_t at = pending[--waiting];
    const ObjectDefinition* object = ItemObject(at);
    if (object == nullptr) continue;
    weight += object->weight;
    if (object->kind != ObjectKindStandard || object->capacity <= 0) continue;
    const StandardItemData* standard = items[at].Standard();
    if (standard == nullptr || standard->contents == nullptr) continue;
    for (int i = 0; i < object->capacity; ++i) {
      const int16_t inside = standard->contents[i];
      if (!IsItemNumber(inside) || metInWalk[inside] == walk) continue;
      // Marking before pushing puts an item on the stack at most once per walk, which is why
      // ItemTableSize entries are enough.
      metInWalk[inside] = walk;
      pending[waiting++] = inside;
    }
  }
  return utilSaturate(weight);
}

void VyrModule::CalculateMaxLoad(CharacterRecord* character) {
  VYR_TRACE(character);
  if (character == nullptr) return;
  CharacterRecord& c = *character;
  const ObjectDefinition* feet = ItemObject(c.slots[SlotFeet]);
  const int32_t strength = c.effStrength;
  // An effective strength of 500 gives 100 + 428 = 528 with load boots on the feet and 100 + 400 =
  // 500 without.
  int32_t most = feet != nullptr && HasFlag(*feet, FlagLoadBoots) ? 100 + strength * 6 / 7
                                                                      : 100 + strength * 4 / 5;
  // Without a stamina maximum there is nothing to take a share of.
  if (c.effStaminaMax > 0 && c.stamina < c.effStaminaMax / 2) {
    // Below half stamina the limit shrinks in proportion: 500 at 200 of 1000 stamina becomes 500 *
    // 200 * 2 / 1000 = 200.
    most = static_cast<int32_t>(int64_t{most} * c.stamina * 2 / c.effStaminaMax);
  }
  // The load's own rule weighs its bit 2 (value 4) most: the legs'.
  if ((c.injuries & InjuryLegs) != 0) {
    // Hurt legs cost an eighth twice over, so 528 becomes 404, and the rounding at the end makes
    // that 400. Other injuries cost it once.
    most = most * 49 / 8 / 8;
  } else if (c.injuries != 0) {
    most = most * 7 / 8;
  }
  c.maxLoad = most / 10 * 10;
}

int32_t VyrModule::CalculateRunesHeld() const {
  VYR_TRACE();
  if (restrictRunes == 0) return AllRunes;
  int32_t runes = 0;
  auto addRunes = [&](int16_t item) {
    const ObjectDefinition* object = ItemObject(item);
    if (object == nullptr || !HasFlag(*object, FlagRunes)) return;
    if (object->kind != ObjectKindStandard || items[item].data == nullptr) return;
    runes |= items[item].Standard()->runes;
  };
  for (const CharacterRecord* member : party.members) {
    // Members without health add nothing, and only items held directly count; the contents of
    // containers are not searched.
    if (member == nullptr || member->health == 0) continue;
    for (int16_t item : member->slots) addRunes(item);
  }
  if (party.mouseItem > 0) addRunes(party.mouseItem);
  return runes;
}

void VyrModule::CalculateTimeTaken(int32_t& days, int32_t& hours, int32_t& minutes,
                                   int32_t& seconds) const {
  VYR_TRACE();
  SplitSeconds(party.secondsPlayed, days, hours, minutes, seconds);
}

void VyrModule::CalculateTimeLeft(int32_t& days, int32_t& hours, int32_t& minutes,
                                  int32_t& seconds) const {
  VYR_TRACE();
  int32_t left = maxTime - party.secondsPlayed;
  // Both a maxTime of 0 and an overrun limit give zero time left.
  if (maxTime == 0 || left < 0) left = 0;
  SplitSeconds(left, days, hours, minutes, seconds);
}

void VyrModule::SetWallState(uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  if (levels == nullptr || level >= levelCount) return;
  LevelRecord* record = levels[level];
  if (record == nullptr || record->solid == nullptr || record->drawn == nullptr) return;
  if (x >= record->width || y >= record->height) return;
  uint8_t solid = 0;
  uint8_t drawn = 0;
  int steps = 0;
  // Items are applied in chain order and a flagged one overwrites both bytes, so the last active
  // wall fitting decides. Within one item FlagInvisibleWall overrides FlagIllusoryWall, which
  // overrides FlagFakeWall.
  for (int16_t item = FirstItemOnTile(x, y, level); item != 0; item = NextOnChain(item, steps)) {
    const ObjectDefinition* object = ItemObject(item);
    if (object == nullptr) continue;
    const ItemRecord& fitting = items[item];
    if (fitting.data != nullptr) {
      if (object->kind == ObjectKindFloor && fitting.Floor()->inactive != 0) continue;
      if (object->kind == ObjectKindWall && fitting.Wall()->inactive != 0) continue;
    }
    if (HasFlag(*object, FlagFakeWall)) {
      solid = 1;
      drawn = 1;
    }
    if (HasFlag(*object, FlagIllusoryWall)) {
      solid = 0;
      drawn = 1;
    }
    if (HasFlag(*object, FlagInvisibleWall)) {
      solid = 1;
      drawn = 0;
    }
  }
  record->solid[y * record->width + x] = solid;
  record->drawn[y * record->width + x] = drawn;
  steps = 0;
  for (int16_t item = FirstItemOnTile(x, y, level); item != 0; item = NextOnChain(item, steps)) {
    items[item].position = GetSafeTpos(ItemObject(item), x, y, level, items[item].position);
  }
}
