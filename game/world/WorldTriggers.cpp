// Stand-ins for triggers and the trigger queue: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/world/WorldTriggers.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldTriggers")

int32_t ActivateTrigger(int16_t, const TriggerSource&, bool) {
  VYR_TRACE();
  return 0;
}

int32_t ActivateTrigger2(int16_t, const TriggerSource&, bool) {
  VYR_TRACE();
  return 0;
}

int32_t TriggerTarget(int16_t, const TriggerSource&, uint8_t, uint8_t, int16_t) {
  VYR_TRACE();
  return 0;
}

int32_t TriggerRelay(int16_t, const TriggerSource&, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t TriggerCounter(int16_t, const TriggerSource&, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t TriggerAction(int16_t, const TriggerSource&, uint8_t, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t TriggerInfoScreen(int16_t, const TriggerSource&, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t TriggerDoor(int16_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t TriggerItemState(int16_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t TriggerSound(int16_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t TriggerMusic(int16_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t AddToTriggerQueue(uint8_t, int16_t, const TriggerSource&, uint8_t, uint8_t, int16_t) {
  VYR_TRACE();
  return 0;
}

void EmptyTriggerQueue() { VYR_TRACE(); }

bool IsInTriggerQueue(int16_t) {
  VYR_TRACE();
  return false;
}
