// What the editor does to items beyond the module's own operations: new
// items, the order of the items on a cell, and deep copies for its cut,
// copy and paste.
// Cells and levels are given as integers of which only the low byte counts.
#pragma once

#include <cstdint>

class VyrModule;
struct ObjectDefinition;

// A new item of the type in the highest free slot, made as the module makes
// it but for what it takes from its type beyond what its line in a dungeon
// text carries: a standard item's charge over 100 is 100, and a chest or a
// scroll, whose lines carry neither, has no charge and no lifetime, as a
// text gives them; a scroll has a blank text, which its line must carry; a
// damager, which its type gives no kind of damage, harms health; a speech
// speaks as the party, as a line of no other kind reads back. So a new item is saved and
// compiled as it stands, by every road that makes one. The slot, or -1
// when the table is full or the type is not the catalogue's.
int16_t EditNewItem(VyrModule& module, ObjectDefinition* object);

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
