// Keys as the Windows virtual-key codes the game's key tables are written
// against: letters 65-90, digits 48-57, keypad digits 96-105, F1-F12 112-123.
#pragma once

#include <cstdint>

constexpr uint32_t PlatformKeyF10 = 121;

// The code of an SDL key code (SDL_Keycode), 0 for a key without one.
uint32_t PlatformVirtualKey(int32_t sdlKey);
