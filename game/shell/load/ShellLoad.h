// Bringing a dungeon into play: the secondary initialisation (the rest of
// the installation, the module, its fonts and view pieces, the entrance
// picture and the pruning of the catalogue), the loader of modules and
// saved games, and the releases of what a save and a module hold.
#pragma once

#include <cstdint>

struct CharacterRecord;

// The loader's results (the module's).
enum LoadResult : int {
  LoadedOk = 0,
  LoadCannotOpen = 1,
  LoadOutOfMemory = 2,
  LoadCorrupt = 3,
  LoadWrongType = 8,
};

// A progress line of the loading: with the "BOOTTEXT" setting, one nested
// frame shows it.
void BootStep(const char* text);
// Runs once, in program state 7; false after a failure of the installation
// data (a terminal error has been raised).
bool InitSecondary();
// Loads the file as a saved game into GameModule, or as a module into a new
// GameModule, and makes it ready for play; a module loaded after start-up
// (the hall of fame's store) also gets the fonts, wall masks and pieces
// that start-up prepared. A result other than 0 is a terminal error with
// the path (never returns).
int LD(const char* path, bool savedGame);
// Whether there is a game and no load is under way: a terminal error met
// inside a load ends the program with a game half loaded, which nothing
// may read or save.
bool GameLoadedWhole();

void FreeGameSaveResources();
// Releases the module's fonts and what the view made from the catalogue
// (wall masks, pieces, derived floor views), then deletes GameModule.
void FreeGameModuleResources();
// Draws the module's colour column of the party slot into the seated
// champion's portrait, beside the face.
void DrawCharacterColourColumn(CharacterRecord* member, int slot);
