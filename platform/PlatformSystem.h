// Process-wide services of the platform: whether to run headless, the
// millisecond clock, sleeping, message boxes and the request to end that
// SIGINT and SIGTERM make.
#pragma once

#include <cstdint>

// VYR_HEADLESS=1: no window, no sound card (SDL's dummy audio driver),
// message boxes to standard error.
bool PlatformHeadlessRequested();
// No real display: headless requested, or SDL's dummy video driver chosen.
bool PlatformHeadless();

// Milliseconds since an arbitrary start; wraps after 49 days.
uint32_t PlatformClockMs();
void PlatformSleepMs(uint32_t milliseconds);

// Shows the text with an OK button (an error icon), centred on the display,
// and returns when it is closed; written to standard error when headless or
// when no box can be shown.
void PlatformMessageBox(const char* title, const char* text);

// From now on SIGINT and SIGTERM do not end the process at once: they leave
// a request that the window delivers as its close message, headless or not.
// A request not taken within a second of the game's own time (a frame that
// does not end; the time it waited for a processor apart) ends the process
// by its signal, its temporary files removed (utilSafeFile.h).
void PlatformCatchTermination();
// Whether such a signal came since the last call; the request is taken.
bool PlatformTakeTermination();
