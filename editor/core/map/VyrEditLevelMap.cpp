/*
 * Paints levels into pixmaps. DrawScreenBitmap sizes and clears the picture, draws either the
 * labels or the frame with the title, and then sends each inner cell to DrawTile, which paints the
 * floor, the party and the items through DrawTileItem. DrawScreenBitmapUpdate enters at DrawTile
 * to repaint one cell of a picture made earlier. Stored coordinates include LevelBorder cells on
 * each side, while pictures begin at the first inner cell, so the border is subtracted wherever a
 * pixel position is computed. The module and the text painter come from the shared editor context
 * and must be set before a level is drawn.
 */
#include "editor/core/map/VyrEditLevelMap.h"

#include <algorithm>
#include <string>

#include "data/VyrData.h"
#include "editor/core/media/EditPalette.h"
#include "editor/core/media/EditTextPainter.h"
#include "editor/core/media/VyrEditBlit.h"
#include "editor/core/VyrEditCommon.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"

VYR_TRACE_MODULE("VyrEditLevelMap")

namespace {

// Half of EditMapMargin, so the frame's top line runs at the height on which the title is centred.
constexpr int32_t frameInset = 18;
constexpr int32_t tickLength = 5;
constexpr int32_t miniSide = 200;
// Doors, floor items and the party fill their tile: half again an icon's
// scale, which at the scale 0.6666 makes exactly 32 pixels.
constexpr double wholeTileScale = 1.5001500150015004;

// Where an item of each tile position has its icon's top-left corner, in
// sevenths and thirds of the tile, and at which part of the scale.
struct IconPlace {
  // Kept as integer fractions so that the tile size is multiplied first and divided last. In a
  // 32-pixel tile 4/7 gives 4 * 32 / 7 = 18, while dividing first would give 0.
  int32_t numeratorX, denominatorX, numeratorY, denominatorY;
  double scale;
};
// Indexed by the item's position, so the order of the entries must follow the tile position
// values, with the centre last.
constexpr IconPlace iconPlaces[TilePositionCentre + 1] = {
    {1, 7, 1, 7, 0.5}, {4, 7, 1, 7, 0.5}, {4, 7, 4, 7, 0.5}, {1, 7, 4, 7, 0.5},  // corners
    {1, 3, 0, 1, 0.5}, {2, 3, 1, 3, 0.5}, {1, 3, 2, 3, 0.5}, {0, 1, 1, 3, 0.5},  // sides
    {1, 7, 1, 7, 1.0},                                                            // centre
};

struct HighlightColours {
  int32_t pen;
  int32_t brush;
};

// The box of each kind; spells and clouds have none.
bool HighlightOf(int32_t kind, HighlightColours* colours) {
  // When the result is false, colours is left untouched, so a caller must not use it then.
  switch (kind) {
    case ObjectKindMonster:
      *colours = {EditPenMonsterBox, EditBrushMonsterBox};
      return true;
    case ObjectKindDoor:
      *colours = {EditPenDoorBox, EditBrushDoorBox};
      return true;
    case ObjectKindFloor:
      *colours = {EditPenFloorBox, EditBrushFloorBox};
      return true;
    case ObjectKindWall:
      *colours = {EditPenWallBox, EditBrushWallBox};
      return true;
    case ObjectKindStandard:
      *colours = {EditPenStandardBox, EditBrushStandardBox};
      return true;
    default:
      return false;
  }
}

// Dereferences the context's painter without a test, so one must be set before labels or a title
// are drawn; the mini picture and the image list do without it.
const EditTextPainter& Painter() { return *EditCommonContext.textPainter; }

void WriteWhite(EditPixmap& target, int32_t x, int32_t y, const std::string& text) {
  Painter().Draw(target, x, y, text.c_str(), EditPaletteColour(EditPenWhite), EditPaletteColour(EditBrushBlack));
}

void Measure(const std::string& text, int32_t* width, int32_t* height) {
  Painter().Measure(text.c_str(), width, height);
}

// A white line along a column (x = along, y = across) or a row (the other way round).
void WhiteLine(EditPixmap& target, bool column, int32_t along, int32_t from, int32_t to) {
  const uint32_t white = EditPaletteColour(EditPenWhite);
  if (column) {
    EditDrawLine(target, along, from, along, to, white);
  } else {
    EditDrawLine(target, from, along, to, along, white);
  }
}

// The lines of one way, columns or rows: a tick at each in both margins,
// a number at every labelStep-th line but the last. farMargin is where the
// margin beyond the map begins.
void DrawLineLabels(EditPixmap& target, bool columns, int32_t count, int32_t labelStep, int32_t tileSize,
                    int32_t farMargin) {
  // A row of count tiles has count + 1 edges, and the loop visits each of them for its ticks. The
  // last edge closes the map and has no tile after it to number.
  for (int32_t i = 0; i <= count; ++i) {
    const int32_t at = EditMapMargin + i * tileSize;
    if (i != count && i % labelStep == 0) {
      const std::string label = utilFormat(" %i ", i);
      int32_t width = 0;
      int32_t height = 0;
      Measure(label, &width, &height);
      if (columns) {
        const int32_t left = at + 1 + (tileSize - width) / 2;
        WriteWhite(target, left, (EditMapMargin - height) / 2, label);
        WriteWhite(target, left, farMargin + (EditMapMargin - height) / 2, label);
      } else {
        const int32_t top = at + (tileSize - height) / 2;
        WriteWhite(target, (EditMapMargin - width) / 2, top, label);
        WriteWhite(target, farMargin + (EditMapMargin - width) / 2, top, label);
      }
    }
    WhiteLine(target, columns, at, EditMapMargin, EditMapMargin - tickLength);
    WhiteLine(target, columns, at, farMargin, farMargin + tickLength);
  }
}

// Column and row numbers in the margins, every labelStep-th line, with a
// tick at every line; the last line of each way has no number.
void DrawLabels(EditPixmap& target, int32_t columns, int32_t rows, int32_t tileSize, int32_t mapWidth,
                int32_t mapHeight) {
  VYR_TRACE(columns, rows, tileSize);
  int32_t largest = 0;
  // The counts stand in for the labels, since no label has more digits than its count. Taking the
  // largest width or height of both ways gives columns and rows the same step.
  for (int32_t count : {columns, rows}) {
    int32_t width = 0;
    int32_t height = 0;
    Measure(std::to_string(count), &width, &height);
    largest = std::max({largest, width, height});
  }
  // Widens the step until a number fits between two labels. With a largest side of 20, tiles of 32
  // pixels give 25 / 32 + 1 = 1, a number on each tile, and tiles of 8 pixels give 25 / 8 + 1 = 4,
  // so 0, 4, 8 and so on. The + 1 keeps the step from being 0, which the modulo in DrawLineLabels
  // could not take; tileSize must be at least 1.
  const int32_t labelStep = (largest + 5) / tileSize + 1;
  // The far margin of the columns lies below the map and so depends on its height; that of the
  // rows lies to the right and depends on its width.
  DrawLineLabels(target, true, columns, labelStep, tileSize, mapHeight + EditMapMargin);
  DrawLineLabels(target, false, rows, labelStep, tileSize, mapWidth + EditMapMargin);
}

// A frame 18 pixels inside the picture's edge and the level's title on it.
void DrawFrameAndTitle(EditPixmap& target, int32_t level, const LevelRecord& record, int32_t mapWidth,
                       int32_t mapHeight) {
  VYR_TRACE(level);
  const uint32_t white = EditPaletteColour(EditPenWhite);
  // The picture is the map plus a margin on both sides, so this is mapWidth + 72 - 18, which is 18
  // pixels in from the right edge.
  const int32_t right = mapWidth + 2 * EditMapMargin - frameInset;
  const int32_t bottom = mapHeight + 2 * EditMapMargin - frameInset;
  EditDrawLine(target, frameInset, frameInset, right, frameInset, white);
  EditDrawLine(target, right, frameInset, right, bottom, white);
  EditDrawLine(target, right, bottom, frameInset, bottom, white);
  EditDrawLine(target, frameInset, bottom, frameInset, frameInset, white);
  const bool described = record.description != nullptr && record.description[0] != '\0';
  const std::string title =
      described ? utilFormat(" %s (Level: %i) ", record.description, level) : utilFormat(" Level: %i ", level);
  int32_t width = 0;
  int32_t height = 0;
  Measure(title, &width, &height);
  // Has to follow the frame: the title sits across the top line, which would otherwise run through
  // the letters.
  WriteWhite(target, (mapWidth + 2 * EditMapMargin - width) / 2, (EditMapMargin - height) / 2, title);
}

// The object must not be null. The result may be, and DrawTileItem then sizes the highlight box by
// EditIconSide.
BitmapDefinition* IconOf(const ObjectDefinition* object) { return EditBitmapRecord(object->icon); }

// The party's figure filling the tile, when the tile is one of its places;
// drawn whatever the icons setting, so the party's places always show.
void DrawPartyPlaces(EditPixmap& target, int32_t left, int32_t top, int32_t column, int32_t row, int32_t level,
                     double scale, bool highlight) {
  // Uses the context's module without a test; DrawTile calls this only after it has found the
  // level's record.
  const VyrModule& module = *EditCommonContext.module;
  const bool entrance = module.party.x == column && module.party.y == row && module.party.level == level;
  const bool import = module.importTo.x == column && module.importTo.y == row && module.importTo.level == level;
  if (!entrance && !import) return;
  // Drawn once even when the entrance and the import location share the tile.
  DrawTileItem(target, EditPartyObject(), left, top, false, scale * wholeTileScale, true, highlight);
}

void DrawCellItem(EditPixmap& target, const ItemRecord& item, const ObjectDefinition& object, int32_t left,
                  int32_t top, int32_t tileSize, double scale, bool icons, bool highlight) {
  // Doors and floor items ignore the stored position and start at the tile's corner. Their state
  // goes in as the ghost argument: an open door and an inactive floor item are drawn that way.
  switch (object.kind) {
    case ObjectKindDoor: {
      const DoorItemData* door = item.Door();
      const bool open = door != nullptr && door->state == DoorStateOpen;
      DrawTileItem(target, &object, left, top, open, scale * wholeTileScale, icons, highlight);
      return;
    }
    case ObjectKindFloor: {
      const FloorItemData* floor = item.Floor();
      const bool hidden = floor != nullptr && floor->inactive != 0;
      DrawTileItem(target, &object, left, top, hidden, scale * wholeTileScale, icons, highlight);
      return;
    }
    default:
      break;
  }
  // Protects the table lookup below: a position beyond the centre has no entry, and the item is
  // not drawn.
  if (item.position > TilePositionCentre) return;
  const IconPlace& place = iconPlaces[item.position];
  // For a corner item at 4/7 in a 32-pixel tile the offset is 18. At the scale 0.6666 its
  // half-size icon of 32 pixels takes about 10 more, so it ends near 28, inside the tile.
  const int32_t x = left + place.numeratorX * tileSize / place.denominatorX;
  const int32_t y = top + place.numeratorY * tileSize / place.denominatorY;
  const WallItemData* wall = object.kind == ObjectKindWall ? item.Wall() : nullptr;
  const bool hidden = wall != nullptr && wall->inactive != 0;
  DrawTileItem(target, &object, x, y, hidden, scale * place.scale, icons, highlight);
}

}  // namespace

