// A walk over what lies on one cell that survives what it visits doing:
// the chain is taken as it stood when the walk began, and each item is
// visited once, only while it still lies on that cell with the type it had.
// An item sent away and brought back, or one that a reaction appends to the
// chain, is never visited a second time, so mutual teleporters and the like
// cannot make the walk endless.
// A walk may run inside another one's visit; a walk allocates nothing
// until walks nested that deep fill the room they share
// (TileWalkSnapshotRoom).
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "module/VyrModuleItemRecords.h"

// What a walk calls for each item, answering false to end the walk: a view
// of the caller's callable, neither copied nor owned, so that no capture
// makes the walk allocate. It lives only as long as the call it is made for.
class TileItemVisit {
 public:
  template <typename Visit,
            typename = std::enable_if_t<!std::is_same_v<std::decay_t<Visit>, TileItemVisit>>>
  TileItemVisit(Visit&& visit)  // implicit: callers pass a lambda
      : callable_(const_cast<void*>(static_cast<const void*>(std::addressof(visit)))),
        call_(&Call<std::remove_reference_t<Visit>>) {}

  bool operator()(int16_t item) const { return call_(callable_, item); }

 private:
  template <typename Visit>
  static bool Call(void* callable, int16_t item) {
    return (*static_cast<Visit*>(callable))(item);
  }

  void* callable_;
  bool (*call_)(void* callable, int16_t item);
};

// The snapshots of the walks under way share room for this many items; a
// walk that finds no room left takes its snapshot from the heap instead.
// Four cells holding the whole item table, one walk inside another.
constexpr int TileWalkSnapshotRoom = 4 * ItemTableSize;

void WalkTileSnapshot(uint8_t x, uint8_t y, uint8_t level, TileItemVisit visit);
// Whether the cell's chain holds the item.
bool IsItemOnTile(int16_t item, uint8_t x, uint8_t y, uint8_t level);
