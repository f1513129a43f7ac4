/*
 * Names items by a stem, made of a level prefix and two coordinates, and the lowest counter not
 * yet used with that stem. The pass over the whole table finds each unnamed item's cell and leaves
 * the naming to EnsureValidIdentifier. Each name is stored before the next is sought, so two items
 * named in one pass cannot get the same one.
 */
#include "editor/textwriter/VyrEditIdentifiers.h"

#include <cstring>
#include <string>
#include <unordered_set>

#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditIdentifiers")

namespace {

constexpr const char* noLevelPrefix = "refxx";
constexpr const char* noCoordinate = "xx";
constexpr const char* coordinateFormat = "%02i";
constexpr const char* counterFormat = "%s-%i";

// With a border of 5, a stored 12 gives "07". The format sets a least width only, so 255 gives
// "250" with three digits.
std::string Coordinate(uint8_t stored) {
  return stored != 0 ? utilFormat(coordinateFormat, stored - LevelBorder) : noCoordinate;
}

// Everything of an identifier before its "-" and counter.
std::string Stem(const VyrModule& module, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  // A level number past the last is never used as an index; the null record keeps the "refxx"
  // prefix.
  const LevelRecord* record = level < module.levelCount ? module.levels[level] : nullptr;
  std::string stem = noLevelPrefix;
  if (record != nullptr) stem = utilTextOrEmpty(record->itemPrefix);
  return stem + Coordinate(x) + Coordinate(y);
}

}  // namespace

void EnsureValidIdentifier(VyrModule& module, int16_t item, int x, int y, int level) {
  VYR_TRACE(item, x, y, level);
  if (item <= 0 || item >= ItemTableSize) return;
  ItemRecord& record = module.items[item];
  if (record.identifier != nullptr) return;
  const std::string stem =
      Stem(module, static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(level));
  // The identifiers in use that a candidate could equal (exactly, letter
  // case included): one pass over the table in place of one per candidate.
  std::unordered_set<std::string> taken;
  for (const ItemRecord& other : module.items) {
    // A slot whose object is -1 is free, so its identifier blocks no candidate.
    if (other.object == -1 || other.identifier == nullptr) continue;
    if (strncmp(other.identifier, stem.c_str(), stem.size()) == 0) taken.insert(other.identifier);
  }
  std::string candidate;
  // Ends because the taken names are finite: with "ref010307-1" and "ref010307-3" in use, the
  // second round finds "ref010307-2" free.
  for (int counter = 1;; ++counter) {
    candidate = utilFormat(counterFormat, stem.c_str(), counter);
    if (taken.count(candidate) == 0) break;
  }
  VYR_STRALLOC(record.identifier, candidate.c_str(), VyrCategoryItemData);
}

std::vector<int16_t> EnsureItemIdentifiers(VyrModule& module) {
  VYR_TRACE();
  std::vector<int16_t> named;
  // Slot 0 is skipped, as 0 means no item. Slots rise, so of two unnamed items on one cell the
  // lower slot gets the lower counter.
  for (int slot = 1; slot < ItemTableSize; ++slot) {
    const ItemRecord& record = module.items[slot];
    if (record.object == -1 || record.identifier != nullptr) continue;
    const int16_t item = static_cast<int16_t>(slot);
    uint8_t x = 0;
    uint8_t y = 0;
    uint8_t level = 0;
    module.GetItemXYZ(item, x, y, level, 0, 0, 0, false);
    // Inner cells begin at the border, so x 0 means the item lies on none.
    if (x != 0) {
      EnsureValidIdentifier(module, item, x, y, level);
    } else {
      EnsureValidIdentifier(module, item, CoordinateNone, CoordinateNone, CoordinateNone);
    }
    named.push_back(item);
  }
  return named;
}