// The small addition makes up for rounded scales before the cast cuts off the fraction: 0.6666 *
// 48 is 31.9968 and would give 31, while 0.6667 * 48 is 32.0016 and gives 32.
int32_t EditTileSize(double scale) { return static_cast<int32_t>((scale + 0.0001) * 48); }

void DrawScreenBitmap(EditPixmap& bitmap, int32_t level, double scale, bool labels, bool icons, bool highlight,
                      int32_t* width, int32_t* height, int32_t* tileSize, bool* tooLarge) {
  VYR_TRACE(level, scale, labels, icons, highlight);
  const LevelRecord* record = EditLevelRecord(level);
  const double exactTile = (scale + 0.0001) * 48;
  // The range is tested on the double, because converting a value that does not fit an int32_t is
  // undefined. A scale that is not a number fails both comparisons and also ends as 0.
  const int32_t g = exactTile >= 1.0 && exactTile <= EditPixmapMaxSide ? EditTileSize(scale) : 0;
  *width = 0;
  *height = 0;
  *tileSize = g;
  *tooLarge = true;
  if (record == nullptr || g < 1) {
    bitmap.Make(0, 0);
    return;
  }
  // A level no wider than its two borders would give a negative count; clamped to 0, it still
  // makes a picture of margins only.
  const int32_t columns = std::max(0, record->width - 2 * LevelBorder);
  const int32_t rows = std::max(0, record->height - 2 * LevelBorder);
  const int32_t mapWidth = g * columns;
  const int32_t mapHeight = g * rows;
  // A failure here leaves tooLarge set and the size at 0 x 0, as assigned above; only a picture
  // that was made clears the flag.
  if (!bitmap.Make(mapWidth + 2 * EditMapMargin, mapHeight + 2 * EditMapMargin)) return;
  *tooLarge = false;
  bitmap.Fill(EditPaletteColour(EditBrushBlack));
  if (labels) {
    DrawLabels(bitmap, columns, rows, g, mapWidth, mapHeight);
  } else {
    DrawFrameAndTitle(bitmap, level, *record, mapWidth, mapHeight);
  }
  for (int32_t x = LevelBorder; x < record->width - LevelBorder; ++x) {
    for (int32_t y = LevelBorder; y < record->height - LevelBorder; ++y) {
      // Passes the stored coordinates, which DrawTile needs for its lookups, along with the pixel
      // corner counted from the first inner cell.
      VyrEditCommon::DrawTile(bitmap, EditMapMargin + (x - LevelBorder) * g, EditMapMargin + (y - LevelBorder) * g,
                              x, y, level, g, scale, icons, highlight);
    }
  }
  *width = bitmap.Width();
  *height = bitmap.Height();
}

