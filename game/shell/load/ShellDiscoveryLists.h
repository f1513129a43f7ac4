// What the searches of the file lists share: their tracked texts and
// entries, the two passes over a folder, and the peek into a bundle.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/ShellFileAtWork.h"
#include "module/VyrModuleRecords.h"
#include "support/utilB.h"

static_assert(DiscoveryCategory == VyrCategoryModuleText,
              "the module's peeks hand over texts the lists free");

// A tracked copy; null for null.
char* DiscoveryCopyText(const char* text);
void DiscoveryFreeText(char*& text);
// The folder of a path, with its last separator ('/' or '\').
std::string DiscoveryFolderOf(const char* path);
// The first pass of a search: how many files (and folders, when announced)
// the second may store.
int32_t DiscoveryCount(const char* folder, const char* suffix, bool announceFolders);
// A file a search or the oracle peeks into, read as a bundle: the file at
// work while it lives, its reading and the peeks into it, so that lack of
// memory in either is terminal error 3 with its path.
class DiscoveryBundle {
 public:
  explicit DiscoveryBundle(const char* path);
  // The read's result (utilB.h); the bundle's identifier, null when it did
  // not load.
  int Result() const { return result_; }
  const char* Identifier() const { return result_ == utilBLoaded ? bundle_.GetIdentifier() : nullptr; }
  utilB& Bundle() { return bundle_; }

 private:
  const FileAtWork atWork_;
  utilB bundle_;
  int result_ = utilBCannotOpen;
};

template <typename Entry>
Entry* DiscoveryNewEntry() {
  Entry* entry = nullptr;
  utilMallocTyped(entry, sizeof(Entry), DiscoveryCategory, "ShellDiscoveryLists", __func__,
                  __LINE__);
  memset(entry, 0, sizeof(Entry));
  return entry;
}

template <typename Entry>
void DiscoveryAllocate(DiscoveryList<Entry>& list, int32_t capacity) {
  utilMallocTyped(list.entries, sizeof(Entry*) * static_cast<size_t>(capacity), DiscoveryCategory,
                  "ShellDiscoveryLists", __func__, __LINE__);
  list.count = 0;
  list.capacity = capacity;
}

// Frees every entry (its own fields through freeFields) and the array.
template <typename Entry, typename FreeFields>
void DiscoveryFreeList(DiscoveryList<Entry>& list, FreeFields freeFields) {
  for (int32_t i = 0; i < list.count; ++i) {
    freeFields(list.entries[i]);
    utilFree(list.entries[i], DiscoveryCategory);
  }
  if (list.entries != nullptr) utilFree(list.entries, DiscoveryCategory);
  list = DiscoveryList<Entry>{};
}
