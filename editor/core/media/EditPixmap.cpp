/*
 * Drawing on the editor's pictures comes down to clipped SetPixel and FillRect calls on the
 * target. Make checks a size with EditPixmapFits before any memory is asked for. The two public
 * stretches share one loop and differ only in whether magenta source pixels are skipped.
 */
#include "editor/core/media/EditPixmap.h"

#include <algorithm>
#include <cstdlib>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditPixmap")

bool EditPixmapFits(int64_t width, int64_t height) {
  // The sides are tested first, so the product stays small. The area limit still matters: 8192 x
  // 3906 fits, while 8192 x 3907 is over 32000000.
  return width >= 0 && height >= 0 && width <= EditPixmapMaxSide && height <= EditPixmapMaxSide &&
         width * height <= EditPixmapMaxPixels;
}

bool EditPixmap::Make(int32_t width, int32_t height) {
  VYR_TRACE(width, height);
  if (!EditPixmapFits(width, height)) {
    Create(0, 0);
    return false;
  }
  return Create(width, height);
}

void EditDrawLine(EditPixmap& target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour) {
  VYR_TRACE(x1, y1, x2, y2, colour);
  const int64_t dx = std::llabs(int64_t{x2} - x1);
  const int64_t dy = -std::llabs(int64_t{y2} - y1);
  const int64_t stepX = x1 < x2 ? 1 : -1;
  const int64_t stepY = y1 < y2 ? 1 : -1;
  int64_t x = x1;
  int64_t y = y1;
  // Bresenham's method: error tells which axis is due a step, and one pass may step both. From (0,
  // 0) to (3, 1) it sets (0, 0), (1, 0) and (2, 1), then stops on the end point without setting
  // it.
  int64_t error = dx + dy;
  while (x != x2 || y != y2) {
    target.SetPixel(static_cast<int32_t>(x), static_cast<int32_t>(y), colour);
    const int64_t twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y += stepY;
    }
  }
}

void EditDrawRectangle(EditPixmap& target, int32_t left, int32_t top, int32_t right, int32_t bottom,
                       uint32_t pen, int32_t penWidth, uint32_t brush) {
  VYR_TRACE(left, top, right, bottom, pen, penWidth, brush);
  if (right <= left || bottom <= top) return;
  target.FillRect(left, top, right, bottom, brush);
  // Rounding the half up lets opposite edges meet: 5 pixels wide with a pen of 10 gives 3, so the
  // strips 0 to 3 and 2 to 5 leave no brush showing.
  const int32_t edge = std::min({penWidth, (right - left + 1) / 2, (bottom - top + 1) / 2});
  target.FillRect(left, top, right, top + edge, pen);
  target.FillRect(left, bottom - edge, right, bottom, pen);
  target.FillRect(left, top, left + edge, bottom, pen);
  target.FillRect(right - edge, top, right, bottom, pen);
}

namespace {

// The whole source stretched to width x height at (x, y), nearest source
// pixel; keyed, magenta source pixels are left out.
void Stretch(const PlatformSurface& source, EditPixmap& target, int32_t x, int32_t y, int32_t width, int32_t height,
             bool keyed) {
  if (source.Width() <= 0 || source.Height() <= 0 || width <= 0 || height <= 0) return;
  for (int32_t j = 0; j < height; ++j) {
    // Widened to 64 bits before multiplying. Going from 2 rows to 4, the target rows read source
    // rows 0, 0, 1, 1.
    const int32_t sourceY = static_cast<int32_t>(int64_t{j} * source.Height() / height);
    for (int32_t i = 0; i < width; ++i) {
      const int32_t sourceX = static_cast<int32_t>(int64_t{i} * source.Width() / width);
      const uint32_t pixel = source.GetPixel(sourceX, sourceY);
      if (!keyed || !EditIsMagenta(pixel)) target.SetPixel(x + i, y + j, pixel);
    }
  }
}

}  // namespace

void EditStretchCopy(const PlatformSurface& source, EditPixmap& target, int32_t x, int32_t y, int32_t width,
                     int32_t height) {
  VYR_TRACE(x, y, width, height);
  Stretch(source, target, x, y, width, height, false);
}

void EditStretchTrans(const PlatformSurface& source, EditPixmap& target, int32_t x, int32_t y, int32_t width,
                      int32_t height) {
  VYR_TRACE(x, y, width, height);
  Stretch(source, target, x, y, width, height, true);
}
