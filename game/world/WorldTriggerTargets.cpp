// Stand-ins for these trigger targets: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/world/WorldTriggerTargets.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldTriggerTargets")

int32_t TriggerDestroy(int16_t) {
  VYR_TRACE();
  return 0;
}

int16_t* TriggerDestroyCheckItem(int16_t, int16_t*) {
  VYR_TRACE();
  return nullptr;
}

void TriggerDestroyStandard(int16_t, uint8_t, uint8_t, uint8_t, uint8_t) { VYR_TRACE(); }

int32_t TriggerMonsterGenerator(int16_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t TriggerShooter(int16_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t TriggerItemInvisible(int16_t, uint8_t) {
  VYR_TRACE();
  return 0;
}
