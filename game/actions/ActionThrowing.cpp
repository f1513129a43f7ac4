// Stand-ins for throwing and spell injection: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/actions/ActionThrowing.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionThrowing")

int32_t ThrowItem(int16_t, CharacterRecord*, int16_t, int32_t, int32_t, uint8_t, uint8_t, uint8_t,
                  uint8_t, uint8_t, bool) {
  VYR_TRACE();
  return 0;
}

void InjectSpell(ObjectDefinition*, CharacterRecord*, int16_t, int32_t, uint8_t, uint8_t, uint8_t,
                 uint8_t, uint8_t) {
  VYR_TRACE();
}
