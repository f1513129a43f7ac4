// What stands on a tile of the view and clouds against its walls.
#pragma once

#include <cstdint>

// The contents of the cell at view position v: objects, monsters, floor
// fittings, doors, spells and clouds.
void DrawDungeonTile(int32_t v, int16_t firstItem, int32_t x, int32_t y, uint8_t level);
// A cloud on the tile of a front face k, seen against the wall.
void DrawDungeonWallCloud(int16_t item, int32_t k, uint8_t side);
