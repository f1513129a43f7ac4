// What a flying object does when it hits (a monster, a door, the party or a
// wall), by kind; and teleporters sending items and the party on.
// Positions are level coordinates.
#pragma once

#include <cstdint>

struct ObjectDefinition;

// targetMonster 0: none. The item is already off its tile.
void ItemHitSomething(int16_t item, int16_t targetMonster, uint8_t x, uint8_t y, uint8_t level,
                      uint8_t position);
void SpellHitSomething(ObjectDefinition* spellType, int16_t spell, int16_t targetMonster,
                       uint8_t x, uint8_t y, uint8_t level, uint8_t position);
void CloudHitSomething(ObjectDefinition* type, int16_t item, int16_t targetMonster, uint8_t x,
                       uint8_t y, uint8_t level, uint8_t position);
void StandardHitSomething(ObjectDefinition* type, int16_t item, int16_t targetMonster, uint8_t x,
                          uint8_t y, uint8_t level, uint8_t position);
// True when the item was sent to the destination (the caller then does not
// place it on the teleporter's tile).
bool TeleportItem(int16_t teleporter, int16_t item, uint8_t x, uint8_t y, uint8_t level);
void TeleportParty(int16_t teleporter);
// The type's HIT sound, when it has one, at the tile (positional, once).
void PlayHitSound(const ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level);
