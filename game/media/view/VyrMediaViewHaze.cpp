/*
 * Tints the dungeon view with haze from floor items, over the whole view or over single wall
 * faces. DrawDungeonTileHaze walks the items on a tile and passes the faces for that view position
 * to DrawBlueHaze, which gets its area and picture from PlaceBlueHaze. The haze is tiled in
 * Scratch2, cut to the face by the wall's mask, and then copied to the view surface, so these
 * steps must keep their order.
 */
#include <cstdlib>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "game/media/MediaDrawLog.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/view/VyrMediaView.h"
#include "game/media/view/VyrMediaViewTile.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrMediaViewHaze")

namespace {

// The wall faces a haze on the tile at each view position tints; 0 is the
// whole view, and a face of 0 in the second column is none.
constexpr int32_t hazeFaces[ViewPositionTiles + 1][2] = {
    {0, 0},  {1, 0},   {2, 8},  {9, 0},   {-2, -8}, {-1, 0}, {4, 10}, {11, 0},
    {-4, -10}, {5, 12}, {13, 0}, {-5, -12}, {6, 0},  {0, 0},  {-6, 0},
};

// Each row of the haze starts at its own shift, drawn from the last; the
// cube wraps in 32 bits.
int32_t NextRowShift(int32_t shift, int32_t width) {
  const uint32_t value = static_cast<uint32_t>(shift);
  // Unsigned arithmetic makes the wrap well defined. With width 64, a shift of 5 gives 125 - 1 =
  // 124, and 124 % 64 = 60. The caller must rule out a zero width first.
  return static_cast<int32_t>(value * value * value - 1u) % width;
}

}  // namespace

void DrawDungeonTileHaze(int32_t v, int32_t x, int32_t y, uint8_t level) {
  VYR_TRACE(v, x, y, level);
  const VyrModule* module = HostModule();
  if (module == nullptr || v < 1 || v > ViewPositionTiles) return;
  int steps = 0;
  for (int16_t item = module->FirstItemOnTile(static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                              level);
       item > 0; item = module->NextOnChain(item, steps)) {
    const ObjectDefinition* object = module->ItemObject(item);
    // The haze flag and the inactive state are tested here and not in PlaceBlueHaze, so a direct
    // call to DrawBlueHaze skips both tests.
    if (object == nullptr || object->kind != ObjectKindFloor || !HasFlag(*object, FlagHaze) ||
        module->items[item].data == nullptr || module->items[item].Floor()->inactive != 0) {
      continue;
    }
    // Position 2 tints faces 2 and 8, position 4 their mirror images -2 and -8. Position 13 has
    // face 0 first and so hazes the whole view.
    DrawBlueHaze(hazeFaces[v][0], item);
    if (hazeFaces[v][1] != 0) DrawBlueHaze(hazeFaces[v][1], item);
  }
}

ViewPlacement PlaceBlueHaze(int32_t k, int16_t item) {
  VYR_TRACE(k, item);
  ViewPlacement placement = Unplaced(item, k);
  const VyrData* data = HostData();
  const VyrModule* module = HostModule();
  // Keeps the index into the wall records, taken from the size of k, at 13 or below.
  if (data == nullptr || module == nullptr || std::abs(k) > 13) return placement;
  const ObjectDefinition* object = module->ItemObject(item);
  if (object == nullptr || object->kind != ObjectKindFloor || module->items[item].data == nullptr) {
    return placement;
  }
  // A picture for the party's facing goes before the main one.
  BitmapDefinition* bitmap =
      BitmapNumbered(object->bitmaps[BitmapsNorth + (module->party.facing & 3)][0]);
  if (bitmap == nullptr) bitmap = BitmapNumbered(object->bitmaps[BitmapsMain][0]);
  if (bitmap == nullptr) return placement;
  if (k == 0) {
    placement.width = ViewWidth;
    placement.height = ViewHeight;
  } else {
    // Over a face, the area of the face's mask.
    const TilePointer* mask = data->view.walls[std::abs(k)].tile;
    if (mask == nullptr || mask->tile == nullptr) return placement;
    const ViewWall wall = ViewWallRecord(k);
    placement.width = mask->tile->cellWidth;
    placement.height = mask->tile->cellHeight;
    placement.mirrored = k < 0;
    // For a mirrored face the left edge is counted back from the right: with wall.x 10 and width
    // 50 the area ends 10 pixels short of the view's right edge.
    placement.x = k > 0 ? wall.x : ViewWidth - wall.x - placement.width;
    placement.y = wall.y;
  }
  // Set last, so that a missing mask leaves the placement without a bitmap. DrawBlueHaze relies on
  // this when it uses the data, module and mask unchecked.
  placement.bitmap = bitmap;
  return placement;
}

void DrawBlueHaze(int32_t k, int16_t item) {
  VYR_TRACE(k, item);
  VyrMediaGraphics* graphics = HostGraphics();
  const VyrData* data = HostData();
  const VyrModule* module = HostModule();
  const ViewPlacement placement = PlaceBlueHaze(k, item);
  if (graphics == nullptr || placement.bitmap == nullptr) return;
  MediaDrawLogPlacement(placement);
  const int32_t width = placement.bitmap->widths[0], height = placement.bitmap->heights[0];
  if (width <= 0 || height <= 0) return;
  const FloorItemData& haze = *module->items[item].Floor();
  const int16_t phase = module->items[item].randomValue;
  // On a mirrored face the picture is flipped here and the finished area flipped again at the end.
  // The picture thus reads the right way round and just the mask's shape is mirrored.
  const int32_t mode = placement.mirrored ? BlitModeMirrorLeftRight : BlitModeNormal;
  MediaSurface* scratch = graphics->Scratch2;
  graphics->SurfaceFillRect(scratch, 0, 0, placement.width, placement.height, 0);
  // The horizontal drift seeds the chain of row shifts, so the same drift gives the same pattern
  // again.
  int32_t shift = haze.driftX;
  for (int32_t y = -haze.driftY; y < placement.height; y += height) {
    shift = NextRowShift(shift, width);
    for (int32_t x = -shift; x < placement.width; x += width) {
      DrawBitmap(scratch, placement.bitmap, 0, x, y, mode, 0.0f, phase, false);
    }
  }
  const MediaRect area{0, 0, placement.width, placement.height};
  if (k != 0) {
    // The mask keys out everything beside the face.
    const TilePointer* mask = data->view.walls[std::abs(k)].tile;
    auto* surface = static_cast<MediaSurface*>(mask->tile->handle);
    // The mask's surface belongs to the loaded view data, so its alpha setting is remembered and
    // put back after this one draw.
    const bool ignored = surface != nullptr && graphics->GetIgnoreAlpha(surface);
    if (surface != nullptr) graphics->SetIgnoreAlpha(surface, true);
    DrawTile(scratch, mask, 0, 0, BlitModeNormal, 0.0f);
    if (surface != nullptr) graphics->SetIgnoreAlpha(surface, ignored);
  }
  if (placement.mirrored) {
    graphics->DrawTransHFlip(scratch, graphics->ViewSurface, placement.x, placement.y, area);
  } else {
    graphics->DrawTrans(scratch, graphics->ViewSurface, placement.x, placement.y, area);
  }
}
