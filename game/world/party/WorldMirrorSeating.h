// A champion seated at a mirror is provisional until the choice: the objects
// before the mirror go into its backpack but stay on the mirror's tile. Every
// ending passes here: a choice takes off the tile what the champion holds, a
// cancel gives back what the seating and the mirror screen moved. Meanwhile
// an object before the mirror lies on the tile and once inside the champion.
// The record is Roster.Seating (WorldState.h).
#pragma once

#include <cstdint>

#include "game/world/WorldState.h"

struct CharacterRecord;

// Opens the seating at the mirror and stows the standard objects at its
// position in the candidate's backpack, in chain order as they lay before the
// first was stowed.
void SeatMirrorObjects(int16_t mirror, CharacterRecord* candidate);
// Ends the open seating (nothing when none is open). Taken: every object of
// the mirror's tile that the candidate holds anywhere (a slot, the mouse
// hand, a content place at any depth) leaves the tile, without the tile's
// reactions. Cancelled: the candidate holds nothing more, the objects before
// the mirror and their contents are as they were, and a new object a
// conversion made of one of them lies at the mirror's position.
void EndMirrorSeating(CharacterRecord* candidate, bool taken);
// While a seating is open, an object taken out of the dungeon leaves the
// mirror's tile, with whatever it holds, without the tile's reactions;
// whether the object itself lay there.
bool LiftFromMirrorTile(int16_t item);
// The candidate of the open seating (the party member in Roster.MirrorSlot),
// with the mirror's tile and tile position; null when no seating is open.
CharacterRecord* MirrorSeatingCandidate(WorldPlace* cell = nullptr, uint8_t* position = nullptr);
