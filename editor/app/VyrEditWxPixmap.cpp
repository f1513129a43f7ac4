/*
 * Copies pixels between the core's 32-bit pictures and the toolkit's images of three bytes per
 * pixel, red first. Both directions clip to the picture.
 */
#include "editor/app/VyrEditWxPixmap.h"

#include <algorithm>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditWxPixmap")

wxImage EditPixmapImage(const EditPixmap& picture, const PlatformRect& part) {
  VYR_TRACE(part.left, part.top, part.right, part.bottom);
  // Right and bottom are exclusive. In a picture 100 by 80, the part from (-10, 70) to (20, 90)
  // yields a 20 by 10 image starting at (0, 70).
  const int32_t left = std::max(part.left, 0);
  const int32_t top = std::max(part.top, 0);
  const int32_t right = std::min(part.right, picture.Width());
  const int32_t bottom = std::min(part.bottom, picture.Height());
  if (right <= left || bottom <= top) return wxImage();
  // The image is not cleared first, as the loop writes every pixel.
  wxImage image(right - left, bottom - top, false);
  unsigned char* out = image.GetData();
  for (int32_t y = top; y < bottom; ++y) {
    const uint32_t* row = picture.Row(y);
    for (int32_t x = left; x < right; ++x) {
      const uint32_t pixel = row[x];
      *out++ = static_cast<unsigned char>(pixel >> 16);
      *out++ = static_cast<unsigned char>(pixel >> 8);
      *out++ = static_cast<unsigned char>(pixel);
    }
  }
  return image;
}

void EditPixmapPut(EditPixmap& picture, int32_t x, int32_t y, const wxImage& image) {
  VYR_TRACE(x, y);
  if (!image.IsOk()) return;
  const unsigned char* data = image.GetData();
  const int32_t width = image.GetWidth();
  for (int32_t row = 0; row < image.GetHeight(); ++row) {
    if (y + row < 0 || y + row >= picture.Height()) continue;
    uint32_t* target = picture.Row(y + row);
    for (int32_t column = 0; column < width; ++column) {
      // With x at -2, columns 0 and 1 are skipped and column 2 lands on the picture's left edge.
      if (x + column < 0 || x + column >= picture.Width()) continue;
      const unsigned char* rgb = data + 3 * (static_cast<size_t>(row) * width + column);
      target[x + column] = EditRgb(rgb[0], rgb[1], rgb[2]);
    }
  }
}
