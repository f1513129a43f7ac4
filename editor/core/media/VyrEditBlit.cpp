/*
 * Copies a catalogue bitmap's image to a target picture pixel by pixel. Each drawing function that
 * takes a record first picks the record to show, the first frame or the one due at a time, and
 * then reads its surface 0, drawing nothing if that is null. Small icons go through a scaled copy
 * held by the media object in EditCommonContext, so they need that object to exist. Larger icons
 * are stretched into a temporary picture instead.
 */
#include "editor/core/media/VyrEditBlit.h"

#include <algorithm>
#include <cmath>

#include "data/VyrData.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/media/VyrEditMedia.h"
#include "editor/core/media/VyrEditRestore.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditBlit")

namespace {

// Scaled icons up to this side are kept in the cache.
constexpr int32_t cachedSide = 48;

const EditPixmap* ImageOf(const BitmapDefinition* bitmap) {
  return bitmap != nullptr ? static_cast<const EditPixmap*>(bitmap->surfaces[0]) : nullptr;
}

// The frame of an animation due at the time; the record itself otherwise.
BitmapDefinition* FrameAt(BitmapDefinition* bitmap, uint32_t time) {
  if (bitmap == nullptr || bitmap->animation == 0) return bitmap;
  // The count comes from the record, so it is held within the capacity before it indexes frameEnds
  // and frames.
  const int32_t count = std::clamp<int32_t>(bitmap->frameCount, 0, BitmapFrameCapacity);
  if (count == 0) return EditFirstFrame(bitmap);
  const int32_t end = bitmap->frameEnds[count - 1];
  if (end <= 0) return EditFirstFrame(bitmap);
  // frameEnds holds running end times, and the last one is the length of the loop. With ends 100
  // and 250, time 370 gives t = 120, which is past the first end, so frame 1 shows. A time equal
  // to an end belongs to the next frame.
  const int32_t t = static_cast<int32_t>(time % static_cast<uint32_t>(end));
  int32_t frame = 0;
  while (frame < count && bitmap->frameEnds[frame] <= t) ++frame;
  return EditBitmapRecord(bitmap->frames[frame < count ? frame : 0]);
}

// The source pixel that target pixel (i, j) of the turned image shows, for
// a source of width x height: a quarter turn puts source (x, y) at
// (height - 1 - y, x).
void TurnedSource(int32_t rotation, int32_t i, int32_t j, int32_t width, int32_t height, int32_t* x, int32_t* y) {
  switch (rotation) {
    case 90:
      *x = j;
      *y = height - 1 - i;
      break;
    case 180:
      *x = width - 1 - i;
      *y = height - 1 - j;
      break;
    // The opposite quarter turn: source (x, y) lands at (y, width - 1 - x).
    case 270:
      *x = width - 1 - j;
      *y = i;
      break;
    default:
      *x = i;
      *y = j;
      break;
  }
}

uint32_t Ghosted(uint32_t icon, uint32_t background) {
  uint32_t pixel = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    // Worked per channel, so no carry crosses into the next one: icon 255 over background 0 gives
    // 85, and icon 0 over background 255 gives 170.
    const uint32_t blended = (((icon >> shift) & 0xFF) + 2 * ((background >> shift) & 0xFF)) / 3;
    pixel |= blended << shift;
  }
  return pixel;
}

// The scaled copy in the cache, made or remade at the size.
const EditScaledIcon* ScaledIcon(const EditPixmap& image, int32_t side) {
  VyrEditMedia* media = EditCommonContext.media;
  if (media == nullptr) return nullptr;
  EditScaledIcon& icon = media->Icons().For(&image);
  // A match on size alone returns the copy without looking at the image's pixels again, so a
  // deleted image must be forgotten by the cache (VyrEditMedia::DeleteTile).
  if (icon.size == side) return &icon;
  // Marked as holding no size until the copy is finished, so that a failed Make is tried again on
  // the next call and not taken for a hit.
  icon.size = 0;
  // The picture is made once at the largest cached side; smaller icons use its top-left corner, so
  // a change of size needs no new memory.
  if (icon.pixmap.Width() != cachedSide && !icon.pixmap.Make(cachedSide, cachedSide)) return nullptr;
  // Enlarging repeats the nearest pixels; at 32 or below the area average is used.
  if (side > EditIconSide) {
    EditStretchCopy(image, icon.pixmap, 0, 0, side, side);
  } else {
    DrawBitmapTransScale(image, EditIconSide, EditIconSide, icon.pixmap, side, side);
  }
  // Every row and column starts as clear, and one opaque pixel unmarks both of its own.
  // DrawBitmapTransEx then skips the lines that are wholly magenta.
  icon.clearColumns.assign(side, 1);
  icon.clearRows.assign(side, 1);
  for (int32_t j = 0; j < side; ++j) {
    for (int32_t i = 0; i < side; ++i) {
      if (EditIsMagenta(icon.pixmap.GetPixel(i, j))) continue;
      icon.clearColumns[i] = 0;
      icon.clearRows[j] = 0;
    }
  }
  icon.size = side;
  return &icon;
}

