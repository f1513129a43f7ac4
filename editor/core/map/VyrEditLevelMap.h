// The level pictures of the map view: every inner cell of a level as a
// square tile, dark when solid and light when open, with an icon for every
// item on it, in a 36-pixel margin that holds the level's title and frame
// or the coordinate labels; and the small layout pictures of the level
// lists and the icons of the item lists. Levels are read through
// EditCommonContext; levels are numbered from 0.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/core/media/EditPixmap.h"
#include "support/utilMemory.h"

struct ObjectDefinition;

// The margin around the map, and the tile size of a scale: int((scale +
// 0.0001) x 48) pixels.
constexpr int32_t EditMapMargin = 36;
int32_t EditTileSize(double scale);

// Renders the level into bitmap, which is remade at w + 72 by h + 72 for a
// tile size g and w, h = g times the inner width, height. When it cannot be
// made (no such level, a tile size below 1, or above 8192 pixels a side or
// 32 megapixels) tooLarge is set and the size reported is 0 x 0.
void DrawScreenBitmap(EditPixmap& bitmap, int32_t level, double scale, bool labels, bool icons, bool highlight,
                      int32_t* width, int32_t* height, int32_t* tileSize, bool* tooLarge);
// Draws one tile of a level bitmap again (column and row as stored).
void DrawScreenBitmapUpdate(EditPixmap& bitmap, int32_t level, double scale, bool labels, bool icons,
                            bool highlight, int32_t width, int32_t height, int32_t tileSize, int32_t column,
                            int32_t row);

namespace VyrEditCommon {

// One tile of tileSize pixels at (left, top): its floor or wall, the party at
// the entrance and at the import location, and each item of the cell.
void DrawTile(EditPixmap& target, int32_t left, int32_t top, int32_t column, int32_t row, int32_t level,
              int32_t tileSize, double scale, bool icons, bool highlight);

}  // namespace VyrEditCommon

// An item's highlight box (monsters, doors, floor, wall and standard items)
// and its icon at (x, y).
void DrawTileItem(EditPixmap& target, const ObjectDefinition* object, int32_t x, int32_t y, bool ghost,
                  double scale, bool drawIcon, bool highlight);

// The level's layout in a 200 x 200 picture at cellSize pixels a cell,
// centred, without items.
void DrawMiniBitmap(EditPixmap& bitmap, int32_t level, int32_t cellSize);

// The icons of an item list: 32 x 32 pictures over magenta, the transparent colour.
struct EditImageList {
  std::vector<utilTrackedPtr<EditPixmap>> images;
};
// Adds the object type's icon, unscaled; a type without icon adds an entry
// that is all transparent.
void DrawImageListObjectBitmap(EditImageList& list, const ObjectDefinition* object);
