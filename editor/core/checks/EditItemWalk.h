// Walks over the items of a level's cells, and the teleporter an item may
// carry: what the level and pile commands renumber and redirect.
#pragma once

#include <cstdint>
#include <functional>

class VyrModule;
struct TeleporterRecord;

// The teleporter of a floor item whose type is a teleporter; null otherwise.
TeleporterRecord* EditTeleporter(VyrModule& module, int16_t item);

// Unlinks the item from the cell's chain.
void EditUnlinkItem(VyrModule& module, int16_t item, int32_t x, int32_t y, int32_t level);

// Calls visit(item, x, y) for every item on the level's cells, the border
// included unless inner is set; the module must be the context's.
void EditForEachItem(VyrModule& module, int32_t level, bool inner,
                     const std::function<void(int16_t item, int32_t x, int32_t y)>& visit);
