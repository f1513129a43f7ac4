// Stand-ins for targeting and path search: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/world/WorldTargeting.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldTargeting")

void FindTargetForMonster(int16_t, ObjectDefinition*, uint8_t, uint8_t, uint8_t, uint8_t&, uint8_t&,
                          int16_t&) {
  VYR_TRACE();
}

bool PathExists(ObjectDefinition*, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, bool, int32_t) {
  VYR_TRACE();
  return false;
}

bool IsTileParty(ObjectDefinition*, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, bool) {
  VYR_TRACE();
  return false;
}
