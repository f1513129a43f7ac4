/*
 * Carries out the attacks of monsters and of party members; both end in ActionAction, fed from a
 * method record. A monster's attack chooses a method from one group, notes its index in
 * attackMethod and goes through MakeMonsterAttack, which plays the sound, finds the victim, runs
 * the action and sets the timers. Ranged attacks first check the reach and, for missiles, the line
 * to the goal, where a shut door can change the method. Member attacks add experience and costs in
 * stamina, food and water. Random draws share one generator, so adding, dropping or moving one
 * changes the draws that follow.
 */
#include "game/world/monsters/WorldAttacks.h"

#include "game/world/ItemTypes.h"

#include <cstdlib>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/actions/ActionContext.h"
#include "game/world/ItemTypes.h"
#include "game/world/monsters/MonsterMethods.h"
#include "game/world/WorldCells.h"
#include "game/world/WorldDamage.h"
#include "game/world/party/WorldExperience.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldState.h"
#include "game/world/WorldStats.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldAttacks")

namespace {

// Goes into attackTimer whatever the method; the pause that depends on the method is kept in
// cooldownTimer.
constexpr int16_t StunAfterAttack = 6;
constexpr int AttackSound = 1;  // the type's "ATTACK" sound slot
constexpr int32_t NoMethod = -1;

// Spell kinds that work on shut doors.
constexpr int32_t SpellKindBurns = 1;
constexpr int32_t SpellKindOpens = 4;

void PlayAt(SoundDefinition* sound, uint8_t x, uint8_t y, uint8_t level) {
  // Lets callers pass the result of a lookup straight on, with null meaning silence.
  if (sound == nullptr) return;
  GetWorldHost().MakeSoundXYZ(sound, x, y, level, false, 0, PositionalReach, nullptr, false);
}

SoundDefinition* Sound(int16_t number) {
  return GameData != nullptr ? TableRecord(GameData->sounds, number) : nullptr;
}

// One of the given method indices with equal chances: three by one draw
// modulo 3, two by the parity of one draw (even the first), one without a
// draw; NoMethod for none.
int32_t ChooseAmong(const int32_t* indices, int count) {
  switch (count) {
    case 0: return NoMethod;
    case 1: return indices[0];
    case 2: return RandNext() % 2 == 0 ? indices[0] : indices[1];
    // Any count above two is taken as three, so callers must fill at least three entries before
    // passing one.
    default: return indices[RandNext() % 3];
  }
}

// The present methods of a group, chosen from.
int32_t ChooseInGroup(const ObjectDefinition* type, int32_t first) {
  int32_t present[MethodsPerGroup];
  int count = 0;
  for (int32_t index = first; index < first + MethodsPerGroup; ++index) {
    // Packs the indices in use to the front, -1 marking an unused one. With methods 3 and 5
    // present and 4 missing, the array begins 3, 5 and the choice takes one parity draw.
    if (type->methods[index] != -1) present[count++] = index;
  }
  return ChooseAmong(present, count);
}

// Whether the slot's action makes no sense when a monster runs it (and the
// steal actions without a member to rob).
bool MonsterNeverRuns(int32_t slot, bool member) {
  switch (slot) {
    case SlotHealCharacterWithMana:
    case SlotHealPartyWithMana:
    case SlotCombine:
    case SlotFuse:
    case SlotFlip:
    case SlotClimbUp:
    case SlotClimbDown:
    case SlotCreateNewInMouse:
    case SlotCreateNewInHand:
    case SlotCreateNewInFlask:
      return true;
    default:
      break;
  }
  // Covers 121 to 125, including the numbers between the two named slots. SlotThrow, 120, lies
  // just below and stays allowed.
  if (slot >= SlotShootArrow && slot <= SlotShootStar) return true;
  // Stealing is refused only when there is no member, which is also the case when the target is
  // another monster.
  return !member && slot >= SlotStealFirst && slot <= SlotStealLast;
}

// Decides whether a ranged attack needs a clear line to its goal; methods with other actions skip
// that walk.
bool LaunchesMissile(const MethodDefinition* method) {
  return MethodRuns(method, SlotThrow) || MethodRuns(method, SlotCreateNewInAir) ||
         MethodRuns(method, SlotCreateNewSpell);
}

// The sub-position a blow comes from, by the monster's facing: two pairs
// of places give one corner each, any other place draws (odd the second).
uint8_t BlowPosition(uint8_t facing, uint8_t position) {
  struct Blow {
    uint8_t first[2];
    uint8_t second[2];
    uint8_t corners[2];
  };
  // One row for each facing. In the first, a monster at the northwest or west strikes from corner
  // 0 and one at the northeast or east from corner 1; at the centre, north or south the corner is
  // drawn.
  constexpr Blow blows[4] = {
      {{TilePositionNorthwest, TilePositionWest}, {TilePositionNortheast, TilePositionEast}, {0, 1}},
      {{TilePositionNortheast, TilePositionNorth}, {TilePositionSoutheast, TilePositionSouth}, {1, 2}},
      {{TilePositionSoutheast, TilePositionEast}, {TilePositionSouthwest, TilePositionWest}, {2, 3}},
      {{TilePositionNorthwest, TilePositionNorth}, {TilePositionSouthwest, TilePositionSouth}, {0, 3}},
  };
  const Blow& blow = blows[facing & 3];
  if (position == blow.first[0] || position == blow.first[1]) return blow.corners[0];
  if (position == blow.second[0] || position == blow.second[1]) return blow.corners[1];
  // Only a place outside both pairs uses up a draw.
  return blow.corners[RandNext() % 2 == 0 ? 0 : 1];
}

// The member a monster's blow falls on: of the two places the monster faces
// (the other two when both are empty), one by a draw when both hold a
// living member.
CharacterRecord* Victim(VyrModule& module, uint8_t monsterFacing) {
  CharacterRecord* places[PartySlotCount] = {};
  module.GetMemberPositions(places);
  // Each row holds the pair nearer to the monster, then the farther one, as indices into places.
  constexpr int pairs[4][2][2] = {
      {{0, 1}, {2, 3}},  // the monster faces the party's front
      {{0, 2}, {1, 3}},
      {{2, 3}, {0, 1}},
      {{1, 3}, {0, 2}},
  };
  // Turns the monster's facing into the side of the party it stands on; the 8 keeps the sum from
  // going negative. A party facing 0 and a monster facing 2 give 4, masked to 0: the front pair. A
  // party facing 1 gives 5, masked to 1: places 0 and 2.
  const int rel = (module.party.facing - monsterFacing - 2 + 8) & 3;
  const int* pair = pairs[rel][0];
  // One member in the near pair is enough to shield the far pair.
  if (places[pair[0]] == nullptr && places[pair[1]] == nullptr) pair = pairs[rel][1];
  CharacterRecord* first = places[pair[0]];
  CharacterRecord* second = places[pair[1]];
  if (first != nullptr && second != nullptr) return RandNext() % 2 == 0 ? first : second;
  // Null when all four places are empty; MakeMonsterAttack copes with that.
  return first != nullptr ? first : second;
}

// The door methods of a monster's ranged group.
struct DoorMethods {
  // These are indices into the type's methods. When several methods suit the same purpose, the
  // last one found is kept.
  int32_t opens = NoMethod;
  int32_t burns = NoMethod;
  int32_t bashes = NoMethod;
};

// A shut door in the line of fire; false when the monster cannot get past.
bool PassDoor(VyrModule& module, const DoorMethods& doors, uint8_t x, uint8_t y, uint8_t level,
              int32_t& method) {
  VYR_TRACE(x, y, level);
  const int16_t door = module.GetDoor(x, y, level);
  // The caller asks only about a tile that is already blocked. Without a shut door something else
  // is in the way, and no door method would help.
  if (door == 0 || module.items[door].data == nullptr ||
      module.items[door].Door()->state != DoorStateClosed) {
    return false;
  }
  const DoorItemData& data = *module.items[door].Door();
  int steps = 0;
  bool button = false;
  for (int16_t item = module.FirstItemOnTile(x, y, level); item != 0;
       item = module.NextOnChain(item, steps)) {
    const ObjectDefinition* type = module.ItemObject(item);
    const ItemRecord& record = module.items[item];
    if (!HasRole(GameData, type, ObjectRole::OpeningButton) || record.data == nullptr) continue;
    // The button may be a floor or a wall object, and each keeps its inactive flag in its own
    // record, so the kind must pick the right one.
    const uint8_t hidden = type->kind == ObjectKindFloor ? record.Floor()->inactive
                                                         : record.Wall()->inactive;
    if (hidden == 0) button = true;
  }
  // An opening method counts only if the tile has a button that is not inactive. Below, full
  // strength against fire or bashing rules out that way through.
  const bool opens = button && doors.opens != NoMethod;
  const bool burns = data.fireStrength < DoorFullStrength && doors.burns != NoMethod;
  const bool bashes = data.bashStrength < DoorFullStrength && doors.bashes != NoMethod;
  if (opens && burns && bashes) {
    // Gives each method one chance in three: a draw divisible by 3 opens, otherwise a second draw
    // picks burning or bashing by parity.
    if (RandNext() % 3 == 0) {
      method = doors.opens;
    } else {
      method = RandNext() % 2 == 0 ? doors.burns : doors.bashes;
    }
    return true;
  }
  // Two entries are enough, because the case with all three has already returned.
  int32_t usable[2];
  int count = 0;
  if (opens) usable[count++] = doors.opens;
  if (burns) usable[count++] = doors.burns;
  if (bashes) usable[count++] = doors.bashes;
  if (count == 0) return false;
  // Written only on the way to returning true, so a refusal leaves the caller's method unchanged.
  method = ChooseAmong(usable, count);
  return true;
}

// One method of the group, chosen and remembered as the current attack.
void AttackWithGroup(int16_t monster, int16_t targetMonster, int32_t group, uint8_t x, uint8_t y,
                     uint8_t level, bool typeSound) {
  VYR_TRACE(monster, targetMonster, group, x, y, level, typeSound);
  VyrModule* module = GameModule;
  const ObjectDefinition* type = module != nullptr ? module->ItemObject(monster) : nullptr;
  if (type == nullptr || module->items[monster].data == nullptr) return;
  const int32_t index = ChooseInGroup(type, group);
  // A monster with no method in the group does nothing at all: no sound, no timers, and
  // attackMethod keeps its value.
  if (index == NoMethod) return;
  // Stored before the attack, because the action may take the monster away and its record must not
  // be written afterwards.
  module->items[monster].Monster()->attackMethod = static_cast<uint8_t>(index);
  MakeMonsterAttack(monster, targetMonster, MonsterMethod(type, index), x, y, level, typeSound);
}

}  // namespace

