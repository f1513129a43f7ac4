/*
 * Keeps two independent clocks in the caller's DungeonTimeValues: play time grows by the frame's
 * delta, tick time by the distance between frame clocks. Each frame spends at most one second from
 * the first and runs at most one tick from the second. The countdown in World can force a tick
 * early and is settled after it.
 */
#include "game/world/WorldTimeStep.h"

#include <algorithm>

#include "game/world/WorldState.h"
#include "game/world/WorldTick.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldTimeStep")

namespace {

constexpr uint32_t MillisecondsPerSecond = 1000;
constexpr uint32_t SleepTickFactor = 4;
constexpr uint32_t SleepPlayTimeFactor = 2;
// Upkeep comes when the counter passes 90: asleep at least every 23 ticks.
constexpr int32_t SleepingUpkeepCounter = 67;

bool TickIsDue(const DungeonTimeValues& time) {
  return time.TickAccumulator > static_cast<uint32_t>(TickMilliseconds);
}

// The tick, after the movement step where the state moves the party; the
// time gathered is spent whole.
void Tick(DungeonTimeValues& time, bool withMovement) {
  if (withMovement) UpdateMovement();
  // Cleared before the update, so a tick made due during UpdateDungeon survives, while one made
  // due during UpdateMovement is lost.
  time.TickAccumulator = 0;
  UpdateDungeon();
}

}  // namespace

void StepPlayTime(DungeonTimeValues& time, uint32_t milliseconds, bool asleep) {
  time.PlayTimeAccumulator += milliseconds;
  if (time.PlayTimeAccumulator <= MillisecondsPerSecond) return;
  // Only one second is taken per call and the rest carries over: 2500 gathered leaves 1500 for the
  // next call.
  time.PlayTimeAccumulator -= MillisecondsPerSecond;
  if (GameModule == nullptr) return;
  PartyRecord& party = GameModule->party;
  ++party.secondsPlayed;
  if (asleep) ++party.counters[CounterTimeAsleep];
}

bool StepDungeonTime(DungeonTimeValues& time, TickingState state, uint32_t frameClock,
                     uint32_t frameDelta) {
  VYR_TRACE(static_cast<int>(state), frameClock, frameDelta);
  const bool asleep = state == TickingState::Sleep;
  StepPlayTime(time, (asleep ? SleepPlayTimeFactor : 1) * frameDelta, asleep);
  // Unsigned subtraction keeps the difference right when the frame clock wraps past zero.
  time.TickAccumulator += (asleep ? SleepTickFactor : 1) * (frameClock - time.LastTickClock);
  time.LastTickClock = frameClock;
  if (state == TickingState::Dungeon && (World.MoveCountdown == 0 || World.MoveCountdown == 1)) {
    Tick(time, true);
  } else if (TickIsDue(time)) {
    Tick(time, state == TickingState::Dungeon);
  }
  if (asleep) World.PartyUpkeepCounter = std::max(World.PartyUpkeepCounter, SleepingUpkeepCounter);
  // Read after the tick, so it sees the countdown the updates left.
  if (state != TickingState::Dungeon || World.MoveCountdown != 1) return false;
  World.MoveCountdown = 0;
  return true;
}

void MakeTickDue(DungeonTimeValues& time) {
  VYR_TRACE();
  // The extra one is needed because TickIsDue compares strictly.
  time.TickAccumulator = TickMilliseconds + 1;
}
