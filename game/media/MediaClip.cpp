/*
 * Clips a blit by carrying one box through three steps: the wanted source rectangle is cut to the
 * source, mapped forward and cut to the destination, then mapped back to give the source pixels
 * that remain. The results overwrite the caller's x, y and rect only when pixels remain.
 */
#include "game/media/MediaClip.h"

#include <algorithm>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("MediaClip")

namespace {

// Inclusive corners of a box.
struct Box {
  MediaPoint low, high;
  bool Empty() const { return low.x > high.x || low.y > high.y; }
  Box Intersect(int64_t width, int64_t height) const {
    return Box{{std::max<int64_t>(low.x, 0), std::max<int64_t>(low.y, 0)},
               {std::min<int64_t>(high.x, width - 1), std::min<int64_t>(high.y, height - 1)}};
  }
};

// The box covered by the images of two opposite corners.
template <typename Map>
Box MapBox(const Box& box, Map map) {
  // Mirrors and rotations can swap which corner is lower, so the corners are sorted again for each
  // axis.
  const MediaPoint a = map(box.low);
  const MediaPoint b = map(box.high);
  return Box{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

}  // namespace

bool MediaClipBlit(MediaOrientation orientation, int32_t sourceWidth, int32_t sourceHeight,
                   int32_t destinationWidth, int32_t destinationHeight, int32_t* x, int32_t* y,
                   MediaRect* rect) {
  VYR_TRACE(static_cast<int>(orientation), *x, *y);
  // The mapping copies the unclipped placement, so both directions agree. Mirrored left-right with
  // x = -2, columns 0 to 9 and a destination 5 wide, columns 3 to 7 remain, at x = 0.
  const MediaBlitMapping mapping(orientation, *x, *y, *rect);
  const Box wanted{{rect->left, rect->top}, {int64_t{rect->right} - 1, int64_t{rect->bottom} - 1}};
  const Box source = wanted.Intersect(sourceWidth, sourceHeight);
  if (source.Empty()) return false;
  const Box landed = MapBox(source, [&](MediaPoint p) {
                       return mapping.Forward(p.x, p.y);
                     }).Intersect(destinationWidth, destinationHeight);
  if (landed.Empty()) return false;
  const Box kept = MapBox(landed, [&](MediaPoint p) { return mapping.Backward(p.x, p.y); });
  *x = static_cast<int32_t>(landed.low.x);
  *y = static_cast<int32_t>(landed.low.y);
  *rect = MediaRect{static_cast<int32_t>(kept.low.x), static_cast<int32_t>(kept.low.y),
                    static_cast<int32_t>(kept.high.x + 1), static_cast<int32_t>(kept.high.y + 1)};
  return true;
}
