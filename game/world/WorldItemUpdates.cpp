// Stand-ins for the per-kind item updates: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/world/WorldItemUpdates.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldItemUpdates")

void UpdateItemDoor(int16_t, ObjectDefinition*, uint8_t, uint8_t, uint8_t) { VYR_TRACE(); }

void UpdateItemFloor(int16_t, ObjectDefinition*, uint8_t, uint8_t, uint8_t) { VYR_TRACE(); }

void UpdateItemWall(int16_t, ObjectDefinition*, uint8_t, uint8_t, uint8_t) { VYR_TRACE(); }

void UpdateItemCloud(int16_t, ObjectDefinition*, uint8_t, uint8_t, uint8_t) { VYR_TRACE(); }

void UpdateItemStdSpell(int16_t, ObjectDefinition*, uint8_t, uint8_t, uint8_t, int16_t*) {
  VYR_TRACE();
}

bool UpdateItemFloorCheckConstWeightTrigger(int16_t, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return false;
}

bool UpdateItemWallCheckConstWeightTrigger(int16_t, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return false;
}
