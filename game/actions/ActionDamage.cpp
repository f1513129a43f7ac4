/*
 * Resolves blows in both directions. When a member is hit, the action's slot picks what is lost
 * (health, stamina, mana or experience), dexterity may avoid it, and poison and a turn towards the
 * monster may follow. When a member attacks, the blow is worked out once from attributes, levels,
 * weight and power, then handed to the first thing found in front: monster, then pillar or table,
 * then door. World.AttackResult carries the outcome back: it is cleared before the search, set to
 * the damage of a blow that lands on a monster or obstacle, and to -1 when the attack cannot
 * reach.
 */
#include "game/actions/ActionDamage.h"

#include <algorithm>
#include <cmath>

#include "data/convert/VyrConvertText.h"
#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/actions/ActionConversion.h"
#include "game/actions/ActionSlots.h"
#include "game/world/ItemTypes.h"
#include "game/world/WorldDamage.h"
#include "game/world/party/WorldExperience.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldState.h"
#include "module/GameGlobals.h"
#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionDamage")

namespace {

// The monster attacks, by slot.
enum MonsterDamageSlot : int32_t {
  SlotHealth = 1,
  SlotHealthPush = 2,
  SlotHealthFire = 3,
  SlotHealthSpell = 4,
  SlotStamina = 5,
  SlotMana = 6,
  SlotExperienceFighter = 7,  // to SlotExperienceWizard, by class
  SlotExperienceWizard = 10,
};
// The party attacks: seven kinds striking from every place, then the same
// seven from the front only.
constexpr int32_t PartyAttackKinds = 7;
constexpr int32_t SlotFrontFirst = ActionSlotDamageByPartyFirst + PartyAttackKinds;

// The draw runs from 0 to 3000 and a hit needs it above the member's dexterity: 1500 is hit by
// 1500 of the 3001 draws, and 3000 or more by none.
constexpr int DodgeRange = 3001;
constexpr int32_t LeastMonsterBlow = 10;
constexpr int PoisonChance = 5;  // in 11
constexpr int PoisonDraws = 11;
constexpr int32_t MostPoison = 255;
constexpr int32_t BareHandWeight = 10;
constexpr int32_t LeastPartyBlow = 10;
constexpr int LuckyDoublings = 3;
constexpr int32_t InjuryWeakensBlows = InjuryLegs;  // the bit of value 4 in its own rule
constexpr uint8_t DoorBreaking = 252;
constexpr int32_t SharpFactor = 1;

int32_t RandomPower(int32_t power) { return power > 0 ? power : RandNext() % 100 + 1; }

int32_t Slot(const ActionDefinition* action) { return ActionSlotOf(action); }

bool IsPartySlot(int32_t slot) {
  return slot >= ActionSlotDamageByPartyFirst && slot <= ActionSlotDamageByPartyLast;
}

bool IsMonsterItem(const ItemRecord* item) {
  const ObjectDefinition* type = TypeOf(item);
  return type != nullptr && type->kind == ObjectKindMonster && item->data != nullptr;
}

// The points of a fractional level, interpolated in the catalogue's table.
int32_t PointsAt(double level) {
  return VyrConvertText::CTConvLogExp(level, GameData->experience);
}

// A power of 100 is one whole level: power 50 at level 6 gives the points of 5.5 less those of 6,
// a negative number where the table rises, so experience is taken away. The slot must be 7 to 10,
// which HitMember checks, because skill indexes both arrays.
void TakeExperience(CharacterRecord* member, int32_t slot, int32_t power) {
  VYR_TRACE(member, slot, power);
  const int32_t skill = slot - SlotExperienceFighter;
  const double level = member->levels[skill];
  const int32_t points = PointsAt(level - power * 0.01) - PointsAt(level);
  void (*const classes[])(CharacterRecord*, int32_t) = {ExperienceFighter, ExperienceNinja,
                                                        ExperiencePriest, ExperienceWizard};
  classes[skill](member, points);
}

void PoisonByChance(CharacterRecord* member, int32_t extra) {
  if (extra == 0 || RandNext() % PoisonDraws >= PoisonChance) return;
  VYR_TRACE(member, extra);
  // With poison 100 and extra 10, a draw of 12 gives 220; with extra 20 it would give 340 and is
  // cut to 255.
  const int64_t poison = member->poison + int64_t{extra} * RandNormal(5, 15);
  member->poison = static_cast<int32_t>(std::min<int64_t>(poison, MostPoison));
}

// A monster (or a trap) hits the member.
void HitMember(VyrModule& module, int32_t slot, CharacterRecord* member, ItemRecord* source,
               int32_t power) {
  VYR_TRACE(slot, member, power);
  const PartyRecord& party = module.party;
  GetWorldHost().MakeSoundXYZ(module.audioParty[AudioHitByMonster], party.x, party.y, party.level,
                              false, 0, 2, nullptr, false);
  // Experience slots leave before the blow is drawn, so luck and the least blow do not apply to
  // them.
  if (slot >= SlotExperienceFighter && slot <= SlotExperienceWizard) {
    TakeExperience(member, slot, power);
    return;
  }
  // A draw of 50 at power 3 gives 150, or 75 for a lucky member. The least blow is applied after
  // the halving: a draw of 10 at power 1 is halved to 5 and raised to 10.
  int64_t blow = int64_t{RandNormal(10, 100)} * power;
  if (IsMemberLucky(member)) blow /= 2;
  const int32_t amount = utilSaturate(std::max<int64_t>(blow, LeastMonsterBlow));
  ObjectDefinition* attacker = TypeOf(source);
  switch (slot) {
    case SlotHealth:
    case SlotHealthPush: DamageMemberHealth(member, amount, DamagePhysical, attacker); break;
    case SlotHealthFire: DamageMemberHealth(member, amount, DamageFire, attacker); break;
    case SlotHealthSpell: DamageMemberHealth(member, amount, DamageMagic, attacker); break;
    case SlotStamina: DamageMemberStamina(member, amount, DamagePhysical); break;
    case SlotMana: DamageMemberMana(member, amount, DamagePhysical); break;
    default: break;
  }
}

int64_t IntegerRoot(int64_t value) {
  if (value <= 0) return 0;
  // The floating-point root can be slightly off for large values; the two loops settle it on the
  // largest whole number whose square fits, so 99 gives 9.
  int64_t root = static_cast<int64_t>(std::sqrt(static_cast<double>(value)));
  while (root * root > value) --root;
  while ((root + 1) * (root + 1) <= value) ++root;
  return root;
}

// The blow of the member before it meets anything, for the attack's kind
// and a weapon of the weight (tenths); R is drawn once.
int64_t BaseDamage(const CharacterRecord& member, int32_t kind, const ObjectDefinition* weapon,
                   int32_t weight, int32_t power) {
  const int64_t R = RandNormal(10, 100);
  const int64_t S = member.effStrength;
  const int64_t X = member.effDexterity;
  const int64_t W = member.effWisdom;
  const int64_t V = member.effVitality;
  const int64_t w = weight;
  // For level 6, attribute 500 and power 100 the root of 80000 is 282, halved to 141. A blunt blow
  // with weight 50 and R 50 is then 141 * 60 * 50 / 400 = 1057.
  const auto half = [power](int64_t level, int64_t attribute) {
    return IntegerRoot((level + 2) * attribute * power * 2 / 10) / 2;
  };
  const int64_t fighter = half(member.effLevels[0], S);
  const int64_t ninja = half(member.effLevels[1], X);
  switch (kind) {
    case DamageAttackForce:
      if (weapon != nullptr) return fighter * (w + 10) * R / 400;
      return ninja * R / 10;
    case DamageAttackBlunt: return fighter * (w + 10) * R / 400;
    // The divisions inside the brackets drop their fractions first: strength 500 and weight 50
    // give 12 + 25 = 37.
    case DamageAttackSharp: return fighter * (S / 40 + w / 2) * R / 400;
    case DamageAttackSkill: return ninja * R / 10;
    case DamageAttackSmite: return half(member.effLevels[2], V) * (V / 40 + w / 2) * R / 500;
    // Magic and ghost attacks land here, with the fourth level and wisdom.
    default: return half(member.effLevels[3], W) * (W / 40 + w / 2) * R / 500;
  }
}

// The formation place that stands before a back-row member who strikes at
// the front, by its attack position (2 or 3) and own turn.
int32_t PlaceAhead(int32_t attackPosition, int32_t turn) {
  // The rows are for attack positions 2 and 3; another position would index outside the table, so
  // the caller rules it out first. Position 3 with turn 0 gives place 1.
  constexpr int32_t ahead[2][4] = {{0, 1, 3, 2}, {1, 3, 2, 0}};
  return ahead[attackPosition - 2][turn & 3];
}

bool BlockedFromBehind(const VyrModule& module, const CharacterRecord* member) {
  const int32_t position = module.GetMemberAttackPosition(member);
  if (position != 2 && position != 3) return false;
  const int32_t place = PlaceAhead(position, member->turn);
  for (const CharacterRecord* other : module.party.members) {
    if (other != nullptr && other->partyPosition == place && other->health != 0) return true;
  }
  return false;
}

}  // namespace

