// A check of the item table's consistency, for tests and the soak: every
// used item lies in exactly one place (a cell's chain, a holder's place, a
// member's or a mirror character's slot, or the mouse hand), or in none while
// a release trigger keeps it for later; chains and places name used items,
// and no chain loops; in play, the index of what refers to the items knows
// every holder's places and every trigger's targets (ItemReferences.h).
#pragma once

#include <string>

class VyrModule;

// True when the table is consistent; else false with the first fault found.
bool CheckItemTable(const VyrModule& module, std::string* fault);
