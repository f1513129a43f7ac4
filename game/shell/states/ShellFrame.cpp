#include "game/shell/states/ShellFrame.h"

#include "game/media/VyrMediaAudio.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/VyrMediaMessages.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/screens/ShellPartyMaker.h"
#include "game/shell/recording/ShellRecording.h"
#include "game/shell/ShellTestHooks.h"
#include "game/world/WorldState.h"
#include "game/world/WorldSettle.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellFrame")

namespace {

constexpr uint32_t rateMilliseconds = 1000;
constexpr uint32_t frameSleepMs = 1;

}  // namespace

void DoFrame() {
  VYR_TRACE();
  ++ShellHooks.framesRun;
  RecordFrame();
  MainLoopTimeUpdate();
  if (Shell.GameAudio != nullptr) Shell.GameAudio->Update(Shell.FrameClock);
  MainLoopScrollMessages();
  // A road off the mirror screens ends the seating before the new state
  // runs, and what left play during the last frame is freed.
  SettleWorld();
  // The state is read once: a handler that changes it runs no second handler.
  RunProgStateHandler(Shell.CurrentProgState);
  FlipBackBufferToScreen();
  ShellWaitMs(frameSleepMs);
}

// The frame clock is the millisecond clock counted from an origin that a
// recording's start and a playback's end move, where reading the whole clock
// would make a recording's first frame differ from its start by the whole
// clock: that frame would feed the play-time counter about a second a frame
// for as long, and the recording keeps only the difference's low 16 bits,
// so the played-back game would part from the recorded one.
uint32_t ReadFrameClock() { return ShellClockMs() - Shell.ClockOrigin; }

void RebaseFrameClock(uint32_t now) {
  VYR_TRACE(now);
  Shell.ClockOrigin = ShellClockMs() - now;
  Shell.FrameClock = now;
}

void MainLoopTimeUpdate() {
  VYR_TRACE();
  Shell.FrameDelta = Shell.FrameClock - Shell.LastFrameClock;
  Shell.LastFrameClock = Shell.FrameClock;
  Shell.StateTimer += Shell.FrameDelta;
  Shell.RateMilliseconds += Shell.FrameDelta;
  if (Shell.RateMilliseconds > rateMilliseconds) {
    Shell.FramesPerSecond =
        static_cast<int32_t>(Shell.RateFrames / (Shell.RateMilliseconds * 0.001));
    Shell.RateMilliseconds = 0;
    Shell.RateFrames = 0;
  }
  // The frame that closes a second counts in the next.
  ++Shell.RateFrames;
}

void MainLoopScrollMessages() {
  VYR_TRACE();
  ScrollMessageQueue(Shell.FrameDelta);
}

void FlipBackBufferToScreen() {
  VYR_TRACE();
  if (Shell.ScreenshotRequested) {
    SaveScreenshot();
    Shell.ScreenshotRequested = false;
  }
  if (Shell.GameGraphics != nullptr) Shell.GameGraphics->ScreenFlip(Shell.GameGraphics->BackBuffer);
  Shell.RedrawRequested = false;
  if (World.PressedRune != 0 || Shell.RedrawNextFrame) {
    Shell.RedrawRequested = true;
    World.PressedRune = 0;
    Shell.RedrawNextFrame = false;
  }
}
