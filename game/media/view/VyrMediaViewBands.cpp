// The ceiling and floor of the view: each row of pieces drawn as one band
// of its whole bitmap where every tile of the row has the same one, else
// piece by piece. A wallset with a single ceiling or floor shows it
// mirrored on every other step or turn.
#include <algorithm>

#include "game/media/MediaHost.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/view/VyrMediaSubTiles.h"
#include "game/media/view/VyrMediaView.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrMediaViewBands")

namespace {

constexpr int facings = 4;

// The piece that lies across the view's centre line from each piece.
constexpr int32_t mirrorPieces[ViewBandPieces + 1] = {0,  5,  4,  3,  2,  1,  8,  7,  6,  11,
                                                      10, 9,  14, 13, 12, 19, 18, 17, 16, 15};

// The rows, farthest first: their first and last piece, and the bitmap
// rows they take, as the ceiling's (counted down from its top) and the
// floor's (counted up from its bottom). The far rows reach the edge of a
// bitmap higher than the pieces need.
struct BandRow {
  int32_t firstPiece, lastPiece;
  int32_t ceilingTop, ceilingBottom;  // toHeight: the bitmap's height
  int32_t floorTop, floorBottom;      // above the bitmap's bottom; toTop: row 0
};
constexpr int32_t toHeight = -1, toTop = -1;
constexpr BandRow bandRows[] = {
    {15, 19, 58, toHeight, toTop, 140}, {1, 5, 50, 58, 140, 120}, {6, 8, 40, 50, 120, 90},
    {9, 11, 18, 40, 90, 32},            {12, 14, 0, 18, 32, 0},
};

// The ceiling's or the floor's bitmaps and pieces of a wallset.
struct BandKind {
  bool ceiling;
  const int16_t* Whole(const WallsetDefinition& wallset) const {
    return ceiling ? wallset.roofs : wallset.floors;
  }
  TilePointer* const* Pieces(const WallsetDefinition& wallset) const {
    return ceiling ? wallset.roofPieces : wallset.floorPieces;
  }
  // The bitmap rows of a band row.
  void Rows(const BandRow& row, int32_t height, int32_t* top, int32_t* bottom) const {
    if (ceiling) {
      *top = row.ceilingTop;
      *bottom = row.ceilingBottom == toHeight ? height : row.ceilingBottom;
    } else {
      *top = row.floorTop == toTop ? 0 : height - row.floorTop;
      *bottom = height - row.floorBottom;
    }
  }
};

void GetBitmap(const BandKind& kind, const WallsetDefinition* wallset, int32_t piece,
               int16_t* whole, TilePointer** tile, bool* mirrored) {
  VYR_TRACE(kind.ceiling, wallset, piece);
  *whole = -1;
  *tile = nullptr;
  *mirrored = false;
  if (wallset == nullptr || piece < 1 || piece > ViewBandPieces) return;
  const int16_t* bitmaps = kind.Whole(*wallset);
  if (bitmaps[0] == -1) return;
  const VyrModule* module = HostModule();
  if (module == nullptr) return;
  const PartyRecord& party = module->party;
  const int32_t facing = party.facing & 3;
  TilePointer* const* pieces = kind.Pieces(*wallset);
  if (std::all_of(bitmaps, bitmaps + facings, [](int16_t b) { return b != -1; })) {
    *whole = bitmaps[facing];
    *tile = pieces[facing * SubTileCount + piece];
    return;
  }
  *whole = bitmaps[0];
  if ((party.x + party.y + facing) % 2 == 1) {
    *tile = pieces[piece];
  } else {
    *tile = pieces[mirrorPieces[piece]];
    *mirrored = true;
  }
}

void DrawPiece(const TilePointer* tile, bool mirrored) {
  VYR_TRACE(tile, mirrored);
  VyrMediaGraphics* graphics = HostGraphics();
  if (graphics == nullptr || tile == nullptr || tile->tile == nullptr) return;
  const TileDefinition& definition = *tile->tile;
  if (mirrored) {
    DrawTile(graphics->ViewSurface, tile, ViewWidth - definition.x - definition.cellWidth,
             definition.y, BlitModeMirrorLeftRight, 0.0f);
  } else {
    DrawTile(graphics->ViewSurface, tile, definition.x, definition.y, BlitModeNormal, 0.0f);
  }
}

// One row of the whole bitmap's rows in a single blit.
void DrawBand(VyrMediaGraphics& graphics, const BandKind& kind, const BandRow& row, int16_t whole,
              bool mirrored) {
  VYR_TRACE(kind.ceiling, whole, mirrored);
  BitmapDefinition* bitmap = BitmapNumbered(whole);
  if (bitmap == nullptr) return;
  RestoreBitmap(bitmap, bitmap->slotCount);
  MediaSurface* surface = SlotSurface(bitmap, 0);
  if (surface == nullptr) return;
  int32_t top = 0, bottom = 0;
  kind.Rows(row, bitmap->heights[0], &top, &bottom);
  if (bottom <= top) return;
  const MediaRect rect{0, top, bitmap->widths[0], bottom};
  const int32_t x = bitmap->offsetAX[0], y = bitmap->offsetAY[0] + top;
  MediaSurface* view = graphics.ViewSurface;
  if (bitmap->colourKeyed != 0) {
    if (mirrored) {
      graphics.DrawTransHFlip(surface, view, x, y, rect);
    } else {
      graphics.DrawTrans(surface, view, x, y, rect);
    }
  } else if (mirrored) {
    graphics.DrawBlkHFlip(surface, view, x, y, rect);
  } else {
    graphics.DrawBlk(surface, view, x, y, rect);
  }
}

void DrawBands(const BandKind& kind, WallsetDefinition* const wallsets[ViewPositionTiles + 1]) {
  VYR_TRACE(kind.ceiling);
  VyrMediaGraphics* graphics = HostGraphics();
  if (graphics == nullptr || graphics->ViewSurface == nullptr) return;
  for (const BandRow& row : bandRows) {
    struct Piece {
      int16_t whole;
      TilePointer* tile;
      bool mirrored;
    };
    Piece pieces[ViewBandPieces + 1] = {};
    bool oneBand = true;
    for (int32_t n = row.firstPiece; n <= row.lastPiece; ++n) {
      const int32_t tile = n >= SubTileFirstFarPiece ? n - SubTileFirstFarPiece + 1 : n;
      GetBitmap(kind, wallsets[tile], n, &pieces[n].whole, &pieces[n].tile, &pieces[n].mirrored);
      oneBand = oneBand && pieces[n].whole != -1 && pieces[n].whole == pieces[row.firstPiece].whole;
    }
    if (oneBand) {
      DrawBand(*graphics, kind, row, pieces[row.firstPiece].whole, pieces[row.firstPiece].mirrored);
      continue;
    }
    for (int32_t n = row.firstPiece; n <= row.lastPiece; ++n) {
      DrawPiece(pieces[n].tile, pieces[n].mirrored);
    }
  }
}

constexpr BandKind ceilingKind{true};
constexpr BandKind floorKind{false};

}  // namespace

