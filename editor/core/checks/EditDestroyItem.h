// How the editor destroys an item: the module clears the trigger targets
// that named it, and the editor clears every other name of it too (a
// condition's value, a shop), so that the next item to take the freed slot
// is named by nothing. The game's own destruction keeps the module's rule.
#pragma once

#include <cstdint>

class VyrModule;

// Destroys the item and what it holds; the caller unlinks it first.
void EditDestroyItem(VyrModule& module, int16_t item);
