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
// The most a dungeon text can be, far above what the writer makes of the
// largest dungeon (255 levels of 200 x 200 cells, 20000 items, 10000
// unique IDs): the backup copies no more.
constexpr uint64_t EditDungeonTextLimit = 256u << 20;
// What stands at path that is no file to read or write, in words ("a
// FIFO", "a symbolic link to a device"); empty when it is a regular file,
// a link to one, or nothing is there.
std::string EditNotAFile(const std::string& path);
// The message that refuses a save to path before anything is written,
// naming it and the reason; empty when the save can go on.
std::string EditSaveRefusal(const std::string& path);
// Copies the file, when there is one, to its backup name, reading it only
// when it is a regular file, without waiting, and no more than a dungeon
// text can be. The copy is written whole or not at all, so a failed copy
// leaves an older backup whole. Empty when done (or nothing to back up),
// else the message naming the backup and why it cannot be made.
std::string MakeBackup(const char* path);
// Refuses a path that is no file (EditSaveRefusal), backs up the file and
// writes the module over it, leaving out the listed items: 0 written, 1 not
// written. *refusal holds the message of a refusal or of a backup that
// cannot be made, and then nothing was written; empty when the write
// itself failed.
int EditWriteDungeon(VyrModule& module, const char* path, int32_t excludedCount, int16_t* excluded,
                     std::string* refusal);

// Export Level: the level of the context's module in the style of the
// magic map, as a 24-bit BMP file; false when the file cannot be written,
// and then nothing is.
bool EditExportLevel(int32_t level, const char* path);

// A new dungeon's date: the month in capitals and the year, "MARCH 2009".
std::string EditDateText(const struct tm& local);
