// The core's pictures in the window toolkit: a part of an EditPixmap as a
// bitmap to draw, and a toolkit image copied into an EditPixmap.
#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

#include "editor/core/EditPixmap.h"

// The rectangle of the picture (clipped to it) as a 24-bit image; an empty
// image when nothing of the rectangle lies inside.
wxImage EditPixmapImage(const EditPixmap& picture, const PlatformRect& part);
inline wxImage EditPixmapImage(const EditPixmap& picture) {
  return EditPixmapImage(picture, PlatformRect{0, 0, picture.Width(), picture.Height()});
}
// The image's pixels into the picture with their top-left at (x, y), clipped.
void EditPixmapPut(EditPixmap& picture, int32_t x, int32_t y, const wxImage& image);
