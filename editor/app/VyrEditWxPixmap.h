// The core's pictures and colours in the window toolkit: a part of an
// EditPixmap as an image to draw, a toolkit image copied into an EditPixmap,
// and a pixel's colour.
#pragma once

#include <wx/colour.h>
#include <wx/image.h>

#include "editor/core/media/EditPixmap.h"

// The rectangle of the picture (clipped to it) as a 24-bit image; an empty
// image when nothing of the rectangle lies inside.
wxImage EditPixmapImage(const EditPixmap& picture, const PlatformRect& part);
inline wxImage EditPixmapImage(const EditPixmap& picture) {
  return EditPixmapImage(picture, PlatformRect{0, 0, picture.Width(), picture.Height()});
}
// The image's pixels into the picture with their top-left at (x, y), clipped.
void EditPixmapPut(EditPixmap& picture, int32_t x, int32_t y, const wxImage& image);
// The colour of a pixel 0x00RRGGBB.
inline wxColour EditWxColour(uint32_t pixel) {
  return wxColour(static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
                  static_cast<unsigned char>(pixel));
}