void DrawScreenBitmapUpdate(EditPixmap& bitmap, int32_t level, double scale, bool labels, bool icons,
                            bool highlight, int32_t width, int32_t height, int32_t tileSize, int32_t column,
                            int32_t row) {
  VYR_TRACE(level, scale, labels, icons, highlight, width, height, tileSize, column, row);
  // Scale and tile size must be those of the DrawScreenBitmap call that made the picture, or the
  // tile lands in the wrong place. The column and row include the border, so the stored column
  // LevelBorder starts at pixel 36. The margins are not drawn again.
  VyrEditCommon::DrawTile(bitmap, tileSize * (column - LevelBorder) + EditMapMargin,
                          tileSize * (row - LevelBorder) + EditMapMargin, column, row, level, tileSize, scale,
                          icons, highlight);
}

void VyrEditCommon::DrawTile(EditPixmap& target, int32_t left, int32_t top, int32_t column, int32_t row,
                             int32_t level, int32_t tileSize, double scale, bool icons, bool highlight) {
  VYR_TRACE(left, top, column, row, level, tileSize, scale);
  const LevelRecord* record = EditLevelRecord(level);
  // Tests against the full stored size, so this check alone does not keep border cells out; the
  // loop in DrawScreenBitmap does.
  if (record == nullptr || column < 0 || row < 0 || column >= record->width || row >= record->height) return;
  // The cells are stored row by row over the full width, borders included.
  const bool solid = record->solid[row * record->width + column] != 0;
  // Covers whatever the tile showed before, which is what lets DrawScreenBitmapUpdate repaint a
  // cell without clearing the picture. The party and then the items go on top, so items cover the
  // party's figure.
  target.FillRect(left, top, left + tileSize, top + tileSize,
                  EditPaletteColour(solid ? EditBrushSolidTile : EditBrushOpenTile));
  DrawPartyPlaces(target, left, top, column, row, level, scale, highlight);
  const VyrModule& module = *EditCommonContext.module;
  for (int16_t item : EditCellItems(column, row, level)) {
    const ObjectDefinition* object = module.ItemObject(item);
    // A type without an icon is skipped entirely and gets no highlight box either.
    if (object == nullptr || object->icon == -1) continue;
    if (object->kind < ObjectKindMonster || object->kind > ObjectKindCloud) continue;
    DrawCellItem(target, module.items[item], *object, left, top, tileSize, scale, icons, highlight);
  }
}

