// Keyboard dispatch. Stand-ins: no key is acted on yet.
#pragma once

#include <cstdint>

class PlatformWindow;

// A key went down (virtual-key code).
void KeyPressed(PlatformWindow* window, uint32_t key);
// A key went up; the answer's low byte is the window procedure's result.
int32_t OnWMKeyUp(PlatformWindow* window, uint32_t key);
