/*
 * Builds two sets of choices in the shared Discovery values: the compiled modules a player can
 * start, and the saved games of the dungeon now loaded. For the modules, a search fills the list,
 * a separator may be added, the list is sorted, and the menu items are then made from it in the
 * same order. For the saves, MakeSaveSlotPaths has to come before FindDungeonSaves, which passes
 * over a slot that has no path. Files are judged by their identifier and version before the module
 * code reads any details from them.
 */
#include "game/shell/load/ShellDiscovery.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "game/shell/load/ShellCompile.h"
#include "game/shell/load/ShellDiscoveryLists.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/screens/ShellMenuList.h"
#include "game/shell/ShellTerminalError.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "module/save/VyrModuleFile.h"
#include "support/utilFile.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("ShellDiscovery")

DiscoveryValues Discovery;

namespace {

const char* const SeparatorLabel = "---------------------------------";

// Entries with a quest number come first, highest first; then the
// separator; then the rest. Within a group, by sort key.
int Group(const ModuleFileEntry& entry) {
  // Only the separator has no sort key; folders have one and sort among the modules without a
  // quest number.
  if (entry.sortKey == nullptr) return 1;
  return entry.questNumber > 0 ? 0 : 2;
}

bool ModuleBefore(const ModuleFileEntry* a, const ModuleFileEntry* b) {
  const int groupA = Group(*a), groupB = Group(*b);
  if (groupA != groupB) return groupA < groupB;
  if (a->questNumber != b->questNumber) return a->questNumber > b->questNumber;
  // The comparison must not call either of two keyless entries the earlier one, and
  // DiscoveryCompareKeys reads through both pointers.
  if (a->sortKey == nullptr || b->sortKey == nullptr) return false;
  return DiscoveryCompareKeys(a->sortKey, b->sortKey) < 0;
}

void FreeModuleEntry(ModuleFileEntry* entry) {
  DiscoveryFreeText(entry->path);
  DiscoveryFreeText(entry->sortKey);
  DiscoveryFreeText(entry->label);
}

// The entry of a module file, when it is one this game can load; null
// otherwise. A bundle too big for memory ends the game.
ModuleFileEntry* PeekModule(VyrModule& peek, const char* path) {
  VYR_TRACE(path);
  DiscoveryBundle file(path);
  const char* identifier = file.Identifier();
  if (identifier == nullptr || strncmp(identifier, ModuleFileText::ModulePrefix, 5) != 0 ||
      !IsFileVersionSupported(identifier)) {
    return nullptr;
  }
  char* name = nullptr;
  int32_t quest = 0, rating = 0;
  if (!peek.DIOLPDD(file.Bundle(), name, quest, rating)) {
    // The read can fail after it has set the name, so the name is freed here too.
    DiscoveryFreeText(name);
    return nullptr;
  }
  ModuleFileEntry* entry = DiscoveryNewEntry<ModuleFileEntry>();
  entry->path = DiscoveryCopyText(path);
  // The entry takes over the name without a copy; FreeModuleEntry releases it as the label.
  entry->label = name;
  entry->sortKey =
      DiscoveryCopyText(DiscoverySortKey(DiscoveryFolderOf(path).c_str(), name).c_str());
  entry->questNumber = quest;
  entry->rating = rating;
  return entry;
}

// Called for each path the search finds. A folder's entry gets no path, which later marks it as a
// line that cannot be chosen. A module that PeekModule refuses takes no place in the list.
void FoundModuleStore(VyrModule& peek, const char* path, int isFolder) {
  VYR_TRACE(path, isFolder);
  DiscoveryList<ModuleFileEntry>& list = Discovery.ModuleFileList;
  // The room was set by an earlier count, and the folder may have gained files since then.
  if (list.count >= list.capacity) return;
  ModuleFileEntry* entry = nullptr;
  if (isFolder != 0) {
    entry = DiscoveryNewEntry<ModuleFileEntry>();
    entry->label = DiscoveryCopyText(DiscoveryFolderLabel(ModulesFolder, path).c_str());
    entry->sortKey = DiscoveryCopyText(DiscoverySortKey(path, "").c_str());
  } else {
    entry = PeekModule(peek, path);
  }
  if (entry != nullptr) list.entries[list.count++] = entry;
}

// Ordinary modules and quest modules both found: a line between them.
void AddSeparator() {
  DiscoveryList<ModuleFileEntry>& list = Discovery.ModuleFileList;
  bool ordinary = false, quest = false;
  for (int32_t i = 0; i < list.count; ++i) {
    if (list.entries[i]->path == nullptr) continue;
    ordinary = ordinary || list.entries[i]->questNumber == 0;
    quest = quest || list.entries[i]->questNumber != 0;
  }
  // Appended at the end; the sort that follows moves it between the two groups.
  if (!ordinary || !quest || list.count >= list.capacity) return;
  ModuleFileEntry* separator = DiscoveryNewEntry<ModuleFileEntry>();
  separator->label = DiscoveryCopyText(SeparatorLabel);
  list.entries[list.count++] = separator;
}

}  // namespace

