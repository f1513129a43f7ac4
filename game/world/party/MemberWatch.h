// An operation on a party member (an equip, a conversion of what it holds,
// a loop over its slots) may run an action that frees the member's record:
// a remove-character action sends the member into a mirror. The operation
// watches the member across such a call and goes on with it only while the
// watch still holds it; what it still has in its hands for the member then
// goes where the member's objects went.
#pragma once

#include <cstdint>

#include "game/world/WorldState.h"

struct CharacterRecord;

// Where a departed member's objects were put: on a cell at a tile position,
// with the tile's reactions or without them.
struct MemberDeparture {
  WorldPlace cell;
  uint8_t position;
  bool reactions;
};

class MemberWatch {
 public:
  explicit MemberWatch(CharacterRecord* member);
  ~MemberWatch();
  MemberWatch(const MemberWatch&) = delete;
  MemberWatch& operator=(const MemberWatch&) = delete;

  // The member, null once its record was freed.
  CharacterRecord* Member() const { return member_; }
  // Whether the member left the party while watched.
  bool Left() const { return left_; }
  // For an object the caller can put nowhere else: it lies down where the
  // departed member's objects went, or else on the party's tile at the
  // member's corner, as a dropped object does (nothing for 0).
  void LayDown(int16_t item) const;

 private:
  friend void FreePartyMember(CharacterRecord*& member, const MemberDeparture& departure);
  CharacterRecord* member_;
  bool left_ = false;
  MemberDeparture departure_{};
  MemberWatch* next_;
};

// Frees a party member's record in play: every watch on it lets go and
// learns where its objects went, the delayed triggers forget it, the party's
// leader, caster, weapon menu and the sheet go to another member or none,
// and the reference is nulled.
void FreePartyMember(CharacterRecord*& member, const MemberDeparture& departure);
