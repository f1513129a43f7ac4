// The statistics the party's record keeps: each count finds the node of its
// catalogue record in one of the six lists, appending a zeroed node at the
// tail when the record has none yet, so the lists keep the order in which
// their entries were first counted.
#include "game/world/WorldStats.h"

#include <cstring>

#include "data/VyrData.h"
#include "game/world/party/PartyMembers.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldStats")

namespace {

// The node whose catalogue number names the record; a new zeroed node at
// the tail numbered `number` (0 for a record outside the table) otherwise.
template <typename Node, typename Table, typename Record>
Node* FindOrAppend(Node** head, int16_t Node::*index, const Table& table, const Record* record,
                   int16_t number) {
  // A null record names no entry, so it must not reach the append below.
  if (head == nullptr || record == nullptr) return nullptr;
  // Points at the link a new node would go into: the head of an empty list, otherwise the last
  // node's next. The append thus needs no case of its own for an empty list.
  Node** tail = head;
  for (Node* node = *head; node != nullptr; node = node->next) {
    // Nodes store a number, not a pointer, so each is looked up in the table and the records are
    // compared by address.
    if (TableRecord(table, node->*index) == record) return node;
    tail = &node->next;
  }
  Node* node = nullptr;
  VYR_MALLOC(node, sizeof(Node), VyrCategoryQueue);
  // When memory runs out the list stays as it was, and the counting callers skip the count.
  if (node == nullptr) return nullptr;
  // Also clears next, which ends the list once the node is linked in.
  memset(node, 0, sizeof(Node));
  node->*index = number < 0 ? int16_t{0} : number;
  *tail = node;
  return node;
}

// Compares addresses, so a copy of a spell is not found and gives -1. The scan runs on every
// StatsSpellFind, even when the node already exists, because the number is an argument of
// FindOrAppend.
int16_t SpellNumber(const SpellDefinition* spell) {
  for (int16_t n = 0; n < GameData->spells.count; ++n) {
    if (GameData->spells.records[n] == spell) return n;
  }
  return -1;
}

}  // namespace

// The lists are released by the module, so without one nothing is changed.
void StatsInit(PartyRecord* party) {
  VYR_TRACE(party);
  if (party != nullptr && GameModule != nullptr) GameModule->FreeStatsData(*party);
}

// Asking is enough to create an entry, so call it only for something to be counted. The result is
// null without a party, data or monster, or when memory runs out.
MonsterStat* StatsMonsterFind(ObjectDefinition* monster) {
  VYR_TRACE(monster);
  PartyRecord* party = Party();
  if (party == nullptr || GameData == nullptr) return nullptr;
  return FindOrAppend(&party->monsterStats, &MonsterStat::object, GameData->objects, monster,
                      GameData->GetObjectNo(monster));
}

SpellStat* StatsSpellFind(SpellDefinition* spell) {
  VYR_TRACE(spell);
  PartyRecord* party = Party();
  if (party == nullptr || GameData == nullptr) return nullptr;
  return FindOrAppend(&party->spellStats, &SpellStat::spell, GameData->spells, spell,
                      SpellNumber(spell));
}

AttackStat* StatsAttackFind(ObjectDefinition* type) {
  VYR_TRACE(type);
  PartyRecord* party = Party();
  if (party == nullptr || GameData == nullptr) return nullptr;
  return FindOrAppend(&party->attackStats, &AttackStat::object, GameData->objects, type,
                      GameData->GetObjectNo(type));
}

// The caller picks the list, since shot, thrown and consumed items share one node type; a null
// list gives null.
ItemStat* StatsItemFind(ObjectDefinition* type, ItemStat** list) {
  VYR_TRACE(type);
  if (GameData == nullptr) return nullptr;
  return FindOrAppend(list, &ItemStat::object, GameData->objects, type,
                      GameData->GetObjectNo(type));
}

void StatsMonsterAddKill(ObjectDefinition* monster) {
  VYR_TRACE(monster);
  if (MonsterStat* node = StatsMonsterFind(monster)) ++node->killed;
}

void StatsMonsterAddAlive(ObjectDefinition* monster) {
  VYR_TRACE(monster);
  if (MonsterStat* node = StatsMonsterFind(monster)) ++node->gameValue;
}

// Damage is named from the party's side: what a monster suffers is dealt, and what it inflicts, in
// StatsMonsterAddDamageBy, is taken.
void StatsMonsterAddDamageTo(ObjectDefinition* monster, int32_t amount) {
  VYR_TRACE(monster, amount);
  if (MonsterStat* node = StatsMonsterFind(monster)) node->damageDealt += amount;
}

void StatsMonsterAddDamageBy(ObjectDefinition* monster, int32_t amount) {
  VYR_TRACE(monster, amount);
  if (MonsterStat* node = StatsMonsterFind(monster)) node->damageTaken += amount;
}

void StatsSpellAddUse(SpellDefinition* spell) {
  VYR_TRACE(spell);
  if (SpellStat* node = StatsSpellFind(spell)) ++node->timesCast;
}

// Counts by the method's place in the type, not by its number: with methods 4, 7, 7 and method 7,
// counts[1] goes up and the return leaves the second 7 alone. A method the type does not have
// makes no node.
void StatsAttackAddUse(ObjectDefinition* type, MethodDefinition* method) {
  VYR_TRACE(type, method);
  if (type == nullptr || method == nullptr || GameData == nullptr) return;
  const int16_t number = GameData->GetMethodNo(method);
  // Bounded by both sizes, as i indexes the type's methods and the node's counts alike.
  for (int i = 0; i < AttackStatCounts && i < ObjectMethodCount; ++i) {
    // A negative number must not match a slot that holds the same negative value.
    if (number < 0 || type->methods[i] != number) continue;
    if (AttackStat* node = StatsAttackFind(type)) ++node->counts[i];
    return;
  }
}

// The party is tested here because the address of its list is taken before StatsItemFind runs.
void StatsItemShotAddUse(ObjectDefinition* type) {
  VYR_TRACE(type);
  PartyRecord* party = Party();
  if (party == nullptr) return;
  if (ItemStat* node = StatsItemFind(type, &party->itemsShotStats)) ++node->count;
}

// A type both shot and thrown has a node in each list, and the two counts are kept apart.
void StatsItemThrownAddUse(ObjectDefinition* type) {
  VYR_TRACE(type);
  PartyRecord* party = Party();
  if (party == nullptr) return;
  if (ItemStat* node = StatsItemFind(type, &party->itemsThrownStats)) ++node->count;
}

void StatsItemConsumedAddUse(ObjectDefinition* type) {
  VYR_TRACE(type);
  PartyRecord* party = Party();
  if (party == nullptr) return;
  if (ItemStat* node = StatsItemFind(type, &party->itemsConsumedStats)) ++node->count;
}
