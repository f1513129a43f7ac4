/*
 * Drives the main loop's parts by hand: the time update, the message scroll and whole passes. The
 * first tests write the clock or the frame's length into Shell and read the results back from the
 * same globals. The later ones give Shell a window of their own, post messages to it and let the
 * test hook supply the time.
 */
#include <gtest/gtest.h>

#include "game/media/VyrMediaMessages.h"
#include "game/shell/states/ShellFrame.h"
#include "game/shell/ShellMain.h"
#include "game/shell/tests/ShellFixture.h"
#include "platform/PlatformWindow.h"

namespace {

using ShellFrameTest = ShellFixture;

TEST_F(ShellFrameTest, TheFirstRateComesInTheFrameThatPassesASecond) {
  for (uint32_t frame = 1; frame <= 62; ++frame) {
    Shell.FrameClock = frame * 16;
    MainLoopTimeUpdate();
    ASSERT_EQ(0, Shell.FramesPerSecond) << frame;
  }
  Shell.FrameClock = 63 * 16;  // 1008 ms: 62 frames counted before this one
  MainLoopTimeUpdate();
  // The rate fits 62 * 1000 / 1008 = 61.5, cut to 61.
  EXPECT_EQ(61, Shell.FramesPerSecond);
  EXPECT_EQ(0u, Shell.RateMilliseconds);
  EXPECT_EQ(1, Shell.RateFrames);  // the closing frame counts in the next second
  EXPECT_EQ(16u, Shell.FrameDelta);
  EXPECT_EQ(63u * 16, Shell.StateTimer);
}

TEST_F(ShellFrameTest, TheClockMayWrap) {
  // Unsigned subtraction carries over the wrap: 0x10 - 0xFFFFFFF0 is 0x20, 16 ms up to zero and 16
  // after it.
  Shell.LastFrameClock = 0xFFFFFFF0u;
  Shell.FrameClock = 0x10;
  MainLoopTimeUpdate();
  EXPECT_EQ(0x20u, Shell.FrameDelta);
}

TEST_F(ShellFrameTest, MessagesScrollDownToZero) {
  // A negative scroll is left alone. The last delta has to count as unsigned: taken as -1 it would
  // raise 10 to 11 instead of ending at 0.
  const struct {
    int32_t scroll;
    uint32_t delta;
    int32_t after;
  } cases[] = {{100, 30, 70}, {100, 100, 0}, {50, 80, 0},
               {0, 16, 0},    {-5, 16, -5},  {10, 0xFFFFFFFFu, 0}};
  for (const auto& c : cases) {
    MessageQueue.scroll = c.scroll;
    Shell.FrameDelta = c.delta;
    MainLoopScrollMessages();
    EXPECT_EQ(c.after, MessageQueue.scroll) << c.scroll << " - " << c.delta;
  }
  MessageQueue.scroll = 0;
}

TEST_F(ShellFrameTest, WaitingMessagesGoBeforeFramesOneAPass) {
  PlatformWindow window;
  Shell.MainWindow = &window;
  Shell.CurrentProgState = 150;  // a state whose handler does nothing yet
  for (uint32_t active : {1u, 0u, 1u}) {
    window.PostMessage(PlatformMessage{PlatformMsgActivateApp, active, 0, 0});
  }
  for (int pass = 0; pass < 3; ++pass) {
    ASSERT_TRUE(MainLoopPass());
    EXPECT_EQ(0, ShellHooks.framesRun);
  }
  // The last message decides: 1, 0, 1 leaves the game active.
  EXPECT_TRUE(Shell.AppActive);
  ASSERT_TRUE(MainLoopPass());
  EXPECT_EQ(1, ShellHooks.framesRun);
  // The hook's clock: the k-th frame reads k x 16 ms.
  EXPECT_EQ(16u, Shell.FrameClock);
  ASSERT_TRUE(MainLoopPass());
  EXPECT_EQ(32u, Shell.FrameClock);
  window.PostMessage(PlatformMessage{PlatformMsgQuit, 3, 0, 0});
  EXPECT_FALSE(MainLoopPass());
  EXPECT_EQ(3, Shell.QuitCode);
  EXPECT_EQ(2, ShellHooks.framesRun);
  // The window lives on this stack, and TearDown calls Vyr_DeInit when the pointer is still set.
  Shell.MainWindow = nullptr;
}

TEST_F(ShellFrameTest, TheExitHookClosesTheWindowAfterItsFrames) {
  PlatformWindow window;
  Shell.MainWindow = &window;
  Shell.CurrentProgState = 150;
  ShellHooks.exitAfter = 2;
  PlatformMessage message;
  ASSERT_TRUE(MainLoopPass());
  EXPECT_FALSE(window.PollMessage(&message));
  ASSERT_TRUE(MainLoopPass());
  ASSERT_TRUE(window.PollMessage(&message));
  EXPECT_EQ(PlatformMsgClose, message.message);
  Shell.MainWindow = nullptr;
}

}  // namespace
