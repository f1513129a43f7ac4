#include "game/actions/ActionPickup.h"

#include "data/VyrData.h"
#include "game/actions/ActionContext.h"
#include "game/actions/ActionEquipment.h"
#include "game/world/ItemTypes.h"
#include "game/world/party/WorldDeparture.h"
#include "game/world/party/PartyMembers.h"
#include "game/world/WorldCells.h"
#include "game/world/WorldPlacement.h"
#include "game/world/WorldTileWalk.h"
#include "module/GameGlobals.h"
#include "module/ItemHandle.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionPickup")

namespace {

// An object of the type, or with no type any standard object.
bool Matches(const ObjectDefinition* type, const ObjectDefinition* wanted) {
  if (type == nullptr) return false;
  return wanted != nullptr ? type == wanted : type->kind == ObjectKindStandard;
}

int16_t* FirstEmptyCarried(MonsterItemData& monster) {
  for (int16_t& slot : monster.carried) {
    if (slot == 0) return &slot;
  }
  return nullptr;
}

// Where all of a monster's drops lie, from where it stands: a corner stays,
// a side takes one of its two corners (the west side its first), the centre
// any corner.
uint8_t DropCorner(uint8_t position) {
  switch (position) {
    case TilePositionNorth: return static_cast<uint8_t>(0 + (RandNext() & 1));
    case TilePositionEast: return static_cast<uint8_t>(1 + (RandNext() & 1));
    case TilePositionSouth: return static_cast<uint8_t>(2 + (RandNext() & 1));
    case TilePositionWest: return 0;
    case TilePositionCentre: return static_cast<uint8_t>(RandNext() % 4);
    default: return position;
  }
}

int32_t DropFromMonster(VyrModule& module, ItemRecord& dropper, MonsterItemData& monster,
                        const ObjectDefinition* typeA, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(dropper.number, typeA, x, y, level);
  const uint8_t position = DropCorner(dropper.position);
  int32_t result = 0;
  for (int16_t& slot : monster.carried) {
    const ObjectDefinition* type = module.ItemObject(slot);
    if (type == nullptr || (typeA != nullptr && type != typeA)) continue;
    const int16_t item = slot;
    slot = 0;
    module.AddItemToTile(item, x, y, level, position, true);
    result = 1;
  }
  return result;
}

int32_t DropFromMember(VyrModule& module, CharacterRecord* member, const ObjectDefinition* typeA,
                       uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(member, typeA, x, y, level);
  const uint8_t position = static_cast<uint8_t>(module.GetMemberTilePosition(member));
  int32_t result = 0;
  for (int32_t slot = 0; slot < CharacterSlotCount && !IsGone(member); ++slot) {
    const ObjectDefinition* type = module.ItemObject(member->slots[slot]);
    if (type == nullptr || (typeA != nullptr && type != typeA)) continue;
    const int16_t item = UnequipItem(member, slot);
    if (item != 0) module.AddItemToTile(item, x, y, level, position, true);
    result = 1;
  }
  return result;
}

// The cell one step the facing's way; false for a facing that is none.
bool CellInFront(uint8_t facing, uint8_t& x, uint8_t& y) {
  if (facing > DirectionWest) return false;
  StepInDirection(facing, x, y);
  return true;
}

}  // namespace

int32_t ActionPickupObjectTile(CharacterRecord* member, ItemRecord* collector,
                               ObjectDefinition* typeA, int32_t power, uint8_t x, uint8_t y,
                               uint8_t level) {
  VYR_TRACE(member, collector, typeA, power, x, y, level);
  return ActionPickup(member, collector, typeA, power, x, y, level);
}

int32_t ActionPickupAnyTile(CharacterRecord* member, ItemRecord* collector, int32_t power,
                            uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(member, collector, power, x, y, level);
  return ActionPickup(member, collector, nullptr, power, x, y, level);
}

int32_t ActionPickupObjectTileInFront(CharacterRecord* member, ItemRecord* collector,
                                      ObjectDefinition* typeA, int32_t power, uint8_t x, uint8_t y,
                                      uint8_t level, uint8_t facing) {
  VYR_TRACE(member, collector, typeA, power, x, y, level, facing);
  if (!CellInFront(facing, x, y)) return 0;
  return ActionPickup(member, collector, typeA, power, x, y, level);
}

