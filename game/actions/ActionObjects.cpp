/*
 * Works on the items of one type wherever they stand in the item table, and separately on a
 * level's wallset and on a member's hands. Activate, deactivate and toggle share OperateObjects,
 * which sends the operation to each matching item through TriggerTarget. The counter actions share
 * ChangeCounters and differ in the function that turns the old count into the new one; a trigger
 * fires only when its count arrives at or leaves zero. Both paths pack the caller's arguments into
 * one TriggerSource. ObjectOperationDepth is shared by nested object operations and stops them
 * from recursing without end.
 */
#include "game/actions/ActionObjects.h"

#include <algorithm>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/actions/ActionContext.h"
#include "game/actions/ActionConversion.h"
#include "game/world/party/PartyMembers.h"
#include "game/world/WorldDepthCaps.h"
#include "game/world/triggers/WorldTriggers.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionObjects")

namespace {

// A counter that changed without reaching or leaving zero, or was already
// at the count it is set to.
constexpr int32_t CounterUnfired = 1;

// An action item of type A that works the objects of type A works itself:
// the operations nest only this deep.
int ObjectOperationDepth = 0;

// The null test matters because ItemObject can answer null: without it a null type would match
// items that have no object.
bool IsOfType(const VyrModule& module, int16_t item, const ObjectDefinition* type) {
  return type != nullptr && module.ItemObject(item) == type;
}

// The values go in by position. The last five are all uint8_t, so swapping two of them would still
// compile.
TriggerSource SourceOf(ItemRecord* target, int32_t power, int16_t* holderSlot, uint8_t x,
                       uint8_t y, uint8_t level, uint8_t position, uint8_t facing) {
  return TriggerSource{target, power, holderSlot, x, y, level, position, facing};
}

// Every item of the type, in item order, gets the operation at once; the
// largest result.
int32_t OperateObjects(uint8_t operation, ItemRecord* target, ObjectDefinition* typeA,
                       int32_t power, int16_t* holderSlot, uint8_t x, uint8_t y, uint8_t level,
                       uint8_t position, uint8_t facing) {
  VYR_TRACE(operation, target, typeA, power, x, y, level, position, facing);
  VyrModule* module = GameModule;
  // The depth is tested before a level is added, so an operation that arrives at the cap does
  // nothing and answers 0.
  if (module == nullptr || typeA == nullptr || ObjectOperationDepth >= ObjectOperationDepthCap) {
    return 0;
  }
  // Named so that it lives until the function returns and covers each TriggerTarget call below,
  // through which another operation can come back here.
  const NestingLevel nesting(ObjectOperationDepth);
  const TriggerSource source = SourceOf(target, power, holderSlot, x, y, level, position, facing);
  int32_t result = 0;
  // The whole table is scanned; x, y and level describe where the action came from and do not
  // narrow the search.
  for (int16_t item = 0; item < ItemTableSize; ++item) {
    if (!IsOfType(*module, item, typeA)) continue;
    result = std::max(result, TriggerTarget(item, source, operation, 0, 0));
  }
  return result;
}

// Every counter of the type takes its new count from the old one; one that
// reaches zero fires as activated, one that leaves it as deactivated.
template <typename NewCount>
int32_t ChangeCounters(ItemRecord* target, ObjectDefinition* typeA, int32_t power,
                       int16_t* holderSlot, uint8_t x, uint8_t y, uint8_t level, uint8_t position,
                       uint8_t facing, bool unchangedCounts, NewCount newCount) {
  VYR_TRACE(target, typeA, power, x, y, level, position, facing);
  VyrModule* module = GameModule;
  if (module == nullptr || !HasRole(GameData, typeA, ObjectRole::Counter)) return 0;
  const TriggerSource source = SourceOf(target, power, holderSlot, x, y, level, position, facing);
  int32_t result = 0;
  for (int16_t item = 0; item < ItemTableSize; ++item) {
    if (!IsOfType(*module, item, typeA)) continue;
    // An item of the type without a fitting trigger is passed over and adds nothing to the result.
    TriggerRecord* trigger = FittingTrigger(item);
    if (trigger == nullptr) continue;
    const int32_t old = trigger->count;
    // Only ActionCounterSet asks for this test. Setting a counter to the count it already has
    // writes nothing and fires nothing.
    if (unchangedCounts && old == power) {
      result = CounterUnfired;
      continue;
    }
    // The new count is stored before the trigger fires, so whatever the firing sets off already
    // finds it. The old count was copied first because the tests below need both.
    trigger->count = newCount(old);
    int32_t fired = CounterUnfired;
    // A count of 3 decremented by 3 lands on 0 and fires with true; 0 incremented by 2 leaves zero
    // and fires with false. Going from 5 to 4 fires neither, and nor does going from 1 by a
    // decrement of 3, since the count jumps past zero without stopping there.
    if (trigger->count == 0 && old != 0) {
      fired = ActivateTrigger(item, source, true);
    } else if (trigger->count != 0 && old == 0) {
      fired = ActivateTrigger(item, source, false);
    }
    result = std::max(result, fired);
  }
  return result;
}

// The member's hand object converted by its type's combination, in its hand.
void Combine(CharacterRecord* member, int32_t slot, int32_t power) {
  VYR_TRACE(member, slot, power);
  VyrModule* module = GameModule;
  // The other hand's combination may have sent the member into a mirror.
  if (IsGone(member)) return;
  // The slot is read here rather than passed in, so the second hand is looked up as the first
  // hand's conversion left it.
  const int16_t item = member->slots[slot];
  const ObjectDefinition* type = module->ItemObject(item);
  if (type == nullptr) return;
  const PartyRecord& party = module->party;
  int16_t* hand = &member->slots[slot];
  // The item is converted at the party's own position and facing, and the slot's address goes
  // along so that the result belongs to this hand.
  ConvertItem(item, type->conversions[ConvertCombine], power, 0, 0, hand, hand, party.x, party.y,
              party.level, TilePositionCentre, party.facing, PlaceOnPartysTile, member);
}

}  // namespace

