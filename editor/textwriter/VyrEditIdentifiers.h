// Item identifiers made by the editor: the names by which the dungeon text
// and trigger targets refer to items.
#pragma once

#include <cstdint>
#include <vector>

class VyrModule;

// Gives an item without identifier the first free one of the form prefix,
// x - 5 and y - 5 as two digits each ("xx" for 0), "-" and a counter from
// 1. The prefix is the level's item prefix, "refxx" for a level past the
// last; the editor passes 255 for the cell and level of an item on no cell.
// Only the low byte of x, y and level counts. An item that has an
// identifier keeps it.
void EnsureValidIdentifier(VyrModule& module, int16_t item, int x, int y, int level);

// Gives every item in use without identifier one: from the cell whose chain
// holds it, or as an item on no cell (carried, held, in the editor's pile).
// Answers the items it named.
std::vector<int16_t> EnsureItemIdentifiers(VyrModule& module);
