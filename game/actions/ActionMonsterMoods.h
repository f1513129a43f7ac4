// Actions on the monsters around the party: scaring, confusing, calming,
// and teleporting a monster (also only when it is in danger).
#pragma once

#include <cstdint>

struct ItemRecord;
struct ObjectDefinition;

// 12 when any monster was frightened.
int32_t ActionScare(int32_t power);
// 15 when any monster was affected (confuse) or the area held one (calm).
int32_t ActionConfuse(int32_t power);
int32_t ActionCalm(int32_t power);
// 10 when the monster moved at least once.
int32_t ActionTeleportMonster(ItemRecord* target, uint8_t x, uint8_t y, uint8_t level,
                              int32_t power);
int32_t ActionTeleportMonsterIfInDanger(ItemRecord* target, uint8_t x, uint8_t y, uint8_t level,
                                        int32_t power);

// How many of the four cells beside (x, y), asked west, east, north, south,
// a monster of the type could not enter at their centres: a trapped monster
// has all four closed.
int32_t BlockedNeighbourCount(ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level);
