// The one-line summary of a placed item that the tile pane and the editor's
// item lists show beside its type's name: a monster's health, a door's
// state, what a fitting does. Referenced resources appear by their unique
// IDs; a reference that is none leaves the summary empty.
#pragma once

#include <cstdint>
#include <string>

struct ObjectDefinition;

// The summary of the item of that object type in the context's module,
// possibly empty. withReferences adds what the tile pane shows as entries
// of their own: a generator's or attractor's monster type, a teleporter's
// destination and a shooter's shot.
void GetItemText(int16_t item, const ObjectDefinition* object, std::string& text, bool withReferences);
