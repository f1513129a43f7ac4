/*
 * Turns placement records into pictures in the view. A placement starts out blank, gets its
 * position from the view geometry and its size from the two scaling helpers, and is then handed to
 * a draw routine that takes everything from the record. Plain draws go straight to the view
 * surface, while mirrored blends and scaled pictures are first built on a shared scratch surface.
 * What a scratch held before is lost, so a caller must finish with one scaled picture before it
 * asks for the next.
 */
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
  // The bitmap stays null, which both draw routines take as nothing to draw, so a placement
  // function can return this record early.
  ViewPlacement placement;
  placement.item = item;
  placement.view = view;
  placement.viewSlot = viewSlot;
  return placement;
}

ViewPoint ViewSlotPoint(int32_t v, int32_t viewSlot) {
  const VyrData* data = HostData();
  // Position 0 is refused along with those past the tables' end. The -1 slot tells the caller to
  // draw nothing and must not be used as an index.
  if (data == nullptr || v < 1 || v >= ViewPositionCount || viewSlot < 0 ||
      viewSlot >= ViewSlotCount) {
    return ViewPoint{-1, -1, -1};
  }
  const ViewGeometry& view = data->view;
  return ViewPoint{view.placementX[v][viewSlot], view.placementY[v][viewSlot],
                   view.placementDistance[v][viewSlot]};
}

int32_t ViewFlightHeight() {
  // The division is whole: a front face at y 20 and 90 high gives 20 + 90 / 4 = 42.
  const ViewWall front = ViewWallRecord(ViewFrontFace);
  return front.y + front.height / flightHeightDivisor;
}

bool ViewRightHand(int32_t v) { return v == 4 || v == 5 || v == 8 || v == 11 || v == 14; }

void DrawPlaced(const ViewPlacement& placement, int16_t phase, bool firstFrame) {
  VYR_TRACE(placement.item, placement.view, placement.viewSlot, phase, firstFrame);
  VyrMediaGraphics* graphics = HostGraphics();
  // The check comes before the log, so a placement without a bitmap leaves no entry there.
  if (placement.bitmap == nullptr || graphics == nullptr) return;
  MediaDrawLogPlacement(placement);
  const int32_t mode = placement.mirrored ? BlitModeMirrorLeftRight : BlitModeNormal;
  // Only a negative alpha means a plain draw; an alpha of 0 still takes the blended path.
  if (placement.alpha < 0) {
    DrawBitmap(graphics->ViewSurface, placement.bitmap, placement.slot, placement.x, placement.y,
               mode, 0.0f, phase, firstFrame);
  } else if (!placement.mirrored) {
    DrawBitmap(graphics->ViewSurface, placement.bitmap, placement.slot, placement.x, placement.y,
               BlitModeAlpha, static_cast<float>(placement.alpha), phase, firstFrame);
  } else {
    // Blends have no mirrored form: the mirror image is made first.
    graphics->SurfaceFillRect(graphics->Scratch2, 0, 0, placement.width, placement.height, 0);
    // The mirroring is done here, so the blend below copies the scratch as it lies.
    DrawBitmap(graphics->Scratch2, placement.bitmap, placement.slot, 0, 0, mode, 0.0f, phase,
               firstFrame);
    graphics->DrawTransAlpha(graphics->Scratch2, graphics->ViewSurface, placement.x, placement.y,
                             MediaRect{0, 0, placement.width, placement.height},
                             static_cast<int16_t>(placement.alpha));
  }
}

int32_t ViewScaledSize(float factor, int32_t size) {
  const float scaled = factor * static_cast<float>(size);
  // Written as a negated test so that a NaN gives 0 too, not just zero and negative products.
  if (!(scaled > 0.0f)) return 0;
  // The cap is applied while the value is still a float, so a huge factor cannot overflow the
  // conversion. A factor of 0.5 on 45 gives 22, and 3.0 on 40 gives 40.
  return std::min(size, static_cast<int32_t>(std::min(scaled, static_cast<float>(size))));
}

int32_t ViewGrownSize(float factor, int32_t size) {
  const float scaled = factor * static_cast<float>(size);
  if (!(scaled > 0.0f)) return 0;
  constexpr float beyondInt = 2147483648.0f;
  // The limit is 2 to the power 31, which a float holds exactly; whatever float lies below it fits
  // an int32_t. INT32_MAX can therefore come back, and sums made with it need 64 bits.
  return scaled < beyondInt ? static_cast<int32_t>(scaled) : INT32_MAX;
}

