/*
 * Turns SDL key codes into the virtual-key codes the game compares with. Runs of keys that are
 * consecutive in both numberings are shifted by arithmetic; the rest are looked up in a constant
 * table, and a key found by neither way gives 0. No state is kept between calls.
 */
#include "platform/PlatformKeys.h"

#include <SDL.h>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("PlatformKeys")

namespace {

// Several keys may share one code, as left and right Shift do, so a code cannot be turned back
// into its key.
struct KeyMapping {
  SDL_Keycode key;
  uint32_t code;
};

// Keys whose code is not their character.
constexpr KeyMapping keyTable[] = {
    {SDLK_BACKSPACE, KeyBackspace},    {SDLK_TAB, KeyTab},
    {SDLK_RETURN, KeyReturn},          {SDLK_KP_ENTER, KeyReturn},
    {SDLK_LSHIFT, KeyShift},           {SDLK_RSHIFT, KeyShift},
    {SDLK_LCTRL, KeyCtrl},             {SDLK_RCTRL, KeyCtrl},
    {SDLK_LALT, KeyAlt},               {SDLK_RALT, KeyAlt},
    {SDLK_PAUSE, KeyPause},            {SDLK_CAPSLOCK, KeyCapsLock},
    {SDLK_ESCAPE, KeyEscape},          {SDLK_SPACE, KeySpace},
    {SDLK_PAGEUP, KeyPageUp},          {SDLK_PAGEDOWN, KeyPageDown},
    {SDLK_END, KeyEnd},                {SDLK_HOME, KeyHome},
    {SDLK_LEFT, KeyLeft},              {SDLK_UP, KeyUp},
    {SDLK_RIGHT, KeyRight},            {SDLK_DOWN, KeyDown},
    {SDLK_PRINTSCREEN, KeyPrintScreen}, {SDLK_INSERT, KeyInsert},
    {SDLK_DELETE, KeyDelete},          {SDLK_KP_MULTIPLY, KeyPadMultiply},
    {SDLK_KP_PLUS, KeyPadPlus},        {SDLK_KP_MINUS, KeyPadMinus},
    {SDLK_KP_PERIOD, KeyPadPeriod},    {SDLK_KP_DIVIDE, KeyPadDivide},
    {SDLK_NUMLOCKCLEAR, KeyNumLock},   {SDLK_SCROLLLOCK, KeyScrollLock},
    {SDLK_SEMICOLON, KeySemicolon},    {SDLK_EQUALS, KeyEquals},
    {SDLK_COMMA, KeyComma},            {SDLK_MINUS, KeyMinus},
    {SDLK_PERIOD, KeyPeriod},          {SDLK_SLASH, KeySlash},
    {SDLK_QUOTE, KeyQuote},            {SDLK_LEFTBRACKET, KeyLeftBracket},
    {SDLK_BACKSLASH, KeyBackslash},    {SDLK_RIGHTBRACKET, KeyRightBracket},
    {SDLK_HASH, KeyHash},              {SDLK_BACKQUOTE, KeyBackquote},
};

}  // namespace

uint32_t PlatformVirtualKey(int32_t sdlKey) {
  VYR_TRACE(sdlKey);
  // SDL names letters by their lowercase characters, the codes are the uppercase ones: SDLK_c
  // gives 99 - 97 + 65 = 67.
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return static_cast<uint32_t>(sdlKey - SDLK_a + KeyLetterA);
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return static_cast<uint32_t>(sdlKey - SDLK_0 + KeyDigit0);
  // SDL numbers the keypad from 1 to 9 and puts 0 after 9, while the codes start with 0, so 0
  // needs its own test below.
  if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9)
    return static_cast<uint32_t>(sdlKey - SDLK_KP_1 + KeyPad1);
  if (sdlKey == SDLK_KP_0) return KeyPad0;
  if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return static_cast<uint32_t>(sdlKey - SDLK_F1 + KeyF1);
  for (const KeyMapping& entry : keyTable) {
    if (entry.key == sdlKey) return entry.code;
  }
  return 0;
}
