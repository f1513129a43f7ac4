// Keys as the Windows virtual-key codes the game's key tables are written
// against: letters 65-90, digits 48-57, keypad digits 96-105, F1-F12 112-123.
#pragma once

#include <cstdint>

// The codes the game compares with.
enum KeyCode : uint32_t {
  KeyBackspace = 8,
  KeyTab = 9,
  KeyReturn = 13,
  KeyCtrl = 17,
  KeyEscape = 27,
  KeySpace = 32,
  KeyPageUp = 33,
  KeyPageDown = 34,
  KeyEnd = 35,
  KeyHome = 36,
  KeyLeft = 37,
  KeyUp = 38,
  KeyRight = 39,
  KeyDown = 40,
  KeyDigit1 = 49,   // 2 to 9 follow
  KeyLetterA = 65,  // B to Z follow
  KeyLetterP = 80,
  KeyLetterQ = 81,
  KeyLetterR = 82,
  KeyLetterS = 83,
  KeyPad2 = 98,
  KeyPad8 = 104,
  KeyF1 = 112,  // F2 to F12 follow
  KeyF10 = 121,
  KeyScrollLock = 145,
};

// The code of an SDL key code (SDL_Keycode), 0 for a key without one.
uint32_t PlatformVirtualKey(int32_t sdlKey);
