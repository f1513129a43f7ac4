// Stand-ins for these actions: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/actions/ActionCreate.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionCreate")

int32_t ActionCreateNewOnFloor(ObjectDefinition*, int32_t, uint8_t, uint8_t, uint8_t, uint8_t,
                               uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionCreateNewOnWall(ObjectDefinition*, int32_t, uint8_t, uint8_t, uint8_t, uint8_t,
                              uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionCreateNewInAir(CharacterRecord*, ItemRecord*, ObjectDefinition*, int32_t, uint8_t,
                             uint8_t, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionCreateNewSpell(CharacterRecord*, ItemRecord*, ObjectDefinition*, int32_t, uint8_t,
                             uint8_t, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionCreateNewInMouse(ObjectDefinition*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionCreateNewInHand(CharacterRecord*, int16_t*, ObjectDefinition*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionCreateNewInFlask(CharacterRecord*, ObjectDefinition*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionCreateHazeOnTile(ObjectDefinition*, uint8_t, uint8_t, uint8_t, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionCreateHazeOnTileInFront(ObjectDefinition*, uint8_t, uint8_t, uint8_t, uint8_t,
                                      int32_t) {
  VYR_TRACE();
  return 0;
}
