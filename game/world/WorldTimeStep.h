// The in-dungeon time step: how a frame of a ticking program state turns
// frame time into seconds of play and ticks of the world. The game's frame
// loop and the headless runner both step the world through here, so that
// vyrtool sim plays as the game does.
#pragma once

#include <cstdint>

struct DungeonTimeValues {
  // Time gathered towards the next tick; whatever is over a tick's length
  // when it runs is dropped.
  uint32_t TickAccumulator = 0;
  // The frame clock at the last frame of a ticking state: time spent in
  // other states arrives at once, as one tick.
  uint32_t LastTickClock = 0;
  // Time gathered towards the next second of play.
  uint32_t PlayTimeAccumulator = 0;
};

// The program states that tick the world, each at its own pace.
enum class TickingState { Dungeon, CharacterSheet, Sleep };

// Milliseconds of play: each full second gathered counts on the party's
// play time, and asleep on its time asleep too.
void StepPlayTime(DungeonTimeValues& time, uint32_t milliseconds, bool asleep);

// One frame of a ticking state, at frameClock and frameDelta after the
// frame before: the play time, then the tick once more than a tick's length
// has gathered (in the dungeon after the movement step; a move countdown of
// 0 or 1 moves and ticks at once). Asleep, time runs four times as fast and
// the upkeep comes at least every 23 ticks. True when a move has just ended
// (its countdown went from 1 to 0), which the arrows show.
bool StepDungeonTime(DungeonTimeValues& time, TickingState state, uint32_t frameClock,
                     uint32_t frameDelta);

// The next ticking frame ticks, whatever time has gathered.
void MakeTickDue(DungeonTimeValues& time);
