// The registry of unique-ID texts: every resource of the catalogue is named in
// files and dungeon texts by one of them. The storage lives in the catalogue;
// the operations belong to the converter (UniqueIDTable.cpp, and the lookups
// of a resource by its ID in data/convert/VyrConvertTextUniqueIDs.cpp).
#pragma once

#include <cstdint>
#include <cstring>

constexpr int UniqueIDCapacity = 10000;

// An old ID still met in files, read as the ID that replaced it.
struct LegacyAlias {
  const char* oldId;
  const char* newId;
};
extern const LegacyAlias UniqueIDLegacyAliases[];
extern const int UniqueIDLegacyAliasCount;

struct UniqueIDTable {
  char* texts[UniqueIDCapacity];  // tracked copies
  int16_t count;
  // Length of the leading part in ascending byte order (the installation's IDs).
  int16_t sortedCount;
  int16_t baseline;
  // Per ID, the catalogue number last created or found for it (-1 unknown);
  // a hint only, checked against the record before it is trusted.
  int16_t numberCache[UniqueIDCapacity];
  uint8_t editorMarks[UniqueIDCapacity];
};

// Whether the slot holds exactly the text; an empty slot holds none.
inline bool UniqueIDSlotEquals(const UniqueIDTable& table, int slot, const char* text) {
  const char* held = table.texts[slot];
  return held != nullptr && strcmp(held, text) == 0;
}
