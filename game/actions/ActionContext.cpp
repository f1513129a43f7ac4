// Stand-ins for the dispatcher: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/actions/ActionContext.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionContext")

ActionContextValues ActionContext = {};

int32_t ActionAction(ActionDefinition*, CharacterRecord*, ItemRecord*, ItemRecord*, int16_t*,
                     int16_t, int16_t, int32_t, int32_t, int32_t, int32_t, int32_t, int16_t*,
                     uint8_t, uint8_t, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}
