// Stand-ins for the upkeep and the light: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/world/WorldUpkeep.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldUpkeep")

void UpdateParty() { VYR_TRACE(); }

void UpdateLight() { VYR_TRACE(); }
