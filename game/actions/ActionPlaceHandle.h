// A place that holds an item by reference (a member's slot, the mouse hand,
// a content or carried place of an item, or the caller's own variable),
// held across an action that may take the record it lies in out of play: a
// member sent into a mirror, a container or a monster destroyed. The record
// stays readable until the world settles (WorldSettle.h), but a place in
// it takes nothing more: the handle tells, by the member's departure or the
// holder's handle, whether the place is still in play.
#pragma once

#include <cstdint>

#include "module/ItemHandle.h"

struct CharacterRecord;

class PlaceHandle {
 public:
  explicit PlaceHandle(int16_t* place);

  // The place, null once the record it lies in left play.
  int16_t* Place() const;
  // Whether the place is the caller's own variable, no place of the table.
  bool CallersOwn() const;

 private:
  int16_t* place_;
  CharacterRecord* member_;  // whose slot the place is, or null
  bool tablePlace_ = false;
  ItemHandle holder_;  // the item whose content or carried place it is, or none
};
