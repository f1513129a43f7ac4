// Clicks on the things of the world seen in the dungeon view: the objects
// lying near the party, and the wall items, floor items and monsters of the
// tile ahead. A click hits a thing only inside the rectangle the view draws
// it in.
#pragma once

#include <cstdint>

// Every item of the tile, in chain order: the visible wall items of the
// side, the active floor items and the monsters. handled: a wall item took
// the click; reacted: a floor item or a monster converted or worked.
void ClickOnDungeonItem(uint8_t x, uint8_t y, uint8_t level, uint8_t side, bool* handled,
                        bool* reacted);
void ClickOnWallItem(uint8_t x, uint8_t y, uint8_t level, uint8_t side, int16_t item,
                     bool* handled);
void ClickOnFloorItem(int16_t item, uint8_t x, uint8_t y, uint8_t level, bool* reacted);
void ClickOnMonsterItem(int16_t item, uint8_t x, uint8_t y, uint8_t level, bool* reacted);
// The topmost visible standard object at the position of the party's tile
// or the tile ahead, when the pointer is on it (or within 10 pixels); it is
// taken off the tile and answered, else 0 (also when a plate it left put an
// object into the hand, which it then leaves where it lay).
int16_t PickUpStdObject(uint8_t x, uint8_t y, uint8_t level, uint8_t position);
// Runs the item's click conversions until one takes effect.
bool ClickOnItemCheckConverts(int16_t item, uint8_t x, uint8_t y, uint8_t level,
                              uint8_t position, uint8_t facing);
