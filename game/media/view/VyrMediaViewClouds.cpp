/*
 * Works out where and how large a cloud shows in the dungeon view, and draws it there, on a tile
 * or in front of a wall face. The Place functions compute without drawing; the Draw functions call
 * them first and stop when the placement carries no bitmap. Strength chooses the picture on the
 * party's own tile; on other tiles it chooses the distance slot, or the size when scaleClouds is
 * on. A wall cloud takes its slot from the face alone. Scaled and surrounding clouds are built in
 * Scratch2 and then copied to the view surface.
 */
#include <algorithm>

#include "game/media/MediaDrawLog.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/view/VyrMediaView.h"
#include "game/media/view/VyrMediaViewTile.h"
#include "game/media/view/VyrMediaViewWalls.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrMediaViewClouds")

namespace {

// Clouds of this kind count their strength on a smaller scale.
constexpr int32_t smallScaleKind = 8;
constexpr int32_t smallScaleFull = 31, largeScaleFull = 101;
constexpr int32_t insideFrames = 3;  // bitmaps 1 to 3 fill the view, the densest first
constexpr int32_t largeScalePercent = 30;
// Without scaling, each step of strength draws the cloud a slot nearer.
constexpr int32_t strengthPerSlot = 6;
constexpr int32_t slotSteps = 4;
constexpr int32_t farthestSlot = 5;
constexpr int32_t driftDivisor = 16;
constexpr float smallScaleGrowth = 0.025f, largeScaleGrowth = 0.000075f, smallestSize = 0.25f;

struct Cloud {
  const ObjectDefinition* object;
  const ItemRecord* record;
  const CloudItemData* data;
};

// On false the cloud may be partly filled, so callers must return without using it. On true all
// three pointers are set and refer to the module's own records.
bool FindCloud(int16_t item, Cloud* cloud) {
  const VyrModule* module = HostModule();
  if (module == nullptr) return false;
  cloud->object = module->ItemObject(item);
  if (cloud->object == nullptr || cloud->object->kind != ObjectKindCloud ||
      module->items[item].data == nullptr) {
    return false;
  }
  cloud->record = &module->items[item];
  cloud->data = cloud->record->Cloud();
  return true;
}

bool SmallScale(const Cloud& cloud) { return cloud.object->subType == smallScaleKind; }

// Standing in a cloud: the stronger it is, the denser the picture, never
// past the densest nor short of the thinnest.
int32_t InsideFrame(const Cloud& cloud) {
  const int32_t full = SmallScale(cloud) ? smallScaleFull : largeScaleFull;
  // Integer division sets the thresholds: on the large scale, strength 33 gives 99 / 101 = 0 and
  // strength 34 gives 102 / 101 = 1. The clamp also catches negative strength.
  return std::clamp(insideFrames * cloud.data->strength / full, 0, insideFrames);
}

// The cloud's base slot by row.
int32_t CloudSlot(int32_t v) {
  if (v >= 9) return 0;
  if (v >= 6) return 2;
  return 4;
}

int32_t UnscaledSlot(const Cloud& cloud, int32_t base) {
  // The large scale is first brought down to 30 percent, so both kinds share the same steps.
  // Strength 50 becomes 15, and 4 - 15 / 6 leaves 2 slots to add; from 80 upwards, which becomes
  // 24, nothing is added.
  const int32_t strength = SmallScale(cloud) ? cloud.data->strength
                                             : cloud.data->strength * largeScalePercent / 100;
  const int32_t steps =
      strength < slotSteps * strengthPerSlot ? slotSteps - std::max(strength, 0) / strengthPerSlot
                                             : 0;
  // Base 2 with 4 steps would give slot 6, so the sum is held at 5.
  return std::min(base + steps, farthestSlot);
}

float ScaledSize(const Cloud& cloud) {
  // Small clouds grow in a straight line, large ones with the square of their strength. Both start
  // at a quarter size and reach full size at 30 and 100: 0.025 * 30 + 0.25 = 1 and 10000 *
  // 0.000075 + 0.25 = 1.
  const float strength = static_cast<float>(cloud.data->strength);
  return SmallScale(cloud) ? smallScaleGrowth * strength + smallestSize
                           : strength * strength * largeScaleGrowth + smallestSize;
}

}  // namespace

