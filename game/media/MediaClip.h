// Clipping of a rectangle copied from one surface to another, whichever way
// it is turned: what remains lies inside both surfaces, and every pixel that
// remains goes where it would have gone unclipped.
#pragma once

#include <cstdint>

#include "game/media/MediaSurface.h"

// How source pixel (sx, sy) of rectangle {l, t, r, b} lands at x, y:
enum class MediaOrientation {
  Normal,           // (x + sx - l, y + sy - t)
  MirrorLeftRight,  // (x + r - 1 - sx, y + sy - t)
  MirrorTopBottom,  // (x + sx - l, y + b - 1 - sy)
  Rotate90,         // (x + b - 1 - sy, y + sx - l), clockwise
  Rotate180,        // (x + r - 1 - sx, y + b - 1 - sy)
  Rotate270,        // (x + sy - t, y + r - 1 - sx)
};

struct MediaPoint {
  int64_t x, y;
};

// The placement of an unclipped blit: where a source pixel lands, and which
// one lands on a destination pixel. Wide integers, so no sum overflows.
struct MediaBlitMapping {
  MediaOrientation orientation;
  int64_t x, y, left, top, right, bottom;

  MediaBlitMapping(MediaOrientation o, int32_t atX, int32_t atY, const MediaRect& rect)
      : orientation(o),
        x(atX),
        y(atY),
        left(rect.left),
        top(rect.top),
        right(rect.right),
        bottom(rect.bottom) {}

  MediaPoint Forward(int64_t sx, int64_t sy) const {
    switch (orientation) {
      case MediaOrientation::Normal:
        return {x + sx - left, y + sy - top};
      case MediaOrientation::MirrorLeftRight:
        return {x + right - 1 - sx, y + sy - top};
      case MediaOrientation::MirrorTopBottom:
        return {x + sx - left, y + bottom - 1 - sy};
      case MediaOrientation::Rotate90:
        return {x + bottom - 1 - sy, y + sx - left};
      case MediaOrientation::Rotate180:
        return {x + right - 1 - sx, y + bottom - 1 - sy};
      case MediaOrientation::Rotate270:
        return {x + sy - top, y + right - 1 - sx};
    }
    return {sx, sy};
  }

  MediaPoint Backward(int64_t dx, int64_t dy) const {
    switch (orientation) {
      case MediaOrientation::Normal:
        return {dx - x + left, dy - y + top};
      case MediaOrientation::MirrorLeftRight:
        return {right - 1 - (dx - x), dy - y + top};
      case MediaOrientation::MirrorTopBottom:
        return {dx - x + left, bottom - 1 - (dy - y)};
      case MediaOrientation::Rotate90:
        return {dy - y + left, bottom - 1 - (dx - x)};
      case MediaOrientation::Rotate180:
        return {right - 1 - (dx - x), bottom - 1 - (dy - y)};
      case MediaOrientation::Rotate270:
        return {right - 1 - (dy - y), dx - x + top};
    }
    return {dx, dy};
  }
};

// Shrinks rect to the source pixels that lie inside the source and land
// inside the destination, and moves x, y with it. False when none does.
bool MediaClipBlit(MediaOrientation orientation, int32_t sourceWidth, int32_t sourceHeight,
                   int32_t destinationWidth, int32_t destinationHeight, int32_t* x, int32_t* y,
                   MediaRect* rect);
