// Tile contents and the clouds against walls are not drawn yet: the view
// shows the bare tiles.
#include "game/media/VyrMediaViewTile.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrMediaViewTile")

void DrawDungeonTile(int32_t v, int16_t firstItem, int32_t x, int32_t y, uint8_t level) {
  VYR_TRACE(v, firstItem, x, y, level);
}

void DrawDungeonWallCloud(int16_t item, int32_t k, uint8_t side) { VYR_TRACE(item, k, side); }
