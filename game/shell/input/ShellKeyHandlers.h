// The key handlers of the program states, and the steps they share with
// the click handlers of the same screens.
#pragma once

#include <cstdint>

class PlatformWindow;

// Return on the save-name screen: with a slot selected and a name typed,
// the game is saved there under the name (cut at its first underscore);
// false when nothing happens.
bool SaveNameAccept();
// The module list's selected module becomes the dungeon to play; false
// when the selection is no module.
bool ChooseSelectedModule();
// The party maker's image lists: the selected file's picture goes into the
// portrait of the champion being edited (the face, or the colour set
// beside it); the list is freed.
void LoadSelectedPortrait();
void LoadSelectedColours();

// The handlers by state with more to do than change the state; each takes
// (window, key).
void KeyPressInDungeon(PlatformWindow* window, uint32_t key);
void KeyPressInCharacter(PlatformWindow* window, uint32_t key);
void KeyPressInReincarnate(PlatformWindow* window, uint32_t key);
void KeyPressPauseDungeon(PlatformWindow* window, uint32_t key);
void KeyPressEntrance(PlatformWindow* window, uint32_t key);
void KeyPressSleep(PlatformWindow* window, uint32_t key);
void KeyPressTryToResumeDisplay(PlatformWindow* window, uint32_t key);
void KeyPressResume(PlatformWindow* window, uint32_t key);
void KeyPressSavingDisplay(PlatformWindow* window, uint32_t key);
void KeyPressSaved(PlatformWindow* window, uint32_t key);
void KeyPressGetModule(PlatformWindow* window, uint32_t key);
void KeyPressPlaybackResume(PlatformWindow* window, uint32_t key);
void KeyPressUtility(PlatformWindow* window, uint32_t key);
void KeyPressUtilityOracleDisplay(PlatformWindow* window, uint32_t key);
void KeyPressUtilityMakeNewDisplayAll(PlatformWindow* window, uint32_t key);
void KeyPressUtilityEditLoadPort(PlatformWindow* window, uint32_t key);
void KeyPressUtilityEditLoadCols(PlatformWindow* window, uint32_t key);
void KeyPressEndOfGameLose(PlatformWindow* window, uint32_t key);
void KeyPressEOGHallOfFameChanged(PlatformWindow* window, uint32_t key);
void KeyPressQuitCredits(PlatformWindow* window, uint32_t key);
void KeyPressStats(PlatformWindow* window, uint32_t key);
