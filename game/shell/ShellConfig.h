// The game's settings, read once at start-up from "config.txt" in the
// working folder: one key and one value per line, separated by tabs.
#pragma once

#include <cstdint>

#include "game/media/MediaHost.h"
#include "platform/PlatformKeys.h"

// The key bindings, in the order of the configuration's keys.
enum KeyBinding : int32_t {
  KeyStepForward,
  KeyStepBackward,
  KeyTurnLeft,
  KeyTurnRight,
  KeyStepLeft,
  KeyStepRight,
  KeyRuneChar1,
  KeyRuneChar2,
  KeyRuneChar3,
  KeyRuneChar4,
  KeyRune1,
  KeyRune2,
  KeyRune3,
  KeyRune4,
  KeyRune5,
  KeyRune6,
  KeyRuneDelete,
  KeyRuneCast,
  KeyViewCycle,
  KeyViewChar1,
  KeyViewChar2,
  KeyViewChar3,
  KeyViewChar4,
  KeyBindingCount,
};

enum PointerStyle : int32_t {
  PointerPC = 0,
  PointerST = 1,
  PointerAmiga = 2,
};

struct GameSettingValues {
  // "SCREEN_MODE"; -1 lets the graphics back end choose.
  int32_t screenWidth = 640;
  int32_t screenHeight = 400;
  int32_t screenBitsPerPixel = -1;
  int32_t difficulty = 0;         // "DIFFICULTY"
  int32_t extraMonsters = 0;      // "EXTRA_MONSTERS"
  bool test = false;              // "TEST": the dungeon is played as a test
  bool fullScreen = true;         // "FULLSCREEN"
  bool screenshotsNormal = true;  // "SCREENSHOTS" "NORMAL": of the game area only
  bool footsteps = false;         // "FOOTSTEPS"
  bool frameRate = false;         // "FRAMERATE"
  bool bootText = false;          // "BOOTTEXT"
  bool stepLighting = false;      // "STEPLIGHTING"
  bool fireballLight = true;      // "FIREBALL_LIGHT"
  int32_t pointer = PointerPC;    // "POINTER"
  // What media reads, with the sound and music levels.
  MediaSettings media;
  uint8_t keys[KeyBindingCount] = {
      KeyPad5,   KeyPad2,   KeyPad4,   KeyPad6,      KeyPad1,   KeyPad3,  // steps and turns
      KeyDigit1, KeyDigit2, KeyDigit3, KeyDigit4,                         // the casters
      KeyDigit5, KeyDigit6, KeyDigit7, KeyDigit8,    KeyDigit9, KeyDigit0,  // the runes
      KeyBackspace, KeyReturn, KeyTab,                                      // take back, cast, next sheet
      KeyF1,     KeyF2,     KeyF3,     KeyF4};                              // the sheets
};
extern GameSettingValues GameSettings;

inline constexpr char ConfigFileName[] = "config.txt";
// The value that sets a switch; any other clears it.
inline constexpr char ConfigSwitchOn[] = "YES";

// Sets every default, then reads "config.txt": 0 when read (an empty file
// too). A file that cannot be opened is terminal error 1.
int InitFile();
// Width, height and bits per pixel from "WxHxB"; all -1 unless each number
// prints back exactly as written.
void ParseScreenMode(const char* text);
// The virtual-key code of a key name (upper-cased in place); a name not
// known is terminal error 14.
uint8_t ParseKey(char* text);
// The integer of a setting: leading blanks and a sign, then digits up to the
// first other character; 0 without a digit.
int32_t ConfigInteger(const char* text);
