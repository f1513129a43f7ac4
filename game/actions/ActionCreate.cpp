/*
 * Makes new items for actions out of an object type and sees each one to a place: a tile, a
 * flight, the mouse hand, a member's hand, or the hand that held an empty flask. The power passes
 * once through ActionPower, and the item is then created in the module's item table. The mouse,
 * hand and flask actions first check that a living member can take the item. An object made in the
 * air or in the mouse hand with a lifetime below 0 runs its expire conversion at once. Hazes are
 * handed to AddHazeToTile as an amount worked out from the power.
 */
#include "game/actions/ActionCreate.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/ObjectRoles.h"
#include "game/actions/ActionContext.h"
#include "game/actions/ActionConversion.h"
#include "game/actions/ActionEquipment.h"
#include "game/actions/ActionThrowing.h"
#include "game/world/party/WorldDeparture.h"
#include "game/world/party/PartyMembers.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldPlacement.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "module/VyrModuleStrings.h"
#include "support/utilMaths.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionCreate")

namespace {

// Potions and flying spells are never stronger than this.
constexpr int32_t StrongestPotion = 100;
constexpr int32_t ReflectorHazePerPower = 2;
constexpr int32_t HazePerPower = 5;
constexpr int TextNoFlask = 52;

// Clamps before narrowing, since a plain cast would wrap: 40000 becomes 32767 instead of a
// negative charge, and -5 becomes 0.
int16_t AsCharge(int64_t value) {
  return static_cast<int16_t>(std::clamp<int64_t>(value, 0, INT16_MAX));
}

// A new standard object or spell of the type; a type whose default charge
// is -1 takes the power as its charge. 0 when the table is full.
int16_t NewItemCharged(VyrModule& module, ObjectDefinition* type, int32_t power) {
  VYR_TRACE(type, power);
  // A result other than 0 thus also proves the type non-null, which lets callers read
  // typeA->conversions without a test of their own.
  if (type == nullptr) return 0;
  const int16_t item = module.CreateNewItem(type);
  if (item <= 0) return 0;
  if (type->kind == ObjectKindStandard && type->defaultCharge == -1 &&
      module.items[item].data != nullptr) {
    module.items[item].Standard()->charge = AsCharge(power);
  }
  return item;
}

// A standard object made with a lifetime below 0 ends at once.
bool ExpiresAtOnce(const VyrModule& module, int16_t item) {
  const ObjectDefinition* type = module.ItemObject(item);
  const ItemRecord& record = module.items[item];
  return type != nullptr && type->kind == ObjectKindStandard && record.data != nullptr &&
         record.Standard()->lifetime < 0;
}

// The member counts only where the party stands.
CharacterRecord* MemberAtParty(const VyrModule& module, CharacterRecord* member, uint8_t x,
                               uint8_t y, uint8_t level) {
  const PartyRecord& party = module.party;
  return party.x == x && party.y == y && party.level == level ? member : nullptr;
}

// The hand holding an empty flask, the action hand first; -1 for none.
int32_t FlaskHand(VyrModule& module, CharacterRecord* member) {
  for (const int32_t hand : {SlotActionHand, SlotLeftHand}) {
    if (HasRole(GameData, module.ItemObject(member->slots[hand]), ObjectRole::Flask)) return hand;
  }
  return -1;
}

// Changes the caller's x and y in place: east from (5, 7) gives (6, 7), and north gives (5, 6). A
// facing outside the four, such as FacingNone, leaves the tile as it was.
void StepInFacing(uint8_t facing, uint8_t& x, uint8_t& y) {
  switch (facing) {
    case DirectionNorth: --y; break;
    case DirectionEast: ++x; break;
    case DirectionSouth: ++y; break;
    case DirectionWest: --x; break;
    default: break;
  }
}

}  // namespace

int32_t ActionCreateNewOnFloor(ObjectDefinition* typeA, int32_t power, uint8_t x, uint8_t y,
                               uint8_t level, uint8_t position, uint8_t facing) {
  VYR_TRACE(typeA, power, x, y, level, position, facing);
  const int32_t drawn = ActionPower(power);
  if (typeA != nullptr) {
    ConvertItemToSomething(typeA, nullptr, x, y, level, position, facing, drawn, 0, 0);
  }
  return ActionDone;
}

