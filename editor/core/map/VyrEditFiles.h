// The files of the map view: the dialogs that choose them, the backup made
// before every save, the write itself, the exported level and the date of a
// new dungeon.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "editor/core/EditPrompt.h"

class VyrModule;

// The path of a dungeon that has not been saved under a name yet.
constexpr const char* EditNewDungeonPath = "NewDungeon.txt";

// The dialogs of Open, Save As and Export Level; Save As offers the path,
// unless it is a new dungeon's.
EditFileRequest EditOpenRequest();
EditFileRequest EditSaveRequest(const std::string& path);
EditFileRequest EditExportRequest();

// "Castle.TXT" backs up to "Castle.bak"; any other name gains ".bak".
std::string EditBackupName(const std::string& path);
// Copies the file, when there is one, to its backup name. The copy is
// written whole or not at all, so a failed copy leaves an older backup whole.
void MakeBackup(const char* path);
// Backs up the file and writes the module over it, leaving out the listed
// items: 0 written, 1 not written.
int EditWriteDungeon(VyrModule& module, const char* path, int32_t excludedCount, int16_t* excluded);

// Export Level: the level of the context's module in the style of the
// magic map, as a 24-bit BMP file; false when the file cannot be written,
// and then nothing is.
bool EditExportLevel(int32_t level, const char* path);

// A new dungeon's date: the month in capitals and the year, "MARCH 2009".
std::string EditDateText(const struct tm& local);
