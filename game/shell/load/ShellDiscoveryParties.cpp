// The parties on offer to the party maker: the current module's own, and
// every party stored in a saved game or module under "Modules/".
#include <algorithm>
#include <cstring>
#include <string>

#include "data/VyrData.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/load/ShellDiscoveryLists.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/screens/ShellMenuList.h"
#include "game/shell/screens/ShellPartyMaker.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "module/save/VyrModuleFile.h"
#include "support/utilFile.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("ShellDiscoveryParties")

namespace {

// A saved game of any slot.
const std::string SaveSuffix = std::string(SavedGameEnding) + "?";
const char* const DefaultPartyDescription = "DEFAULT PARTY";

bool HasMembers(const PartyRecord& party) {
  return std::any_of(std::begin(party.members), std::end(party.members),
                     [](const CharacterRecord* member) { return member != nullptr; });
}

bool IsModulePartyMember(const CharacterRecord* member) {
  if (GameModule == nullptr) return false;
  const PartyRecord& party = GameModule->party;
  // Compares addresses, not contents: StoreDefaultParty puts the module's own pointers into its
  // entry, and FreeImportEntry must leave those records alone.
  return std::find(std::begin(party.members), std::end(party.members), member) !=
         std::end(party.members);
}

bool OffersParties(const char* identifier) {
  // A bundle that did not load has a null identifier and is refused before the text is compared.
  return identifier != nullptr &&
         (strncmp(identifier, ModuleFileText::SavePrefix, 5) == 0 ||
          strncmp(identifier, ModuleFileText::ModulePrefix, 5) == 0) &&
         IsFileVersionSupported(identifier);
}

// The members of a party read from a file are the list's own; those of the
// module's party stay with the module.
void FreeImportEntry(ImportPartyEntry* entry) {
  DiscoveryFreeText(entry->path);
  DiscoveryFreeText(entry->dungeonName);
  DiscoveryFreeText(entry->description);
  if (GameModule == nullptr) return;
  for (CharacterRecord*& member : entry->party.members) {
    // The test is made against the module's party as it stands at the time of freeing. A member
    // read from a file and since placed in that party is therefore kept.
    if (member != nullptr && !IsModulePartyMember(member)) GameModule->FreeCharacter(member);
    member = nullptr;
  }
  GameModule->FreeStatsData(entry->party);
}

void StoreDefaultParty() {
  VYR_TRACE();
  DiscoveryList<ImportPartyEntry>& list = Discovery.ImportPartyList;
  ImportPartyEntry* entry = DiscoveryNewEntry<ImportPartyEntry>();
  entry->path = DiscoveryCopyText(Shell.DungeonFilePath);
  entry->dungeonName = DiscoveryCopyText(utilTextOrEmpty(GameModule->name));
  entry->description = DiscoveryCopyText(DefaultPartyDescription);
  for (int slot = 0; slot < PartySlotCount; ++slot) {
    // The pointers are shared with the module, not copied, so a change to a member shows in both
    // places.
    entry->party.members[slot] = GameModule->party.members[slot];
  }
  entry->party.hasLeader = 1;
  list.entries[list.count++] = entry;
}

void FoundSaveStore(const char* path) {
  VYR_TRACE(path);
  DiscoveryList<ImportPartyEntry>& list = Discovery.ImportPartyList;
  // Files may have appeared since the count; they are left out rather than written past the array.
  if (list.count >= list.capacity) return;
  DiscoveryBundle file(path);
  if (!OffersParties(file.Identifier())) return;
  ImportPartyEntry* entry = DiscoveryNewEntry<ImportPartyEntry>();
  entry->path = DiscoveryCopyText(path);
  // Members come without their object references; their portraits join the
  // module's portrait table.
  if (!GameModule->DIOLPSN(file.Bundle(), entry->dungeonName, entry->description) ||
      !GameModule->DIOLPP(file.Bundle(), entry->party)) {
    // A failed read may have filled part of the entry. The rest is still zero from
    // DiscoveryNewEntry, so the usual clean-up copes with it. The entry is not in the list yet, so
    // its own block must be freed here too.
    FreeImportEntry(entry);
    utilFree(entry, DiscoveryCategory);
    return;
  }
  list.entries[list.count++] = entry;
}

// Entries of one dungeon come to stand together, and the path settles the order among them.
bool ImportBefore(const ImportPartyEntry* a, const ImportPartyEntry* b) {
  const int byName = strcmp(a->dungeonName, b->dungeonName);
  if (byName != 0) return byName < 0;
  return strcmp(a->path, b->path) < 0;
}

void BuildImportRows() {
  VYR_TRACE();
  const DiscoveryList<ImportPartyEntry>& list = Discovery.ImportPartyList;
  int32_t rows = 0;
  // The most an entry can need: a heading, a title and four members, so 3 entries reserve 18 rows.
  // Entries without members and empty slots use fewer, and ImportRowCount tells how many were
  // filled.
  for (int32_t i = 0; i < list.count; ++i) rows += 2 + PartySlotCount;
  // At least one row is asked for, so that an empty list does not request a block of zero bytes.
  utilMallocTyped(Discovery.ImportRows, sizeof(ImportRow) * static_cast<size_t>(std::max(rows, 1)),
                  DiscoveryCategory, vyrTraceModuleName, __func__, __LINE__);
  Discovery.ImportRowCount = 0;
  auto add = [](int16_t kind, int32_t entry) {
    Discovery.ImportRows[Discovery.ImportRowCount++] = ImportRow{kind, entry};
  };
  for (int32_t i = 0; i < list.count; ++i) {
    PartyRecord& party = list.entries[i]->party;
    if (!HasMembers(party)) continue;
    if (i == 0 || strcmp(list.entries[i]->dungeonName, list.entries[i - 1]->dungeonName) != 0) {
      add(ImportRowHeading, i);
    }
    add(ImportRowTitle, i);
    for (int16_t slot = 0; slot < PartySlotCount; ++slot) {
      if (party.members[slot] == nullptr) continue;
      GameModule->CalculateLevel(party.members[slot]);
      // The slot number itself is the row's kind, which lets RowText and ImportRowMember use it as
      // an index into the party.
      add(slot, i);
    }
  }
}

const char* RowText(const ImportRow& row) {
  const ImportPartyEntry& entry = *Discovery.ImportPartyList.entries[row.entry];
  switch (row.kind) {
    case ImportRowHeading:
      return entry.dungeonName;
    case ImportRowTitle:
      return entry.description;
    default:
      // BuildImportRows adds member rows for filled slots alone, so there is a record to take the
      // name from.
      return entry.party.members[row.kind]->name;
  }
}

}  // namespace