int32_t ActionDamageMonster(ActionDefinition* action, CharacterRecord* member, ItemRecord* source,
                            ItemRecord* target, uint8_t x, uint8_t y, uint8_t level, int32_t power,
                            int32_t extra) {
  VYR_TRACE(action, member, source, target, x, y, level, power, extra);
  VyrModule* module = GameModule;
  if (module == nullptr || GameData == nullptr) return 0;
  // With no member given and a monster as target, the blow falls on that monster. This path
  // returns before RandomPower, so a power of 0 stays a blow of 0, and the party is not woken.
  if (member == nullptr && IsMonsterItem(target)) {
    uint8_t tx = 0;
    uint8_t ty = 0;
    uint8_t tl = 0;
    module->GetItemXYZ(target->number, tx, ty, tl, x, y, level, true);
    const int64_t blow = int64_t{power} * RandNormal(10, 100);
    DamageMonster(target->number, utilSaturate(blow), tx, ty, tl, DamagePhysical);
    return 0;
  }
  if (member == nullptr) member = module->party.leader;
  power = RandomPower(power);
  if (member == nullptr) return 0;
  int32_t result = 0;
  if (member->effDexterity < RandNext() % DodgeRange) {
    HitMember(*module, Slot(action), member, source, power);
    // The blow's death may send the member away (its remains pressing a
    // plate): a gone member is neither poisoned nor turned.
    if (!IsGone(member)) {
      PoisonByChance(member, extra);
      if (IsMonsterItem(target)) {
        // Points the member opposite to the monster's facing, as a value relative to the party's.
        // Monster 0 and party 3 give -1; the remainder keeps that sign, so 4 is added to bring it
        // to 3.
        const int turn = target->Monster()->facing - module->party.facing + 2;
        member->turn = (turn % 4 + 4) % 4;
      }
    }
    result = 1;
  }
  // Reached on a dodge as well, so an attack that misses still wakes the party.
  WakeSleepingParty();
  return result;
}

