// Cells of the dungeon: the neighbour of a cell in a direction, and the cell
// that lies over or under a cell on the next level up or down. Stacked
// levels are placed against each other by their x and y offsets, so a
// position carried between them moves by the difference of the offsets.
// Pits, stairs, falls and climbs all go through here.
#pragma once

#include <cstdint>

#include "game/world/WorldState.h"

enum LevelStep : int32_t {
  LevelAbove = -1,
  LevelBelow = 1,
};

// Moves (x, y) one cell in the direction (0 north to 3 west).
void StepInDirection(uint8_t direction, uint8_t& x, uint8_t& y);
// Whether the level's tile map marks the cell open (0); a cell outside the
// levels is solid.
bool IsCellOpen(uint8_t x, uint8_t y, uint8_t level);
// The first direction, north to west, whose neighbouring cell is open; -1
// when all four are solid.
int32_t FirstOpenNeighbour(uint8_t x, uint8_t y, uint8_t level);
// The cell of the level one step away that lies over or under (x, y) of
// the level; x 0 when there is no such level or the cell falls outside its
// inner cells.
WorldPlace CellOnNextLevel(uint8_t x, uint8_t y, uint8_t level, LevelStep step);
