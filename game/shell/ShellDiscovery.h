// The lists of modules, saved games, parties, portraits and colour sets,
// and the eight save slots of the current module. Stand-ins: nothing is
// searched for yet, so the releases have nothing to free.
#pragma once

void FreeSaveMenuItems();
void FreeSavePortraits();
void FreeSaveFiles();
void FreePortFiles();
void FreeColsFiles();
void FreeModuleFiles();
// The slot labels and paths: emptied at start-up, freed at shutdown.
void EmptySaveSlots();
void FreeSaveSlots();
