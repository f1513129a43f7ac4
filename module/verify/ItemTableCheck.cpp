/*
 * Verifies that an item in use lies in exactly one place, or is kept by a release trigger. The
 * places are fed one by one into a PlaceCount, which catches a place that names an unused item and
 * an item named twice; a pass over the table then finds items that no place named. The check ends
 * at the first fault and writes its text to the caller's string.
 */
#include "module/verify/ItemTableCheck.h"

#include <vector>

#include "module/VyrModule.h"
#include "module/verify/ItemsHeld.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ItemTableCheck")

namespace {

// A place that may name an item, described only when a fault names it.
struct Place {
  // The kind decides what the numbers mean: x, y and level for a cell, otherwise the owner in a
  // and the place or slot in b. The mouse hand uses none.
  enum Kind { Cell, HolderPlace, MemberSlot, MirrorSlot, MouseHand } kind;
  int a = 0;
  int b = 0;
  int c = 0;
  std::string Text() const {
    switch (kind) {
      case Cell: return utilFormat("the cell %d,%d of level %d", a, b, c);
      case HolderPlace: return utilFormat("place %d of item %d", b, a);
      case MemberSlot: return utilFormat("slot %d of member %d", b, a);
      case MirrorSlot: return utilFormat("slot %d of mirror character %d", b, a);
      default: return "the mouse hand";
    }
  }
};

class PlaceCount {
 public:
  // Both tables are indexed by item number. The mouse hand is only a filler, because an entry of
  // where_ is read at an item's second place, after the first has overwritten it.
  explicit PlaceCount(const VyrModule& module)
      : module_(module), places_(ItemTableSize, 0), where_(ItemTableSize, Place{Place::MouseHand}) {}

  // One more place names the item; false (with the fault) when it is no item.
  bool Add(int16_t item, const Place& place, std::string* fault) {
    // 0 marks an empty place, which is no fault.
    if (item == 0) return true;
    if (item < 0 || item >= ItemTableSize || module_.items[item].object == -1) {
      *fault = utilFormat("%s names item %d, which is not in use", place.Text().c_str(), item);
      return false;
    }
    // At this point where_ still holds the first place, so the message can name both.
    if (++places_[item] == 2) {
      *fault = utilFormat("item %d lies in two places: %s and %s", item,
                          where_[item].Text().c_str(), place.Text().c_str());
      return false;
    }
    where_[item] = place;
    return true;
  }
  int Places(int16_t item) const { return places_[item]; }

 private:
  const VyrModule& module_;
  std::vector<int> places_;
  std::vector<Place> where_;
};

bool CountChains(const VyrModule& module, PlaceCount& count, std::string* fault) {
  for (int level = 0; level < module.levelCount; ++level) {
    const LevelRecord* record = module.levels[level];
    if (record == nullptr || record->firstItem == nullptr) continue;
    for (int y = 0; y < record->height; ++y) {
      for (int x = 0; x < record->width; ++x) {
        const Place cell{Place::Cell, x, y, level};
        int steps = 0;
        // Cells are stored row by row: on a level 20 wide, cell 3,2 is entry 2 * 20 + 3 = 43.
        for (int16_t item = record->firstItem[y * record->width + x]; item != 0;
             item = module.items[item].next) {
          if (++steps > ItemTableSize) {
            *fault = cell.Text() + " has a looped chain";
            return false;
          }
          // Stopping here on a fault keeps the loop from reading the next link of an item that is
          // out of range or not in use.
          if (!count.Add(item, cell, fault)) return false;
        }
      }
    }
  }
  return true;
}

bool CountSlots(const CharacterRecord* character, Place::Kind kind, int owner, PlaceCount& count,
                std::string* fault) {
  if (character == nullptr) return true;
  for (int slot = 0; slot < CharacterSlotCount; ++slot) {
    if (!count.Add(character->slots[slot], Place{kind, owner, slot}, fault)) return false;
  }
  return true;
}

bool CountHoldings(const VyrModule& module, PlaceCount& count, std::string* fault) {
  for (int16_t holder = 1; holder < ItemTableSize; ++holder) {
    // An entry not in use is no holder, so what its record still contains must not be counted.
    if (module.items[holder].object == -1) continue;
    int held = 0;
    const int16_t* places = module.ItemHoldings(holder, held);
    for (int i = 0; i < held; ++i) {
      if (!count.Add(places[i], Place{Place::HolderPlace, holder, i}, fault)) return false;
    }
  }
  return true;
}

}  // namespace

bool CheckItemTable(const VyrModule& module, std::string* fault) {
  VYR_TRACE();
  PlaceCount count(module);
  if (!CountChains(module, count, fault) || !CountHoldings(module, count, fault)) return false;
  const PartyRecord& party = module.party;
  for (int slot = 0; slot < PartySlotCount; ++slot) {
    if (!CountSlots(party.members[slot], Place::MemberSlot, slot, count, fault)) return false;
  }
  for (int character = 0; character < module.characterCount; ++character) {
    if (module.characters == nullptr) break;
    if (!CountSlots(module.characters[character], Place::MirrorSlot, character, count, fault)) {
      return false;
    }
  }
  if (!count.Add(party.mouseItem, Place{Place::MouseHand}, fault)) return false;
  // An item a release trigger keeps lies nowhere else.
  const std::vector<bool> kept = ItemsKeptByReleaseTriggers(module);
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    // A second place has already ended the check, so a count other than 1 can only be 0 here.
    if (module.items[item].object == -1 || count.Places(item) == 1 || kept[item]) continue;
    *fault = utilFormat("item %d (object %d) lies nowhere", item, module.items[item].object);
    return false;
  }
  // Runs last, when each item is known to have its place.
  return module.references.Covers(module, fault);
}
