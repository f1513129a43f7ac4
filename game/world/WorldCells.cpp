/*
 * Answers questions about neighbouring cells from the global module's level records, changing
 * nothing in them. FirstOpenNeighbour steps a copy of the position each way and asks IsCellOpen
 * about the result, while CellOnNextLevel works from the level offsets alone and does not look at
 * whether the target is solid.
 */
#include "game/world/WorldCells.h"

#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldCells")

void StepInDirection(uint8_t direction, uint8_t& x, uint8_t& y) {
  // Only the low two bits count, so direction 5 acts as 1. Coordinates wrap: a step west from x 0
  // gives 255.
  switch (direction & 3) {
    case DirectionNorth: --y; break;
    case DirectionEast: ++x; break;
    case DirectionSouth: ++y; break;
    default: --x; break;
  }
}

bool IsCellOpen(uint8_t x, uint8_t y, uint8_t level) {
  const VyrModule* module = GameModule;
  if (module == nullptr || module->levels == nullptr || level >= module->levelCount) return false;
  const LevelRecord* record = module->levels[level];
  if (record == nullptr || record->solid == nullptr || x >= record->width ||
      y >= record->height) {
    return false;
  }
  // The map is stored row by row, hence y times the width.
  return record->solid[y * record->width + x] == 0;
}

int32_t FirstOpenNeighbour(uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  for (uint8_t direction = DirectionNorth; direction <= DirectionWest; ++direction) {
    uint8_t nextX = x;
    uint8_t nextY = y;
    StepInDirection(direction, nextX, nextY);
    if (IsCellOpen(nextX, nextY, level)) return direction;
  }
  return -1;
}

WorldPlace CellOnNextLevel(uint8_t x, uint8_t y, uint8_t level, LevelStep step) {
  VYR_TRACE(x, y, level, step);
  const WorldPlace none = {0, 0, 0};
  const VyrModule* module = GameModule;
  // Signed, so the level above level 0 is -1 and is refused below, not wrapped to 255.
  const int target = level + step;
  if (module == nullptr || module->levels == nullptr || level >= module->levelCount || target < 0 ||
      target >= module->levelCount || target >= CoordinateNone) {
    return none;
  }
  const LevelRecord* from = module->levels[level];
  const LevelRecord* to = module->levels[target];
  if (from == nullptr || to == nullptr) return none;
  // With x 10 and offsets 3 here and 1 there, the target x is 12. It may be negative until the
  // border test, so it is narrowed only afterwards.
  const int targetX = x + from->offsetX - to->offsetX;
  const int targetY = y + from->offsetY - to->offsetY;
  if (targetX < LevelBorder || targetX >= to->width - LevelBorder || targetY < LevelBorder ||
      targetY >= to->height - LevelBorder) {
    return none;
  }
  return {static_cast<uint8_t>(targetX), static_cast<uint8_t>(targetY),
          static_cast<uint8_t>(target)};
}
