// The movement step: moves wait in the input queue for the move countdown,
// clicks queued before a move go with it, a turn never delays the next move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/tests/WorldFixture.h"

namespace {

// An injured leg makes a member lame: 4 ticks between moves unladen.
constexpr int32_t LegInjury = 2;

class WorldMovement : public WorldFixture {
 protected:
  void SetUp() override {
    // An unladen champion waits 2 ticks between moves.
    AddChampion(0);
  }
  // Queue count and move countdown after each of the steps.
  std::vector<std::pair<int, int>> Steps(int count) {
    std::vector<std::pair<int, int>> after;
    for (int i = 0; i < count; ++i) {
      runner.Step();
      after.emplace_back(InputQueue.count, World.MoveCountdown);
    }
    return after;
  }
  // The steps in which the host saw a left press.
  std::vector<int> PressSteps() const {
    std::vector<int> steps;
    for (const std::string& line : worldHost.log) {
      if (line.find("OnLMouseButtonDownEx") != std::string::npos)
        steps.push_back(std::stoi(line.substr(1)));
    }
    return steps;
  }
};

TEST_F(WorldMovement, QueuedMovesWaitForTheDelayOfTheSlowestLivingMember) {
  Start("@1 move 1\n@1 move 1\n");
  const std::vector<std::pair<int, int>> expected = {{1, 2}, {1, 0}, {0, 2}, {0, 0}, {0, -1}};
  EXPECT_EQ(Steps(5), expected);
}

TEST_F(WorldMovement, ATurnLeavesNoDelay) {
  Start("@1 move 0\n@1 move 1\n");
  const std::vector<std::pair<int, int>> expected = {{1, -1}, {0, 2}};
  EXPECT_EQ(Steps(2), expected);
}

TEST_F(WorldMovement, ClicksKeepTheirOrderAgainstMoves) {
  struct Case {
    const char* script;
    std::vector<int> pressSteps;
    int queuedAfterStep1;
  };
  const Case cases[] = {
      {"@1 press 10 20\n@1 move 1\n", {1}, 0},
      {"@1 move 1\n@1 press 10 20\n", {2}, 1},
      // Clicks queued before a move go in the same step; the step stops at the move.
      {"@1 move 1\n@1 press 1 1\n@1 release 1 1\n@1 move 1\n", {2}, 3},
  };
  for (const Case& c : cases) {
    worldHost.Clear();
    World = WorldValues{};
    Start(c.script);
    runner.Step();
    EXPECT_EQ(InputQueue.count, c.queuedAfterStep1) << c.script;
    runner.Step();
    EXPECT_EQ(PressSteps(), c.pressSteps) << c.script;
  }
}

TEST_F(WorldMovement, AMoveQueuedAtCountdownFiveRunsInTheSixthBareStep) {
  Start();
  World.MoveCountdown = 5;
  ArrowKeyPressed(MoveForward);
  for (int call = 1; call <= 5; ++call) {
    UpdateMovement();
    EXPECT_EQ(InputQueue.count, 1) << call;
  }
  UpdateMovement();
  EXPECT_EQ(InputQueue.count, 0);

  // The runner's frames set a countdown of 1 to 0, so it runs in the fifth step.
  World.MoveCountdown = 5;
  ArrowKeyPressed(MoveForward);
  EXPECT_EQ(runner.Run(4), 4);
  EXPECT_EQ(InputQueue.count, 1);
  runner.Step();
  EXPECT_EQ(InputQueue.count, 0);
}

TEST_F(WorldMovement, CountdownSettlesAtMinusOneWithAnEmptyQueue) {
  Start();
  World.MoveCountdown = 1;
  UpdateMovement();
  EXPECT_EQ(World.MoveCountdown, 0);
  UpdateMovement();
  UpdateMovement();
  EXPECT_EQ(World.MoveCountdown, -1);
}

TEST_F(WorldMovement, NewCountdownFromDelayAndTimers) {
  struct Case {
    int32_t slowness;
    int32_t speed;
    bool secondMemberSlow;
    bool secondMemberDead;
    int32_t expected;
  };
  const Case cases[] = {
      {0, 0, false, false, 2},   {250, 0, false, false, 6},  // slowness adds 4/250 of its value
      {0, 62, false, false, 2},                              // -248/250 truncates to 0
      {0, 63, false, false, -1},                             // 2 - 252/250 = 1: below 2
      {0, -1, false, false, 2},  // a permanent speed timer: -(-4)/250 is 0
      {0, 0, true, false, 4},    // the slowest living member decides
      {0, 0, true, true, 2},     // a dead one does not
  };
  for (const Case& c : cases) {
    World = WorldValues{};
    InputQueueClear();
    Start();
    if (module->party.members[1] == nullptr) AddChampion(1, "Bryn");
    CharacterRecord* second = module->party.members[1];
    second->health = c.secondMemberDead ? 0 : 500;
    second->injuries = c.secondMemberSlow ? LegInjury : 0;
    module->CalculateAllStats(second);
    module->party.slownessTimer = c.slowness;
    module->party.speedTimer = c.speed;
    ArrowKeyPressed(MoveForward);
    UpdateMovement();
    EXPECT_EQ(World.MoveCountdown, c.expected) << c.slowness << " " << c.speed;
  }
}

TEST_F(WorldMovement, AnEmptyPartyNeverWaits) {
  module->party.hasLeader = 0;
  Start("@1 move 1\n");
  runner.Step();
  EXPECT_EQ(World.MoveCountdown, -1);
}

TEST_F(WorldMovement, TheHundredAndFirstMoveIsDropped) {
  Start();
  for (int i = 0; i < InputQueueCapacity + 1; ++i) ArrowKeyPressed(MoveForward);
  EXPECT_EQ(InputQueue.count, InputQueueCapacity);
  EXPECT_EQ(InputQueue.entries[InputQueueCapacity - 1].kind, InputMove);
  const InputEntry first = InputQueueTakeFirst();
  EXPECT_EQ(first.kind, InputMove);
  EXPECT_EQ(InputQueue.entries[InputQueueCapacity - 1].kind, InputNone);
}

TEST_F(WorldMovement, AStateChangeEmptiesTheQueueExceptIntoAndOutOfThePause) {
  Start();
  ArrowKeyPressed(MoveForward);
  worldHost.ChangeProgState(PauseDungeonState);
  worldHost.ChangeProgState(InDungeonState);
  EXPECT_EQ(InputQueue.count, 1);
  worldHost.ChangeProgState(CharacterSheetState);
  EXPECT_EQ(InputQueue.count, 0);
}

}  // namespace
