// The views of a magic map and a spell book on the character sheet: a small
// map of the level around a cell, turned so that the facing points up, with
// the icons of what lies on each cell; and the 24 rune symbols, bright for
// the runes the party holds.
#pragma once

#include <cstdint>

// Radius 3 draws 7 x 7 cells of 16 pixels at full size, any other radius
// (the sheet uses 7) is shown at half size. Compact puts the mapping
// runes' indicators in a row below the map, else at its corners.
void DrawMagicMap(int32_t x, int32_t y, int32_t level, int32_t facing, int32_t screenX,
                  int32_t screenY, int32_t radius, bool compact, bool indicators);
void DrawSpellBook(int32_t x, int32_t y);

// The level cell that map cell (i, j) shows, i across and j down from the
// centre (x, y), for the facing.
void MagicMapCell(int32_t x, int32_t y, int32_t facing, int32_t i, int32_t j, int32_t* cellX,
                  int32_t* cellY);
// The blit mode of a stairs icon on the cell for the facing: it turns
// towards the open neighbours.
int32_t MagicMapStairsMode(int32_t level, int32_t x, int32_t y, int32_t facing);
