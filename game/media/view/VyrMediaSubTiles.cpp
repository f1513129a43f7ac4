#include "game/media/view/VyrMediaSubTiles.h"

#include <algorithm>

#include "data/VyrData.h"
#include "game/media/MediaGlobals.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/view/VyrMediaDistance.h"
#include "game/media/VyrMediaGraphics.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrMediaSubTiles")

namespace {

// A piece: its top edge (x1, y1)-(x2, y2) over its bottom edge (x3, y3)-(x4, y4).
struct Piece {
  int32_t x1, y1, x2, y2, x3, y3, x4, y4;
};

// Ceiling pieces 1 to 14, in the bitmap's rows.
constexpr Piece roofPieces[] = {
    {0, 50, 0, 50, 0, 58, 48, 58},        {0, 50, 148, 50, 48, 58, 170, 58},
    {148, 50, 300, 50, 170, 58, 278, 58}, {300, 50, 448, 50, 278, 58, 400, 58},
    {448, 50, 448, 50, 400, 58, 448, 58}, {0, 40, 120, 40, 0, 50, 148, 50},
    {120, 40, 328, 40, 148, 50, 300, 50}, {328, 40, 448, 40, 300, 50, 448, 50},
    {0, 18, 64, 18, 0, 40, 120, 40},      {64, 18, 384, 18, 120, 40, 328, 40},
    {384, 18, 448, 18, 328, 40, 448, 40}, {0, 0, 12, 0, 0, 18, 64, 18},
    {12, 0, 436, 0, 64, 18, 384, 18},     {436, 0, 448, 0, 384, 18, 448, 18},
};
constexpr int32_t roofFarRow = 58;  // the rows beyond the far pieces

// Floor pieces 1 to 14, their rows counted up from the bitmap's height.
constexpr int32_t b = -140, c = -120, d = -90, e = -32;
constexpr Piece floorPieces[] = {
    {0, b, 48, b, 0, c, 0, c},        {48, b, 170, b, 0, c, 148, c},
    {170, b, 278, b, 148, c, 300, c}, {278, b, 400, b, 300, c, 448, c},
    {400, b, 448, b, 448, c, 448, c}, {0, c, 148, c, 0, d, 120, d},
    {148, c, 300, c, 120, d, 328, d}, {300, c, 448, c, 328, d, 448, d},
    {0, d, 120, d, 0, e, 64, e},      {120, d, 328, d, 64, e, 384, e},
    {328, d, 448, d, 384, e, 448, e}, {0, e, 64, e, 0, 0, 32, 0},
    {64, e, 384, e, 32, 0, 416, 0},   {384, e, 448, e, 416, 0, 448, 0},
};
constexpr int32_t floorFarRow = -b;

// Pieces 15 to 19: the columns of the bands beyond the far row.
constexpr int32_t farColumns[] = {0, 48, 170, 278, 400, 448};

constexpr int32_t maskColour = 1;

// The view positions whose floor bitmaps are never derived: the outer
// ones of the far row, the tile straight ahead (the source) and the
// party's own row.
constexpr int32_t sourcePosition = 10;
bool NeverDerived(int32_t position) {
  return position == 1 || position == 5 || position == sourcePosition || position >= 12;
}

// The distance slot whose size a derived floor bitmap takes at the position.
int32_t SlotForPosition(int32_t position) {
  if (position >= 1 && position <= 5) return 2;
  if (position >= 6 && position <= 8) return 1;
  return 0;
}

// The view positions of a row share one derived record: the far row's
// inner three, the middle row, and the two sides of the near row.
int32_t SharedRow(int32_t position) {
  if (position >= 2 && position <= 4) return 3;
  if (position >= 6 && position <= 8) return 2;
  if (position == 9 || position == 11) return 1;
  return 0;
}

// A slant's offset in row i of rows, none for a single row.
int32_t Slant(int32_t row, int32_t run, int32_t rows) {
  return rows > 1 ? row * run / (rows - 1) : 0;
}

// A blank tile of the size in the transparent colour, for a piece to be
// drawn; null when it cannot be had.
MediaSurface* BlankPiece(VyrMediaGraphics& graphics, int32_t width, int32_t height) {
  VYR_TRACE(width, height);
  MediaSurface* surface = nullptr;
  graphics.LoadTileFromBitmap(&surface, width, height, width, height, false);
  if (surface != nullptr) graphics.SurfaceFillRect(surface, 0, 0, width, height, 0);
  return surface;
}

// The drawn piece as a new catalogue tile of the size at the place, and out
// (released first) pointing at its cell: a piece is handed out only once
// drawn, as the terminal error of memory that ran out meets what is in reach.
void AddPiece(VyrData& data, VyrMediaGraphics& graphics, MediaSurface* surface, TilePointer** out,
              int32_t x, int32_t y, int32_t width, int32_t height) {
  VYR_TRACE(surface, x, y, width, height);
  TileDefinition* tile = data.CreateNewTile(-1);
  if (tile == nullptr) {
    graphics.DeleteTile(&surface);
    return;
  }
  const int16_t number = static_cast<int16_t>(data.tiles.count - 1);
  tile->x = static_cast<int16_t>(x);
  tile->y = static_cast<int16_t>(y);
  tile->width = tile->cellWidth = static_cast<int16_t>(width);
  tile->height = tile->cellHeight = static_cast<int16_t>(height);
  tile->handle = surface;
  VYR_FREE(*out, VyrCategoryTilePointer);
  data.MakeNewTilePointer(out, number, 0, 0);
}

void ReleasePieces(TilePointer** pieces, int count) {
  for (int i = 0; i < count; ++i) VYR_FREE(pieces[i], VyrCategoryTilePointer);
}

// Pieces 1 to 14 of the table, rows moved by base, then 15 to 19 when the
// bitmap has rows beyond the far row.
template <size_t Count>
void MakePieces(BitmapDefinition* bitmap, TilePointer** out, const Piece (&pieces)[Count],
                int32_t base, int32_t farTop, int32_t farBottom) {
  for (size_t i = 0; i < Count; ++i) {
    const Piece& p = pieces[i];
    MakeSubTile(bitmap, &out[i + 1], p.x1, p.y1 + base, p.x2, p.y2 + base, p.x3, p.y3 + base, p.x4,
                p.y4 + base);
  }
  if (farBottom <= farTop) return;
  for (int column = 0; column + 1 < static_cast<int>(std::size(farColumns)); ++column) {
    const int32_t left = farColumns[column], right = farColumns[column + 1];
    MakeSubTile(bitmap, &out[SubTileFirstFarPiece + column], left, farTop, right, farTop, left,
                farBottom, right, farBottom);
  }
}

// What a derived record takes from its source: everything but the image,
// the surfaces and the unique ID.
void CopyWithoutImage(const BitmapDefinition* source, BitmapDefinition* made) {
  *made = *source;
  made->uniqueId = -1;
  made->packedBytes = nullptr;
  made->packedSize = 0;
  made->plainBytes = nullptr;
  made->plainSize = 0;
  made->backup = nullptr;
  // Every slot's surface stays the source's alone.
  for (int slot = 0; slot < BitmapSlotCount; ++slot) {
    made->surfaces[slot] = nullptr;
    made->realised[slot] = 0;
  }
}

// A one-slot record at the size, place and shade of a door bitmap's slot.
void MakeOneSlot(BitmapDefinition* record, int32_t slot) {
  record->slotCount = 3;
  PreScaleDoorBitmap(record);
  record->realised[0] = record->realised[slot];
  record->widths[0] = record->widths[slot];
  record->heights[0] = record->heights[slot];
  record->offsetAX[0] = record->offsetAX[slot];
  record->offsetAY[0] = record->offsetAY[slot];
  record->offsetBX[0] = record->offsetBX[slot];
  record->offsetBY[0] = record->offsetBY[slot];
  record->shades[0] = record->shades[slot];
  record->scales[0] = record->scales[slot];
  record->slotCount = 1;
}

}  // namespace

