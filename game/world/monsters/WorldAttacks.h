// Attacks: a monster's close, ranged and movement attacks, a member's attack
// with a weapon or bare hands, and the experience an attack earns.
#pragma once

#include <cstdint>

struct CharacterRecord;
struct MethodDefinition;

// targetMonster 0: the party.
void MonsterCloseAttack(int16_t monster, int16_t targetMonster, uint8_t x, uint8_t y,
                        uint8_t level);
void MonsterRangedAttack(int16_t monster, uint8_t x, uint8_t y, uint8_t level, uint8_t goalX,
                         uint8_t goalY, uint8_t goalLevel);
void MonsterMovementAttack(int16_t monster, uint8_t x, uint8_t y, uint8_t level);
void MakeMonsterAttack(int16_t monster, int16_t targetMonster, MethodDefinition* method,
                       uint8_t x, uint8_t y, uint8_t level, bool typeSound);
// weapon: the item used, 0 for none.
void MemberAttack(CharacterRecord* member, int16_t weapon, MethodDefinition* method);
// classNumber: ExperienceClass; any other class gains nothing.
void AttackExperience(CharacterRecord* member, int32_t classNumber, int32_t amount);
