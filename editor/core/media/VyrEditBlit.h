// Drawing catalogue bitmaps onto the editor's pictures: plainly, fitted into
// a rectangle, with magenta transparency and turned, or as a scaled and
// perhaps ghosted icon. Each makes the bitmap's image first, and each but
// DrawBitmapToFit draws an animation's first frame.
#pragma once

#include <cstdint>

#include "editor/core/media/EditPixmap.h"

struct BitmapDefinition;

// An object type's icon is this many pixels square.
constexpr int32_t EditIconSide = 32;

namespace VyrEditCommon {

// The image at its own size at (x, y), every pixel copied.
void DrawBitmap(EditPixmap& target, BitmapDefinition* bitmap, int32_t x, int32_t y);

}  // namespace VyrEditCommon

// The bitmap (an animation's frame due at time, in milliseconds) centred in
// the rectangle, shrunk by the smallest whole divisor that makes it fit,
// magenta pixels left out;
// with a null target only the divisor is worked out. 1 when there is
// nothing to draw. An animation whose frames end at 0 or before shows its
// first frame.
int DrawBitmapToFit(EditPixmap* target, BitmapDefinition* bitmap, const PlatformRect& rectangle, uint32_t time);

// The image at its own size, turned clockwise by 0, 90, 180 or 270 degrees
// (any other rotation draws nothing), magenta pixels left out.
void DrawBitmapTrans(EditPixmap& target, BitmapDefinition* bitmap, int32_t x, int32_t y, int32_t rotation);

// A 32 x 32 icon at int(scale x 32) pixels square, magenta pixels left out;
// ghosted, each colour is a third icon and two thirds background. Sizes up
// to 48 are kept in the media's icon cache; larger ones are stretched each
// time. Other images are not drawn.
void DrawBitmapTransEx(EditPixmap& target, BitmapDefinition* bitmap, int32_t x, int32_t y, bool ghost,
                       double scale);

// Shrinks the top-left sourceWidth x sourceHeight of the source into the
// top-left targetWidth x targetHeight of the target by averaging the area
// each target pixel covers. Magenta pixels do not count; a target pixel
// whose opaque cover is less than half becomes magenta.
void DrawBitmapTransScale(const PlatformSurface& source, int32_t sourceWidth, int32_t sourceHeight,
                          EditPixmap& target, int32_t targetWidth, int32_t targetHeight);