void FindSaveFiles() {
  VYR_TRACE();
  // The menu goes before the list, since its rows were made from texts that the list's entries
  // own.
  FreeSaveMenuItems();
  FreeSaveFiles();
  if (GameModule == nullptr) return;
  // Taken before any file is read, because reading a party adds its portraits to the module's
  // table. FreeSavePortraits later cuts the table back to this count.
  Discovery.PortraitCountBeforeImport = GameModule->moduleTileCount;
  const bool defaultParty = HasMembers(GameModule->party);
  const int32_t capacity =
      DiscoveryCount(ModulesFolder, SaveSuffix.c_str(), false) + (defaultParty ? 1 : 0);
  DiscoveryList<ImportPartyEntry>& list = Discovery.ImportPartyList;
  if (capacity > 0) {
    DiscoveryAllocate(list, capacity);
    if (defaultParty) StoreDefaultParty();
    // 1 when the module's own party was stored, else 0. The sort leaves that party at entry 0,
    // where the search for PartySlots below looks for it.
    const int32_t sortFrom = list.count;
    FileSearch(
        ModulesFolder, SaveSuffix.c_str(), [](const char* path, int) { FoundSaveStore(path); }, false);
    std::stable_sort(list.entries + sortFrom, list.entries + list.count, ImportBefore);
  }
  // The rows hold indices into the list, so they can be built only after the sort.
  BuildImportRows();
  AllocateSaveMenuItems();
  for (int slot = 0; slot < PartySlotCount; ++slot) {
    Discovery.PartySlots[slot] = -1;
    if (!defaultParty || GameModule->party.members[slot] == nullptr) continue;
    for (int32_t row = 0; row < Discovery.ImportRowCount; ++row) {
      // With members in slots 0 and 2 of the module's party, rows 0 and 1 are its heading and
      // title, and rows 2 and 3 the members. PartySlots becomes 2, -1, 3, -1.
      if (Discovery.ImportRows[row].entry == 0 && Discovery.ImportRows[row].kind == slot) {
        Discovery.PartySlots[slot] = row;
      }
    }
  }
  const PartyRecord& party = GameModule->party;
  PartyRating = static_cast<double>(GameModule->CalculatePartyRating(
      party.members[0], party.members[1], party.members[2], party.members[3]));
  Discovery.PartyEffectiveness = DiscoveryPartyEffectiveness(PartyRating, GameModule->rating);
}

