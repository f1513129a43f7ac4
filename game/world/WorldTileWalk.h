// A walk over what lies on one cell that survives what it visits doing:
// the chain is taken as it stood when the walk began, and each item is
// visited once, only while it still lies on that cell with the type it had.
// An item sent away and brought back, or one that a reaction appends to the
// chain, is never visited a second time, so mutual teleporters and the like
// cannot make the walk endless.
#pragma once

#include <cstdint>
#include <functional>

// visit answers false to end the walk.
void WalkTileSnapshot(uint8_t x, uint8_t y, uint8_t level,
                      const std::function<bool(int16_t item)>& visit);
// Whether the cell's chain holds the item.
bool IsItemOnTile(int16_t item, uint8_t x, uint8_t y, uint8_t level);
