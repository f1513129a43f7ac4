// Stand-ins for these actions: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/actions/ActionMoveTiles.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionMoveTiles")

int32_t ActionMoveTileNorth(uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveTileSouth(uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveTileEast(uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveTileWest(uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveTileForward(uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveTileBackward(uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveTileLeft(uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveTileRight(uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveTileTowardsParty(uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveTileAwayFromParty(uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveTileLeftOfParty(uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveTileRightOfParty(uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveTileToObjectLocation(uint8_t, uint8_t, uint8_t, ObjectDefinition*) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveTileToMouse(uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionRotateTileNorth(uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionRotateTileSouth(uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionRotateTileEast(uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionRotateTileWest(uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionRotateTileClockwise(uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionRotateTileAnticlockwise(uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionRotateTile180(uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}
