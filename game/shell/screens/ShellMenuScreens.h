// The menu screens, one drawing function per screen: each draws its box,
// texts and buttons from the menu list, the save slots, the party maker's
// rows and the settings. The state handlers call them while their state
// needs redrawing.
#pragma once

#include <string>

// The game menu's save status: whether the game may be saved here, and
// the text that says so (with the dungeon name).
bool MenuSaveAllowed(std::string* status);

void DrawMenu();
void DrawMenuSaving();
void DrawMenuSaved();
void DrawMenuSound();
void DrawMenuResume();
void DrawMenuPlaybackResume();
void DrawMenuCompileResults();
void DrawMenuCantResume();
void DrawMenuCantResumeEnd();
void DrawMenuModule();
void Searching();
void DrawMenuSavingChampions();
void DrawMenuLoadingGame();
void DrawMenuPlaybackGame();
void DrawMenuMakeNew();
// The terminal-error box with the countdown text of ResultsText.
void DrawMenuTerminalError();
void DrawMenuLoad();
void DrawMenuSavingDisplay();
void DrawMenuEdit();
void DrawMenuEditLoadPort();
void DrawMenuEditLoadCols();
