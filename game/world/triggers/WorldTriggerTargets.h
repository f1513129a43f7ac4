// The trigger targets that remove, create or re-enable items: destroying,
// monster generators, shooters, and showing or hiding floor and wall items.
#pragma once

#include <cstdint>

// Answers 1.
int32_t TriggerDestroy(int16_t item);
// The place that holds the item: the slot itself, or the entry of the
// contents of a container held there (one level deep); null for neither.
int16_t* TriggerDestroyCheckItem(int16_t item, int16_t* holder);
// Empties a container onto the tile and destroys it.
void TriggerDestroyStandard(int16_t standard, uint8_t x, uint8_t y, uint8_t level,
                            uint8_t position);
// 1 when monsters were made (or the generator ran with no size allowed).
int32_t TriggerMonsterGenerator(int16_t item, uint8_t operation);
// 1 when the shooter ran.
int32_t TriggerShooter(int16_t item, uint8_t operation);
// Answers 1.
int32_t TriggerItemInvisible(int16_t item, uint8_t operation);
