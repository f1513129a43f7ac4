// Loading a module or saved game. Stand-ins until the loader: the release
// functions only delete the module.
#pragma once

struct CharacterRecord;

// Releases what a loaded saved game holds.
void FreeGameSaveResources();
// Releases the module's resources and deletes GameModule.
void FreeGameModuleResources();
// Draws the module's colour column of the party slot into the seated
// champion's portrait.
void DrawCharacterColourColumn(CharacterRecord* member, int slot);
