// A world for triggers and item updates: the action engine's world with
// helpers to make fittings of a role, wire their triggers, name items for
// scripts and fire from the party's tile.
#pragma once

#include <cstring>
#include <initializer_list>

#include "data/ObjectRoles.h"
#include "game/world/triggers/WorldTriggers.h"
#include "game/world/tests/ActionFixture.h"
#include "module/VyrModuleItemFields.h"
#include "module/tests/NewTestRecord.h"

class WorldTriggerFixture : public ActionFixture {
 protected:
  // A type of the kind that carries the stored-flag role.
  ObjectDefinition* TypeWith(ObjectKind kind, ObjectRole role) {
    return MakeObject(kind, RoleDefinition(role).indices[0]);
  }
  // A catalogue wildcard of the slot (SpecialObjectAll ...).
  ObjectDefinition* Wildcard(int slot) {
    if (data->specialObjects[slot] == nullptr) {
      data->specialObjects[slot] = MakeObject(ObjectKindOperatedBy);
    }
    return data->specialObjects[slot];
  }

  // Gives the floor or wall item a trigger that always fires, with no
  // operated-by type, any direction, the condition that holds and no sound.
  TriggerRecord* Wire(int16_t item, uint8_t operation, std::initializer_list<int16_t> targets,
                      int16_t delay = 0) {
    TriggerRecord* trigger = NewTestTrigger();
    trigger->operatedBy = -1;
    trigger->direction = 5;
    trigger->operation = operation;
    trigger->delay = delay;
    trigger->probability = 100;
    trigger->sound = -1;
    ItemFields::SetDefaultCondition(*trigger);
    int slot = 0;
    for (const int16_t target : targets) trigger->targets[slot++] = target;
    const ObjectDefinition* type = module->ItemObject(item);
    if (type->kind == ObjectKindWall) {
      module->items[item].Wall()->trigger = trigger;
    } else {
      module->items[item].Floor()->trigger = trigger;
    }
    // Play names no new targets: a dungeon wired once play began is indexed
    // again, as a load does.
    if (module->references.Built()) module->IndexItemReferences();
    return trigger;
  }

  // A wall item at (11, 9) whose trigger action is the action of the slot.
  int16_t ActionTarget(int slot) {
    const int16_t item =
        Place(TypeWith(ObjectKindWall, ObjectRole::WallAction), 11, 9, 0, TilePositionSouth);
    WallData(item).actions[0] = ActionNumber(slot);
    return item;
  }
  // Unlinks everything on the cell.
  void ClearTile(uint8_t x, uint8_t y) {
    for (const int16_t item : Chain(x, y)) {
      uint8_t cellX = x, cellY = y, level = 0;
      module->RemoveItemFromTile(item, cellX, cellY, level);
    }
  }

  // The identifier scripts name the item by.
  void Name(int16_t item, const char* identifier) {
    utilStralloc(&module->items[item].identifier, identifier, VyrCategoryItemData,
                 "WorldTriggerFixture", __func__, __LINE__);
  }

  // A firing with no object from the party's tile, centre, facing north.
  TriggerSource PartySource() const {
    const PartyRecord& party = module->party;
    return TriggerSource{nullptr, 0, nullptr, party.x, party.y, party.level, TilePositionCentre,
                         party.facing};
  }
  int32_t Fire(int16_t item, bool activated = true) {
    return ActivateTrigger(item, PartySource(), activated);
  }

  WallItemData& WallData(int16_t item) { return *module->items[item].Wall(); }
  DoorItemData& DoorData(int16_t item) { return *module->items[item].Door(); }
  FloorItemData& FloorData(int16_t item) { return *module->items[item].Floor(); }
};
