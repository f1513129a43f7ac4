// The test hooks of the game, read from the environment once at start-up so
// that tests and benchmarks drive the real program headless:
//   VYR_FRAME_MS=N     the k-th frame (from 1) reads k x N ms on the clock;
//                      no sleeping, no waiting in the countdown
//   VYR_EXIT_AFTER=N   a normal shutdown (with the leak checks) after N frames;
//                      =playback: right after a playback reaches the end of
//                      its file
//   VYR_SNAPSHOT=DIR   at shutdown: DIR/frame.png (the last frame),
//                      DIR/state.sav (once a module is loaded, not
//                      while a load a terminal error cut short is) and
//                      DIR/progstate.txt (the program state)
//   VYR_INPUT=FILE     timed key and mouse events (ShellInputScript.h)
//   VYR_SEED=N         the random seed in place of the clock's
//   VYR_CHECK_EVERY=K  the soak's checks (ShellSoakChecks.h), the item
//                      table's every K frames
//   VYR_DEPART_AT=N    the departure sweep (game/world/harness/
//                      WorldDepartureSweep.h): the worst at the N-th
//                      reaction point, 0 only counts them; its report line
//                      on standard error at shutdown
// VYR_HEADLESS=1 is the platform's (no window, dummy audio, boxes to stderr),
// VYR_FAIL_ALLOCATION=N the allocation-failure hook's
// (support/utilAllocationFailure.h), which WinMain arms first.
#pragma once

#include <cstdint>
#include <string>

struct ShellTestHookValues {
  uint32_t frameMs = 0;        // 0: the real clock
  int64_t exitAfter = 0;       // 0: never
  bool exitAfterPlayback = false;
  std::string snapshotFolder;  // empty: no snapshot
  bool seedGiven = false;
  uint32_t seed = 0;
  int64_t framesRun = 0;       // frames run so far, nested ones too
  int64_t checkEvery = 0;      // 0: no soak checks
  int64_t departAt = -1;       // -1: no departure sweep
};
extern ShellTestHookValues ShellHooks;

// False, with the reason, when a variable holds no number or the input
// script cannot be read.
bool ReadShellTestHooks(std::string* error);
// The millisecond clock the frame loop reads.
uint32_t ShellClockMs();
// Sleeps, unless the clock is the hook's.
void ShellWaitMs(uint32_t milliseconds);
// Writes the snapshot, when one is asked for.
void WriteShellSnapshot();
// Tells the departure sweep's report, when one was asked for.
void TellDepartureSweep();
// Writes the last frame drawn as NAME.png into the snapshot folder, when
// one is asked for.
void WriteShellFrame(const char* name);
