#include "platform/PlatformSystem.h"

#include <SDL.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/PlatformSystemCall.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("PlatformSystem")

namespace {

volatile sig_atomic_t terminationRequested = 0;

void OnTerminationSignal(int) { terminationRequested = 1; }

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
}

bool PlatformTakeTermination() {
  if (terminationRequested == 0) return false;
  terminationRequested = 0;
  return true;
}
