#include "game/media/view/VyrMediaViewPlacement.h"

#include <algorithm>

#include "data/VyrData.h"
#include "game/media/MediaDrawLog.h"
#include "game/media/MediaGlobals.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/view/VyrMediaView.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrMediaViewPlacement")

namespace {

constexpr int32_t flightHeightDivisor = 4;

}  // namespace

ViewPlacement Unplaced(int16_t item, int32_t view, int32_t viewSlot) {
  ViewPlacement placement;
  placement.item = item;
  placement.view = view;
  placement.viewSlot = viewSlot;
  return placement;
}

ViewPoint ViewSlotPoint(int32_t v, int32_t viewSlot) {
  const VyrData* data = HostData();
  if (data == nullptr || v < 1 || v >= ViewPositionCount || viewSlot < 0 ||
      viewSlot >= ViewSlotCount) {
    return ViewPoint{-1, -1, -1};
  }
  const ViewGeometry& view = data->view;
  return ViewPoint{view.placementX[v][viewSlot], view.placementY[v][viewSlot],
                   view.placementDistance[v][viewSlot]};
}

int32_t ViewFlightHeight() {
  const ViewWall front = ViewWallRecord(ViewFrontFace);
  return front.y + front.height / flightHeightDivisor;
}

bool ViewRightHand(int32_t v) { return v == 4 || v == 5 || v == 8 || v == 11 || v == 14; }

void DrawPlaced(const ViewPlacement& placement, int16_t phase, bool firstFrame) {
  VYR_TRACE(placement.item, placement.view, placement.viewSlot, phase, firstFrame);
  VyrMediaGraphics* graphics = HostGraphics();
  if (placement.bitmap == nullptr || graphics == nullptr) return;
  MediaDrawLogPlacement(placement);
  const int32_t mode = placement.mirrored ? BlitModeMirrorLeftRight : BlitModeNormal;
  if (placement.alpha < 0) {
    DrawBitmap(graphics->ViewSurface, placement.bitmap, placement.slot, placement.x, placement.y,
               mode, 0.0f, phase, firstFrame);
  } else if (!placement.mirrored) {
    DrawBitmap(graphics->ViewSurface, placement.bitmap, placement.slot, placement.x, placement.y,
               BlitModeAlpha, static_cast<float>(placement.alpha), phase, firstFrame);
  } else {
    // Blends have no mirrored form: the mirror image is made first.
    graphics->SurfaceFillRect(graphics->Scratch2, 0, 0, placement.width, placement.height, 0);
    DrawBitmap(graphics->Scratch2, placement.bitmap, placement.slot, 0, 0, mode, 0.0f, phase,
               firstFrame);
    graphics->DrawTransAlpha(graphics->Scratch2, graphics->ViewSurface, placement.x, placement.y,
                             MediaRect{0, 0, placement.width, placement.height},
                             static_cast<int16_t>(placement.alpha));
  }
}

int32_t ViewScaledSize(float factor, int32_t size) {
  const float scaled = factor * static_cast<float>(size);
  if (!(scaled > 0.0f)) return 0;
  return std::min(size, static_cast<int32_t>(std::min(scaled, static_cast<float>(size))));
}

MediaRect ScaleBesideInScratch(const ViewPlacement& placement, int16_t phase, int32_t mode,
                               bool withAlpha, int32_t x, int32_t y) {
  VYR_TRACE(placement.item, phase, mode, withAlpha, x, y);
  VyrMediaGraphics* graphics = HostGraphics();
  BitmapDefinition* bitmap = placement.bitmap;
  const int32_t width = bitmap->widths[placement.slot], height = bitmap->heights[placement.slot];
  const MediaRect box{width, 0, 2 * width, height};
  MediaSurface* scratch = graphics->Scratch2;
  graphics->SurfaceFillRect(scratch, 0, 0, 2 * width, height, 0);
  if (withAlpha) {
    DrawBitmap(scratch, bitmap, placement.slot, 0, 0, mode, 0.0f, phase, false);
  } else {
    DrawBitmapNoAlpha(scratch, bitmap, placement.slot, 0, 0, mode, 0.0f, phase);
  }
  const MediaSettings& settings = HostSettings();
  graphics->ScaleBitmap(scratch, scratch, 0, 0, width, height, width + x, y, placement.width,
                        placement.height, 0, 0, Media.ShadeColour, settings.lowResolution,
                        settings.antiAlias);
  return box;
}
