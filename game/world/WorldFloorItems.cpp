// Stand-ins for the shared item rules: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/world/WorldFloorItems.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldFloorItems")

void AddFootprintsToTile(ObjectDefinition*, uint8_t, uint8_t, uint8_t, int32_t) { VYR_TRACE(); }

void AddHazeToTile(ObjectDefinition*, uint8_t, uint8_t, uint8_t, int32_t) { VYR_TRACE(); }

void GetAvailableMethods(CharacterRecord*, const int16_t[3], MethodDefinition* [3]) { VYR_TRACE(); }

void UseItem(int16_t*, int32_t) { VYR_TRACE(); }

bool DoesOpByMatchObject(ObjectDefinition*, ObjectDefinition*, int16_t) {
  VYR_TRACE();
  return false;
}

bool IsMemberLucky(CharacterRecord*) {
  VYR_TRACE();
  return false;
}

int32_t AdjustByPercentage(int32_t, int32_t) {
  VYR_TRACE();
  return 0;
}

void FoundSecret(int16_t) { VYR_TRACE(); }

int16_t RemoveItemFromDungeon(int16_t, int16_t*, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}