void DrawIconPixel(EditPixmap& target, int32_t x, int32_t y, uint32_t pixel, bool ghost) {
  if (EditIsMagenta(pixel)) return;
  // Ghosting blends with what the target holds now, so the background must be drawn first, and
  // drawing the same ghost twice makes it stronger.
  target.SetPixel(x, y, ghost ? Ghosted(pixel, target.GetPixel(x, y)) : pixel);
}

// The part of a pixel span [first, first + length) that the cell [cell, cell + 1) covers,
// both in units of one over the scale.
int64_t Cover(int64_t first, int64_t length, int64_t cell, int64_t scale) {
  return std::max<int64_t>(0, std::min(first + length, (cell + 1) * scale) - std::max(first, cell * scale));
}

}  // namespace

void VyrEditCommon::DrawBitmap(EditPixmap& target, BitmapDefinition* bitmap, int32_t x, int32_t y) {
  VYR_TRACE(bitmap, x, y);
  const EditPixmap* image = ImageOf(EditFirstFrame(bitmap));
  if (image == nullptr) return;
  for (int32_t j = 0; j < image->Height(); ++j) {
    for (int32_t i = 0; i < image->Width(); ++i) target.SetPixel(x + i, y + j, image->GetPixel(i, j));
  }
}

int DrawBitmapToFit(EditPixmap* target, BitmapDefinition* bitmap, const PlatformRect& rectangle, uint32_t time) {
  VYR_TRACE(target, bitmap, time);
  BitmapDefinition* frame = FrameAt(bitmap, time);
  // The image may not have been made yet, so this has to come before surface 0 is read.
  VyrEditCommon::RestoreBitmap(frame);
  const EditPixmap* image = ImageOf(frame);
  if (image == nullptr) return 1;
  const int32_t areaWidth = std::max(0, rectangle.right - rectangle.left);
  const int32_t areaHeight = std::max(0, rectangle.bottom - rectangle.top);
  int divisor = 1;
  int32_t width = image->Width();
  int32_t height = image->Height();
  // Each try divides the original size, so rounding does not build up. For 100 x 60 in an area of
  // 40 x 40, divisor 2 gives 50 x 30 and 3 gives 33 x 20, which fits. The loop ends even for an
  // empty area, since the sizes reach 0; a side of 0 draws nothing.
  while (width > areaWidth || height > areaHeight) {
    ++divisor;
    width = image->Width() / divisor;
    height = image->Height() / divisor;
  }
  if (target != nullptr) {
    // Previews show what lies behind a picture's transparent parts.
    EditStretchTrans(*image, *target, rectangle.left + (areaWidth - width) / 2,
                     rectangle.top + (areaHeight - height) / 2, width, height);
  }
  return divisor;
}

void DrawBitmapTrans(EditPixmap& target, BitmapDefinition* bitmap, int32_t x, int32_t y, int32_t rotation) {
  VYR_TRACE(bitmap, x, y, rotation);
  const EditPixmap* image = ImageOf(EditFirstFrame(bitmap));
  if (image == nullptr || (rotation != 0 && rotation != 90 && rotation != 180 && rotation != 270)) return;
  // A quarter turn swaps the sides of the area drawn. The loops walk the target and look up the
  // source, so every target pixel is visited once.
  const bool across = rotation == 90 || rotation == 270;
  const int32_t width = across ? image->Height() : image->Width();
  const int32_t height = across ? image->Width() : image->Height();
  for (int32_t j = 0; j < height; ++j) {
    for (int32_t i = 0; i < width; ++i) {
      int32_t sourceX = 0;
      int32_t sourceY = 0;
      TurnedSource(rotation, i, j, image->Width(), image->Height(), &sourceX, &sourceY);
      DrawIconPixel(target, x + i, y + j, image->GetPixel(sourceX, sourceY), false);
    }
  }
}