// With "Modules\" searched, the folder "Modules\Old\New" gives "/OLD/NEW". The match is
// case-sensitive, and a folder that does not begin with the searched text is labelled whole.
std::string DiscoveryFolderLabel(const char* searched, const char* folder) {
  const size_t skip = strncmp(folder, searched, strlen(searched)) == 0 ? strlen(searched) : 0;
  std::string label = "/";
  for (const char* at = folder + skip; *at != '\0'; ++at) {
    label += *at == '\\' ? '/' : static_cast<char>(toupper(static_cast<unsigned char>(*at)));
  }
  return label;
}

// The folder "mods/old/" with the text "Cave" gives MODS\OLD\\CAVE. A folder's own entry has an
// empty text, so its key is the start of its modules' keys and sorts just ahead of them.
std::string DiscoverySortKey(const char* folder, const char* text) {
  std::string key;
  for (const char* at = folder; *at != '\0'; ++at) {
    key += *at == '/' ? '\\' : static_cast<char>(toupper(static_cast<unsigned char>(*at)));
  }
  if (!key.empty() && key.back() == '\\') key.pop_back();
  key += "\\\\";
  for (const char* at = text; *at != '\0'; ++at) {
    key += static_cast<char>(toupper(static_cast<unsigned char>(*at)));
  }
  return key;
}

// Comparing in lower case matters for the order: the backslash sorts before lower-case letters but
// after capitals, so a folder's own modules come before a subfolder whose name starts with a
// letter.
int DiscoveryCompareKeys(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const int left = tolower(static_cast<unsigned char>(*a));
    const int right = tolower(static_cast<unsigned char>(*b));
    if (left != right || left == 0) return left - right;
  }
}

int32_t DiscoveryPartyEffectiveness(double partyRating, int32_t dungeonRating) {
  if (dungeonRating == 0) return 0;
  const double percent = partyRating * 100 / dungeonRating;
  // Written as a negation so that a NaN ends here too; casting a NaN or an out-of-range double to
  // an integer is undefined.
  if (!(percent > INT32_MIN)) return INT32_MIN;
  return percent < INT32_MAX ? static_cast<int32_t>(percent) : INT32_MAX;
}

