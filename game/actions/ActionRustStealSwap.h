// Actions on carried objects: rusting them (their rust conversion),
// stealing them (a monster thief takes them) and swapping objects of type A
// for type B in slots, the mouse hand, on tiles or in the whole dungeon.
// A slot range names a member's slots: first to last of 0 to 29.
#pragma once

#include <cstdint>

struct CharacterRecord;
struct ItemRecord;
struct ObjectDefinition;

// The slot ranges the action keywords name.
constexpr int32_t SlotRangeHandLeft[2] = {4, 4};
constexpr int32_t SlotRangeHandRight[2] = {5, 5};
constexpr int32_t SlotRangeHands[2] = {4, 5};
constexpr int32_t SlotRangeBody[2] = {0, 6};
constexpr int32_t SlotRangeAll[2] = {0, 29};

bool ActionRust(int16_t* slot, int32_t power);
int32_t ActionRustCharacter(CharacterRecord* member, int32_t power, int32_t firstSlot,
                            int32_t lastSlot);
int32_t ActionRustPartyHands(int32_t power, int32_t firstSlot, int32_t lastSlot);
int32_t ActionRustMouse(int32_t power);
bool ActionSteal(CharacterRecord* member, ItemRecord* thief, int16_t* slot, int32_t power);
int32_t ActionStealCharacter(CharacterRecord* member, ItemRecord* thief, int32_t power,
                             int32_t firstSlot, int32_t lastSlot);
int32_t ActionStealPartyHands(ItemRecord* thief, int32_t power, int32_t firstSlot,
                              int32_t lastSlot);
int32_t ActionStealMouse(ItemRecord* thief, int32_t power);
bool ActionSwap(int16_t* slot, ObjectDefinition* typeA, ObjectDefinition* typeB, int32_t power);
int32_t ActionSwapCharacterHands(CharacterRecord* member, ObjectDefinition* typeA,
                                 ObjectDefinition* typeB, int32_t power, int32_t firstSlot,
                                 int32_t lastSlot);
int32_t ActionSwapPartyHands(ObjectDefinition* typeA, ObjectDefinition* typeB, int32_t power,
                             int32_t firstSlot, int32_t lastSlot);
int32_t ActionSwapMouse(ObjectDefinition* typeA, ObjectDefinition* typeB, int32_t power);
int32_t ActionSwapTile(ObjectDefinition* typeA, ObjectDefinition* typeB, int32_t power, uint8_t x,
                       uint8_t y, uint8_t level);
int32_t ActionSwapTileInFront(ObjectDefinition* typeA, ObjectDefinition* typeB, int32_t power,
                              uint8_t x, uint8_t y, uint8_t level, uint8_t facing);
int32_t ActionSwapLocal(ObjectDefinition* typeA, ObjectDefinition* typeB, int32_t power,
                        uint8_t x, uint8_t y, uint8_t level, uint8_t facing);
int32_t ActionSwapGlobal(ObjectDefinition* typeA, ObjectDefinition* typeB, int32_t power);
// 1 when any item was retyped.
int32_t ActionSwapGlobalFast(ObjectDefinition* typeA, ObjectDefinition* typeB);
