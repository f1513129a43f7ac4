/*
 * Deletes GameModule through the tracked-memory macro; releasing a saved game and drawing the
 * colour column only trace their calls.
 */
#include "game/shell/ShellLoad.h"

#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("ShellLoad")

void FreeGameSaveResources() { VYR_TRACE(); }

void FreeGameModuleResources() {
  VYR_TRACE();
  VYR_DELETE(GameModule);
}

void DrawCharacterColourColumn(CharacterRecord* member, int slot) { VYR_TRACE(member, slot); }
