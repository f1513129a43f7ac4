// What the editor does to items beyond the module's own operations: the
// order of the items on a cell, and deep copies for its cut, copy and paste.
// Cells and levels are given as integers of which only the low byte counts.
#pragma once

#include <cstdint>

class VyrModule;

// Swaps the item with the one after it on the cell's chain (towards the end).
// Nothing happens when the cell does not hold it or it is the last.
void MoveItemUp(VyrModule& module, int16_t item, int x, int y, int level);
// Swaps the item with the one before it (towards the start). Nothing
// happens when the cell does not hold it or it is the first.
void MoveItemDown(VyrModule& module, int16_t item, int x, int y, int level);

// Copies the source into the free destination slot, with its own copies of
// everything the source owns, and every item it carries or holds into the
// highest free slots, at any depth; all copies take new identifiers from
// the cell (x, y, level). The copy lies on no cell. A held item with no free
// slot left for it, or met a second time in the copy (holders that hold each
// other), leaves an empty place. Nothing happens unless the source is an item
// and the destination a free slot.
void CopyItem(VyrModule& module, int16_t source, int16_t destination, int x, int y, int level);
