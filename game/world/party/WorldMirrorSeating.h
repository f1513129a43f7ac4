// A champion seated at a mirror is provisional until the choice, and every
// object before the mirror lies in one place from the seating on: the
// seating takes each off the mirror's tile (without the tile's reactions)
// before it goes into the candidate's backpack, and one the backpack refuses
// goes back where it lay. A choice then has nothing left to lift off the
// tile; a cancel gives back what the candidate holds. Every road off the
// mirror screens ends the seating (WorldRoster.h: SettleMirrorSeating). The
// record is Roster.Seating (WorldState.h).
#pragma once

#include <cstdint>

#include "game/world/WorldState.h"

struct CharacterRecord;

// Opens the seating at the mirror for the candidate in the party slot and
// stows the standard objects at the mirror's position in its backpack, in
// chain order. No other seating may be open.
void SeatMirrorObjects(int16_t mirror, int32_t slot);
// Ends the open seating (nothing when none is open). Taken: the candidate
// keeps what it holds. Cancelled: the candidate holds nothing more; each
// object that came from the mirror lies again where it lay in the chain,
// at its place on the wall, with its contents as they were; an object new
// to the mirror (a conversion's product, an object put into the candidate)
// lies after them. What an action took out of the candidate stays where
// the action put it. The mouse hand counts as the candidate's unless it
// still holds what it held when the seating began.
void EndMirrorSeating(bool taken);
// The candidate of the open seating, with the mirror's tile and tile
// position; null when no seating is open.
CharacterRecord* MirrorSeatingCandidate(WorldPlace* cell = nullptr, uint8_t* position = nullptr);
// Whether the member is the candidate of the open seating; its death is then
// noted, and the seating ends as a cancel at the next chance.
bool NoteSeatedCandidateDied(const CharacterRecord* member);
