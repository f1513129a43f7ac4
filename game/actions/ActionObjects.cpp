// Stand-ins for these actions: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/actions/ActionObjects.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionObjects")

int32_t ActionNone() {
  VYR_TRACE();
  return 0;
}

int32_t ActionObjectActivate(ItemRecord*, ObjectDefinition*, int32_t, int16_t*, uint8_t, uint8_t,
                             uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionObjectDeactivate(ItemRecord*, ObjectDefinition*, int32_t, int16_t*, uint8_t, uint8_t,
                               uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionObjectToggle(ItemRecord*, ObjectDefinition*, int32_t, int16_t*, uint8_t, uint8_t,
                           uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionCounterSet(ItemRecord*, ObjectDefinition*, int32_t, int16_t*, uint8_t, uint8_t,
                         uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionCounterIncrement(ItemRecord*, ObjectDefinition*, int32_t, int16_t*, uint8_t, uint8_t,
                               uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionCounterDecrement(ItemRecord*, ObjectDefinition*, int32_t, int16_t*, uint8_t, uint8_t,
                               uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionChangeLevelWallset(ObjectDefinition*, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionCombine(CharacterRecord*, ObjectDefinition*, ObjectDefinition*, int32_t) {
  VYR_TRACE();
  return 0;
}
