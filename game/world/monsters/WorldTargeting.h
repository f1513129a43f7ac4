// Whom a monster goes for, and whether a path joins two tiles.
#pragma once

#include <cstdint>

struct ObjectDefinition;

// The outputs are written only when a target is found (callers preset
// targetX to 255); targetMonster is 0 for the party.
void FindTargetForMonster(int16_t monster, ObjectDefinition* type, uint8_t x, uint8_t y,
                          uint8_t level, uint8_t& targetX, uint8_t& targetY,
                          int16_t& targetMonster);
// A walkable path inside the square of extraRange around the start, clipped
// to the level; type null when no monster moves (positional sound).
bool PathExists(ObjectDefinition* type, uint8_t fromX, uint8_t fromY, uint8_t toX, uint8_t toY,
                uint8_t level, bool missilePath, int32_t extraRange);
// The step of the search: whether the goal can be reached from this tile
// inside the box PathExists last searched; false for a tile outside it.
bool IsTileParty(ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t toX, uint8_t toY,
                 uint8_t level, bool missilePath);
