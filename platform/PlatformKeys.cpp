#include "platform/PlatformKeys.h"

#include <SDL.h>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("PlatformKeys")

namespace {

struct KeyMapping {
  SDL_Keycode key;
  uint32_t code;
};

// Keys whose code is not their character. Punctuation takes the codes of a
// United Kingdom layout, as the configuration's key names do.
constexpr KeyMapping keyTable[] = {
    {SDLK_BACKSPACE, 8},      {SDLK_TAB, 9},           {SDLK_RETURN, 13},
    {SDLK_KP_ENTER, 13},      {SDLK_LSHIFT, 16},       {SDLK_RSHIFT, 16},
    {SDLK_LCTRL, 17},         {SDLK_RCTRL, 17},        {SDLK_LALT, 18},
    {SDLK_RALT, 18},          {SDLK_PAUSE, 19},        {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},        {SDLK_SPACE, 32},        {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},      {SDLK_END, 35},          {SDLK_HOME, 36},
    {SDLK_LEFT, 37},          {SDLK_UP, 38},           {SDLK_RIGHT, 39},
    {SDLK_DOWN, 40},          {SDLK_PRINTSCREEN, 44},  {SDLK_INSERT, 45},
    {SDLK_DELETE, 46},        {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},     {SDLK_KP_PERIOD, 110},   {SDLK_KP_DIVIDE, 111},
    {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SCROLLLOCK, 145},  {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},       {SDLK_COMMA, 188},       {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190},       {SDLK_SLASH, 191},       {SDLK_QUOTE, 192},
    {SDLK_LEFTBRACKET, 219},  {SDLK_BACKSLASH, 220},   {SDLK_RIGHTBRACKET, 221},
    {SDLK_HASH, 222},         {SDLK_BACKQUOTE, 223},
};

}  // namespace

uint32_t PlatformVirtualKey(int32_t sdlKey) {
  VYR_TRACE(sdlKey);
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return static_cast<uint32_t>(sdlKey - SDLK_a + 'A');
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return static_cast<uint32_t>(sdlKey);
  if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9)
    return static_cast<uint32_t>(sdlKey - SDLK_KP_1 + 97);
  if (sdlKey == SDLK_KP_0) return 96;
  if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return static_cast<uint32_t>(sdlKey - SDLK_F1 + 112);
  for (const KeyMapping& entry : keyTable) {
    if (entry.key == sdlKey) return entry.code;
  }
  return 0;
}
