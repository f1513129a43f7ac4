// A world for the action engine: the champion rules' world with an action
// of the catalogue bound to each of the 225 slots, a clean context and the
// real handler table, which a test may change entry by entry.
#pragma once

#include <cstring>

#include "game/actions/ActionContext.h"
#include "game/actions/ActionSlots.h"
#include "game/world/tests/WorldRulesFixture.h"

class ActionFixture : public WorldRulesFixture {
 protected:
  ActionFixture() {
    for (int slot = 0; slot < ActionSlotCount; ++slot) {
      data->CreateNewAction(Id(ActionSlotNames[slot]));
    }
    data->TrackSecondary();
    ActionContext = ActionContextValues{};
    ActionHandlers = ActionSlotHandlers;
  }
  ~ActionFixture() override { ActionHandlers = ActionSlotHandlers; }

  // The slot of the keyword ("ACTION_LIGHT").
  static int Slot(const char* keyword) {
    for (int slot = 0; slot < ActionSlotCount; ++slot) {
      if (strcmp(ActionSlotNames[slot], keyword) == 0) return slot;
    }
    ADD_FAILURE() << "no slot " << keyword;
    return 0;
  }
  ActionDefinition* Action(int slot) const { return data->actionSlots[slot]; }
  // The catalogue number of the slot's action.
  int16_t ActionNumber(int slot) const {
    for (int16_t number = 0; number < data->actions.count; ++number) {
      if (data->actions.records[number] == Action(slot)) return number;
    }
    return -1;
  }
  int16_t ObjectNumber(const ObjectDefinition* type) const { return data->GetObjectNo(type); }
  // A call of the action with the party's tile and facing and nothing else.
  int32_t Act(int slot, CharacterRecord* member, ItemRecord* target, int32_t charges = 0,
              int32_t mana = 0, int32_t time = 0) {
    const PartyRecord& party = module->party;
    return ActionAction(Action(slot), member, nullptr, target, nullptr, -1, -1, 0, charges, mana,
                        time, 0, nullptr, party.x, party.y, party.level, TilePositionCentre,
                        party.facing);
  }
};
