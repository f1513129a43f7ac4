// The handler of every action slot: one table indexed by the slot numbers of
// the catalogue's action slot table, each entry calling its handler with
// the arguments that slot's actions take. ActionAction finds an action's
// slot and calls the entry; tests put their own entries in to watch it.
#pragma once

#include <array>
#include <cstdint>

#include "data/VyrDataSlots.h"

struct ActionDefinition;
struct CharacterRecord;
struct ItemRecord;
struct ObjectDefinition;

// What a handler may be given: the dispatcher's arguments with the
// action's object types made definitions (null for none).
struct ActionArguments {
  ActionDefinition* action;
  CharacterRecord* member;
  ItemRecord* source;
  ItemRecord* target;
  int16_t* handSlot;
  ObjectDefinition* typeA;
  ObjectDefinition* typeB;
  int32_t power;
  int32_t extra;
  int16_t* holderSlot;
  uint8_t x;
  uint8_t y;
  uint8_t level;
  uint8_t position;
  uint8_t facing;
};

using ActionHandler = int32_t (*)(const ActionArguments& arguments);
using ActionHandlerTable = std::array<ActionHandler, ActionSlotCount>;
using ActionSlotFlags = std::array<bool, ActionSlotCount>;

// The real handlers, by slot.
extern const ActionHandlerTable ActionSlotHandlers;
// Whether the slot's handler is given the member: the dispatcher hands it
// none that left play (ActionAction).
extern const ActionSlotFlags ActionSlotTakesMember;
// The entries the dispatcher calls; the real ones unless a test replaced some.
extern ActionHandlerTable ActionHandlers;

// The slot of the game's catalogue whose action is the action
// (VyrData::ActionSlotOf); -1 for none or without a catalogue.
int32_t ActionSlotOf(const ActionDefinition* action);
