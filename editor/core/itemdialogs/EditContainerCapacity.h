// A container type's capacity is the length of the contents of every item
// of the type, so a change of it resizes those contents; a shrink may not
// drop an item one of them holds.
#pragma once

#include <cstdint>

class VyrModule;

// The first item of the type (a catalogue number) that holds something in
// a place the capacity no longer has, 0 when none does. held: what it holds there.
int16_t EditItemLosingContents(const VyrModule& module, int16_t object, int32_t capacity, int16_t* held);

// Every item of the type gets the places of the new capacity (none for 0),
// keeping what the places both capacities have hold. False, with nothing
// changed, when memory ran out.
bool EditResizeContents(VyrModule& module, int16_t object, int32_t oldCapacity, int32_t capacity);
