/*
 * Keeps the party's bodies and its light up to date. UpdateParty takes the members through poison,
 * hunger, thirst, regeneration and torch burning, then counts down the light and dark timers.
 * UpdateLight sums the level's light, those timers, what members carry and sources nearby, and
 * writes the result to World.LightLevel. The two do not call each other; they meet in the timers
 * and in the charge of carried items. A member can leave play in the middle of its upkeep, so
 * UpkeepMember tests for that between steps.
 */
#include "game/world/party/WorldUpkeep.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/world/WorldDamage.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldNumbers.h"
#include "game/world/WorldState.h"
#include "game/world/party/WorldDeparture.h"
#include "game/world/monsters/WorldTargeting.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldUpkeep")

namespace {

// --- Upkeep ----------------------------------------------------------------------

constexpr int32_t PoisonDamage = 35;
// Hunger and thirst are charged once per EatAndDrink call, doubled by poison, and sleep makes two
// calls. A poisoned sleeper is therefore charged 19 x 2 x 2 = 76 food before the anti-hunger rate
// applies.
constexpr int32_t HungerPerUpkeep = 19;
constexpr int32_t ThirstPerUpkeep = 11;
constexpr int32_t TorchBurn = 3;
constexpr int32_t ManaGainMost = 250;

// What sleep changes: the regeneration divisors and attribute recovery.
struct Regeneration {
  int32_t bodyDivisor;  // health and stamina
  int32_t manaDivisor;
  int32_t attributes;   // strength, dexterity, wisdom, vitality
  int32_t resistances;  // anti-magic and anti-fire
  bool poisonSlowsResistances;
};
// Smaller divisors mean larger gains: asleep, the divided part of body and mana gains is four
// times the waking one. The waking resistance step of 1 would truncate to 0 if poison halved it,
// so its flag is false.
constexpr Regeneration Asleep = {8, 2500, 4, 2, true};
constexpr Regeneration Awake = {32, 10000, 2, 1, false};

// 3 + sqrt(maximum x vitality) / divisor / poison factor, truncated.
int32_t BodyGain(int32_t maximum, int32_t vitality, const Regeneration& r, int32_t factor) {
  // For maximum 1000 and vitality 400 the root is about 632: awake that gives 3 + 19 = 22, asleep
  // 3 + 79 = 82, awake and poisoned 3 + 9 = 12. The 64-bit product avoids overflow, and the floor
  // of 0 keeps the root defined.
  const double root = std::sqrt(static_cast<double>(std::max<int64_t>(
      0, int64_t{maximum} * vitality)));
  return 3 + static_cast<int32_t>(root / r.bodyDivisor / factor);
}

// Stamina is restored before mana, because the mana gain is both limited by and paid from the
// stamina the member then has.
void Regenerate(CharacterRecord* member, const Regeneration& r, int32_t rate, int32_t factor) {
  VYR_TRACE(member, rate, factor);
  RestoreMemberHealth(member, AdjustByPercentage(
                                  BodyGain(member->effHealthMax, member->effVitality, r, factor),
                                  rate));
  RestoreMemberStamina(member, AdjustByPercentage(
                                   BodyGain(member->effStaminaMax, member->effVitality, r, factor),
                                   rate));
  const int64_t most = std::max(member->effManaMax, member->manaMax);
  // A maximum of 1000 and wisdom 400 give 1000 x 200 / 10000 + 3 = 23 awake and 83 asleep, before
  // the recovery rate. The 3 is added after the divisions, so poison does not halve it.
  const int64_t gain = most * (member->effWisdom / 10 + 160) / r.manaDivisor / factor + 3;
  int64_t mana = AdjustByPercentage(utilSaturate(gain), rate);
  // Mana costs half its amount in stamina, so a limit of twice the stamina keeps the charge within
  // what the member has.
  mana = std::min<int64_t>({mana, ManaGainMost, 2 * int64_t{member->stamina}});
  const int32_t gained = RestoreMemberMana(member, utilSaturate(mana));
  // Charges for the amount RestoreMemberMana reports, not for the amount offered.
  if (gained > 0) DamageMemberStamina(member, gained / 2, DamageInternal);
}

void Recover(CharacterRecord* member, const Regeneration& r, int32_t factor) {
  VYR_TRACE(member, factor);
  const int32_t attributes = r.attributes / factor;
  RestoreMemberStr(member, attributes);
  RestoreMemberDex(member, attributes);
  RestoreMemberWis(member, attributes);
  RestoreMemberVit(member, attributes);
  const int32_t resistances = r.poisonSlowsResistances ? r.resistances / factor : r.resistances;
  RestoreMemberAma(member, resistances);
  RestoreMemberAfi(member, resistances);
}

void EatAndDrink(CharacterRecord* member, int32_t factor) {
  const int32_t hunger = HungerPerUpkeep * factor;
  DamageMemberFood(member, AdjustByPercentage(hunger, InverseRate(member->effAntiHunger)));
  // Hunger may kill, and the remains' trigger take the member out of play.
  if (IsGone(member)) return;
  DamageMemberWater(member, AdjustByPercentage(ThirstPerUpkeep * factor,
                                               InverseRate(member->effAntiThirst)));
}

// Poison comes first because it sets the factor for the whole pass: it doubles hunger and thirst
// and halves the recovery. Keep the IsGone tests when adding steps, so that a member who has left
// is not changed further.
void UpkeepMember(VyrModule& module, CharacterRecord* member, bool asleep) {
  VYR_TRACE(member, asleep);
  // What a death drops, or a burnt-out torch, may run a conversion whose
  // action sends the member into a mirror.
  int32_t factor = 1;
  if (member->poison != 0) {
    // The count drops before the damage, so the last point of poison still hurts and still sets
    // the factor to 2 for this pass.
    --member->poison;
    DamageMemberHealth(member,
                       AdjustByPercentage(PoisonDamage, InverseRate(member->effAntiPoison)),
                       DamageInternal, nullptr);
    factor = 2;
  }
  if (IsGone(member) || member->health <= 0) return;
  EatAndDrink(member, factor);
  if (asleep) EatAndDrink(member, factor);
  if (IsGone(member)) return;
  const Regeneration& r = asleep ? Asleep : Awake;
  const int32_t rate = asleep ? member->effRecoveryAsleep : member->effRecoveryAwake;
  // Without food or water there is no health, stamina or mana gain, but the attributes and
  // resistances below still recover.
  if (member->food > 0 && member->water > 0) Regenerate(member, r, rate, factor);
  Recover(member, r, factor);
  for (const int32_t hand : {SlotLeftHand, SlotActionHand}) {
    // Repeated for each hand, since burning the torch in the first may already have taken the
    // member out of play.
    if (IsGone(member)) return;
    if (HasRole(GameData, module.ItemObject(member->slots[hand]), ObjectRole::Torch)) {
      UseItem(&member->slots[hand], TorchBurn);
    }
  }
  if (IsGone(member)) return;
  // Comes last so that the derived values take in the recovered attributes and the state of the
  // torches.
  module.CalculateAllStats(member);
}

// --- Light -----------------------------------------------------------------------

constexpr int64_t BrightLevel = 200;  // level light from which brightness grows squared
constexpr int64_t BrightSpan = 800;
constexpr int64_t Glare = 510;  // above it, more light counts less
constexpr int SourceReach = 10;
constexpr int32_t WornSlotsEnd = SlotNeck + 1;
constexpr int32_t BodyLocations = ShapeHead | ShapeNeck | ShapeBody | ShapeLegs | ShapeFeet;

// Linear up to level 200, then squared on top of the glare. Level 1000 gives an excess of 800 x
// FullLight / 800, so the result is FullLight squared plus 510. UpdateLight's square root later
// flattens this growth again.
int64_t BaseLight(int64_t level) {
  if (level <= BrightLevel) return level * FullLight / Percent;
  const int64_t above = (level - BrightLevel) * FullLight / BrightSpan;
  return above * above + Glare;
}

bool InHand(int32_t slot) { return slot == SlotLeftHand || slot == SlotActionHand; }

// What the living members wear and hold: light to light, darkness to dark.
void CarriedLight(const VyrModule& module, int64_t& light, int64_t& dark) {
  VYR_TRACE();
  for (const CharacterRecord* member : module.party.members) {
    // The dead neither light nor darken, whatever they still carry.
    if (member == nullptr || member->health == 0) continue;
    for (int32_t slot = 0; slot < WornSlotsEnd; ++slot) {
      const int16_t item = member->slots[slot];
      const ObjectDefinition* type = module.ItemObject(item);
      const ItemRecord& record = module.items[item];
      if (type == nullptr || type->kind != ObjectKindStandard || record.data == nullptr) continue;
      // An item shaped for a body location gives its light when worn there, not while held in a
      // hand.
      if (InHand(slot) && (type->shape & BodyLocations) != 0) continue;
      const int64_t zero = type->lightMinimum;
      const int64_t full = type->lightMaximum;
      const int64_t charge = record.Standard()->charge;
      // The charge moves the light between the type's two limits: with 20 and 80, a charge of half
      // Percent gives 50. Limits below zero make the item a source of darkness.
      const int64_t emitted = (zero + (full - zero) * charge / Percent) * FullLight / Percent;
      if (emitted > 0) {
        light += emitted;
      } else {
        dark -= emitted;
      }
    }
  }
}

// The light an item on the floor gives: glowing spells and clouds when the
// setting asks for them, and active luminous floor items. A cloud's share
// keeps its fraction until the distance divides it.
double Brightness(const ObjectDefinition* type, const ItemRecord& record, bool fireballLight) {
  if (record.data == nullptr) return 0;
  if (type->kind == ObjectKindFloor) {
    const FloorItemData* floor = record.Floor();
    const bool lit = HasRole(GameData, type, ObjectRole::Luminous) && floor->inactive == 0;
    return lit ? floor->strength : 0;
  }
  // Floor items have already returned above, so the setting affects only spells and clouds.
  if (!fireballLight) return 0;
  if (type->kind == ObjectKindSpell) {
    const double glow = record.Spell()->power;
    if (type->subType == 1) return 2 * glow;
    if (type->subType == 2) return glow;
  } else if (type->kind == ObjectKindCloud) {
    const double strength = record.Cloud()->strength;
    if (type->subType == 1) return 1.5 * strength;
    if (type->subType == 2) return 0.75 * strength;
  }
  return 0;
}

// Items on the tile's side away from the party's view lie half a tile nearer.
void NearerSide(uint8_t facing, uint8_t position, int64_t& dx, int64_t& dy) {
  // The distances passed in are counted in half tiles, so taking off 1 moves the item by half a
  // tile.
  const auto corner = [position](uint8_t a, uint8_t b) { return position == a || position == b; };
  switch (facing) {
    case DirectionNorth:
      if (corner(TilePositionSoutheast, TilePositionSouthwest)) --dy;
      break;
    case DirectionEast:
      if (corner(TilePositionNorthwest, TilePositionSouthwest)) --dx;
      break;
    case DirectionSouth:
      if (corner(TilePositionNorthwest, TilePositionNortheast)) --dy;
      break;
    case DirectionWest:
      if (corner(TilePositionNortheast, TilePositionSoutheast)) --dx;
      break;
    default:
      break;
  }
}

// Light sources within ten tiles that a path joins to the party.
int64_t NearbyLight(VyrModule& module, const LevelRecord& record, bool fireballLight) {
  VYR_TRACE(fireballLight);
  const PartyRecord& party = module.party;
  // The reach is a square of at most 21 by 21 tiles, clipped to the cells inside the level's
  // border. A source in its corner may lie more than ten tiles away in a straight line.
  const int lowX = std::max<int>(party.x - SourceReach, LevelBorder);
  const int highX = std::min<int>(party.x + SourceReach, record.width - LevelBorder - 1);
  const int lowY = std::max<int>(party.y - SourceReach, LevelBorder);
  const int highY = std::min<int>(party.y + SourceReach, record.height - LevelBorder - 1);
  int64_t light = 0;
  for (int x = lowX; x <= highX; ++x) {
    for (int y = lowY; y <= highY; ++y) {
      int steps = 0;
      for (int16_t item = module.FirstItemOnTile(static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                                 party.level);
           item != 0; item = module.NextOnChain(item, steps)) {
        // An entry with object -1 ends the walk over this tile, while an item without a type is
        // merely passed over.
        if (module.items[item].object == -1) break;
        const ObjectDefinition* type = module.ItemObject(item);
        if (type == nullptr) continue;
        const double brightness = Brightness(type, module.items[item], fireballLight);
        // Tested before PathExists, so the many items that give no light cost no path search.
        if (brightness == 0) continue;
        // Doubled so that the half-tile shift of NearerSide stays a whole number.
        int64_t dx = 2 * std::abs(party.x - x);
        int64_t dy = 2 * std::abs(party.y - y);
        NearerSide(party.facing, module.items[item].position, dx, dy);
        const double distance = std::sqrt(static_cast<double>(dx * dx + dy * dy));
        if (PathExists(nullptr, static_cast<uint8_t>(x), static_cast<uint8_t>(y), party.x,
                       party.y, party.level, false, static_cast<int32_t>(distance + 1))) {
          // A source three tiles across and four down has distance 10 in half tiles, so brightness
          // 60 adds 120 / 12 = 10. Each share is truncated on its own: brightness 5 there gives 10
          // / 12 and adds nothing.
          light += static_cast<int64_t>(2.0 * brightness / (distance + 2));
        }
      }
    }
  }
  return light;
}

// Step lighting keeps a few levels: six above the glare, seven below.
int64_t Stepped(int64_t total) {
  constexpr int64_t Above[][2] = {{463, 1020}, {370, 935}, {278, 850},
                                  {185, 765},  {92, 680},  {0, 595}};
  constexpr int64_t Below[][2] = {{217, 255}, {173, 215}, {130, 175},
                                  {86, 135},  {43, 95},   {0, 55}};
  constexpr int64_t Darkest = 16;
  // The first threshold exceeded wins, so the rows must stay in descending order. A total of 700
  // is 190 above the glare and becomes 765; a total of 100 passes to the second table, is 84 above
  // the darkest and becomes 95.
  for (const auto& step : Above) {
    if (total - Glare > step[0]) return step[1];
  }
  for (const auto& step : Below) {
    if (total - Darkest > step[0]) return step[1];
  }
  return Darkest;
}

}  // namespace