ViewPlacement PlaceDungeonCloud(int16_t item, int32_t v) {
  VYR_TRACE(item, v);
  ViewPlacement placement = Unplaced(item, v);
  Cloud cloud{};
  if (!FindCloud(item, &cloud)) return placement;
  const CloudItemData& data = *cloud.data;
  const int16_t* bitmaps = cloud.object->bitmaps[BitmapsMain];
  if (v == ViewOwnTile) {
    // The list runs against the frame number: frame 2 takes entry 1, frame 0 takes entry 3.
    placement.bitmap = BitmapNumbered(bitmaps[insideFrames - InsideFrame(cloud)]);
    // Here x and y are the start of the tiling, while width and height are those of the view, not
    // of the picture.
    placement.x = -data.driftX;
    placement.y = -data.driftY;
    placement.width = ViewWidth;
    placement.height = ViewHeight;
    return placement;
  }
  placement.viewSlot = ViewSlotCentre;
  const ViewPoint centre = ViewSlotPoint(v, ViewSlotCentre);
  BitmapDefinition* bitmap = BitmapNumbered(bitmaps[0]);
  if (centre.slot == -1 || bitmap == nullptr) return placement;
  const int32_t base = CloudSlot(v);
  placement.mirrored = data.frameToggle != 0;
  const int32_t offsetX = bitmap->offsetAX[base];
  // Mirroring turns the picture's offset round but not the drift, which moves the cloud the same
  // way in both cases. A drift of 40 moves it 40 / 16 = 2 pixels.
  const int32_t x = (placement.mirrored ? centre.x + offsetX : centre.x - offsetX) +
                    data.driftX / driftDivisor;
  const int32_t y = centre.y - bitmap->offsetAY[base] / 2 + data.driftY / driftDivisor;
  placement.bitmap = bitmap;
  if (!HostSettings().scaleClouds) {
    placement.slot = UnscaledSlot(cloud, base);
    placement.width = bitmap->widths[placement.slot];
    placement.height = bitmap->heights[placement.slot];
    placement.x = x - placement.width / 2;
    placement.y = y - placement.height / 2;
    return placement;
  }
  // Scaled to its strength, centred where the base slot's picture would be.
  const int32_t width = bitmap->widths[base], height = bitmap->heights[base];
  const float size = ScaledSize(cloud);
  placement.slot = base;
  placement.width = ViewScaledSize(size, width);
  placement.height = ViewScaledSize(size, height);
  // With a base width of 64 and a scaled width of 32 this is 16 + x - 32 = x - 16, so the middle
  // stays at x whatever the size.
  placement.x = (width - placement.width) / 2 + x - width / 2;
  placement.y = (height - placement.height) / 2 + y - height / 2;
  return placement;
}

void DrawDungeonCloud(int16_t item, int32_t v) {
  VYR_TRACE(item, v);
  VyrMediaGraphics* graphics = HostGraphics();
  const ViewPlacement placement = PlaceDungeonCloud(item, v);
  // A bitmap also means that FindCloud found the module and the item's data, so module is used
  // below without a check of its own.
  if (graphics == nullptr || placement.bitmap == nullptr) return;
  const VyrModule* module = HostModule();
  const int16_t phase = module->items[item].randomValue;
  if (v != ViewOwnTile && !HostSettings().scaleClouds) {
    DrawPlaced(placement, phase, false);
    return;
  }
  MediaDrawLogPlacement(placement);
  MediaSurface* scratch = graphics->Scratch2;
  if (v != ViewOwnTile) {
    // The mirroring is done while scaling into the scratch surface, so the copy to the view is a
    // plain one. The picture starts at box.left there, not at column 0.
    const MediaRect box = ScaleBesideInScratch(
        placement, phase, placement.mirrored ? BlitModeMirrorLeftRight : BlitModeNormal, false);
    graphics->DrawTrans(scratch, graphics->ViewSurface, placement.x, placement.y,
                        MediaRect{box.left, 0, box.left + placement.width, placement.height});
    return;
  }
  // The party stands in the cloud: its picture tiled over the whole view.
  const int32_t width = placement.bitmap->widths[0], height = placement.bitmap->heights[0];
  // The loops below advance by these sizes and would not end with a zero step.
  if (width <= 0 || height <= 0) return;
  // Clears what earlier drawing left in the shared scratch surface, which would otherwise be
  // copied to the view with the cloud.
  graphics->SurfaceFillRect(scratch, 0, 0, ViewWidth, ViewHeight, 0);
  for (int32_t y = placement.y; y < ViewHeight; y += height) {
    for (int32_t x = placement.x; x < ViewWidth; x += width) {
      DrawBitmap(scratch, placement.bitmap, 0, x, y, BlitModeNormal, 0.0f, phase, false);
    }
  }
  graphics->DrawTrans(scratch, graphics->ViewSurface, 0, 0,
                      MediaRect{0, 0, ViewWidth, ViewHeight});
}

ViewPlacement PlaceDungeonWallCloud(int16_t item, int32_t k) {
  VYR_TRACE(item, k);
  ViewPlacement placement = Unplaced(item, k);
  Cloud cloud{};
  if (!FindCloud(item, &cloud)) return placement;
  const int32_t slot = FrontFaceThingSlot(k);
  if (slot == -1) return placement;
  BitmapDefinition* bitmap = BitmapNumbered(cloud.object->bitmaps[BitmapsMain][0]);
  const ViewWall wall = ViewWallRecord(k);
  if (bitmap == nullptr || wall.itemX == -1) return placement;
  placement.bitmap = bitmap;
  placement.slot = slot;
  placement.width = bitmap->widths[slot];
  placement.height = bitmap->heights[slot];
  // Faces with a negative number mirror those with a positive one, so their position is measured
  // from the view's right edge.
  placement.x = (k > 0 ? wall.itemX : ViewWidth - wall.itemX) - placement.width / 2;
  // The middle of the cloud sits an eighth of the wall's height above the item point: 10 pixels
  // for a wall 80 high.
  placement.y = wall.itemY - wall.height / 8 - placement.height / 2;
  return placement;
}

void DrawDungeonWallCloud(int16_t item, int32_t k, uint8_t side) {
  VYR_TRACE(item, k, side);
  const VyrModule* module = HostModule();
  const ViewPlacement placement = PlaceDungeonWallCloud(item, k);
  if (module == nullptr || placement.bitmap == nullptr) return;
  DrawPlaced(placement, module->items[item].randomValue, false);
}
