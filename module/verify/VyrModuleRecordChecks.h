// Checks on the module's records that several of its sources make.
#pragma once

#include <cstdint>

#include "module/VyrModuleItemRecords.h"
#include "module/VyrModuleRecords.h"

// A number of the item table's entries (0 is no item).
inline bool IsItemNumber(int16_t item) { return item > 0 && item < ItemTableSize; }

// A party member who is there and alive.
inline bool IsLiving(const CharacterRecord* member) {
  return member != nullptr && !IsGone(member) && member->health > 0;
}