void DrawTileItem(EditPixmap& target, const ObjectDefinition* object, int32_t x, int32_t y, bool ghost,
                  double scale, bool drawIcon, bool highlight) {
  VYR_TRACE(object, x, y, ghost, scale, drawIcon, highlight);
  if (object == nullptr) return;
  BitmapDefinition* icon = IconOf(object);
  HighlightColours colours{};
  // The box does not depend on drawIcon, so with icons off and highlighting on the items still
  // show as boxes. It is drawn first so that the icon lies over it.
  if (highlight && HighlightOf(object->kind, &colours)) {
    const int32_t iconWidth = icon != nullptr ? icon->widths[0] : EditIconSide;
    const int32_t iconHeight = icon != nullptr ? icon->heights[0] : EditIconSide;
    // The far corner follows the scaled icon: at the scale 0.5 a 32-pixel icon gets a box from x +
    // 1 to x + 16.
    EditDrawRectangle(target, x + 1, y + 1, x + static_cast<int32_t>(scale * iconWidth),
                      y + static_cast<int32_t>(scale * iconHeight), EditPaletteColour(colours.pen),
                      EditPalette(colours.pen).width, EditPaletteColour(colours.brush));
  }
  if (drawIcon) DrawBitmapTransEx(target, icon, x, y, ghost, scale);
}

