// The places that name a level by number, and how they follow the level
// commands: every delete of a level, every move of a level in the stack and
// every shift of a level's contents passes here, so that each place still
// names the cell it named.
#pragma once

#include <cstdint>
#include <functional>

class VyrModule;
struct ItemPile;

enum class EditPlaceKind {
  PartyStart,
  PartyImport,
  LocationHint,
  Teleporter,      // a destination of a teleporter on a cell
  PileTeleporter,  // a destination of a teleporter waiting in the pile
};

// A place's cell and level, in stored form, and whose it is: the hint's
// index for a location hint, the item for a teleporter.
struct EditLevelPlace {
  EditPlaceKind kind;
  int32_t owner;
  uint8_t& x;
  uint8_t& y;
  uint8_t& level;
};

// Calls visit for every place that names a level, in this order: the
// party's start and import places, the location hints and the teleporters'
// destinations.
void EditForEachLevelPlace(VyrModule& module, ItemPile& pile, const std::function<void(const EditLevelPlace&)>& visit);

// After levels a and b changed places in the stack.
void EditSwapLevelPlaces(VyrModule& module, ItemPile& pile, int32_t a, int32_t b);

// After the level's contents moved one cell by dx, dy: a place on its inner
// area moves with them, unless that would take it off the area.
void EditShiftLevelPlaces(VyrModule& module, ItemPile& pile, int32_t level, int32_t dx, int32_t dy);

// After the level left the stack: the places on the levels after it move
// up by one.
void EditDeleteLevelPlaces(VyrModule& module, ItemPile& pile, int32_t deleted);
