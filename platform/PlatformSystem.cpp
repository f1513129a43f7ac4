#include "platform/PlatformSystem.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/PlatformWindow.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("PlatformSystem")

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

void PlatformMessageBox(const char* title, const char* text, const PlatformWindow* owner) {
  VYR_TRACE(title, text, owner);
  if (!PlatformHeadless()) {
    SDL_Window* parent = owner != nullptr ? owner->sdlWindow : nullptr;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, parent) == 0) return;
  }
  fprintf(stderr, "%s\n%s\n", title, text);
}
