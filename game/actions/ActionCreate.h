// Actions that make new items: on the floor or a wall, in the air, as a
// flying spell, in the mouse hand, in a hand, in an empty flask, and hazes.
// Each answers 10 (the flask 0 when it filled none).
#pragma once

#include <cstdint>

struct CharacterRecord;
struct ItemRecord;
struct ObjectDefinition;

int32_t ActionCreateNewOnFloor(ObjectDefinition* typeA, int32_t power, uint8_t x, uint8_t y,
                               uint8_t level, uint8_t position, uint8_t facing);
int32_t ActionCreateNewOnWall(ObjectDefinition* typeA, int32_t power, uint8_t x, uint8_t y,
                              uint8_t level, uint8_t position, uint8_t facing);
int32_t ActionCreateNewInAir(CharacterRecord* member, ItemRecord* source, ObjectDefinition* typeA,
                             int32_t power, uint8_t x, uint8_t y, uint8_t level, uint8_t position,
                             uint8_t facing);
int32_t ActionCreateNewSpell(CharacterRecord* member, ItemRecord* source, ObjectDefinition* typeA,
                             int32_t power, uint8_t x, uint8_t y, uint8_t level, uint8_t position,
                             uint8_t facing);
int32_t ActionCreateNewInMouse(ObjectDefinition* typeA, int32_t power);
int32_t ActionCreateNewInHand(CharacterRecord* member, int16_t* handSlot, ObjectDefinition* typeA,
                              int32_t power);
int32_t ActionCreateNewInFlask(CharacterRecord* member, ObjectDefinition* typeA, int32_t power);
int32_t ActionCreateHazeOnTile(ObjectDefinition* typeA, uint8_t x, uint8_t y, uint8_t level,
                               int32_t power);
int32_t ActionCreateHazeOnTileInFront(ObjectDefinition* typeA, uint8_t x, uint8_t y, uint8_t level,
                                      uint8_t facing, int32_t power);
