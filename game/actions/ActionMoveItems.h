// Actions that move an object one tile (by compass, by its own facing, or
// relative to the party), to the mouse hand or to a marker object, and that
// turn objects. The given tile is only a hint for finding the object;
// wholeTile is set when a tile action moves the whole tile. Each answers 1
// when something moved or turned, else 0.
#pragma once

#include <cstdint>
#include <functional>

#include "game/world/WorldState.h"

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

// The compass direction that takes an object lying dx, dy from the party
// one step nearer to it; on a diagonal the party's facing decides.
uint8_t DirectionTowardsParty(int32_t dx, int32_t dy, uint8_t partyFacing);
// The compass direction that takes it one step further away.
uint8_t DirectionAwayFromParty(int32_t dx, int32_t dy);
// Offers the places marked by items of type A, in ascending item number:
// the items of that type lying on a cell that may mark one (monsters,
// doors and objects always, floor and wall items while visible), until
// visit answers true. Whether one did.
bool FindObjectLocation(ObjectDefinition* typeA, uint8_t hintX, uint8_t hintY, uint8_t hintLevel,
                        const std::function<bool(int16_t marker, const WorldPlace& cell)>& visit);
