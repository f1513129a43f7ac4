// A place that holds an item by reference (a member's slot, the mouse hand,
// a content or carried place of an item, or the caller's own variable),
// watched across an action that may free the record it lies in: a member
// sent into a mirror, a container or a monster destroyed.
#pragma once

#include <cstdint>

#include "game/world/party/MemberWatch.h"

class PlaceWatch {
 public:
  explicit PlaceWatch(int16_t* place);
  PlaceWatch(const PlaceWatch&) = delete;
  PlaceWatch& operator=(const PlaceWatch&) = delete;

  // The place, null once the record it lies in is gone.
  int16_t* Place() const;
  // The member whose slot the place is, watched (MemberWatch.h).
  const MemberWatch& Owner() const { return member_; }
  // Whether the place is the caller's own variable, no place of the table.
  bool CallersOwn() const;

 private:
  int16_t* place_;
  MemberWatch member_;
  bool tablePlace_ = false;
  int16_t holder_ = 0;
  uint16_t holderGeneration_ = 0;
};
