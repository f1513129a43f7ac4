/*
 * Reads the configuration file into GameSettings and the dungeon and playback paths held in Shell.
 * InitFile first resets all of these, then passes each key and value to ApplySetting, which looks
 * the key up in a table of small functions that convert and store the value. Unknown keys are
 * passed over silently, and malformed numbers or screen modes fall back to plain values, but an
 * unknown key name for a control ends in TerminalError. When a key occurs twice, the later line
 * overrides the earlier one.
 */
#include "game/shell/ShellConfig.h"

#include <cctype>
#include <cstring>
#include <string>

#include "game/shell/ShellCrashReport.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/ShellFileAtWork.h"
#include "game/shell/ShellTerminalError.h"
#include "support/utilFileConfig.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellConfig")

GameSettingValues GameSettings;

namespace {

const char* const textKeyNotRecognised = "Key value \"%s\" not recognised.";

struct KeyName {
  const char* name;
  uint8_t code;
};
// Names must be in capitals, because ParseKey raises the text to upper case before comparing.
// Single letters and digits need no entry, as ParseKey handles them first.
const KeyName keyNames[] = {
    {"INSERT", KeyInsert},     {"HOME", KeyHome},         {"PAGEUP", KeyPageUp},     {"DELETE", KeyDelete},
    {"END", KeyEnd},           {"PAGEDOWN", KeyPageDown}, {"BACKSPACE", KeyBackspace}, {"RETURN", KeyReturn},
    {"TAB", KeyTab},           {"SPACEBAR", KeySpace},    {"F1", KeyF1},             {"F2", KeyF2},
    {"F3", KeyF3},             {"F4", KeyF4},             {"F5", KeyF5},             {"F6", KeyF6},
    {"F7", KeyF7},             {"F8", KeyF8},             {"F9", KeyF9},             {"F10", KeyF10},
    {"F11", KeyF11},           {"F12", KeyF12},           {"NUMPAD0", KeyPad0},      {"NUMPAD1", KeyPad1},
    {"NUMPAD2", KeyPad2},      {"NUMPAD3", KeyPad3},      {"NUMPAD4", KeyPad4},      {"NUMPAD5", KeyPad5},
    {"NUMPAD6", KeyPad6},      {"NUMPAD7", KeyPad7},      {"NUMPAD8", KeyPad8},      {"NUMPAD9", KeyPad9},
    {",", KeyComma},           {".", KeyPeriod},          {"/", KeySlash},           {";", KeySemicolon},
    {"'", KeyQuote},           {"#", KeyHash},            {"[", KeyLeftBracket},     {"]", KeyRightBracket},
    {"-", KeyMinus},           {"=", KeyEquals},          {"\\", KeyBackslash},     {"`", KeyBackquote},
};

// The match is exact, so any other spelling or letter case counts as off.
bool Switch(const char* value) { return strcmp(value, ConfigSwitchOn) == 0; }

void SetDungeon(const char* path) {
  VYR_TRACE(path);
  SetOwnedText(&Shell.DungeonFilePath, path);
  SetDungeonFileName(path);
}

// One line of the file: the key's handler takes the value.
struct Setting {
  // Compared exactly, including case.
  const char* key;
  // The value is writable because ParseKey changes it in place.
  void (*apply)(char* value);
};
// Refers to the global object itself, so it stays valid when InitFile assigns fresh defaults to
// GameSettings.
GameSettingValues& S = GameSettings;
const Setting settings[] = {
    {"SCREEN_MODE", [](char* v) { ParseScreenMode(v); }},
    {"DIFFICULTY", [](char* v) { S.difficulty = ConfigInteger(v); }},
    {"EXTRA_MONSTERS", [](char* v) { S.extraMonsters = ConfigInteger(v); }},
    {"SOUND_LEVEL", [](char* v) { S.media.soundLevel = ConfigInteger(v); }},
    {"MUSIC_LEVEL", [](char* v) { S.media.musicLevel = ConfigInteger(v); }},
    {"TEST",
     [](char* v) {
       // TEST and COMPILE set the same path, so the later line decides it. The test flag is raised
       // only here, and a COMPILE line after TEST does not lower it.
       SetDungeon(v);
       S.test = true;
     }},
    {"COMPILE", [](char* v) { SetDungeon(v); }},
    {"PLAYBACK", [](char* v) { SetOwnedText(&Shell.PlaybackFilePath, v); }},
    {"FULLSCREEN", [](char* v) { S.fullScreen = Switch(v); }},
    {"SCREENSHOTS", [](char* v) { S.screenshotsNormal = strcmp(v, "NORMAL") == 0; }},
    {"FOOTSTEPS", [](char* v) { S.footsteps = Switch(v); }},
    {"TRANSPARENCY", [](char* v) { S.media.transparency = Switch(v); }},
    {"FRAMERATE", [](char* v) { S.frameRate = Switch(v); }},
    {"BOOTTEXT", [](char* v) { S.bootText = Switch(v); }},
    {"STEPLIGHTING", [](char* v) { S.stepLighting = Switch(v); }},
    {"SLOW_WAKING", [](char* v) { S.media.slowWaking = Switch(v); }},
    {"FIREBALL_LIGHT", [](char* v) { S.fireballLight = Switch(v); }},
    {"FLIGHT_ARC", [](char* v) { S.media.flightArc = Switch(v); }},
    {"SCALE_PORTRAITS", [](char* v) { S.media.scalePortraits = Switch(v); }},
    {"SCALE_CLOUDS", [](char* v) { S.media.scaleClouds = Switch(v); }},
    {"CACHE", [](char* v) { S.media.cache = Switch(v); }},
    {"LOW_RESOLUTION", [](char* v) { S.media.lowResolution = Switch(v); }},
    {"ANTI_ALIAS", [](char* v) { S.media.antiAlias = Switch(v); }},
    {"POINTER",
     [](char* v) {
       // Any value other than exactly AMIGA or ST selects PointerPC.
       S.pointer = strcmp(v, "AMIGA") == 0 ? PointerAmiga
                   : strcmp(v, "ST") == 0  ? PointerST
                                           : PointerPC;
     }},
    {"KEY_STEP_FORWARD", [](char* v) { S.keys[KeyStepForward] = ParseKey(v); }},
    {"KEY_STEP_BACKWARD", [](char* v) { S.keys[KeyStepBackward] = ParseKey(v); }},
    {"KEY_TURN_LEFT", [](char* v) { S.keys[KeyTurnLeft] = ParseKey(v); }},
    {"KEY_TURN_RIGHT", [](char* v) { S.keys[KeyTurnRight] = ParseKey(v); }},
    {"KEY_STEP_LEFT", [](char* v) { S.keys[KeyStepLeft] = ParseKey(v); }},
    {"KEY_STEP_RIGHT", [](char* v) { S.keys[KeyStepRight] = ParseKey(v); }},
    {"KEY_RUNE_CHAR_1", [](char* v) { S.keys[KeyRuneChar1] = ParseKey(v); }},
    {"KEY_RUNE_CHAR_2", [](char* v) { S.keys[KeyRuneChar2] = ParseKey(v); }},
    {"KEY_RUNE_CHAR_3", [](char* v) { S.keys[KeyRuneChar3] = ParseKey(v); }},
    {"KEY_RUNE_CHAR_4", [](char* v) { S.keys[KeyRuneChar4] = ParseKey(v); }},
    {"KEY_RUNE_1", [](char* v) { S.keys[KeyRune1] = ParseKey(v); }},
    {"KEY_RUNE_2", [](char* v) { S.keys[KeyRune2] = ParseKey(v); }},
    {"KEY_RUNE_3", [](char* v) { S.keys[KeyRune3] = ParseKey(v); }},
    {"KEY_RUNE_4", [](char* v) { S.keys[KeyRune4] = ParseKey(v); }},
    {"KEY_RUNE_5", [](char* v) { S.keys[KeyRune5] = ParseKey(v); }},
    {"KEY_RUNE_6", [](char* v) { S.keys[KeyRune6] = ParseKey(v); }},
    {"KEY_RUNE_DELETE", [](char* v) { S.keys[KeyRuneDelete] = ParseKey(v); }},
    {"KEY_RUNE_CAST", [](char* v) { S.keys[KeyRuneCast] = ParseKey(v); }},
    {"KEY_VIEW_CYCLE", [](char* v) { S.keys[KeyViewCycle] = ParseKey(v); }},
    {"KEY_VIEW_CHAR_1", [](char* v) { S.keys[KeyViewChar1] = ParseKey(v); }},
    {"KEY_VIEW_CHAR_2", [](char* v) { S.keys[KeyViewChar2] = ParseKey(v); }},
    {"KEY_VIEW_CHAR_3", [](char* v) { S.keys[KeyViewChar3] = ParseKey(v); }},
    {"KEY_VIEW_CHAR_4", [](char* v) { S.keys[KeyViewChar4] = ParseKey(v); }},
};

void ApplySetting(const char* key, char* value) {
  VYR_TRACE(key, value);
  for (const Setting& setting : settings) {
    if (strcmp(setting.key, key) != 0) continue;
    setting.apply(value);
    return;
  }
}

}  // namespace

