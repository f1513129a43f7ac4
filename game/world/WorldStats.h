// The statistics the party's record keeps for the end-of-game report:
// counting into its six lists by catalogue record.
#pragma once

#include <cstdint>

struct AttackStat;
struct ItemStat;
struct MethodDefinition;
struct MonsterStat;
struct ObjectDefinition;
struct PartyRecord;
struct SpellDefinition;
struct SpellStat;

// Empties the lists and zeroes steps, play time and the damage totals.
void StatsInit(PartyRecord* party);
void StatsMonsterAddKill(ObjectDefinition* monster);
void StatsMonsterAddAlive(ObjectDefinition* monster);
void StatsMonsterAddDamageTo(ObjectDefinition* monster, int32_t amount);
void StatsMonsterAddDamageBy(ObjectDefinition* monster, int32_t amount);
void StatsSpellAddUse(SpellDefinition* spell);
void StatsAttackAddUse(ObjectDefinition* type, MethodDefinition* method);
void StatsItemShotAddUse(ObjectDefinition* type);
void StatsItemThrownAddUse(ObjectDefinition* type);
void StatsItemConsumedAddUse(ObjectDefinition* type);
// The node of the record, appended zeroed when the list has none.
MonsterStat* StatsMonsterFind(ObjectDefinition* monster);
SpellStat* StatsSpellFind(SpellDefinition* spell);
AttackStat* StatsAttackFind(ObjectDefinition* type);
ItemStat* StatsItemFind(ObjectDefinition* type, ItemStat** list);