int32_t ActionNone() {
  VYR_TRACE();
  return 0;
}

int32_t ActionObjectActivate(ItemRecord* target, ObjectDefinition* typeA, int32_t power,
                             int16_t* holderSlot, uint8_t x, uint8_t y, uint8_t level,
                             uint8_t position, uint8_t facing) {
  VYR_TRACE(target, typeA, power);
  return OperateObjects(TriggerActivate, target, typeA, power, holderSlot, x, y, level, position,
                        facing);
}

int32_t ActionObjectDeactivate(ItemRecord* target, ObjectDefinition* typeA, int32_t power,
                               int16_t* holderSlot, uint8_t x, uint8_t y, uint8_t level,
                               uint8_t position, uint8_t facing) {
  VYR_TRACE(target, typeA, power);
  return OperateObjects(TriggerDeactivate, target, typeA, power, holderSlot, x, y, level,
                        position, facing);
}

int32_t ActionObjectToggle(ItemRecord* target, ObjectDefinition* typeA, int32_t power,
                           int16_t* holderSlot, uint8_t x, uint8_t y, uint8_t level,
                           uint8_t position, uint8_t facing) {
  VYR_TRACE(target, typeA, power);
  return OperateObjects(TriggerToggle, target, typeA, power, holderSlot, x, y, level, position,
                        facing);
}

int32_t ActionCounterSet(ItemRecord* target, ObjectDefinition* typeA, int32_t power,
                         int16_t* holderSlot, uint8_t x, uint8_t y, uint8_t level,
                         uint8_t position, uint8_t facing) {
  VYR_TRACE(target, typeA, power);
  // The new count ignores the old one, and power is used as given, without ActionPower.
  return ChangeCounters(target, typeA, power, holderSlot, x, y, level, position, facing, true,
                        [power](int32_t) { return power; });
}

int32_t ActionCounterIncrement(ItemRecord* target, ObjectDefinition* typeA, int32_t power,
                               int16_t* holderSlot, uint8_t x, uint8_t y, uint8_t level,
                               uint8_t position, uint8_t facing) {
  VYR_TRACE(target, typeA, power);
  // The sum is formed in 64 bits, so 2147483647 + 1 does not overflow before utilSaturate brings
  // it back into range.
  return ChangeCounters(target, typeA, power, holderSlot, x, y, level, position, facing, false,
                        [power](int32_t old) { return utilSaturate(int64_t{old} + power); });
}

int32_t ActionCounterDecrement(ItemRecord* target, ObjectDefinition* typeA, int32_t power,
                               int16_t* holderSlot, uint8_t x, uint8_t y, uint8_t level,
                               uint8_t position, uint8_t facing) {
  VYR_TRACE(target, typeA, power);
  // The difference is also taken in 64 bits. It is not held at zero, so a large power can take the
  // count below it.
  return ChangeCounters(target, typeA, power, holderSlot, x, y, level, position, facing, false,
                        [power](int32_t old) { return utilSaturate(int64_t{old} - power); });
}

int32_t ActionChangeLevelWallset(ObjectDefinition* typeA, uint8_t level) {
  VYR_TRACE(typeA, level);
  VyrModule* module = GameModule;
  // The role is tested before typeA is dereferenced for its wallset, where -1 means it has none to
  // give. The level test guards the index below: with a levelCount of 4, levels 0 to 3 pass.
  if (module == nullptr || !HasRole(GameData, typeA, ObjectRole::AlternateWallset) ||
      typeA->defaultWallset == -1 || level >= module->levelCount) {
    return 0;
  }
  module->levels[level]->wallset = typeA->defaultWallset;
  return ActionDone;
}

int32_t ActionCombine(CharacterRecord* member, ObjectDefinition* typeA, ObjectDefinition* typeB,
                      int32_t power) {
  VYR_TRACE(member, typeA, typeB, power);
  VyrModule* module = GameModule;
  // Member and power are both resolved before the tests, so the power is drawn even when the
  // combination is then refused.
  member = ActionMember(member);
  power = ActionPower(power);
  if (module == nullptr || !IsLiving(member) || member->slots[SlotLeftHand] == 0) return 0;
  const ObjectDefinition* left = module->ItemObject(member->slots[SlotLeftHand]);
  const ObjectDefinition* right = module->ItemObject(member->slots[SlotActionHand]);
  // The two types may lie in either hand. A hand without an object could equal a null typeA or
  // typeB, which is why null types are refused on the next line.
  const bool paired = (left == typeA && right == typeB) || (left == typeB && right == typeA);
  if (!paired || typeA == nullptr || typeB == nullptr) return 0;
  // The pair has been checked by now, so changing the left hand first cannot undo the match. The
  // answer is ActionDone even if the second call finds the member gone.
  Combine(member, SlotLeftHand, power);
  Combine(member, SlotActionHand, power);
  return ActionDone;
}
