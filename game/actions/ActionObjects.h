// Actions on the dungeon's mechanisms and objects: working the objects of
// type A (triggers), setting and stepping counters, changing a level's
// wallset and combining the objects in a member's hands.
#pragma once

#include <cstdint>

struct CharacterRecord;
struct ItemRecord;
struct ObjectDefinition;

// Answers 0.
int32_t ActionNone();
// Each the largest result of the objects worked, 0 when none.
int32_t ActionObjectActivate(ItemRecord* target, ObjectDefinition* typeA, int32_t power,
                             int16_t* holderSlot, uint8_t x, uint8_t y, uint8_t level,
                             uint8_t position, uint8_t facing);
int32_t ActionObjectDeactivate(ItemRecord* target, ObjectDefinition* typeA, int32_t power,
                               int16_t* holderSlot, uint8_t x, uint8_t y, uint8_t level,
                               uint8_t position, uint8_t facing);
int32_t ActionObjectToggle(ItemRecord* target, ObjectDefinition* typeA, int32_t power,
                           int16_t* holderSlot, uint8_t x, uint8_t y, uint8_t level,
                           uint8_t position, uint8_t facing);
int32_t ActionCounterSet(ItemRecord* target, ObjectDefinition* typeA, int32_t power,
                         int16_t* holderSlot, uint8_t x, uint8_t y, uint8_t level,
                         uint8_t position, uint8_t facing);
int32_t ActionCounterIncrement(ItemRecord* target, ObjectDefinition* typeA, int32_t power,
                               int16_t* holderSlot, uint8_t x, uint8_t y, uint8_t level,
                               uint8_t position, uint8_t facing);
int32_t ActionCounterDecrement(ItemRecord* target, ObjectDefinition* typeA, int32_t power,
                               int16_t* holderSlot, uint8_t x, uint8_t y, uint8_t level,
                               uint8_t position, uint8_t facing);
// 10 when changed or combined.
int32_t ActionChangeLevelWallset(ObjectDefinition* typeA, uint8_t level);
int32_t ActionCombine(CharacterRecord* member, ObjectDefinition* typeA, ObjectDefinition* typeB,
                      int32_t power);
