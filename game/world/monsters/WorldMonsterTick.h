// A monster's tick: its countdowns, when it moves, and whom it attacks.
#pragma once

#include <cstdint>

struct ObjectDefinition;

void UpdateItemMonster(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level);
// True when it attacked.
bool UpdateItemMonsterAttackMonster(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y,
                                    uint8_t level);
bool UpdateItemMonsterAttackParty(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y,
                                  uint8_t level);
