// The file choices of the front end, each built by a search of a folder
// and a peek into every file found: the modules under "Modules/", the eight
// save slots of the current module, the parties stored in saved games (and
// modules) for the party maker, and the champion portraits and colour sets.
// Each search fills its list and then the menu list. Every string and record
// of the lists is a tracked block of DiscoveryCategory.
#pragma once

#include <cstdint>
#include <string>

#include "module/VyrModuleRecords.h"
#include "support/utilMemory.h"

constexpr utilMemoryCategory DiscoveryCategory = 1;
constexpr int SaveSlotCount = 8;

// The folders searched and the suffixes of the files taken.
inline constexpr const char* ModulesFolder = "Modules/";
inline constexpr const char* PortraitsFolder = "Portraits/";
inline constexpr const char* ColoursFolder = "Colours/";
// A saved game's ending, followed by its slot's digit.
inline constexpr const char* SavedGameEnding = "SV";

// A module file, a folder heading (no path) or the separator between quest
// modules and the others (no path, no sort key).
struct ModuleFileEntry {
  char* path;
  char* sortKey;
  char* label;
  int32_t questNumber;
  int32_t rating;
};

// A source of a party: a saved game or module, or the current module's own
// party first of all.
struct ImportPartyEntry {
  char* path;
  char* dungeonName;
  char* description;
  PartyRecord party;
};

enum ImportRowKind : int16_t {
  ImportRowHeading = -1,  // shows the entry's dungeon name
  ImportRowTitle = -2,    // shows the entry's description
  // 0 to 3: the member of that slot of the entry's party
};
struct ImportRow {
  int16_t kind;
  int32_t entry;  // in ImportPartyList
};

// A portrait or colour set file, or a folder heading (no path).
struct ImageFileEntry {
  char* path;
  char* label;
  char* sortKey;
};

template <typename Entry>
struct DiscoveryList {
  Entry** entries = nullptr;  // tracked
  int32_t count = 0;
  int32_t capacity = 0;
};

struct DiscoveryValues {
  DiscoveryList<ModuleFileEntry> ModuleFileList;
  // The slots of the loaded module; a label is the description of the
  // module's game saved in the slot, null when it holds none.
  char* SaveSlotPaths[SaveSlotCount] = {};
  char* SaveSlotLabels[SaveSlotCount] = {};
  bool NoSavedGames = true;
  int32_t OnlySaveSlot = -1;      // the one slot holding a save, else -1
  int32_t SelectedSaveSlot = -1;  // the lowest slot holding a save, else -1
  // The party maker's sources, their rows, and the four rows chosen (-1 none).
  DiscoveryList<ImportPartyEntry> ImportPartyList;
  ImportRow* ImportRows = nullptr;
  int32_t ImportRowCount = 0;
  int32_t PartySlots[PartySlotCount] = {-1, -1, -1, -1};
  int32_t PartyEffectiveness = 0;          // percent of the dungeon's rating
  int16_t PortraitCountBeforeImport = -1;  // -1 while no party list was built
  DiscoveryList<ImageFileEntry> PortraitFileList;
  DiscoveryList<ImageFileEntry> ColourFileList;
};
extern DiscoveryValues Discovery;

// The label of a folder found under the searched one: from the searched
// folder's last separator on, with forward slashes, in upper case ("/",
// "/SUB/"). Either separator counts.
std::string DiscoveryFolderLabel(const char* searched, const char* folder);
// The sort key of an entry of the folder: the folder with backslashes for
// separators and without its last one, two backslashes, then the entry's
// text, in upper case. So a folder's entries follow its heading (whose
// text is empty) and come before those of its subfolders.
std::string DiscoverySortKey(const char* folder, const char* text);
// Sort keys compare as lower case, so a backslash goes before letters.
int DiscoveryCompareKeys(const char* a, const char* b);
// The whole percentage of the dungeon's rating that the party's reaches;
// 0 for a dungeon rated 0.
int32_t DiscoveryPartyEffectiveness(double partyRating, int32_t dungeonRating);

void FindModuleFiles();
void FreeModuleFiles();
// The saved game of a slot beside the dungeon file: the path's last three
// characters become SavedGameEnding and the slot digit.
std::string SaveSlotPath(const char* dungeonPath, int slot);
// The slot paths from DungeonFilePath.
void MakeSaveSlotPaths();
void FindDungeonSaves();
void FindSaveFiles();
void AllocateSaveMenuItems();
// The champion of a member row of the party list; null for any other row.
CharacterRecord* ImportRowMember(int32_t row);
void FreeSaveMenuItems();
void FreeSaveFiles();
void FreeSavePortraits();
void FindPortFiles();
void FreePortFiles();
void FindColsFiles();
void FreeColsFiles();
// The slot labels and paths: emptied at start-up, freed at shutdown.
void EmptySaveSlots();
void FreeSaveSlots();
