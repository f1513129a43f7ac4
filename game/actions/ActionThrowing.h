// Launching things: an object thrown or shot, and a spell injected into
// flight.
#pragma once

#include <cstdint>

struct CharacterRecord;
struct ObjectDefinition;

// The experience earned (12 for missile-shaped objects, else 8). The object
// lies on no tile; the caller empties the place it came from. thrower may be
// null, launcher 0.
int32_t ThrowItem(int16_t object, CharacterRecord* thrower, int16_t launcher, int32_t strength,
                  int32_t rangePercent, uint8_t x, uint8_t y, uint8_t level, uint8_t position,
                  uint8_t direction, bool shot);
void InjectSpell(ObjectDefinition* spellType, CharacterRecord* caster, int16_t source,
                 int32_t power, uint8_t x, uint8_t y, uint8_t level, uint8_t position,
                 uint8_t direction);
