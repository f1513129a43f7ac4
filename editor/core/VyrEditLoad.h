// What the editor does to a dungeon text it has just opened, beyond loading it.
#pragma once

class VyrModule;

// Gives every item in use without identifier one: from the cell whose chain
// holds it, or as an item on no cell (carried, held, in the editor's pile).
// It does not count as a change to the dungeon.
void EnsureItemIdentifiers(VyrModule& module);