// A wall needs no path of its own, because ConvertItemToSomething places by the type's kind. The
// power is passed on as received: the floor action puts it through ActionPower, which must not
// happen twice.
int32_t ActionCreateNewOnWall(ObjectDefinition* typeA, int32_t power, uint8_t x, uint8_t y,
                              uint8_t level, uint8_t position, uint8_t facing) {
  VYR_TRACE(typeA, power, x, y, level, position, facing);
  return ActionCreateNewOnFloor(typeA, power, x, y, level, position, facing);
}

int32_t ActionCreateNewInAir(CharacterRecord* member, ItemRecord* source, ObjectDefinition* typeA,
                             int32_t power, uint8_t x, uint8_t y, uint8_t level, uint8_t position,
                             uint8_t facing) {
  VYR_TRACE(member, source, typeA, power, x, y, level, position, facing);
  const int32_t drawn = ActionPower(power);
  VyrModule* module = GameModule;
  if (module == nullptr) return ActionDone;
  const int16_t item = NewItemCharged(*module, typeA, drawn);
  if (item == 0) return ActionDone;
  CharacterRecord* thrower = MemberAtParty(*module, member, x, y, level);
  // An object with no time to live is converted on the spot instead of thrown; the conversion
  // receives the drawn power as its range and initial range too.
  if (ExpiresAtOnce(*module, item)) {
    // Read before ConvertItem, which may free the item number for another object; with it
    // DestroyIfLeftNowhere can tell a newcomer under the same number from this item.
    const uint16_t generation = module->itemGenerations[item];
    ConvertItem(item, typeA->conversions[ConvertExpire], drawn, drawn, drawn, nullptr, nullptr, x,
                y, level, position, facing, PlaceAsGiven, thrower);
    // Made in the air, it lies nowhere: refreshed in its own type, it would
    // be lost to play.
    DestroyIfLeftNowhere(item, generation);
    return ActionDone;
  }
  ThrowItem(item, thrower, source != nullptr ? source->number : 0, drawn, drawn, x, y, level,
            position, facing, true);
  return ActionDone;
}

int32_t ActionCreateNewSpell(CharacterRecord* member, ItemRecord* source, ObjectDefinition* typeA,
                             int32_t power, uint8_t x, uint8_t y, uint8_t level, uint8_t position,
                             uint8_t facing) {
  VYR_TRACE(member, source, typeA, power, x, y, level, position, facing);
  const int32_t drawn = ActionPower(power);
  VyrModule* module = GameModule;
  if (module == nullptr || typeA == nullptr) return ActionDone;
  // The cap applies after the draw: 140 goes out as 100, while 60 stays 60.
  InjectSpell(typeA, MemberAtParty(*module, member, x, y, level),
              source != nullptr ? source->number : 0, std::min(drawn, StrongestPotion), x, y,
              level, position, facing);
  return ActionDone;
}

int32_t ActionCreateNewInMouse(ObjectDefinition* typeA, int32_t power) {
  VYR_TRACE(typeA, power);
  const int32_t drawn = ActionPower(power);
  VyrModule* module = GameModule;
  if (module == nullptr) return ActionDone;
  PartyRecord& party = module->party;
  // Tested before the item is made, so a dead leader or a full mouse hand leaves no item without a
  // holder.
  if (!IsLiving(party.leader) || party.mouseItem != 0) return ActionDone;
  const int16_t item = NewItemCharged(*module, typeA, drawn);
  if (item == 0) return ActionDone;
  // The item must be in the mouse hand before a conversion runs, as ConvertItem is given this slot
  // as both holder and hand.
  party.mouseItem = item;
  module->CalculateAllStats(party.leader);
  if (ExpiresAtOnce(*module, item)) {
    ConvertItem(item, typeA->conversions[ConvertExpire], drawn, 0, 0, &party.mouseItem,
                &party.mouseItem, party.x, party.y, party.level, TilePositionCentre, party.facing,
                PlaceOnPartysTile, party.leader);
  }
  return ActionDone;
}

