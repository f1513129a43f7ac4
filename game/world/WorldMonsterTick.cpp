// Stand-ins for the monster tick: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/world/WorldMonsterTick.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldMonsterTick")

void UpdateItemMonster(int16_t, ObjectDefinition*, uint8_t, uint8_t, uint8_t) { VYR_TRACE(); }

bool UpdateItemMonsterAttackMonster(int16_t, ObjectDefinition*, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return false;
}

bool UpdateItemMonsterAttackParty(int16_t, ObjectDefinition*, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return false;
}