void DrawBitmapTransEx(EditPixmap& target, BitmapDefinition* bitmap, int32_t x, int32_t y, bool ghost,
                       double scale) {
  VYR_TRACE(bitmap, x, y, ghost, scale);
  const EditPixmap* image = ImageOf(EditFirstFrame(bitmap));
  if (image == nullptr || image->Width() != EditIconSide || image->Height() != EditIconSide) return;
  const double exact = scale * EditIconSide;
  // Written as a negated range so that a NaN scale is refused too, before the cast to an integer.
  if (!(exact >= 1.0 && exact <= EditPixmapMaxSide)) return;
  const int32_t side = static_cast<int32_t>(exact);
  if (side > cachedSide) {
    EditPixmap stretched;
    // The area limit is stricter here than the side limit: a square of 5656 can be made, one of
    // 5657 cannot, and then nothing is drawn.
    if (!stretched.Make(side, side)) return;
    EditStretchCopy(*image, stretched, 0, 0, side, side);
    for (int32_t j = 0; j < side; ++j) {
      for (int32_t i = 0; i < side; ++i) DrawIconPixel(target, x + i, y + j, stretched.GetPixel(i, j), ghost);
    }
    return;
  }
  const EditScaledIcon* icon = ScaledIcon(*image, side);
  if (icon == nullptr) return;
  for (int32_t j = 0; j < side; ++j) {
    if (icon->clearRows[j] != 0) continue;
    for (int32_t i = 0; i < side; ++i) {
      if (icon->clearColumns[i] == 0) DrawIconPixel(target, x + i, y + j, icon->pixmap.GetPixel(i, j), ghost);
    }
  }
}

void DrawBitmapTransScale(const PlatformSurface& source, int32_t sourceWidth, int32_t sourceHeight,
                          EditPixmap& target, int32_t targetWidth, int32_t targetHeight) {
  VYR_TRACE(sourceWidth, sourceHeight, targetWidth, targetHeight);
  if (sourceWidth <= 0 || sourceHeight <= 0 || targetWidth <= 0 || targetHeight <= 0) return;
  // Positions are counted in units of one over the target's size, so that
  // every cover is a whole number and exactly half is exactly half.
  const int64_t wholeArea = int64_t{sourceWidth} * sourceHeight;
  for (int32_t row = 0; row < targetHeight; ++row) {
    const int64_t top = int64_t{row} * sourceHeight;
    for (int32_t column = 0; column < targetWidth; ++column) {
      const int64_t left = int64_t{column} * sourceWidth;
      int64_t weight = 0;
      int64_t sums[3] = {0, 0, 0};
      for (int64_t y = top / targetHeight; y * targetHeight < top + sourceHeight && y < sourceHeight; ++y) {
        const int64_t rowCover = Cover(top, sourceHeight, y, targetHeight);
        for (int64_t x = left / targetWidth; x * targetWidth < left + sourceWidth && x < sourceWidth; ++x) {
          const uint32_t pixel = source.GetPixel(static_cast<int32_t>(x), static_cast<int32_t>(y));
          if (EditIsMagenta(pixel)) continue;
          const int64_t share = rowCover * Cover(left, sourceWidth, x, targetWidth);
          weight += share;
          for (int channel = 0; channel < 3; ++channel) sums[channel] += share * ((pixel >> (8 * channel)) & 0xFF);
        }
      }
      uint32_t result = EditMagenta;
      // Shrinking 3 x 3 to 2 x 2, a whole target pixel is 9 units. If only its corner source
      // pixel, worth 4, is opaque, 8 < 9 leaves it magenta; with 5 units opaque it gets a colour.
      if (weight > 0 && 2 * weight >= wholeArea) {
        result = 0;
        for (int channel = 0; channel < 3; ++channel) {
          // Divided by the opaque weight and not by the whole area, so magenta neighbours do not
          // darken the edges.
          result |= static_cast<uint32_t>(sums[channel] / weight) << (8 * channel);
        }
      }
      target.SetPixel(column, row, result);
    }
  }
}