MediaRect ScaleBesideInScratch(const ViewPlacement& placement, int16_t phase, int32_t mode,
                               bool withAlpha) {
  VYR_TRACE(placement.item, phase, mode, withAlpha);
  VyrMediaGraphics* graphics = HostGraphics();
  BitmapDefinition* bitmap = placement.bitmap;
  // Neither graphics nor bitmap is checked here: the caller must have both. For a slot 32 wide and
  // 20 high, 64 by 20 pixels are cleared and the box runs from column 32 to 64. A placement wider
  // than the slot would reach past that box.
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
  graphics->ScaleBitmap(scratch, scratch, 0, 0, width, height, width, 0, placement.width,
                        placement.height, 0, 0, Media.ShadeColour, settings.lowResolution,
                        settings.antiAlias);
  return box;
}

void DrawScaledWhereShown(const ViewPlacement& placement, int16_t phase) {
  VYR_TRACE(placement.item, phase);
  VyrMediaGraphics* graphics = HostGraphics();
  BitmapDefinition* bitmap = placement.bitmap;
  if (graphics == nullptr || bitmap == nullptr || graphics->ScaleScratch == nullptr) return;
  // The part of the picture that lies in the view.
  const int64_t pictureRight = int64_t{placement.x} + placement.width;
  // Summed in 64 bits because a grown size can be as large as INT32_MAX.
  const int64_t pictureBottom = int64_t{placement.y} + placement.height;
  const int32_t left = std::max(placement.x, 0), top = std::max(placement.y, 0);
  const auto right = static_cast<int32_t>(std::min<int64_t>(pictureRight, ViewWidth));
  const auto bottom = static_cast<int32_t>(std::min<int64_t>(pictureBottom, ViewHeight));
  // Leaves when the picture lies wholly outside the view or has no size.
  if (right <= left || bottom <= top) return;
  const int32_t width = bitmap->widths[placement.slot], height = bitmap->heights[placement.slot];
  MediaSurface* source = graphics->Scratch2;
  graphics->SurfaceFillRect(source, 0, 0, width, height, 0);
  DrawBitmap(source, bitmap, placement.slot, 0, 0, BlitModeNormal, 0.0f, phase, false);
  // A picture larger than its box would overrun its own source in Scratch2
  // and be cut at the scratch's edges, not the view's: it is scaled onto
  // ScaleScratch, free once the source is drawn, where the part shown lies
  // at the top left, or as near it as the scratch allows, so that only what
  // lies far outside the view is left to the scaler's own clipping.
  MediaSurface* picture = graphics->ScaleScratch;
  const int32_t shownWidth = right - left, shownHeight = bottom - top;
  // The columns and rows of the picture, as it lies unmirrored, before the part shown.
  const auto hiddenLeft =
      static_cast<int32_t>(placement.mirrored ? pictureRight - right : left - placement.x);
  // Example for the columns: x -30 and width 100 leave view columns 0 to 69 shown. Unmirrored, 30
  // columns are hidden before them. Mirrored, the hidden ones are the source's last 30, so the
  // count before the part shown is 70 - 70 = 0.
  const int32_t hiddenTop = top - placement.y;
  // With a scratch 320 wide, 200 columns shown and 150 hidden, the part shown starts at min(150,
  // 120) = 120, and the picture is scaled to start at 120 - 150 = -30. The scratch must be at
  // least as large as the part shown.
  const int32_t shownX = std::min(hiddenLeft, picture->width - shownWidth);
  const int32_t shownY = std::min(hiddenTop, picture->height - shownHeight);
  const MediaRect shown{shownX, shownY, shownX + shownWidth, shownY + shownHeight};
  // Clearing the part shown is enough, since nothing else of this scratch is copied to the view.
  graphics->SurfaceFillRect(picture, shown.left, shown.top, shown.right, shown.bottom, 0);
  const MediaSettings& settings = HostSettings();
  graphics->ScaleBitmap(source, picture, 0, 0, width, height, shownX - hiddenLeft,
                        shownY - hiddenTop, placement.width, placement.height, 0, 0,
                        Media.ShadeColour, settings.lowResolution, settings.antiAlias);
  if (placement.mirrored) {
    // The flip happens within the part shown, so left and top are the same as for the unmirrored
    // copy.
    graphics->DrawTransHFlip(picture, graphics->ViewSurface, left, top, shown);
  } else {
    graphics->DrawTrans(picture, graphics->ViewSurface, left, top, shown);
  }
}