void DrawDungeonRoof(WallsetDefinition* const wallsets[ViewPositionTiles + 1]) {
  VYR_TRACE();
  DrawBands(ceilingKind, wallsets);
}

void DrawDungeonFloor(WallsetDefinition* const wallsets[ViewPositionTiles + 1]) {
  VYR_TRACE();
  DrawBands(floorKind, wallsets);
}

void DrawDungeonRoofGetBitmap(const WallsetDefinition* wallset, int32_t piece, int16_t* whole,
                              TilePointer** tile, bool* mirrored) {
  VYR_TRACE(wallset, piece);
  GetBitmap(ceilingKind, wallset, piece, whole, tile, mirrored);
}

void DrawDungeonFloorGetBitmap(const WallsetDefinition* wallset, int32_t piece, int16_t* whole,
                               TilePointer** tile, bool* mirrored) {
  VYR_TRACE(wallset, piece);
  GetBitmap(floorKind, wallset, piece, whole, tile, mirrored);
}

void DrawDungeonRoofSubTile(const TilePointer* tile, bool mirrored) {
  VYR_TRACE(tile, mirrored);
  DrawPiece(tile, mirrored);
}

void DrawDungeonFloorSubTile(const TilePointer* tile, bool mirrored) {
  VYR_TRACE(tile, mirrored);
  DrawPiece(tile, mirrored);
}