int32_t ActionCreateNewInHand(CharacterRecord* member, int16_t* handSlot, ObjectDefinition* typeA,
                              int32_t power) {
  VYR_TRACE(member, handSlot, typeA, power);
  const int32_t drawn = ActionPower(power);
  member = ActionMember(member);
  VyrModule* module = GameModule;
  if (module == nullptr || !IsLiving(member)) return ActionDone;
  const int16_t item = NewItemCharged(*module, typeA, drawn);
  if (item == 0) return ActionDone;
  // The hand the running action converts is not filled here.
  int16_t* actionHand = &member->slots[SlotActionHand];
  int16_t* otherHand = &member->slots[SlotLeftHand];
  // The action hand is tried first, then the left hand; each must be empty and not the slot being
  // converted. With handSlot on the action hand and the left hand empty, the left hand is filled.
  // With handSlot on the left hand and the action hand full, the item goes to the floor at the
  // member's own place.
  if (*actionHand == 0 && handSlot != actionHand) {
    LayDownForMember(member, EquipItem(member, SlotActionHand, item));
  } else if (*otherHand != 0 || handSlot == otherHand) {
    const PartyRecord& party = module->party;
    Vyr::AddItemToTile(item, party.x, party.y, party.level,
                       static_cast<uint8_t>(module->GetMemberTilePosition(member)));
  } else {
    LayDownForMember(member, EquipItem(member, SlotLeftHand, item));
  }
  return ActionDone;
}

// The flask leaves the hand and is destroyed before the potion exists, so the potion can take the
// same hand. Without a living member or a flask the answer is 0 and nothing is used up.
int32_t ActionCreateNewInFlask(CharacterRecord* member, ObjectDefinition* typeA, int32_t power) {
  VYR_TRACE(member, typeA, power);
  const int32_t drawn = ActionPower(power);
  member = ActionMember(member);
  VyrModule* module = GameModule;
  if (module == nullptr || !IsLiving(member)) return 0;
  const int32_t hand = FlaskHand(*module, member);
  if (hand < 0) {
    const std::string text = ModuleFormatString(ModuleGetString(module, TextNoFlask),
                                                {utilTextOrEmpty(member->name)});
    GetWorldHost().AddMessage(text.c_str(), MessageColourAction);
    return 0;
  }
  const int16_t flask = UnequipItem(member, hand);
  if (flask != 0) module->DestroyItem(flask, false);
  // The flask's unequip conversion may send the member into a mirror: the
  // potion then fills no flask.
  if (IsGone(member)) return ActionDone;
  // Made only after the gone check, so that no potion is created for a member who has left.
  const int16_t potion = typeA != nullptr ? module->CreateNewItem(typeA) : 0;
  if (potion <= 0) return ActionDone;
  if (typeA->kind == ObjectKindStandard && module->items[potion].data != nullptr) {
    // Unlike NewItemCharged, this sets the charge whatever the type's default: a drawn power of
    // 140 gives charge 100.
    module->items[potion].Standard()->charge = AsCharge(std::min(drawn, StrongestPotion));
  }
  LayDownForMember(member, EquipItem(member, hand, potion));
  return ActionDone;
}

int32_t ActionCreateHazeOnTile(ObjectDefinition* typeA, uint8_t x, uint8_t y, uint8_t level,
                               int32_t power) {
  VYR_TRACE(typeA, x, y, level, power);
  const int64_t drawn = ActionPower(power);
  // For a drawn power of 40 a Reflector type gets 80 and another type 200. The product is formed
  // in 64 bits and then saturated, so a huge power ends at the limit instead of wrapping.
  const int64_t perPower =
      HasRole(GameData, typeA, ObjectRole::Reflector) ? ReflectorHazePerPower : HazePerPower;
  AddHazeToTile(typeA, x, y, level, utilSaturate(perPower * drawn));
  return ActionDone;
}

int32_t ActionCreateHazeOnTileInFront(ObjectDefinition* typeA, uint8_t x, uint8_t y, uint8_t level,
                                      uint8_t facing, int32_t power) {
  VYR_TRACE(typeA, x, y, level, facing, power);
  const int64_t drawn = ActionPower(power);
  StepInFacing(facing, x, y);
  AddHazeToTile(typeA, x, y, level, utilSaturate(HazePerPower * drawn));
  return ActionDone;
}
