// Keyboard dispatch: every key-down (from the window procedure or from a
// recording being played back) is filtered, recorded, checked for the Ctrl
// shortcuts that work everywhere and handed to the key handler of the
// current program state. Movement keys only queue moves (InputQueue); the
// world performs them. The list menu, the save-slot lists and the typed
// names move here.
#pragma once

#include <cstdint>

#include "platform/PlatformKeys.h"

class PlatformWindow;

constexpr int32_t SaveNameLength = 32;
constexpr int32_t CheatPhraseLength = 32;

struct KeyboardValues {
  bool CtrlDown = false;  // the Ctrl key is held
  // The save name being typed: the typed characters, then underscores up to
  // its full length.
  char SaveName[SaveNameLength + 1] = {};
  int32_t SaveNameTyped = 0;
  // How much of the reincarnated champion's name and title is typed (the
  // text is the world's Roster.ReincarnationName).
  int32_t ReincarnationNameTyped = 0;
  // What has been typed of the cheat phrase in the paused dungeon.
  char CheatBuffer[CheatPhraseLength + 2] = {};
};
extern KeyboardValues Keyboard;

// The cheat phrase: upper-case words separated by single blanks.
extern const char* const CheatPhrase;

// A key went down (virtual-key code).
void KeyPressed(PlatformWindow* window, uint32_t key);
// A key went up; the answer's low byte is the window procedure's result.
int32_t OnWMKeyUp(PlatformWindow* window, uint32_t key);

// Moves through the list menu; true only for Return on a selectable entry.
bool KeyPressMenu(uint32_t key);
// The save-slot list of the resume and oracle screens: moves between the
// slots that hold a game; Return on one makes SaveFilePath its path (true).
bool KeyPressSlotList(uint32_t key);
// Selects the save slot (0-7) and refills the save name from its label.
void SelectSaveSlot(int32_t slot);
// The reincarnation name, emptied.
void ClearReincarnationName();

// A key handler of a program state.
using KeyHandler = void (*)(PlatformWindow* window, uint32_t key);
// The handler of a state; null for a state that takes no keys.
KeyHandler FindKeyHandler(int32_t state);
