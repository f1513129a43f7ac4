// Stand-ins for attacks: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/world/WorldAttacks.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldAttacks")

void MonsterCloseAttack(int16_t, int16_t, uint8_t, uint8_t, uint8_t) { VYR_TRACE(); }

void MonsterRangedAttack(int16_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
}

void MonsterMovementAttack(int16_t, uint8_t, uint8_t, uint8_t) { VYR_TRACE(); }

void MakeMonsterAttack(int16_t, int16_t, MethodDefinition*, uint8_t, uint8_t, uint8_t, bool) {
  VYR_TRACE();
}

void MemberAttack(CharacterRecord*, int16_t, MethodDefinition*) { VYR_TRACE(); }

void AttackExperience(CharacterRecord*, int32_t, int32_t) { VYR_TRACE(); }
