// The exported picture of a level in the style of the game's magic map:
// 14 pixels a cell, each cell its wallset's map picture for a wall or a
// floor with the map icons of its items over it, turned to their sides.
#pragma once

#include <cstdint>

#include "editor/core/media/EditPixmap.h"

struct WallsetDefinition;

constexpr int32_t EditMagicMapCell = 14;

// Remakes the bitmap at 14 pixels for each inner cell of the level (nothing
// for a level that does not exist). A cell without wallset stays black.
void DrawMagicMapBitmap(EditPixmap& bitmap, int32_t level);
// The wallset in effect on a cell: the level's, unless an active floor or
// wall item that changes the wallset names another (the last such wins).
WallsetDefinition* DrawMagicMapGetWallset(int32_t column, int32_t row, int32_t level);
