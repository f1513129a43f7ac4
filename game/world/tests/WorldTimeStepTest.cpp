// The in-dungeon time step that the game's frames and the headless runner
// share: when a tick is due, what a move countdown does, and play time.
#include <gtest/gtest.h>

#include "game/world/WorldTimeStep.h"
#include "game/world/tests/WorldFixture.h"

namespace {

class WorldTimeStep : public WorldFixture {
 protected:
  WorldTimeStep() { Start(); }
  // One frame ms long after the last ticking one; the ticks it ran.
  int Frame(TickingState state, uint32_t ms) {
    const uint8_t before = World.TickCounter;
    clock += ms;
    moveEnded = StepDungeonTime(time, state, clock, ms);
    return static_cast<uint8_t>(World.TickCounter - before);
  }

  DungeonTimeValues time;
  uint32_t clock = 100000;
  bool moveEnded = false;
};

TEST_F(WorldTimeStep, ATickIsDueOnceMoreThanItsLengthHasGathered) {
  const struct {
    TickingState state;
    int32_t moveCountdown;
    uint32_t ms;
    int ticks;
    int32_t countdownAfter;
    bool moveEnded;
  } cases[] = {
      {TickingState::Dungeon, -1, 400, 1, -1, false},  // one tick, the rest dropped
      {TickingState::Dungeon, -1, 168, 1, -1, false},
      {TickingState::Dungeon, -1, 167, 0, -1, false},  // a tick's length is not yet more
      {TickingState::Dungeon, 1, 10, 1, 0, false},     // a countdown of 0 or 1 moves at once
      {TickingState::Dungeon, 0, 10, 1, -1, false},
      {TickingState::Dungeon, 2, 10, 0, 2, false},
      {TickingState::Dungeon, 2, 400, 1, 0, true},     // counted down to 1: the move has ended
      {TickingState::CharacterSheet, 1, 400, 1, 1, false},  // no movement step on the sheet
      {TickingState::CharacterSheet, 1, 10, 0, 1, false},
      {TickingState::Sleep, 5, 42, 1, 5, false},  // four times as fast asleep
      {TickingState::Sleep, 5, 41, 0, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(c.state) << ", countdown "
                                    << c.moveCountdown << ", " << c.ms << " ms");
    time = DungeonTimeValues();
    time.LastTickClock = clock;
    World.MoveCountdown = c.moveCountdown;
    EXPECT_EQ(Frame(c.state, c.ms), c.ticks);
    EXPECT_EQ(World.MoveCountdown, c.countdownAfter);
    EXPECT_EQ(moveEnded, c.moveEnded);
    if (c.ticks == 1) {
      EXPECT_EQ(time.TickAccumulator, 0u);
    }
  }
}

TEST_F(WorldTimeStep, TimeSpentOutsideTheTickingStatesArrivesAsOneTick) {
  time.LastTickClock = clock;
  clock += 5000;  // a menu, say
  EXPECT_EQ(Frame(TickingState::Dungeon, 16), 1);
  EXPECT_EQ(Frame(TickingState::Dungeon, 16), 0);
}

TEST_F(WorldTimeStep, AForcedTickComesWithTheNextFrame) {
  time.LastTickClock = clock;
  MakeTickDue(time);
  EXPECT_EQ(Frame(TickingState::CharacterSheet, 1), 1);
}

TEST_F(WorldTimeStep, PlayTimeRunsTwiceAsFastAsleepAndCountsTheTimeAsleep) {
  PartyRecord& party = module->party;
  time.LastTickClock = clock;
  for (int k = 0; k < 50; ++k) Frame(TickingState::Sleep, 100);
  EXPECT_EQ(party.secondsPlayed, 9);
  EXPECT_EQ(party.counters[CounterTimeAsleep], 9);
  time.PlayTimeAccumulator = 0;
  for (int k = 0; k < 50; ++k) Frame(TickingState::Dungeon, 100);
  EXPECT_EQ(party.secondsPlayed, 13);
  EXPECT_EQ(party.counters[CounterTimeAsleep], 9);
}

TEST_F(WorldTimeStep, AsleepTheUpkeepComesAtLeastEveryTwentyThirdTick) {
  World.PartyUpkeepCounter = 3;
  Frame(TickingState::Sleep, 10);
  EXPECT_EQ(World.PartyUpkeepCounter, 67);
}

}  // namespace
