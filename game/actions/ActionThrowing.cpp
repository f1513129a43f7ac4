/*
 * Works out how far and how hard a thrown or shot object goes, writes that into the item's own
 * data and puts it on its starting tile; does the same in simpler form for a spell. ThrowItem
 * takes one strength from the thrower, from the caller or from a draw, derives range and impact
 * from it, charges the thrower, and only then places the object or its throw conversion.
 * InjectSpell makes its own item and uses the power as its range. Both work on GameModule's item
 * table and hold the party back through World.MoveCountdown.
 */
#include "game/actions/ActionThrowing.h"

#include <algorithm>
#include <cmath>

#include "data/ObjectRoles.h"
#include "game/actions/ActionConversion.h"
#include "game/world/WorldDamage.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/WorldNumbers.h"
#include "game/world/WorldPlacement.h"
#include "game/world/WorldState.h"
#include "game/world/WorldStats.h"
#include "module/GameGlobals.h"
#include "module/ItemHandle.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionThrowing")

namespace {

// Skill and dexterity give a thrower's strength; without a thrower, the
// strength given or a drawn one.
constexpr int64_t ThrowLevelBase = 4;
constexpr int32_t GivenStrengthFactor = 2;
constexpr int32_t GivenStrengthBase = 50;
constexpr int32_t DrawnStrengthRange = 100;
constexpr int32_t DrawnStrengthFactor = 2;
constexpr int32_t DrawnStrengthBase = 52;
// Flight and impact from strength and load.
constexpr int64_t LoadFlightBase = 10;
constexpr int64_t LoadImpactBase = 40;
constexpr int32_t FlightStepsPerHalf = 10;
// The effort of a throw.
constexpr int32_t ThrowBusyTicks = 6;
// The party waits at least this long after any throw or launch near it.
constexpr int32_t PauseAfterThrow = 3;
constexpr int32_t MissileExperience = 12;
constexpr int32_t ObjectExperience = 8;

// The root is cut to a whole number, so 40 gives 6. Zero and below give 0, since the root of a
// negative number is no number that could be converted.
int32_t Root(int64_t value) {
  return value > 0 ? static_cast<int32_t>(std::sqrt(static_cast<double>(value))) : 0;
}

// A thrower wins over a given strength: level 5 with dexterity 40 gives Root(9 * 40) = 18. Without
// one, a given 30 becomes 110, and a draw of 0 to 99 an even number from 52 to 250.
int32_t ThrowStrength(const CharacterRecord* member, int32_t strength) {
  if (member != nullptr) {
    const int64_t ninja = member->effLevels[1];
    return Root((ninja + ThrowLevelBase) * member->effDexterity);
  }
  if (strength > 0) return utilSaturate(int64_t{GivenStrengthFactor} * strength + GivenStrengthBase);
  return RandNext() % DrawnStrengthRange * DrawnStrengthFactor + DrawnStrengthBase;
}

// Strength 110 with load 30 gives Root(12100 / 40) = 17, halved to 8, so 80 steps; a drag of 2
// leaves 40, varied by up to a quarter either way. The result is at least 1.
int32_t FlightLength(int64_t strength, int64_t load, int32_t drag) {
  const int32_t r = Root(strength * strength / (load + LoadFlightBase));
  int32_t o = r / 2 * FlightStepsPerHalf;
  if (drag > 0) o /= drag;
  return std::max(1, o + RandNormal(-(o / 4), o / 4));
}

// A load of 24 exerts the thrower by Root(64) = 8 in each of the three values. The sums are made
// in 64 bits and saturated, so repeated throws cannot wrap busy or the tally.
void ChargeEffort(CharacterRecord* member, int32_t load, int32_t impact) {
  VYR_TRACE(member, load, impact);
  member->busy = utilSaturate(int64_t{member->busy} + ThrowBusyTicks);
  member->scoreInputs[TallyNinja] = utilSaturate(int64_t{member->scoreInputs[TallyNinja]} + impact);
  const int32_t a = Root(int64_t{load} + LoadImpactBase);
  Exert(member, a, a, a);
}

// Taking the larger value keeps a longer wait that is already running.
void PauseTheParty() { World.MoveCountdown = std::max(World.MoveCountdown, PauseAfterThrow); }

}  // namespace

