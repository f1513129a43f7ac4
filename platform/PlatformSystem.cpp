#include "platform/PlatformSystem.h"

#include <SDL.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/PlatformSystemCall.h"
#include "support/utilCrashHandler.h"
#include "support/utilSafeFile.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("PlatformSystem")

namespace {

// The signal that asked to end, 0 for none.
volatile sig_atomic_t terminationRequested = 0;
// How long the game may take to read the request between frames.
constexpr unsigned TerminationGraceSeconds = 1;

// No trace in the handlers: they run as signal handlers.
void OnTerminationSignal(int signal) {
  if (terminationRequested != 0) return;
  terminationRequested = signal;
  alarm(TerminationGraceSeconds);
}

// The request was not read in time: a frame is busy (a dungeon whose
// reactions run on, a read that waits), so the game ends at once, as
// vyrtool does on the signal, leaving no temporary file and placing
// nothing it had not finished.
void OnTerminationOverdue(int) {
  const int signal = terminationRequested;
  if (signal == 0) return;
  utilSafeFileRemoveTemporaries();
  utilDieOfSignal(signal);
}

}  // namespace

bool PlatformHeadlessRequested() {
  VYR_TRACE();
  const char* headless = getenv("VYR_HEADLESS");
  return headless != nullptr && strcmp(headless, "1") == 0;
}

bool PlatformHeadless() {
  VYR_TRACE();
  const char* driver = getenv("SDL_VIDEODRIVER");
  return PlatformHeadlessRequested() || (driver != nullptr && strcmp(driver, "dummy") == 0);
}

uint32_t PlatformClockMs() { return SDL_GetTicks(); }

void PlatformSleepMs(uint32_t milliseconds) {
  VYR_TRACE(milliseconds);
  SDL_Delay(milliseconds);
}

void PlatformMessageBox(const char* title, const char* text) {
  VYR_TRACE(title, text);
  // No parent window: SDL would place the box by the parent's position,
  // which takes it off the screen for a hidden window (the game's boxes
  // come before its window shows or after it is hidden) and, without a
  // window manager, for any window right of or below the middle.
  if (!PlatformHeadless() &&
      PlatformSystemCall(SDL_ShowSimpleMessageBox, SDL_MESSAGEBOX_ERROR, title, text, nullptr) == 0) {
    return;
  }
  fprintf(stderr, "%s\n%s\n", title, text);
}

void PlatformCatchTermination() {
  VYR_TRACE();
  struct sigaction action = {};
  action.sa_handler = OnTerminationSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  // Installed before the window library starts, which then keeps them.
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  struct sigaction overdue = {};
  overdue.sa_handler = OnTerminationOverdue;
  sigemptyset(&overdue.sa_mask);
  sigaction(SIGALRM, &overdue, nullptr);
}

bool PlatformTakeTermination() {
  if (terminationRequested == 0) return false;
  alarm(0);
  terminationRequested = 0;
  return true;
}