// Skips leading white space, takes one optional sign and reads digits up to the first other
// character. "12abc" gives 12, and text without digits gives 0.
int32_t ConfigInteger(const char* text) {
  VYR_TRACE(text);
  const char* cursor = text;
  while (isspace(static_cast<unsigned char>(*cursor))) ++cursor;
  const bool negative = *cursor == '-';
  if (*cursor == '-' || *cursor == '+') ++cursor;
  // Held within the 32-bit range however many digits follow.
  int64_t value = 0;
  for (; isdigit(static_cast<unsigned char>(*cursor)); ++cursor) {
    // Digits stop counting once the value passes INT32_MAX, so the 64-bit sum cannot overflow. For
    // "99999999999" it stops at 9999999999, which is then clamped to INT32_MAX, or to INT32_MIN
    // after a minus sign.
    if (value <= INT32_MAX) value = value * 10 + (*cursor - '0');
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

// Expects width, height and bits per pixel parted by x or X: "640x480x16" gives 640, 480 and 16.
void ParseScreenMode(const char* text) {
  VYR_TRACE(text);
  // Set before any parsing, so that each early return leaves all three at -1 rather than a mix of
  // old and new values.
  GameSettings.screenWidth = GameSettings.screenHeight = GameSettings.screenBitsPerPixel = -1;
  const std::string mode(text);
  const size_t first = mode.find_first_of("xX");
  if (first == std::string::npos) return;
  const size_t second = mode.find_first_of("xX", first + 1);
  if (second == std::string::npos) return;
  // The third part runs to the end of the text, so a further x lands in it and fails the check
  // below.
  const std::string parts[3] = {mode.substr(0, first), mode.substr(first + 1, second - first - 1),
                                mode.substr(second + 1)};
  int32_t numbers[3];
  for (int i = 0; i < 3; ++i) {
    numbers[i] = ConfigInteger(parts[i].c_str());
    // Turning the number back into text rejects whatever ConfigInteger tolerates or clamps: an
    // empty part, "0640", "+640" or "16x2". A negative number such as "-5" does pass.
    if (std::to_string(numbers[i]) != parts[i]) return;
  }
  GameSettings.screenWidth = numbers[0];
  GameSettings.screenHeight = numbers[1];
  GameSettings.screenBitsPerPixel = numbers[2];
}

// Upper-cases the caller's buffer in place, so the text must be writable and ends up changed.
uint8_t ParseKey(char* text) {
  VYR_TRACE(text);
  for (char* c = text; *c != '\0'; ++c) {
    *c = static_cast<char>(toupper(static_cast<unsigned char>(*c)));
  }
  if (text[0] != '\0' && text[1] == '\0' &&
      ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= '0' && text[0] <= '9'))) {
    // A letter or digit is its own key code: "w" becomes 'W', which is 87.
    return static_cast<uint8_t>(text[0]);
  }
  for (const KeyName& key : keyNames) {
    if (strcmp(key.name, text) == 0) return key.code;
  }
  // No return follows, so TerminalError must not come back to this point.
  TerminalError(TerminalParseConfig, utilFormat(textKeyNotRecognised, text).c_str());
}

int InitFile() {
  VYR_TRACE();
  // Kept as a named object so that it lives until InitFile returns, spanning the reading of every
  // line.
  const FileAtWork atWork(ConfigFileName);
  // Starting from defaults means a key absent from the file does not keep its value from an
  // earlier call.
  GameSettings = GameSettingValues();
  SetOwnedText(&Shell.DungeonFilePath, nullptr);
  SetOwnedText(&Shell.PlaybackFilePath, nullptr);
  utilFileConfig file;
  // Only a regular file: a config.txt that is a FIFO hung the game.
  if (file.OpenRegular(ConfigFileName, "\t") != 0) TerminalError(TerminalCannotOpen, ConfigFileName);
  while (file.GetNextLine() != -1) {
    // The two calls depend on their order: the first string on the line is the key, the second the
    // value.
    const char* key = file.GetNextString();
    const char* value = file.GetNextString();
    // A key without a value has nothing to apply.
    if (key == nullptr || value == nullptr) continue;
    // The handlers need a writable, terminated buffer. This one lasts only for the current line,
    // so no handler may keep a pointer into it.
    std::string copy(value);
    ApplySetting(key, copy.data());
  }
  file.Close();
  return 0;
}
