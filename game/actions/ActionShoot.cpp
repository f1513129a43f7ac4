/*
 * Turns throw and shoot actions into calls of ThrowItem. A throw takes the first object a target
 * monster carries, or else what the member has in the action hand. A shot looks for ammunition of
 * one kind in the action hand and then the left, takes it out, and scales the power by the
 * launcher's attack. Unequipping can run an action that removes the member, so IsGone is asked
 * after it and the item is laid down instead of being thrown.
 */
#include "game/actions/ActionShoot.h"

#include "data/ObjectRoles.h"
#include "game/actions/ActionContext.h"
#include "game/actions/ActionEquipment.h"
#include "game/actions/ActionThrowing.h"
#include "game/world/party/WorldDeparture.h"
#include "game/world/party/PartyMembers.h"
#include "game/world/WorldState.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionShoot")

namespace {

// What the panel shows after a shot with nothing to shoot.
constexpr int32_t NoAmmunition = -2;
constexpr int64_t FullPercent = 100;

// A missing source becomes item number 0, so callers may pass null.
int16_t NumberOf(const ItemRecord* item) { return item != nullptr ? item->number : 0; }

// Each kind is tested against one role of the object. An unknown kind matches nothing, so the
// search comes up empty.
bool IsAmmunition(const ObjectDefinition* type, int32_t kind) {
  switch (kind) {
    case AmmunitionArrow: return HasRole(GameData, type, ObjectRole::Arrow);
    case AmmunitionDart: return HasRole(GameData, type, ObjectRole::Darts);
    case AmmunitionRock: return HasRole(GameData, type, ObjectRole::Rock);
    case AmmunitionDagger: return HasRole(GameData, type, ObjectRole::Daggers);
    case AmmunitionStar: return HasRole(GameData, type, ObjectRole::Stars);
    default: return false;
  }
}

}  // namespace

int32_t ActionThrowItem(CharacterRecord* member, ItemRecord* source, ItemRecord* target, uint8_t x,
                        uint8_t y, uint8_t level, uint8_t position, uint8_t facing,
                        int32_t power) {
  VYR_TRACE(member, source, target, x, y, level, position, facing, power);
  VyrModule* module = GameModule;
  member = ActionMember(member);
  power = ActionPower(power);
  if (module == nullptr) return 0;
  // The target decides who throws: a monster throws from what it carries, and with any other
  // target, or none, the member throws.
  const ObjectDefinition* targetType = target != nullptr ? module->ItemObject(target->number) : nullptr;
  if (targetType != nullptr && targetType->kind == ObjectKindMonster) {
    // Without monster data there is no list of carried objects to read.
    if (target->data == nullptr) return 0;
    for (int16_t& carried : target->Monster()->carried) {
      if (carried == 0) continue;
      // Out of the monster's hands before it lands anywhere.
      const int16_t object = carried;
      carried = 0;
      // Returns inside the loop, so one object is thrown for each call. The place, facing and tile
      // are those given by the caller.
      return ThrowItem(object, nullptr, NumberOf(source), power, power, x, y, level, position,
                       facing, false);
    }
    return 0;
  }
  if (!IsLiving(member) || member->slots[SlotActionHand] == 0) return 0;
  const int16_t object = UnequipItem(member, SlotActionHand);
  // The unequip conversion may have used the object up, which leaves nothing to throw.
  if (object == 0) return 0;
  // Sent into a mirror by the unequip conversion's action, the member throws
  // nothing.
  if (IsGone(member)) {
    LayDownForMember(member, object);
    return 0;
  }
  // The member throws from the party's tile in the direction of attack; the tile, position and
  // facing passed in serve monsters alone.
  const PartyRecord& party = module->party;
  return ThrowItem(object, member, 0, 0, power, party.x, party.y, party.level,
                   static_cast<uint8_t>(module->GetMemberTilePosition(member)),
                   static_cast<uint8_t>(module->GetMemberAttackDirection(member)), false);
}

