// Stand-ins for monster and flight movement: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/world/WorldMonsterMovement.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldMonsterMovement")

void MonsterMove(int16_t, uint8_t, uint8_t, uint8_t) { VYR_TRACE(); }

bool MoveMonsterNorth(int16_t, uint8_t&, uint8_t&, uint8_t&, bool) {
  VYR_TRACE();
  return false;
}

bool MoveMonsterSouth(int16_t, uint8_t&, uint8_t&, uint8_t&, bool) {
  VYR_TRACE();
  return false;
}

bool MoveMonsterEast(int16_t, uint8_t&, uint8_t&, uint8_t&, bool) {
  VYR_TRACE();
  return false;
}

bool MoveMonsterWest(int16_t, uint8_t&, uint8_t&, uint8_t&, bool) {
  VYR_TRACE();
  return false;
}

void MoveItemOnTile(int16_t, uint8_t, uint8_t, uint8_t, uint8_t) { VYR_TRACE(); }

void GetBlockedDirections(bool&, bool&, bool&, bool&, int16_t, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
}

void MoveMonsterFear(int16_t, uint8_t&, uint8_t&, uint8_t&, bool, bool, bool, bool) { VYR_TRACE(); }

bool MoveItemDirection(int16_t, uint8_t, uint8_t&, uint8_t&, uint8_t, bool, bool) {
  VYR_TRACE();
  return false;
}

bool MoveFloorItemDirection(int16_t, uint8_t, uint8_t&, uint8_t&, uint8_t) {
  VYR_TRACE();
  return false;
}