int32_t ThrowItem(int16_t object, CharacterRecord* thrower, int16_t launcher, int32_t strength,
                  int32_t rangePercent, uint8_t x, uint8_t y, uint8_t level, uint8_t position,
                  uint8_t direction, bool shot) {
  VYR_TRACE(object, thrower, launcher, strength, rangePercent, x, y, level, position, direction,
            shot);
  VyrModule* module = GameModule;
  ObjectDefinition* type = module != nullptr ? module->ItemObject(object) : nullptr;
  if (type == nullptr) return 0;
  if (type->kind != ObjectKindStandard || module->items[object].data == nullptr) {
    // Only a standard object flies. The caller has already taken what it
    // was given out of its place: refused, it drops where the throw would
    // have started, rather than lying nowhere.
    Vyr::AddItemToTile(object, x, y, level, position);
    return 0;
  }
  if (shot) {
    StatsItemShotAddUse(type);
  } else {
    StatsItemThrownAddUse(type);
  }
  // A negative load counts as 0, which keeps the divisor in FlightLength at 10 or more.
  const int32_t load = std::max(0, module->CalculateLoadItem(object));
  // One strength serves both range and impact, so a lucky draw flies farther and hits harder.
  const int64_t s = ThrowStrength(thrower, strength);
  const int64_t range = int64_t{FlightLength(s, load, type->drag)} * rangePercent / 100;
  // Each division truncates, so their order matters: strength 110, load 30, attack 50 at 100
  // percent goes 77, 38, 38.
  const int64_t impact =
      s * (load + LoadImpactBase) / 100 * type->attack / 100 * rangePercent / 100;

  StandardItemData* data = module->items[object].Standard();
  data->rangeLeft = data->rangeInitial = Narrow(range);
  data->impact = Narrow(impact);
  data->flightDirection = direction;
  module->SetItemRequiresUpdate(object);
  data->throwerMember = thrower != nullptr ? Narrow(module->GetSafeMemberNo(thrower)) : -1;
  const ItemRecord* launcherRecord =
      launcher > 0 && launcher < ItemTableSize ? &module->items[launcher] : nullptr;
  // The launcher is kept as its object number, not its item number; launcher 0 is outside the
  // range checked above and becomes -1.
  data->launcherObject = launcherRecord != nullptr ? launcherRecord->object : -1;

  // Taken before the effort is charged, so that it stands for the object as it was before anything
  // could destroy it.
  const ItemHandle thrown(*module, object);
  if (thrower != nullptr) ChargeEffort(thrower, load, data->impact);
  PauseTheParty();
  // The effort may kill the thrower, whose remains' trigger may destroy
  // the object in flight: nothing of it is left to fly.
  if (!thrown.StillThere()) return 0;

  const ConversionRecord& throwing = type->conversions[ConvertThrow];
  // Judged by the type that was thrown, so a throw conversion does not change the experience
  // earned.
  const bool missile = HasRole(GameData, type, ObjectRole::EquippedOnMissile);
  if (throwing.newObject != -1) {
    ConvertItem(object, throwing, data->charge, data->rangeLeft, data->rangeInitial, nullptr,
                nullptr, x, y, level, position, direction, PlaceWhereItLies, thrower);
  } else {
    Vyr::AddItemToTile(object, x, y, level, position);
  }
  return missile ? MissileExperience : ObjectExperience;
}

void InjectSpell(ObjectDefinition* spellType, CharacterRecord* caster, int16_t source,
                 int32_t power, uint8_t x, uint8_t y, uint8_t level, uint8_t position,
                 uint8_t direction) {
  VYR_TRACE(spellType, caster, source, power, x, y, level, position, direction);
  VyrModule* module = GameModule;
  if (module == nullptr || spellType == nullptr || spellType->kind != ObjectKindSpell) return;
  // A full item table casts nothing.
  const int16_t spell = module->CreateNewItem(spellType);
  // The new item is filled in before it goes on the tile below, so it never lies there without
  // power or direction.
  if (spell <= 0 || module->items[spell].data == nullptr) return;
  ItemRecord& record = module->items[spell];
  SpellItemData* data = record.Spell();
  data->powerLeft = data->powerInitial = data->power = Narrow(power);
  data->direction = direction;
  record.lastTick = World.TickCounter;
  data->casterMember = caster != nullptr ? Narrow(module->GetSafeMemberNo(caster)) : -1;
  const ItemRecord* sourceRecord =
      source > 0 && source < ItemTableSize ? &module->items[source] : nullptr;
  data->sourceObject = sourceRecord != nullptr ? sourceRecord->object : -1;
  Vyr::AddItemToTile(spell, x, y, level, position);
  const PartyRecord& party = module->party;
  // Unlike a throw, which always pauses the party, a spell does so only when it starts on the
  // party's own tile.
  if (party.x == x && party.y == y && party.level == level) PauseTheParty();
}
