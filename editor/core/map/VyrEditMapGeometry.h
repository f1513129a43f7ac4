// Where things lie on the map view's level picture: tiles, the arrows from
// the hovered tile and their labels, the highlight circle. Columns and rows
// are stored coordinates (inner tiles from 5); pixels are the picture's.
#pragma once

#include <cstdint>
#include <string>

#include "platform/PlatformSurface.h"

struct ArrowNode;

struct EditPoint {
  int32_t x;
  int32_t y;
};

// The inner column (from 0) or row a pixel lies in: -1 in the margin before
// the first, the margin's last pixel included, and for a tile size below 1.
int32_t EditTileAt(int32_t pixel, int32_t tileSize);
EditPoint EditTileCentre(int32_t column, int32_t row, int32_t tileSize);

// An arrow to a tile of the same level: the shaft from centre to centre and
// the two strokes of its head, 10 pixels long at 30 degrees either side. An
// arrow to its own tile is not drawn.
struct EditArrowLines {
  bool drawn;
  EditPoint from;
  EditPoint to;
  EditPoint headLeft;
  EditPoint headRight;
};
EditArrowLines EditArrowGeometry(const ArrowNode& arrow, int32_t tileSize);

// An arrow to another level is a label at its source: " Down 2 levels to
// 3,4,3 ", the target in inner coordinates and its level.
std::string EditArrowLabel(const ArrowNode& arrow, int32_t currentLevel);
// Where a label of the size goes: its text centred under the source tile's
// centre, at least 4 pixels from the left, inside a box 2 pixels wider on
// the left and top and 3 on the right and bottom.
struct EditLabelPlace {
  EditPoint text;
  PlatformRect box;
};
EditLabelPlace EditArrowLabelPlace(const ArrowNode& arrow, int32_t tileSize, int32_t textWidth, int32_t textHeight);

// The highlight circle's bounding square: two tiles across around the tile's centre.
PlatformRect EditHighlightSquare(int32_t column, int32_t row, int32_t tileSize);
