// How monsters step, turn and flee, and how flying objects and sliding floor
// items move one step along a direction.
#pragma once

#include <cstdint>

// One movement decision.
void MonsterMove(int16_t monster, uint8_t x, uint8_t y, uint8_t level);
// Each true when anything about the monster changed: it moved, turned or is
// no longer the same monster. The tile is updated in place.
bool MoveMonsterNorth(int16_t monster, uint8_t& x, uint8_t& y, uint8_t& level, bool turnFirst);
bool MoveMonsterSouth(int16_t monster, uint8_t& x, uint8_t& y, uint8_t& level, bool turnFirst);
bool MoveMonsterEast(int16_t monster, uint8_t& x, uint8_t& y, uint8_t& level, bool turnFirst);
bool MoveMonsterWest(int16_t monster, uint8_t& x, uint8_t& y, uint8_t& level, bool turnFirst);
// To another position of its own tile, with the arrival reactions.
void MoveItemOnTile(int16_t item, uint8_t x, uint8_t y, uint8_t level, uint8_t position);
// Whether each neighbouring tile is closed to the monster.
void GetBlockedDirections(bool& north, bool& east, bool& south, bool& west, int16_t monster,
                          uint8_t x, uint8_t y, uint8_t level);
void MoveMonsterFear(int16_t monster, uint8_t& x, uint8_t& y, uint8_t& level, bool north,
                     bool east, bool south, bool west);
// One corner along the direction; false when it hit something or stayed.
// With stepTwice a second corner, only while the first one's reactions left
// the item where it stepped.
bool MoveItemDirection(int16_t item, uint8_t direction, uint8_t& x, uint8_t& y, uint8_t level,
                       bool useUpRange, bool stepTwice);
// One tile along the direction; false when the tile is blocked.
bool MoveFloorItemDirection(int16_t item, uint8_t direction, uint8_t& x, uint8_t& y,
                            uint8_t level);
