#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/states/ShellFrame.h"
#include "game/shell/tests/ShellFixture.h"
#include "game/world/InputQueue.h"
#include "game/world/WorldState.h"

namespace {

// What the state changes did, in order.
std::vector<std::string> changes;

class ProgStateTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    changes.clear();
    // This hook still clears the real queue besides logging, because the test of the queued move
    // reads InputQueue itself.
    ProgStateChanges.emptyInputQueue = [] {
      changes.push_back("empty");
      InputQueueClear();
    };
    ProgStateChanges.recordEnd = [] { changes.push_back("recordEnd"); };
    ProgStateChanges.pausePlayingQueue = [] { changes.push_back("pause"); };
    ProgStateChanges.continuePlayingQueue = [] { changes.push_back("continue"); };
    InputQueueClear();
  }
  void TearDown() override {
    for (const auto& [state, handler] : replaced) SetProgStateHandler(state, handler);
    InputQueueClear();
    ShellFixture::TearDown();
  }
  void Replace(int32_t state, ProgStateHandler handler) {
    replaced.emplace_back(state, SetProgStateHandler(state, handler));
  }
  std::vector<std::pair<int32_t, ProgStateHandler>> replaced;
};

// State 56 is the exception in these rows: entering or leaving it does not empty the queue. A
// change from 50 to 50 still counts as a change and empties it.
TEST_F(ProgStateTest, AChangeEmptiesTheQueueEndsRecordingsAndPausesSounds) {
  const struct {
    int32_t from, to;
    std::vector<std::string> done;
  } cases[] = {
      {50, 51, {"empty"}},
      {50, 100, {"empty", "pause"}},
      {100, 50, {"empty", "continue"}},
      {50, 56, {"pause"}},
      {56, 50, {"continue"}},
      {56, 56, {}},
      {50, 50, {"empty"}},
      {12, 14, {"empty", "continue"}},
      {65, 201, {"empty"}},
      {203, 204, {"empty", "recordEnd"}},
      {100, 107, {"empty", "recordEnd"}},
      {209, 210, {"empty", "recordEnd"}},
      {212, 214, {"empty", "recordEnd"}},
      {101, 216, {"empty", "recordEnd"}},
  };
  for (const auto& c : cases) {
    Shell.CurrentProgState = c.from;
    // Both flags are lowered first, so finding them raised afterwards proves that this change did
    // it.
    Shell.RedrawRequested = Shell.RedrawNextFrame = false;
    changes.clear();
    ChangeProgState(c.to);
    EXPECT_EQ(c.done, changes) << c.from << " to " << c.to;
    EXPECT_EQ(c.to, Shell.CurrentProgState);
    EXPECT_TRUE(Shell.RedrawRequested && Shell.RedrawNextFrame);
  }
}

TEST_F(ProgStateTest, PausingTheDungeonKeepsAQueuedMove) {
  Shell.CurrentProgState = StateInDungeon;
  ArrowKeyPressed(MoveForward);
  ChangeProgState(StatePauseDungeon);
  ChangeProgState(StateInDungeon);
  EXPECT_EQ(1, InputQueue.count);
  ChangeProgState(StateInCharacter);
  EXPECT_EQ(0, InputQueue.count);
  // The entry itself must be wiped, not just the count.
  EXPECT_EQ(InputNone, InputQueue.entries[0].kind);
}

TEST_F(ProgStateTest, EveryStateHasAHandlerAndNoOtherNumberHas) {
  const int32_t states[] = {
      0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  12,  13,  14,  115, 50,  51,  52,
      53,  54,  55,  56,  57,  58,  59,  60,  61,  62,  63,  64,  65,  66,  67,  68,  100, 101,
      102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 116, 117, 118, 150, 151,
      152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169,
      170, 201, 202, 203, 204, 205, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 666};
  for (int32_t state : states) EXPECT_NE(nullptr, FindProgStateHandler(state)) << state;
  // These numbers lie mostly right beside the used ranges, such as 69 after 68 and 149 before 150,
  // where a slip in the table would show.
  for (int32_t number : {-1, 11, 15, 49, 69, 99, 119, 149, 171, 200, 206, 208, 220, 665, 667}) {
    EXPECT_EQ(nullptr, FindProgStateHandler(number)) << number;
    RunProgStateHandler(number);  // runs nothing
  }
}

// The frame handlers of the test: what each frame saw.
std::vector<std::string> frames;

TEST_F(ProgStateTest, AChangeRedrawsItsFrameAndTheNextAndOneHandlerRuns) {
  frames.clear();
  Replace(150, [] {
    frames.push_back("150 redraw=" + std::to_string(Shell.RedrawRequested));
    ChangeProgState(151);
    ChangeProgState(152);
  });
  Replace(151, [] { frames.push_back("151"); });
  Replace(152, [] { frames.push_back("152 redraw=" + std::to_string(Shell.RedrawRequested)); });
  // Set directly, since ChangeProgState would raise the redraw flags and the first frame would
  // then log redraw=1.
  Shell.CurrentProgState = 150;
  for (int frame = 0; frame < 4; ++frame) DoFrame();
  // State 151 is overwritten within the first frame and never runs. The flip lowers
  // RedrawRequested but raises it again from RedrawNextFrame, so 152 sees it set once and then
  // finds it clear.
  EXPECT_EQ(
      (std::vector<std::string>{"150 redraw=0", "152 redraw=1", "152 redraw=0", "152 redraw=0"}),
      frames);
}

TEST_F(ProgStateTest, APressedRuneRedrawsTheNextFrame) {
  // The rune is compared with zero only, so a negative number counts as pressed too. The first
  // flip uses it up, and the second finds nothing left to ask for a redraw.
  World.PressedRune = -3;
  Shell.RedrawRequested = true;
  FlipBackBufferToScreen();
  EXPECT_TRUE(Shell.RedrawRequested);
  EXPECT_EQ(0, World.PressedRune);
  FlipBackBufferToScreen();
  EXPECT_FALSE(Shell.RedrawRequested);
}

}  // namespace
