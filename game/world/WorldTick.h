// The world advances in ticks of TickMilliseconds. The in-dungeon program
// states call the movement step and then the tick; the tick ages the
// messages, runs the delayed sound and trigger queues, updates every item
// that asks for it, counts down the party's timers and the members'
// countdowns, runs the party upkeep every 90th tick, works out the light and
// the runes on offer, takes the wallset of the party's level, checks the time
// limit and asks for a redraw.
#pragma once

#include <cstdint>

#include "module/GameTickLength.h"

// One tick off a countdown that has not run out.
template <typename Count>
void CountDown(Count& countdown) {
  if (countdown > 0) --countdown;
}

struct ObjectDefinition;
struct WallsetDefinition;
class VyrModule;

// The party's upkeep comes every this many ticks.
constexpr int32_t PartyUpkeepTicks = 90;

// One tick.
void UpdateDungeon();
// The wallset the party's level names; wallset 0 stands for one the table
// does not hold.
WallsetDefinition* WallsetOfPartysLevel(const VyrModule& module);
// One movement step: performs the first queued move, with the clicks queued
// before it.
void UpdateMovement();
// The steps of the tick.
void UpdateCheckTimeLimit();
void UpdateSpells();
void UpdateItems();
// One item as the walk updates it: by its kind when it asks for an update,
// monsters, standard objects and spells at most once a tick; holder is the
// place that holds a carried standard object or spell.
void UpdateItem(int16_t item, uint8_t x, uint8_t y, uint8_t level, int16_t* holder);

// The per-kind updates the item walk calls (a tick's dispatch table); tests
// put their own in to watch the walk.
struct ItemUpdateCalls {
  void (*monster)(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level);
  void (*door)(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level);
  void (*floor)(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level);
  void (*wall)(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level);
  void (*cloud)(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level);
  void (*standardOrSpell)(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y,
                          uint8_t level, int16_t* holder);
  bool (*floorConstantWeight)(int16_t item, uint8_t x, uint8_t y, uint8_t level);
  bool (*wallConstantWeight)(int16_t item, uint8_t x, uint8_t y, uint8_t level);
};
extern ItemUpdateCalls ItemUpdates;
// The real updates.
extern const ItemUpdateCalls WorldItemUpdateCalls;