void FindModuleFiles() {
  VYR_TRACE();
  FreeModuleFiles();
  DiscoveryList<ModuleFileEntry>& list = Discovery.ModuleFileList;
  const int32_t found = DiscoveryCount(ModulesFolder, CompiledModuleExtension, true);
  if (found > 0 && GameData != nullptr) {
    // One place more than was found, for the separator.
    DiscoveryAllocate(list, found + 1);
    // The peeks need a module object, not the game's.
    utilTrackedPtr<VyrModule> peek(VYR_NEW(VyrModule, GameData, uint8_t{1}));
    FileSearch(
        ModulesFolder, CompiledModuleExtension,
        [&](const char* path, int isFolder) { FoundModuleStore(*peek, path, isFolder); }, true);
    AddSeparator();
    std::stable_sort(list.entries, list.entries + list.count, ModuleBefore);
  }
  AllocateMenuItems(list.count);
  for (int32_t i = 0; i < list.count; ++i) {
    // Menu line i stands for list entry i, so the items are made after the sort. Folders and the
    // separator have no path and cannot be chosen.
    MenuList.MenuItems[i] = MenuItem{list.entries[i]->label, list.entries[i]->path != nullptr};
  }
}

void FreeModuleFiles() {
  VYR_TRACE();
  DiscoveryFreeList(Discovery.ModuleFileList, FreeModuleEntry);
  FreeMenuItems();
}

// The slot becomes a single character, so only 0 to 9 give a digit.
std::string SaveSlotPath(const char* dungeonPath, int slot) {
  VYR_TRACE(dungeonPath, slot);
  const std::string ending = SavedGameEnding + std::string(1, static_cast<char>('0' + slot));
  return FilePathWithEnding(dungeonPath, ending.c_str());
}

void MakeSaveSlotPaths() {
  VYR_TRACE();
  for (int slot = 0; slot < SaveSlotCount; ++slot) {
    DiscoveryFreeText(Discovery.SaveSlotPaths[slot]);
    Discovery.SaveSlotPaths[slot] = DiscoveryCopyText(SaveSlotPath(Shell.DungeonFilePath, slot).c_str());
  }
}

void FindDungeonSaves() {
  VYR_TRACE();
  const char* moduleName =
      GameModule != nullptr ? utilTextOrEmpty(GameModule->name) : "";
  int32_t saves = 0;
  Discovery.OnlySaveSlot = -1;
  Discovery.SelectedSaveSlot = -1;
  for (int slot = 0; slot < SaveSlotCount; ++slot) {
    char*& label = Discovery.SaveSlotLabels[slot];
    DiscoveryFreeText(label);
    const char* path = Discovery.SaveSlotPaths[slot];
    if (GameModule == nullptr || path == nullptr || !FileExists(path)) continue;
    DiscoveryBundle file(path);
    const char* identifier = file.Identifier();
    if (identifier == nullptr || strncmp(identifier, ModuleFileText::SavePrefix, 5) != 0 ||
        !IsFileVersionSupported(identifier)) {
      continue;
    }
    char* name = nullptr;
    char* description = nullptr;
    // Only a save of this very dungeon fills the slot.
    if (GameModule->DIOLPSN(file.Bundle(), name, description) && strcmp(name, moduleName) == 0) {
      label = description;
      // The label owns the text now; clearing the pointer keeps the free below from releasing it.
      description = nullptr;
    }
    DiscoveryFreeText(name);
    DiscoveryFreeText(description);
    if (label == nullptr) continue;
    // Saves in slots 2 and 5 select 2 and leave OnlySaveSlot at -1; a lone save in slot 5 sets
    // both to 5.
    if (saves++ == 0) Discovery.SelectedSaveSlot = slot;
  }
  Discovery.NoSavedGames = saves == 0;
  Discovery.OnlySaveSlot = saves == 1 ? Discovery.SelectedSaveSlot : -1;
}

void EmptySaveSlots() {
  VYR_TRACE();
  FreeSaveSlots();
}

// The paths go as well as the labels, so MakeSaveSlotPaths must run again before saves can be
// found.
void FreeSaveSlots() {
  VYR_TRACE();
  for (int slot = 0; slot < SaveSlotCount; ++slot) {
    DiscoveryFreeText(Discovery.SaveSlotLabels[slot]);
    DiscoveryFreeText(Discovery.SaveSlotPaths[slot]);
  }
  Discovery.NoSavedGames = true;
  Discovery.OnlySaveSlot = -1;
  Discovery.SelectedSaveSlot = -1;
}
