// Stand-ins for these actions: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/actions/ActionMonsterMoods.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionMonsterMoods")

int32_t ActionScare(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionConfuse(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionCalm(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionTeleportMonster(ItemRecord*, uint8_t, uint8_t, uint8_t, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionTeleportMonsterIfInDanger(ItemRecord*, uint8_t, uint8_t, uint8_t, int32_t) {
  VYR_TRACE();
  return 0;
}
