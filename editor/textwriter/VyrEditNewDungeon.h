// The editor's new dungeon: a module emptied and filled with defaults in the
// frame the text compile uses (section flags cleared, every section filled,
// then references resolved and the whole verified), so that a new dungeon is
// checked and completed like one read from a file, and saved at once it is a
// complete dungeon text.
#pragma once

#include <cstdint>

class VyrModule;
struct LevelRecord;

// Makes the module a new dungeon: one level with one open cell, a party of
// the test champion and no items. What the module held before, and gave the
// catalogue, is given up first, so that a second call leaves what one does. Findings go to the converter's log, which
// this opens and closes; none of them stops it.
void NewModule(VyrModule& module);
// Fills an emptied module with the defaults; NewModule's part.
void DungeonIONew(VyrModule& module);
// The defaults only a new dungeon has, of [Characters], [Party], [Layout]
// and [Items]; each marks its section read.
void DungeonIONewCharacters(VyrModule& module);
void DungeonIONewParty(VyrModule& module);
void DungeonIONewDungeonLayout(VyrModule& module);
void DungeonIONewDungeonItems(VyrModule& module);
// A level of 32 by 32 inner tiles, all wall and without items, with the
// item prefix of its number; tracked, the caller's to free.
LevelRecord* NewLevelRecord(int number, int16_t wallset, int16_t lightAmbient);
