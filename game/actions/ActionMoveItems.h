// Actions that move an object one tile (by compass, by its own facing, or
// relative to the party), to the mouse hand or to a marker object, and that
// turn objects. The given tile is only a hint for finding the object;
// wholeTile is set when a tile action moves the whole tile. Each answers 1
// when something moved or turned, else 0.
#pragma once

#include <cstdint>

struct ItemRecord;
struct ObjectDefinition;

int32_t ActionMoveItemNorth(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                            uint8_t level, bool wholeTile);
int32_t ActionMoveItemSouth(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                            uint8_t level, bool wholeTile);
int32_t ActionMoveItemEast(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                           uint8_t level, bool wholeTile);
int32_t ActionMoveItemWest(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                           uint8_t level, bool wholeTile);
int32_t ActionMoveItemForward(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                              uint8_t level, bool wholeTile);
int32_t ActionMoveItemBackward(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                               uint8_t level, bool wholeTile);
int32_t ActionMoveItemLeft(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                           uint8_t level, bool wholeTile);
int32_t ActionMoveItemRight(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                            uint8_t level, bool wholeTile);
int32_t ActionMoveItemTowardsParty(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                                   uint8_t level, bool wholeTile);
int32_t ActionMoveItemAwayFromParty(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                                    uint8_t level, bool wholeTile);
int32_t ActionMoveItemLeftOfParty(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                                  uint8_t level, bool wholeTile);
int32_t ActionMoveItemRightOfParty(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                                   uint8_t level, bool wholeTile);
int32_t ActionMoveItemToMouse(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                              uint8_t level);
int32_t ActionMoveItemToObjectLocation(ItemRecord* item, ObjectDefinition* typeA,
                                       int16_t* holderSlot, uint8_t x, uint8_t y, uint8_t level);
int32_t ActionMoveMouseToObjectLocation(ObjectDefinition* typeA, uint8_t x, uint8_t y,
                                        uint8_t level);
int32_t ActionMoveObjectLocationToMouse(ObjectDefinition* typeA, uint8_t x, uint8_t y,
                                        uint8_t level);
// Turns answer 1.
int32_t ActionRotateItemNorth(ItemRecord* item);
int32_t ActionRotateItemSouth(ItemRecord* item);
int32_t ActionRotateItemEast(ItemRecord* item);
int32_t ActionRotateItemWest(ItemRecord* item);
int32_t ActionRotateItemClockwise(ItemRecord* item);
int32_t ActionRotateItemAnticlockwise(ItemRecord* item);
int32_t ActionRotateItem180(ItemRecord* item);
// The object's facing (flight direction, monster or spell facing); null for
// kinds without one.
uint8_t* ActionRotateItemGetDir(ItemRecord* item);
