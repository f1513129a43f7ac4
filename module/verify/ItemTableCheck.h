// A check of the item table's consistency, for tests and the soak: every
// used item lies in exactly one place (a cell's chain, a holder's place, a
// member's or a mirror character's slot, or the mouse hand), or in none while
// a release trigger keeps it for later; chains and places name used items.
#pragma once

#include <string>

class VyrModule;

// A champion seated from a mirror while the player has not yet chosen: the
// objects that lay at the mirror's place went into the candidate but stay
// linked to the mirror's cell until the choice. Plain numbers, as the
// chains keep them.
struct MirrorSeating {
  int member = 0;               // the candidate's party slot
  int x = 0, y = 0, level = 0;  // the mirror's cell
  int position = 0;             // the mirror's tile position
};

// True when the table is consistent; else false with the first fault found.
// With a seating, an object in the chain of the mirror's cell at the
// mirror's position may also be named once inside the candidate: one of its
// slots, the mouse hand, or a content place of something inside it.
bool CheckItemTable(const VyrModule& module, std::string* fault,
                    const MirrorSeating* seating = nullptr);
