// The editor's pictures: software surfaces of 32-bit pixels 0x00RRGGBB in
// which magenta is the transparent colour, and the few drawing operations
// the editor's renderers use on them. Every operation clips to the picture.
#pragma once

#include <cstdint>

#include "data/VyrDataColourKey.h"
#include "platform/PlatformSurface.h"

// Red 255, green 0, blue 255: never copied by the transparent blits.
constexpr uint32_t EditMagenta = DataColourKey;

// The largest picture the editor makes: a side of 8192 pixels, 32 megapixels.
constexpr int32_t EditPixmapMaxSide = 8192;
constexpr int64_t EditPixmapMaxPixels = 32000000;

// Whether a picture of the size may be made (both sides 0 or more).
bool EditPixmapFits(int64_t width, int64_t height);

class EditPixmap : public PlatformSurface {
 public:
  EditPixmap() { colourKey = EditMagenta; }

  // A black picture of the size; false (and 0 x 0) when it does not fit
  // the limits above or memory runs out.
  bool Make(int32_t width, int32_t height);
};

constexpr uint32_t EditRgb(uint32_t red, uint32_t green, uint32_t blue) {
  return (red << 16) | (green << 8) | blue;
}
inline bool EditIsMagenta(uint32_t pixel) { return (pixel & PlatformColourMask) == EditMagenta; }

// A line from (x1, y1) to just before (x2, y2), one pixel wide, as a pen
// draws from its current point: the end point is left to the next line.
void EditDrawLine(EditPixmap& target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour);
// A rectangle from (left, top) to just before (right, bottom) filled with
// the brush and edged inside with a pen of the width.
void EditDrawRectangle(EditPixmap& target, int32_t left, int32_t top, int32_t right, int32_t bottom,
                       uint32_t pen, int32_t penWidth, uint32_t brush);
// The whole source stretched to width x height at (x, y), every pixel
// copied (nearest source pixel).
void EditStretchCopy(const PlatformSurface& source, EditPixmap& target, int32_t x, int32_t y, int32_t width,
                     int32_t height);
// The same with magenta source pixels left out.
void EditStretchTrans(const PlatformSurface& source, EditPixmap& target, int32_t x, int32_t y, int32_t width,
                      int32_t height);
