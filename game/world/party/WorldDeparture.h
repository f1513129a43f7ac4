// A party member may leave play in the middle of the operation that acts on
// it: a conversion's action, a trigger its remains press or an object's
// landing sends it into a mirror. Its record is not freed then: it is marked
// gone and retired until the world settles (WorldSettle.h), so an operation
// that still holds the member reads IsGone (module/VyrModuleRecords.h) and
// every entry point that acts on a member refuses a gone one.
#pragma once

#include <cstdint>

#include "game/world/WorldState.h"
#include "module/VyrModuleRecords.h"

// Where a departed member's objects go (CharacterDeparture, the record's
// leading bytes): on a cell at a tile position, with the tile's reactions
// or without them.
CharacterDeparture DepartureTo(const WorldPlace& cell, uint8_t position, bool reactions);

// A party member leaves play: the delayed triggers forget it, the party's
// leader, caster, weapon menu and the sheet go to another member or none,
// the record keeps where its objects went (departure) and is retired, and
// the reference is nulled.
void FreePartyMember(CharacterRecord*& member, const CharacterDeparture& departure);
// What FreePartyMember does for those who hold the member: the delayed
// triggers forget it, the leading, casting, weapon menu, marching-order
// pick and the sheet go to another member or none.
void LetGoOfMember(const CharacterRecord* member);

// Runs the steps of one operation on the member in order, as long as the
// member stays in play: each step needs the member, so once one sends it
// away (a death whose remains press a plate), the rest do nothing.
template <typename... Steps>
void WhileMemberStays(const CharacterRecord* member, Steps&&... steps) {
  ((IsGone(member) ? void() : steps()), ...);
}

// For an object the caller holds for the member and can put nowhere else:
// it lies down where the departed member's objects went, or else on the
// party's tile at the member's corner, as a dropped object does (nothing
// for 0).
void LayDownForMember(const CharacterRecord* member, int16_t item);