int32_t ActionDamageParty(ActionDefinition* action, CharacterRecord* member, ItemRecord* weapon,
                          int32_t power) {
  VYR_TRACE(action, member, weapon, power);
  VyrModule* module = GameModule;
  if (module == nullptr) return 0;
  if (member == nullptr) member = module->party.leader;
  power = RandomPower(power);
  const ObjectDefinition* weaponType = TypeOf(weapon);
  const bool standard = weaponType != nullptr && weaponType->kind == ObjectKindStandard;
  const int32_t weight = standard ? weaponType->weight : BareHandWeight;
  if (member == nullptr || member->health <= 0) return 0;
  const int32_t kind = ActionDamageGetType(action);
  const int32_t damage =
      utilSaturate(BaseDamage(*member, kind, weaponType, weight, power));
  // Must be cleared before the search: a -1 left from an earlier attack would make this one return
  // 0.
  World.AttackResult = 0;
  // Damage 400 earns 20 for striking at nothing, 80 at a monster or obstacle and 40 at a door. The
  // share comes from the blow before it meets the target, so a miss on a monster still earns it.
  int32_t share = damage / 20;
  if (const int16_t monster = module->GetMonsterInFront(member)) {
    share = damage / 5;
    ActionDamagePartyToMonster(action, member, monster, damage);
  } else if (const int16_t obstacle = module->GetPillarOrTableInFront(member)) {
    share = damage / 5;
    ActionDamagePartyToPillarOrTable(action, member, obstacle, damage);
  } else if (const int16_t door = module->GetDoorInFront(member)) {
    share = damage / 10;
    ActionDamagePartyToDoor(action, member, door);
  }
  if (World.AttackResult == -1) return 0;
  return std::max(share, 1);
}

int32_t ActionDamageGetType(ActionDefinition* action) {
  VYR_TRACE(action);
  const int32_t slot = Slot(action);
  if (!IsPartySlot(slot)) return DamagePhysical;
  // The front-only slots repeat the first seven kinds, so offset 9 gives the same kind as offset
  // 2.
  return DamageAttackForce + (slot - ActionSlotDamageByPartyFirst) % PartyAttackKinds;
}