// A targetMonster of 0 means the blow falls on a party member.
void MonsterCloseAttack(int16_t monster, int16_t targetMonster, uint8_t x, uint8_t y,
                        uint8_t level) {
  VYR_TRACE(monster, targetMonster, x, y, level);
  AttackWithGroup(monster, targetMonster, MethodsClose, x, y, level, true);
}

// Strikes at the party, and makes a sound only if the method has its own, since the type's attack
// sound is not used as a substitute.
void MonsterMovementAttack(int16_t monster, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(monster, x, y, level);
  AttackWithGroup(monster, 0, MethodsMovement, x, y, level, false);
}

void MonsterRangedAttack(int16_t monster, uint8_t x, uint8_t y, uint8_t level, uint8_t goalX,
                         uint8_t goalY, uint8_t goalLevel) {
  VYR_TRACE(monster, x, y, level, goalX, goalY, goalLevel);
  VyrModule* module = GameModule;
  const ObjectDefinition* type = module != nullptr ? module->ItemObject(monster) : nullptr;
  if (type == nullptr || module->items[monster].data == nullptr || goalLevel != level) return;
  // The reach is measured along each axis separately, so it covers a square: an attackRange of 3
  // allows a goal 4 cells away in x and 4 in y.
  const int reach = type->attackRange + 1;
  if (std::abs(x - goalX) > reach || std::abs(y - goalY) > reach) return;
  DoorMethods doors;
  int32_t ordinary[MethodsPerGroup];
  int count = 0;
  for (int32_t index = MethodsRanged; index < MethodsRanged + MethodsPerGroup; ++index) {
    const MethodDefinition* method = MonsterMethod(type, index);
    // Methods without an action are left out before the draw, so the others share the chances.
    if (method == nullptr || TableRecord(GameData->actions, method->action) == nullptr) continue;
    const int32_t kind = MethodSpellKind(method);
    if (kind == SpellKindOpens) {
      // An opening spell is kept for doors and never drawn as an attack of its own. A monster with
      // no other ranged method therefore does not attack from afar.
      doors.opens = index;
      continue;
    }
    if (kind == SpellKindBurns) doors.burns = index;
    // Burning and bashing methods serve for doors and also stay in the ordinary choice.
    if (kind == 3 || kind == 5 || kind == 6) doors.bashes = index;
    ordinary[count++] = index;
  }
  // Drawn before the line is examined, so a shot that turns out to be blocked has still used its
  // draw.
  int32_t index = ChooseAmong(ordinary, count);
  if (index == NoMethod) return;
  if (LaunchesMissile(MonsterMethod(type, index))) {
    const LevelRecord* record = module->levels[level];
    // The missile flies only the way the monster faces. A goal off that line is never met, and the
    // walk ends without an attack at a blocked tile or the level's edge.
    const uint8_t facing = module->items[monster].Monster()->facing & 3;
    uint8_t lineX = x;
    uint8_t lineY = y;
    for (;;) {
      StepInDirection(facing, lineX, lineY);
      if (lineX >= record->width || lineY >= record->height) return;
      // Tested before the blocking check, so whatever stands on the goal tile itself does not stop
      // the shot. The monster's own tile is not tested either, as the step comes first.
      if (lineX == goalX && lineY == goalY) break;
      // Each shut door on the way may replace the method, so with two of them the later one
      // decides what is launched.
      if (module->IsTileBlockedForRangedAttack(lineX, lineY, level) &&
          !PassDoor(*module, doors, lineX, lineY, level, index)) {
        return;
      }
    }
  }
  // After the walk the index may be a door method and not the one first drawn.
  module->items[monster].Monster()->attackMethod = static_cast<uint8_t>(index);
  MakeMonsterAttack(monster, 0, MonsterMethod(type, index), x, y, level, true);
}

