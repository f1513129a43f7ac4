// Stand-ins for the statistics: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/world/WorldStats.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldStats")

void StatsInit(PartyRecord*) { VYR_TRACE(); }

void StatsMonsterAddKill(ObjectDefinition*) { VYR_TRACE(); }

void StatsMonsterAddAlive(ObjectDefinition*) { VYR_TRACE(); }

void StatsMonsterAddDamageTo(ObjectDefinition*, int32_t) { VYR_TRACE(); }

void StatsMonsterAddDamageBy(ObjectDefinition*, int32_t) { VYR_TRACE(); }

void StatsSpellAddUse(SpellDefinition*) { VYR_TRACE(); }

void StatsAttackAddUse(ObjectDefinition*, MethodDefinition*) { VYR_TRACE(); }

void StatsItemShotAddUse(ObjectDefinition*) { VYR_TRACE(); }

void StatsItemThrownAddUse(ObjectDefinition*) { VYR_TRACE(); }

void StatsItemConsumedAddUse(ObjectDefinition*) { VYR_TRACE(); }

MonsterStat* StatsMonsterFind(ObjectDefinition*) {
  VYR_TRACE();
  return nullptr;
}

SpellStat* StatsSpellFind(SpellDefinition*) {
  VYR_TRACE();
  return nullptr;
}

AttackStat* StatsAttackFind(ObjectDefinition*) {
  VYR_TRACE();
  return nullptr;
}

ItemStat* StatsItemFind(ObjectDefinition*, ItemStat**) {
  VYR_TRACE();
  return nullptr;
}