int32_t ActionShootSomething(CharacterRecord* member, ItemRecord* source, ItemRecord* launcher,
                             int32_t power, int32_t ammunitionKind) {
  VYR_TRACE(member, source, launcher, power, ammunitionKind);
  member = ActionMember(member);
  power = ActionPower(power);
  if (!IsLiving(member)) return 0;
  // The action hand comes first, so the left hand is searched only when the first has no
  // ammunition of the kind.
  for (const int32_t hand : {SlotActionHand, SlotLeftHand}) {
    int16_t ammunition = 0;
    bool found = false;
    ActionShootFindAmmoInHand(member, hand, ammunitionKind, ammunition, found);
    if (IsGone(member)) {
      LayDownForMember(member, ammunition);
      return 0;
    }
    // Ammunition can be found and still be 0 when unequipping used it up. The shot then ends
    // without trying the other hand and without the panel's message.
    if (found) return ammunition != 0 ? ActionShoot(member, source, launcher, ammunition, power) : 0;
  }
  // Reached only when neither hand had ammunition of the kind.
  World.AttackResult = NoAmmunition;
  return 0;
}

// The item is taken out of its place, so the caller owns it and must shoot it or lay it down. An
// item of 0 with found true means that it was there but did not outlast the unequipping.
void ActionShootFindAmmoInHand(CharacterRecord* member, int32_t handSlot, int32_t ammunitionKind,
                               int16_t& item, bool& found) {
  VYR_TRACE(member, handSlot, ammunitionKind);
  item = 0;
  found = false;
  VyrModule* module = GameModule;
  if (module == nullptr || member == nullptr || handSlot < 0 || handSlot >= CharacterSlotCount) {
    return;
  }
  const int16_t held = member->slots[handSlot];
  const ObjectDefinition* type = module->ItemObject(held);
  if (type == nullptr) return;
  if (IsAmmunition(type, ammunitionKind)) {
    item = UnequipItem(member, handSlot);
    found = true;
    return;
  }
  // Only the container's direct contents are searched, first match first; a container within it is
  // not opened.
  if (!HasRole(GameData, type, ObjectRole::Container)) return;
  int count = 0;
  int16_t* contents = module->ItemHoldings(held, count);
  for (int i = 0; contents != nullptr && i < count; ++i) {
    if (contents[i] == 0 || !IsAmmunition(module->ItemObject(contents[i]), ammunitionKind)) {
      continue;
    }
    item = contents[i];
    contents[i] = 0;
    found = true;
    // The missile leaves the member's load with the container it came
    // from; unweighed, the load would stay one missile heavier until the
    // next upkeep. (UnequipItem above weighs the member itself.)
    module->CalculateLoad(member);
    return;
  }
}

int32_t ActionShoot(CharacterRecord* member, ItemRecord* source, ItemRecord* launcher,
                    int16_t ammunition, int32_t power) {
  VYR_TRACE(member, source, launcher, ammunition, power);
  VyrModule* module = GameModule;
  if (module == nullptr) return 0;
  const ObjectDefinition* launcherType =
      launcher != nullptr ? module->ItemObject(launcher->number) : nullptr;
  // A standard launcher's attack is a percentage of the power: attack 150 turns power 40 into 60.
  // Without a launcher, or with one of another kind, the power stays as it is. The product is
  // taken in 64 bits and saturated, so large values do not wrap.
  const int64_t percent = launcherType != nullptr && launcherType->kind == ObjectKindStandard
                              ? launcherType->attack
                              : FullPercent;
  const PartyRecord& party = module->party;
  return ThrowItem(ammunition, member, NumberOf(source), 0,
                   utilSaturate(int64_t{power} * percent / FullPercent), party.x, party.y,
                   party.level, static_cast<uint8_t>(module->GetMemberTilePosition(member)),
                   static_cast<uint8_t>(module->GetMemberAttackDirection(member)), true);
}
