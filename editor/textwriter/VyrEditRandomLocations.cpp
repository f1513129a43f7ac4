#include "editor/textwriter/VyrEditRandomLocations.h"

#include <algorithm>
#include <cstring>

#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditRandomLocations")

namespace {

// Ranges of this many values or more take two draws in RandLinear.
constexpr int64_t oneDrawLimit = 4095;
// The most values one draw of RandNext reaches.
constexpr int32_t oneDrawTotal = 32768;
constexpr int drawBits = 15;

// The level's tile map and size; null and 0 for a level that does not exist.
struct TileMap {
  const uint8_t* solid = nullptr;
  int width = 0;
  int height = 0;

  bool IsWall(int x, int y) const { return solid[y * width + x] == 1; }
};

TileMap LevelTiles(const VyrModule& module, int level) {
  VYR_TRACE(level);
  TileMap tiles;
  const uint8_t number = static_cast<uint8_t>(level);
  if (module.levels == nullptr || number >= module.levelCount) return tiles;
  const LevelRecord* record = module.levels[number];
  if (record == nullptr || record->solid == nullptr) return tiles;
  tiles.solid = record->solid;
  tiles.width = record->width;
  tiles.height = record->height;
  return tiles;
}

// The class of an open cell by its walls, LocationClassCount for a cell
// walled on all four sides (it weighs nothing).
int CellClass(const TileMap& tiles, int x, int y) {
  const bool north = tiles.IsWall(x, y - 1);
  const bool east = tiles.IsWall(x + 1, y);
  const bool south = tiles.IsWall(x, y + 1);
  const bool west = tiles.IsWall(x - 1, y);
  const bool northEast = tiles.IsWall(x + 1, y - 1);
  const bool southEast = tiles.IsWall(x + 1, y + 1);
  const bool southWest = tiles.IsWall(x - 1, y + 1);
  const bool northWest = tiles.IsWall(x - 1, y - 1);
  const int walls = north + east + south + west;
  switch (walls) {
    case 0:
      return LocationRoomInterior;
    case 1: {
      // A side opening into a corridor has walls on both diagonals away from its wall.
      bool awayWalled = false;
      if (east) awayWalled = northWest && southWest;
      if (west) awayWalled = northEast && southEast;
      if (south) awayWalled = northEast && northWest;
      if (north) awayWalled = southEast && southWest;
      return awayWalled ? LocationCorridors : LocationRoomEdge;
    }
    case 2: {
      if (north == south) return LocationCorridors;  // walled on opposite sides
      // A bend of a corridor has a wall on the diagonal across from its corner.
      bool acrossWalled = false;
      if (north && west) acrossWalled = southEast;
      if (north && east) acrossWalled = southWest;
      if (south && west) acrossWalled = northEast;
      if (south && east) acrossWalled = northWest;
      return acrossWalled ? LocationCorridors : LocationRoomCorner;
    }
    case 3:
      return LocationDeadEnds;
    default:
      return LocationClassCount;
  }
}

uint8_t Saturated(int weighting) { return static_cast<uint8_t>(std::clamp(weighting, 0, RandomLocationMaxWeight)); }

}  // namespace

LocationWeights LocationWeightsFrom(int rooms, int corridors, int deadEnds) {
  VYR_TRACE(rooms, corridors, deadEnds);
  LocationWeights weights{};
  weights.weights[LocationRooms] = Saturated(rooms);
  weights.weights[LocationCorridors] = Saturated(corridors);
  weights.weights[LocationDeadEnds] = Saturated(deadEnds);
  return weights;
}

WeightMap RandomWeightMap(VyrModule& module, int level, const LocationWeights& weights) {
  VYR_TRACE(level);
  WeightMap map;
  const TileMap tiles = LevelTiles(module, level);
  const size_t cells = static_cast<size_t>(tiles.width) * tiles.height;
  uint8_t* block = nullptr;
  VYR_MALLOC(block, std::max<size_t>(cells, 1), VyrCategoryEditWork);
  map.cells = utilBlockPtr<uint8_t>(block, utilBlockFree{VyrCategoryEditWork});
  if (block == nullptr) return map;
  memset(block, 0, std::max<size_t>(cells, 1));
  map.width = static_cast<uint8_t>(tiles.width);
  map.height = static_cast<uint8_t>(tiles.height);
  for (int y = LevelBorder; y < tiles.height - LevelBorder; ++y) {
    for (int x = LevelBorder; x < tiles.width - LevelBorder; ++x) {
      if (tiles.solid[y * tiles.width + x] != 0) continue;
      const int cellClass = CellClass(tiles, x, y);
      const uint8_t weight = cellClass < LocationClassCount ? weights.weights[cellClass] : 0;
      map.at(x, y) = weight;
      map.total += weight;
    }
  }
  return map;
}

void RandomSelectLocation(const WeightMap& map, uint8_t& x, uint8_t& y) {
  VYR_TRACE(map.total);
  x = 0;
  y = 0;
  if (map.total <= 0) return;
  // One 15-bit draw while it reaches the whole total; beyond that the cells
  // scanned last could never be chosen, so a larger total takes the wider
  // draw of two.
  const int r = map.total <= oneDrawTotal ? RandNext() % map.total : RandLinear(0, map.total - 1);
  int32_t sum = 0;
  for (int column = LevelBorder; column < map.width - LevelBorder; ++column) {
    for (int row = LevelBorder; row < map.height - LevelBorder; ++row) {
      const uint8_t weight = map.cells.get()[row * map.width + column];
      if (weight == 0) continue;
      sum += weight;
      if (sum > r) {
        x = static_cast<uint8_t>(column);
        y = static_cast<uint8_t>(row);
        return;
      }
    }
  }
}

void RandomClearLocation(WeightMap& map, uint8_t x, uint8_t y) {
  VYR_TRACE(x, y);
  if (x >= map.width || y >= map.height) return;
  map.total -= map.at(x, y);
  map.at(x, y) = 0;
}

int RandLinear(int a, int b) {
  VYR_TRACE(a, b);
  if (b < a) return a;
  const int64_t n = static_cast<int64_t>(b) - a + 1;
  if (n < oneDrawLimit) return static_cast<int>(a + RandNext() % n);
  const int64_t high = RandNext();
  const int64_t low = RandNext();
  return static_cast<int>(a + ((high << drawBits) + low) % n);
}