void ActionDamagePartyToMonster(ActionDefinition* action, CharacterRecord* member, int16_t monster,
                                int32_t damage) {
  VYR_TRACE(action, member, monster, damage);
  VyrModule* module = GameModule;
  const ObjectDefinition* type = module != nullptr ? module->ItemObject(monster) : nullptr;
  if (type == nullptr || member == nullptr || module->items[monster].data == nullptr) return;
  if (Slot(action) >= SlotFrontFirst && BlockedFromBehind(*module, member)) {
    World.AttackResult = -1;
    return;
  }
  const int32_t kind = ActionDamageGetType(action);
  const int64_t factor = type->damageFactors[kind == DamageAttackSharp ? SharpFactor : BluntFactor];
  // Nimble members hit more often; the most nimble always get a chance.
  const int32_t odds = std::max<int32_t>(151 - member->effDexterity / 20, 1);
  // The factor serves as both chance and percentage: at dexterity 1000 the draw has 101 values, so
  // factor 60 hits on 60 of them and turns damage 200 into 120.
  int64_t blow = RandNext() % odds < factor ? factor * damage / 100 : 0;
  const bool spirit = kind == DamageAttackMagic || kind == DamageAttackGhost;
  // Ghostly monsters feel only magic and ghost attacks, and a ghost attack does nothing to the
  // others.
  if ((type->ghostly && !spirit) || (!type->ghostly && kind == DamageAttackGhost)) blow = 0;
  if (module->items[monster].Monster()->invisibleTimer > 0) blow /= 10;
  // Must come before the least blow is applied below, which would otherwise turn a miss into 10
  // damage.
  if (blow <= 0) return;
  // Luck is tried anew before each doubling and the first failure ends it, so 100 can become 200,
  // 400 or 800.
  for (int doubling = 0; doubling < LuckyDoublings && IsMemberLucky(member); ++doubling) blow *= 2;
  if ((member->injuries & InjuryWeakensBlows) != 0) blow /= 2;
  blow = std::max<int64_t>(blow * module->damageDealtFactor / 100, LeastPartyBlow);
  const int32_t dealt = utilSaturate(blow);
  member->scoreInputs[TallyFighter] = utilSaturate(int64_t{member->scoreInputs[TallyFighter]} + dealt);
  World.AttackResult = dealt;
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t level = 0;
  module->GetTileInFront(member, x, y, level);
  DamageMonster(monster, dealt, x, y, level, kind);
}

void ActionDamagePartyToPillarOrTable(ActionDefinition* action, CharacterRecord* member,
                                      int16_t item, int32_t damage) {
  VYR_TRACE(action, member, item, damage);
  VyrModule* module = GameModule;
  const ObjectDefinition* type = module != nullptr ? module->ItemObject(item) : nullptr;
  if (type == nullptr || member == nullptr || module->items[item].data == nullptr) return;
  FloorItemData* floor = module->items[item].Floor();
  if (floor->strength <= 0) return;
  // Only a tenth of the blow wears the obstacle down: 250 takes off 25, and less than 10 takes off
  // nothing.
  floor->strength -= damage / 10;
  World.AttackResult = damage;
  if (floor->strength > 0) return;
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t level = 0;
  module->GetTileInFront(member, x, y, level);
  ConvertItem(item, type->conversions[ConvertDeath], type->defaultStrength, 0, 0, nullptr, nullptr,
              x, y, level, TilePositionCentre, module->party.facing, PlaceWhereItLies, nullptr);
}

// Does not write World.AttackResult itself, so the caller's 0 stands and a blow at a door earns
// its share whether or not the door gives way.
void ActionDamagePartyToDoor(ActionDefinition* action, CharacterRecord* member, int16_t door) {
  VYR_TRACE(action, member, door);
  VyrModule* module = GameModule;
  ObjectDefinition* type = module != nullptr ? module->ItemObject(door) : nullptr;
  if (type == nullptr || member == nullptr || module->items[door].data == nullptr) return;
  DoorItemData* data = module->items[door].Door();
  if (data->state != DoorStateClosed) return;
  const int32_t kind = ActionDamageGetType(action);
  const bool breaks = kind == DamageAttackForce || kind == DamageAttackSharp;
  // Strength must exceed the scaled bash strength, as equality is not enough; a blow of another
  // kind or too weak a member only makes noise.
  if (breaks && member->effStrength > int64_t{data->bashStrength} * DoorFullStrengthInTenths / DoorFullStrength) {
    data->state = DoorBreaking;
    module->SetItemRequiresUpdate(door);
    return;
  }
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t level = 0;
  module->GetTileInFront(member, x, y, level);
  DamageNoise(type, kind, x, y, level);
}