void MakeWallMask(TilePointer** out, BitmapDefinition* bitmap) {
  VYR_TRACE(out, bitmap);
  VyrData* data = HostData();
  VyrMediaGraphics* graphics = HostGraphics();
  if (data == nullptr || graphics == nullptr || bitmap == nullptr) return;
  const int32_t width = bitmap->widths[0], height = bitmap->heights[0];
  MediaSurface* mask = BlankPiece(*graphics, width, height);
  if (mask == nullptr) return;
  // A shadow of value 0 blacks out every pixel under the bitmap.
  DrawBitmap(mask, bitmap, 0, 0, 0, BlitModeShadow, 0.0f, 0, false);
  graphics->SetColourKey(mask, maskColour);
  AddPiece(*data, *graphics, mask, out, bitmap->offsetAX[0], bitmap->offsetAY[0], width, height);
}

void MakeSubTileRoof(int16_t bitmap, TilePointer** out) {
  VYR_TRACE(bitmap, out);
  ReleasePieces(out, SubTileCount);
  BitmapDefinition* record = BitmapNumbered(bitmap);
  if (record == nullptr) return;
  MakePieces(record, out, roofPieces, 0, roofFarRow, record->heights[0]);
}

void MakeSubTileFloor(int16_t bitmap, TilePointer** out) {
  VYR_TRACE(bitmap, out);
  ReleasePieces(out, SubTileCount);
  BitmapDefinition* record = BitmapNumbered(bitmap);
  if (record == nullptr) return;
  const int32_t height = record->heights[0];
  MakePieces(record, out, floorPieces, height, 0, height - floorFarRow);
}

