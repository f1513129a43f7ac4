// Where random content goes: a weight for every open cell of a level, by the
// walls around it, and a draw among the cells in proportion to their weights.
#pragma once

#include <cstdint>

#include "support/utilMemory.h"

class VyrModule;

// Work buffers of the editor's operations: weight maps, maze grids and the
// texts the random operations answer.
constexpr utilMemoryCategory VyrCategoryEditWork = 1;

// Weights by the class of a cell. The caller gives the first three; each
// operation derives the room classes from the rooms weighting.
enum LocationClass {
  LocationRooms = 0,
  LocationCorridors = 1,
  LocationDeadEnds = 2,
  LocationRoomInterior = 3,
  LocationRoomEdge = 4,
  LocationRoomCorner = 5,
  LocationClassCount = 6,
};

struct LocationWeights {
  uint8_t weights[LocationClassCount];
};
// A class's weight is at most this.
constexpr int RandomLocationMaxWeight = 255;

// The weights a caller passes for weightings of any size: above 255 counts
// as 255 and below 0 as 0.
LocationWeights LocationWeightsFrom(int rooms, int corridors, int deadEnds);

// One weight per cell of a level, border included (index y * width + x),
// and their sum over the inner cells.
struct WeightMap {
  utilBlockPtr<uint8_t> cells;
  uint8_t width = 0;
  uint8_t height = 0;
  int32_t total = 0;

  uint8_t& at(int x, int y) { return cells.get()[y * width + x]; }
};

// Classes every open inner cell of the level (only the low 8 bits of level
// count) by its wall neighbours and gives it the weight of its class. A
// level of 10 cells or less across, or one that does not exist, has no
// inner cells: every weight is 0.
WeightMap RandomWeightMap(VyrModule& module, int level, const LocationWeights& weights);
// Draws a cell in proportion to the weights; 0, 0 when every weight is 0.
void RandomSelectLocation(const WeightMap& map, uint8_t& x, uint8_t& y);
// The cell's weight becomes 0 and leaves the total.
void RandomClearLocation(WeightMap& map, uint8_t x, uint8_t y);

// An integer from a to b inclusive: one draw below 4095 values, two above
// (the first the high part). b below a answers a without a draw.
int RandLinear(int a, int b);
