// What a place that holds items keeps as it is: a party member's or a pool
// character's slot, the mouse hand, a container's content place or a
// monster's carried place may name an object of any kind. The tick updates
// a held object where its holder is, with the place as its holder; but a
// cloud, a haze or footprints run out and are freed, and a monster walks
// off, each as if it lay on a tile, while the place still names it. So the
// tick leaves those alone while they are held.
#pragma once

class VyrData;
struct ObjectDefinition;

// Whether the tick updates an object of the type (null: none) while a
// place holds it.
bool UpdatedWhileHeld(const VyrData* catalogue, const ObjectDefinition* type);