void MakeSubTile(BitmapDefinition* bitmap, TilePointer** out, int32_t x1, int32_t y1, int32_t x2,
                 int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) {
  VYR_TRACE(bitmap, out, x1, y1, x2, y2, x3, y3, x4, y4);
  VyrData* data = HostData();
  VyrMediaGraphics* graphics = HostGraphics();
  if (data == nullptr || graphics == nullptr || bitmap == nullptr) return;
  const int32_t left = std::min(x1, x3), right = std::max(x2, x4);
  const int32_t top = std::min(y1, y2), bottom = std::max(y3, y4);
  const int32_t width = std::max(right - left, 0), rows = std::max(bottom - top, 0);
  MediaSurface* piece = BlankPiece(*graphics, width, rows);
  if (piece == nullptr) return;
  RestoreBitmap(bitmap, bitmap->slotCount);
  MediaSurface* source = SlotSurface(bitmap, 0);
  if (source != nullptr) {
    graphics->DrawTrans(source, piece, 0, 0, MediaRect{left, top, right, bottom}, true);
  }
  // The slanted sides become transparent.
  for (int32_t row = 0; row < rows; ++row) {
    const int32_t cut = (x1 - left) + Slant(row, x3 - x1, rows);
    if (cut > 0) graphics->SurfaceHLine(piece, 0, cut - 1, row, 0);
  }
  for (int32_t row = 0; row < rows; ++row) {
    const int32_t cut = (right - x2) + Slant(row, x2 - x4, rows);
    if (cut > 0) graphics->SurfaceHLine(piece, width - cut, width - 1, row, 0);
  }
  AddPiece(*data, *graphics, piece, out, bitmap->offsetAX[0] + left, bitmap->offsetAY[0] + top,
           width, rows);
}

BitmapDefinition* AddAutoScaleFloorBitmap(int16_t* list, int32_t position) {
  VYR_TRACE(list, position);
  VyrData* data = HostData();
  if (data == nullptr || list == nullptr || position < 1 || position > 14) return nullptr;
  if (NeverDerived(position) || list[position] != -1) return nullptr;
  // Only a type that gives the nearest view alone has its others derived.
  for (int32_t entry = 1; entry <= 11; ++entry) {
    if (entry == sourcePosition || list[entry] == -1) continue;
    const BitmapDefinition* own = BitmapNumbered(list[entry]);
    if (own == nullptr || own->uniqueId != -1) return nullptr;
  }
  BitmapDefinition* source = BitmapNumbered(list[sourcePosition]);
  if (source == nullptr) return nullptr;
  BitmapDefinition* made = data->CreateNewBitmap(-1);
  if (made == nullptr) return nullptr;
  const int16_t number = static_cast<int16_t>(data->bitmaps.count - 1);
  if (source->animation != 0) {
    CopyWithoutImage(source, made);
    MakeOneSlot(made, SlotForPosition(position));
    const int frames = std::clamp<int>(made->frameCount, 0, BitmapFrameCapacity);
    for (int frame = 0; frame < frames; ++frame) {
      BitmapDefinition* picture = BitmapNumbered(made->frames[frame]);
      if (picture == nullptr) continue;
      BitmapDefinition* scaled = data->CreateNewBitmap(-1);
      made->frames[frame] = scaled != nullptr ? static_cast<int16_t>(data->bitmaps.count - 1) : -1;
      if (scaled != nullptr) AutoScaleSingleFloorBitmap(picture, scaled, position);
    }
  } else {
    AutoScaleSingleFloorBitmap(source, made, position);
  }
  for (int32_t entry = 1; entry <= 11; ++entry) {
    if (SharedRow(entry) == SharedRow(position)) list[entry] = number;
  }
  return made;
}

