// What a place that holds items can keep: a party member's or a pool
// character's slot, the mouse hand, a container's content place or a
// monster's carried place. The tick updates a held object where its holder
// is, with the place as its holder; but a cloud, a haze or footprints run
// out and are freed, and a monster walks off, each as if it lay on a tile,
// while the place still names it.
#pragma once

#include <cstdint>

class VyrData;
class VyrModule;
struct ObjectDefinition;

// Whether an object of the type (null: none) can lie in such a place.
bool CanBeHeld(const VyrData* catalogue, const ObjectDefinition* type);

// The first item in use that such a place of the module names and cannot
// keep; 0 when there is none.
int16_t FirstItemHeldAmiss(const VyrModule& module);
