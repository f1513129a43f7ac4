// Actions that move or turn everything movable on a tile, through the item
// moves and turns of ActionMoveItems.h. Each answers 1 when anything moved
// or turned.
#pragma once

#include <cstdint>

struct ObjectDefinition;

// The steps down to ActionMoveTileRightOfParty share one rule: tables, pillars and monsters go
// first, and loose items follow only when no table stayed put and no pillar or monster was there.
int32_t ActionMoveTileNorth(uint8_t x, uint8_t y, uint8_t level);
int32_t ActionMoveTileSouth(uint8_t x, uint8_t y, uint8_t level);
int32_t ActionMoveTileEast(uint8_t x, uint8_t y, uint8_t level);
int32_t ActionMoveTileWest(uint8_t x, uint8_t y, uint8_t level);
int32_t ActionMoveTileForward(uint8_t x, uint8_t y, uint8_t level);
int32_t ActionMoveTileBackward(uint8_t x, uint8_t y, uint8_t level);
int32_t ActionMoveTileLeft(uint8_t x, uint8_t y, uint8_t level);
int32_t ActionMoveTileRight(uint8_t x, uint8_t y, uint8_t level);
int32_t ActionMoveTileTowardsParty(uint8_t x, uint8_t y, uint8_t level);
int32_t ActionMoveTileAwayFromParty(uint8_t x, uint8_t y, uint8_t level);
int32_t ActionMoveTileLeftOfParty(uint8_t x, uint8_t y, uint8_t level);
int32_t ActionMoveTileRightOfParty(uint8_t x, uint8_t y, uint8_t level);
// Follows the same heavy-first rule; typeA goes to the item move unchecked.
int32_t ActionMoveTileToObjectLocation(uint8_t x, uint8_t y, uint8_t level,
                                       ObjectDefinition* typeA);
// Tries each item regardless of weight, so a pillar or monster does not keep the loose items back.
int32_t ActionMoveTileToMouse(uint8_t x, uint8_t y, uint8_t level);
// Turns ignore weight as well, and an empty tile answers 0.
int32_t ActionRotateTileNorth(uint8_t x, uint8_t y, uint8_t level);
int32_t ActionRotateTileSouth(uint8_t x, uint8_t y, uint8_t level);
int32_t ActionRotateTileEast(uint8_t x, uint8_t y, uint8_t level);
int32_t ActionRotateTileWest(uint8_t x, uint8_t y, uint8_t level);
int32_t ActionRotateTileClockwise(uint8_t x, uint8_t y, uint8_t level);
int32_t ActionRotateTileAnticlockwise(uint8_t x, uint8_t y, uint8_t level);
int32_t ActionRotateTile180(uint8_t x, uint8_t y, uint8_t level);