void DrawMiniBitmap(EditPixmap& bitmap, int32_t level, int32_t cellSize) {
  VYR_TRACE(level, cellSize);
  if (!bitmap.Make(miniSide, miniSide)) return;
  // Starts all solid, so the loop has only the open cells to paint, and an unknown level yields a
  // plain solid picture.
  bitmap.Fill(EditPaletteColour(EditBrushSolidTile));
  const LevelRecord* record = EditLevelRecord(level);
  if (record == nullptr) return;
  // Half of the space left over goes before the map: 32 inner columns at 4 pixels take 128 of the
  // 200, so the map starts at 36.
  const int32_t originX = (miniSide - cellSize * (record->width - 2 * LevelBorder)) / 2;
  const int32_t originY = (miniSide - cellSize * (record->height - 2 * LevelBorder)) / 2;
  for (int32_t x = LevelBorder; x < record->width - LevelBorder; ++x) {
    for (int32_t y = LevelBorder; y < record->height - LevelBorder; ++y) {
      if (record->solid[y * record->width + x] != 0) continue;
      const int32_t left = originX + (x - LevelBorder) * cellSize;
      const int32_t top = originY + (y - LevelBorder) * cellSize;
      bitmap.FillRect(left, top, left + cellSize, top + cellSize, EditPaletteColour(EditBrushOpenTile));
    }
  }
}

void DrawImageListObjectBitmap(EditImageList& list, const ObjectDefinition* object) {
  VYR_TRACE(object);
  utilTrackedPtr<EditPixmap> image(VYR_NEW(EditPixmap));
  if (!image->Make(EditIconSide, EditIconSide)) return;
  // Must precede the icon, so that the parts it does not cover keep the transparent colour.
  image->Fill(EditMagenta);
  if (object != nullptr && object->icon != -1) VyrEditCommon::DrawBitmap(*image, IconOf(object), 0, 0);
  // Also reached for a null object or one without an icon, so these take up an entry too and the
  // pictures stay in the order of the calls. The list takes over ownership of the picture.
  list.images.push_back(std::move(image));
}