void UpdateParty() {
  VYR_TRACE();
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  const bool asleep = GetWorldHost().CurrentProgState() == SleepState;
  PartyRecord& party = module->party;
  for (CharacterRecord* member : party.members) {
    if (member != nullptr && member->health != 0) UpkeepMember(*module, member, asleep);
  }
  // UpdateLight adds these timers directly as amounts of light and dark, so their effect fades by
  // one with each call and stops at zero.
  if (party.lightTimer > 0) --party.lightTimer;
  if (party.darkTimer > 0) --party.darkTimer;
}

void UpdateLight() {
  VYR_TRACE();
  VyrModule* module = GameModule;
  if (module == nullptr || module->levels == nullptr) return;
  const PartyRecord& party = module->party;
  // Without a valid level the previous LightLevel stays in force.
  if (party.level >= module->levelCount || module->levels[party.level] == nullptr) return;
  const LevelRecord& record = *module->levels[party.level];
  WorldHost& host = GetWorldHost();

  int64_t light = BaseLight(record.lightAmbient) + party.ambientLightTimer + party.lightTimer;
  int64_t dark = int64_t{party.ambientDarkTimer} + party.darkTimer;
  CarriedLight(*module, light, dark);
  light += NearbyLight(*module, record, host.FireballLight());

  int64_t total = light - dark;
  // Only the excess over the glare is flattened: 910 is 400 above it and becomes 510 + 2 x 20 =
  // 550. Darkness has been subtracted by then, so it eats into the excess first.
  if (total > Glare) total = Glare + static_cast<int64_t>(2 * std::sqrt(double(total - Glare)));
  total = std::max(total, record.lightMinimum * FullLight / Percent);
  // Applied after the minimum, so the maximum wins if a level's limits conflict.
  total = std::min(total, record.lightMaximum * FullLight / Percent);
  // Stepping follows the limits, so the result is one of the fixed steps even where a limit took
  // hold.
  if (host.StepLighting()) total = Stepped(total);
  World.LightLevel = utilSaturate(total);
}