void AutoScaleSingleFloorBitmap(BitmapDefinition* source, BitmapDefinition* made,
                                int32_t position) {
  VYR_TRACE(source, made, position);
  VyrMediaGraphics* graphics = HostGraphics();
  if (graphics == nullptr || source == nullptr || made == nullptr) return;
  RestoreBitmap(source, 1);
  CopyWithoutImage(source, made);
  MakeOneSlot(made, SlotForPosition(position));
  const int32_t width = made->widths[0], height = made->heights[0];
  // The record takes its surface once the picture is scaled into it, as a
  // realised record takes its slots.
  MediaSurface* surface = nullptr;
  graphics->LoadTileFromBitmap(&surface, width, height, width, height, BitmapHalfTransparent(made));
  if (surface == nullptr) return;
  graphics->SurfaceFillRect(surface, 0, 0, width, height, 0);
  const int32_t shade = static_cast<int32_t>(
      std::min<int64_t>(int64_t{made->shades[0]} * Media.ShadePercentage / 100, 255));
  const MediaSettings& settings = HostSettings();
  if (SlotSurface(source, 0) != nullptr) {
    graphics->ScaleBitmap(SlotSurface(source, 0), surface, 0, 0, source->widths[0],
                          source->heights[0], 0, 0, width, height, shade, shade, Media.ShadeColour,
                          settings.lowResolution, settings.antiAlias);
  }
  made->surfaces[0] = surface;
  made->realised[0] = 1;
}

void ForgetDerivedFloorBitmaps() {
  VYR_TRACE();
  VyrData* data = HostData();
  if (data == nullptr) return;
  // Derived records come after the installation's and carry no unique ID.
  auto derived = [data](int16_t number) {
    const BitmapDefinition* named = BitmapNumbered(number);
    return named != nullptr && named->uniqueId == -1 && number >= data->bitmaps.baseline;
  };
  for (int i = 0; i < data->objects.count; ++i) {
    ObjectDefinition* object = data->objects.records[i];
    if (object == nullptr) continue;
    for (auto& list : object->bitmaps) {
      for (int16_t& entry : list) {
        if (derived(entry)) entry = -1;
      }
    }
  }
}

void MakeWallMasks(const WallsetDefinition& wallset) {
  VYR_TRACE(&wallset);
  VyrData* data = HostData();
  if (data == nullptr) return;
  for (int face = 1; face < WallsetElementCount; ++face) {
    BitmapDefinition* wall = BitmapNumbered(wallset.mainWalls[face]);
    // A face without a wall keeps no mask of an earlier module's.
    if (wall == nullptr) {
      VYR_FREE(data->view.walls[face].tile, VyrCategoryTilePointer);
      continue;
    }
    MakeWallMask(&data->view.walls[face].tile, wall);
  }
}

void FreeWallMasks() {
  VYR_TRACE();
  VyrData* data = HostData();
  if (data == nullptr) return;
  for (int face = 1; face < WallsetElementCount; ++face) {
    VYR_FREE(data->view.walls[face].tile, VyrCategoryTilePointer);
  }
}

void MakeWallsetPieces(WallsetDefinition& wallset) {
  VYR_TRACE(&wallset);
  for (int facing = 0; facing < 4; ++facing) {
    MakeSubTileRoof(wallset.roofs[facing], wallset.roofPieces + facing * SubTileCount);
    MakeSubTileFloor(wallset.floors[facing], wallset.floorPieces + facing * SubTileCount);
  }
}

void FreeWallsetMedia(WallsetDefinition& wallset) {
  VYR_TRACE(&wallset);
  VYR_DELETE(wallset.font);
  ReleasePieces(wallset.roofPieces, WallsetPieceCount);
  ReleasePieces(wallset.floorPieces, WallsetPieceCount);
}
