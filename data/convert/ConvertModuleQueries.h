// What the converters of item lines ask of the dungeon module being read:
// the stored size of its levels, the item numbers of item identifiers and
// the characters that trigger conditions name.
// The module answers (the converter lies below it and never sees its
// records).
#pragma once

#include <cstdint>

class ConvertModuleQueries {
 public:
  virtual ~ConvertModuleQueries() = default;

  virtual int LevelCount() const = 0;
  // The stored width and height of a level (border included); false when
  // the level does not exist.
  virtual bool LevelSize(int level, uint8_t* width, uint8_t* height) const = 0;
  // The item number of an item identifier, numbering new identifiers on
  // first mention: 0 for none, -1 (already reported) when the item table is
  // full.
  virtual int16_t ItemNumber(const char* identifier) = 0;
  // The pool index of the character whose unique ID is uniqueId: the pool
  // is searched first, then the party's members; false when neither holds it.
  virtual bool CharacterPoolIndex(const char* uniqueId, int32_t* poolIndex) const = 0;
};