int32_t ActionPickupAnyTileInFront(CharacterRecord* member, ItemRecord* collector, int32_t power,
                                   uint8_t x, uint8_t y, uint8_t level, uint8_t facing) {
  VYR_TRACE(member, collector, power, x, y, level, facing);
  if (!CellInFront(facing, x, y)) return 0;
  return ActionPickup(member, collector, nullptr, power, x, y, level);
}

int32_t ActionPutdownObjectTile(CharacterRecord* member, ItemRecord* dropper,
                                ObjectDefinition* typeA, int32_t power, uint8_t x, uint8_t y,
                                uint8_t level) {
  VYR_TRACE(member, dropper, typeA, power, x, y, level);
  return ActionPutdown(member, dropper, typeA, power, x, y, level);
}

int32_t ActionPutdownAnyTile(CharacterRecord* member, ItemRecord* dropper, int32_t power,
                             uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(member, dropper, power, x, y, level);
  return ActionPutdown(member, dropper, nullptr, power, x, y, level);
}

int32_t ActionPutdownObjectTileInFront(CharacterRecord* member, ItemRecord* dropper,
                                       ObjectDefinition* typeA, int32_t power, uint8_t x,
                                       uint8_t y, uint8_t level, uint8_t facing) {
  VYR_TRACE(member, dropper, typeA, power, x, y, level, facing);
  if (!CellInFront(facing, x, y)) return 0;
  return ActionPutdown(member, dropper, typeA, power, x, y, level);
}

int32_t ActionPutdownAnyTileInFront(CharacterRecord* member, ItemRecord* dropper, int32_t power,
                                    uint8_t x, uint8_t y, uint8_t level, uint8_t facing) {
  VYR_TRACE(member, dropper, power, x, y, level, facing);
  if (!CellInFront(facing, x, y)) return 0;
  return ActionPutdown(member, dropper, nullptr, power, x, y, level);
}

// A refused object goes back to the end of the chain; the walk over the
// chain as it stood never meets it again. An object taken while it flies is
// caught: its flight ends where it is taken, as the next tick would
// otherwise carry it out of the backpack or the monster's keeping onto a
// tile and leave it in both; one that finds no place flies on.
int32_t ActionPickup(CharacterRecord* member, ItemRecord* collector, ObjectDefinition* typeA,
                     int32_t power, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(member, collector, typeA, power, x, y, level);
  VyrModule* module = GameModule;
  if (module == nullptr) return 0;
  member = ActionMember(member);
  MonsterItemData* monster = MonsterOf(*module, collector);
  // A pick-up's reactions may end the collecting monster; an equip
  // conversion's action may send the member into a mirror.
  const ItemHandle collecting(*module, monster != nullptr ? collector->number : int16_t{0});
  int32_t result = 0;
  WalkTileSnapshot(x, y, level, [&](int16_t item) {
    if (!Matches(module->ItemObject(item), typeA)) return true;
    result = 1;
    if (monster != nullptr) {
      if (!collecting.StillThere()) return false;
      int16_t* slot = FirstEmptyCarried(*monster);
      // A monster never carries itself.
      if (slot == nullptr || item == collector->number) return true;
      const uint8_t position = module->items[item].position;
      const int16_t taken = Vyr::RemoveItemFromTile(item, x, y, level);
      if (taken == 0) return true;
      if (!collecting.StillThere()) {
        module->AddItemToTile(taken, x, y, level, position, true);
        return false;
      }
      EndFlightWhereTaken(taken);
      *slot = taken;
    } else if (IsLiving(member)) {
      const uint8_t position = module->items[item].position;
      const int16_t taken = Vyr::RemoveItemFromTile(item, x, y, level);
      if (taken == 0) return true;
      const int16_t rangeLeft = EndFlightWhereTaken(taken);
      int16_t left = taken;
      // An equip conversion may leave another object, or none, in the hands.
      if (!BackpackAddItem(member, left, false) && left != 0) {
        if (left == item) ResumeFlight(item, rangeLeft);
        module->AddItemToTile(left, x, y, level, position, true);
      }
    }
    return true;
  });
  return result;
}

int32_t ActionPutdown(CharacterRecord* member, ItemRecord* dropper, ObjectDefinition* typeA,
                      int32_t power, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(member, dropper, typeA, power, x, y, level);
  VyrModule* module = GameModule;
  if (module == nullptr) return 0;
  member = ActionMember(member);
  if (MonsterItemData* monster = MonsterOf(*module, dropper)) {
    return DropFromMonster(*module, *dropper, *monster, typeA, x, y, level);
  }
  if (!IsLiving(member)) return 0;
  return DropFromMember(*module, member, typeA, x, y, level);
}