void MakeMonsterAttack(int16_t monster, int16_t targetMonster, MethodDefinition* method,
                       uint8_t x, uint8_t y, uint8_t level, bool typeSound) {
  VYR_TRACE(monster, targetMonster, method, x, y, level, typeSound);
  VyrModule* module = GameModule;
  ObjectDefinition* type = module != nullptr ? module->ItemObject(monster) : nullptr;
  if (method == nullptr || type == nullptr || module->items[monster].data == nullptr) return;
  ItemRecord& record = module->items[monster];
  const int16_t object = record.object;
  // The handle and the object number are noted before the action, to recognise afterwards whether
  // this is still the same monster.
  const ItemHandle attacker(*module, monster);
  record.Monster()->attackTimer = StunAfterAttack;
  SoundDefinition* sound = Sound(method->successSound);
  // The method's own sound comes first; the type's attack sound fills in only if the caller allows
  // it.
  if (sound == nullptr && typeSound) sound = Sound(type->sounds[AttackSound]);
  PlayAt(sound, x, y, level);
  const uint8_t facing = record.Monster()->facing & 3;
  const uint8_t position = BlowPosition(facing, record.position);
  CharacterRecord* victim = nullptr;
  // Stays the attacker's own record when a member is the victim; otherwise it becomes the target
  // monster, or null.
  ItemRecord* target = &record;
  if (targetMonster != 0) {
    target = &module->items[targetMonster];
  } else {
    victim = Victim(*module, facing);
    // With nobody to hit, the blow must not fall on the monster itself.
    if (victim == nullptr) target = nullptr;
  }
  ActionDefinition* action = TableRecord(GameData->actions, method->action);
  // A refused action is only left out: the sound has already played, and the cooldown below is
  // still set.
  if (!MonsterNeverRuns(MethodActionSlot(method), victim != nullptr)) {
    ActionAction(action, victim, &record, target, nullptr, method->actionObject1,
                 method->actionObject2, method->strength, method->chargesUsed, method->manaUsed,
                 method->time, type->poisonousness, nullptr, x, y, level, position, facing);
  }
  // The action may have removed or changed the monster, and writing the timer then would touch
  // whatever the record has become.
  if (!StillHolds(attacker, object)) return;
  // Multiplied in 64 bits so that large values cannot overflow, then saturated. A time of 40 at a
  // factor of 50 gives 20, around which the random spread is drawn.
  const int64_t pause = int64_t{method->time} * module->damageDealtFactor / 100;
  record.Monster()->cooldownTimer = static_cast<int16_t>(RandNormalSpread(utilSaturate(pause)));
}