void AllocateSaveMenuItems() {
  VYR_TRACE();
  AllocateMenuItems(Discovery.ImportRowCount);
  for (int32_t row = 0; row < Discovery.ImportRowCount; ++row) {
    const ImportRow& importRow = Discovery.ImportRows[row];
    // Headings and titles have negative kinds, so the second value is true for member rows alone.
    MenuList.MenuItems[row] = MenuItem{RowText(importRow), importRow.kind >= 0};
  }
}

CharacterRecord* ImportRowMember(int32_t row) {
  // An unchosen slot's -1 from PartySlots may be passed in and gives null.
  if (row < 0 || row >= Discovery.ImportRowCount) return nullptr;
  const ImportRow& importRow = Discovery.ImportRows[row];
  if (importRow.kind < 0 || importRow.kind >= PartySlotCount) return nullptr;
  return Discovery.ImportPartyList.entries[importRow.entry]->party.members[importRow.kind];
}

void FreeSaveMenuItems() {
  VYR_TRACE();
  FreeMenuItems();
}

void FreeSaveFiles() {
  VYR_TRACE();
  DiscoveryFreeList(Discovery.ImportPartyList, FreeImportEntry);
  // The rows point into the list by index and mean nothing once it is freed, so they go with it,
  // and so do the chosen rows below.
  if (Discovery.ImportRows != nullptr) VYR_FREE(Discovery.ImportRows, DiscoveryCategory);
  Discovery.ImportRowCount = 0;
  for (int32_t& slot : Discovery.PartySlots) slot = -1;
}

void FreeSavePortraits() {
  VYR_TRACE();
  const int16_t before = Discovery.PortraitCountBeforeImport;
  // Without a party list nothing was added: the module's own portraits stay.
  if (GameModule == nullptr || GameData == nullptr || before < 0) return;
  VyrModule& module = *GameModule;
  // With 10 portraits before the import and 13 now, numbers 12, 11 and 10 are freed and the count
  // returns to 10.
  for (int16_t i = static_cast<int16_t>(module.moduleTileCount - 1); i >= before; --i) {
    if (module.moduleTiles[i] == nullptr) continue;
    // The picture is released first, while the record that holds its handle still exists.
    GameData->DeleteTile(&module.moduleTiles[i]->handle);
    VYR_FREE(module.moduleTiles[i], VyrCategoryModuleText);
  }
  module.moduleTileCount = std::min(module.moduleTileCount, before);
  // Marks the import as undone, so that a second call returns early and frees nothing.
  Discovery.PortraitCountBeforeImport = -1;
}
