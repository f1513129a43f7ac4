// Where the view draws one thing of a tile: each kind of item has one
// placement function that works out its distance slot, bitmap, top-left,
// size and mirroring; the view draws from that record and the draw log
// keeps it. Also the points of the view geometry the placements start from.
#pragma once

#include <cstdint>

#include "game/media/MediaSurface.h"

struct BitmapDefinition;

struct ViewPlacement {
  int16_t item = 0;
  // The view position; for what is drawn on a wall face, its wall position.
  int32_t view = 0;
  int32_t viewSlot = -1;  // the ViewSlot 0 to 8; -1 for what has none
  BitmapDefinition* bitmap = nullptr;  // null: nothing is drawn
  int32_t slot = 0;                    // the distance slot
  int32_t x = 0, y = 0;                // top-left in the view
  int32_t width = 0, height = 0;       // as drawn
  bool mirrored = false;
  // The constant alpha of a blended draw (the view's share, 0 to 255); -1
  // for a plain one.
  int32_t alpha = -1;
};

// The placement of the item at the view position (and slot), drawing
// nothing until a bitmap is chosen.
ViewPlacement Unplaced(int16_t item, int32_t view, int32_t viewSlot = -1);

// A point of the view geometry and its distance slot (-1: nothing is drawn
// there); all -1 outside the geometry.
struct ViewPoint {
  int32_t x, y, slot;
};
ViewPoint ViewSlotPoint(int32_t v, int32_t viewSlot);
// The height at which things fly: a quarter down the front face ahead.
int32_t ViewFlightHeight();
// View positions 4, 5, 8, 11 and 14, which are drawn mirrored.
bool ViewRightHand(int32_t v);
// Logs the placement and draws its bitmap into the view: colour-keyed,
// mirrored, or blended at its alpha (a mirrored blend by way of Scratch2).
void DrawPlaced(const ViewPlacement& placement, int16_t phase, bool firstFrame);

// A size scaled by the factor, truncated, kept within 0 and the size.
int32_t ViewScaledSize(float factor, int32_t size);
// A size scaled by the factor, truncated, at least 0 and as large as it
// grows.
int32_t ViewGrownSize(float factor, int32_t size);
// For things that grow with their strength: the placement's slot of its
// bitmap drawn in the mode at the left of Scratch2 (cleared over twice its
// width) and scaled beside it, into the box one slot width to the right, to
// the placement's size at the box's left. Returns the box.
MediaRect ScaleBesideInScratch(const ViewPlacement& placement, int16_t phase, int32_t mode,
                               bool withAlpha);
// For things that grow beyond their box: the placement's slot of its bitmap
// drawn at the top left of Scratch2, scaled to the placement's size however
// large, and the part of it that lies in the view copied there colour-keyed
// (mirrored when the placement is).
void DrawScaledWhereShown(const ViewPlacement& placement, int16_t phase);
