// Process-wide services of the platform: whether to run headless, the
// millisecond clock, sleeping and message boxes.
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