void MemberAttack(CharacterRecord* member, int16_t weapon, MethodDefinition* method) {
  VYR_TRACE(member, weapon, method);
  VyrModule* module = GameModule;
  if (module == nullptr || member == nullptr || method == nullptr) return;
  ObjectDefinition* weaponType = module->ItemObject(weapon);
  // Without a weapon no use is counted, and the action is given no weapon item.
  if (weaponType != nullptr) StatsAttackAddUse(weaponType, method);
  const PartyRecord& party = module->party;
  const int32_t result = ActionAction(
      TableRecord(GameData->actions, method->action), member, nullptr,
      weaponType != nullptr ? &module->items[weapon] : nullptr, nullptr, method->actionObject1,
      method->actionObject2, method->strength, method->chargesUsed, method->manaUsed, method->time,
      0, &member->slots[SlotActionHand], party.x, party.y, party.level,
      static_cast<uint8_t>(module->GetMemberTilePosition(member)), party.facing);
  // The action may have taken the member out of play: its experience and
  // its costs then come to nothing (the entry points refuse it, and its
  // rates are not read), while the hit or miss sound, which needs no
  // member, still plays.
  const bool stays = !IsGone(member);
  const int32_t energy = method->energy;
  const int32_t hunger = stays ? InverseRate(member->effAntiHunger) : 0;
  const int32_t thirst = stays ? InverseRate(member->effAntiThirst) : 0;
  if (result != 0) {
    // A success earns experience by the action's result, a failure a flat 1.
    AttackExperience(member, method->type, result);
    // A negative AttackResult keeps the success sound silent even though the action gave a result.
    if (World.AttackResult >= 0) PlayAt(Sound(method->successSound), party.x, party.y, party.level);
    if (stays) {
      // Success costs more than failure. With an energy of 5 it takes 10 stamina and, by
      // whole-number division, 7 each of food and water before the member's rates adjust them; a
      // failure starts from 5 for all three.
      DamageMemberStamina(member, utilSaturate(2 * int64_t{energy}), DamageInternal);
      DamageMemberFood(member, AdjustByPercentage(3 * energy / 2, hunger));
      DamageMemberWater(member, AdjustByPercentage(3 * energy / 2, thirst));
    }
  } else {
    AttackExperience(member, method->type, 1);
    PlayAt(Sound(method->failureSound), party.x, party.y, party.level);
    if (stays) {
      DamageMemberStamina(member, energy, DamageInternal);
      DamageMemberFood(member, AdjustByPercentage(energy, hunger));
      DamageMemberWater(member, AdjustByPercentage(energy, thirst));
    }
  }
  GetWorldHost().RequestRedraw();
}

void AttackExperience(CharacterRecord* member, int32_t classNumber, int32_t amount) {
  VYR_TRACE(member, classNumber, amount);
  switch (classNumber) {
    case ExperienceClassFighter: ExperienceFighter(member, amount); break;
    case ExperienceClassNinja: ExperienceNinja(member, amount); break;
    case ExperienceClassPriest: ExperiencePriest(member, amount); break;
    case ExperienceClassWizard: ExperienceWizard(member, amount); break;
    // A method of any other class earns nothing.
    default: break;
  }
}
