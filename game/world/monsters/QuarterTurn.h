// Rules about monsters that are told for one direction hold for the other
// three turned by a quarter, half or three-quarter turn: positions on the
// tile and directions turn together.
#pragma once

#include <cstdint>

#include "module/VyrModuleRecords.h"

constexpr int Directions = 4;
// One cell's step towards each direction.
inline constexpr int32_t StepX[Directions] = {0, 1, 0, -1};
inline constexpr int32_t StepY[Directions] = {-1, 0, 1, 0};

// The four positions at the middle of the tile's sides.
inline bool IsSide(uint8_t position) {
  return position >= TilePositionNorth && position <= TilePositionWest;
}

struct QuarterTurn {
  uint8_t quarters;  // the direction the north of the rules becomes

  // A direction of the rules, turned.
  uint8_t Direction(uint8_t north) const { return static_cast<uint8_t>((north + quarters) & 3); }
  // A tile position of the rules, turned; the centre stays.
  uint8_t Position(uint8_t north) const {
    if (north < TilePositionNorth) return static_cast<uint8_t>((north + quarters) & 3);
    if (north < TilePositionCentre) {
      return static_cast<uint8_t>(TilePositionNorth + ((north - TilePositionNorth + quarters) & 3));
    }
    return north;
  }
  // The position as the rules for the north see it.
  uint8_t Northward(uint8_t position) const {
    const int back = 4 - (quarters & 3);
    if (position < TilePositionNorth) return static_cast<uint8_t>((position + back) & 3);
    if (position < TilePositionCentre) {
      return static_cast<uint8_t>(TilePositionNorth + ((position - TilePositionNorth + back) & 3));
    }
    return position;
  }
};

inline uint8_t OppositeDirection(uint8_t direction) {
  return static_cast<uint8_t>((direction + 2) & 3);
}
