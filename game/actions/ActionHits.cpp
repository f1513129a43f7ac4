// Stand-ins for hits and teleports: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/actions/ActionHits.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionHits")

void ItemHitSomething(int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint8_t) { VYR_TRACE(); }

void SpellHitSomething(ObjectDefinition*, int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
}

void CloudHitSomething(ObjectDefinition*, int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
}

void StandardHitSomething(ObjectDefinition*, int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
}

bool TeleportItem(int16_t, int16_t, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return false;
}

void TeleportParty(int16_t) { VYR_TRACE(); }
