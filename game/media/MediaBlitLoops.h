// The pixel loops shared by the blits and the shading of the scaler.
#pragma once

#include <cstdint>

#include "game/media/MediaBlend.h"
#include "game/media/MediaClip.h"
#include "game/media/MediaSurface.h"

// Runs op(source pixel, its alpha, destination pixel) over the part of the
// blit that lies inside both surfaces. alpha is a plane of the source's size
// or null, when every pixel counts as 255.
template <typename Op>
void MediaBlitPixels(const MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y, MediaRect rect,
                MediaOrientation orientation, const uint8_t* alpha, Op op) {
  const PlatformSurface& in = *source->Kit();
  PlatformSurface& out = *destination->Kit();
  if (!MediaClipBlit(orientation, in.Width(), in.Height(), out.Width(), out.Height(), &x, &y, &rect)) return;
  const int32_t width = rect.right - rect.left;
  const bool mirrored = orientation == MediaOrientation::MirrorLeftRight;
  for (int32_t j = 0; j < rect.bottom - rect.top; ++j) {
    const int32_t sourceY = orientation == MediaOrientation::MirrorTopBottom ? rect.bottom - 1 - j : rect.top + j;
    const uint32_t* from = in.Row(sourceY) + rect.left;
    uint32_t* to = out.Row(y + j) + x;
    const uint8_t* a = alpha != nullptr ? alpha + static_cast<size_t>(sourceY) * in.Width() + rect.left : nullptr;
    // One loop per case, so the common ones run without a test per pixel.
    if (mirrored && a != nullptr) {
      for (int32_t i = 0; i < width; ++i) op(from[width - 1 - i], a[width - 1 - i], to[i]);
    } else if (mirrored) {
      for (int32_t i = 0; i < width; ++i) op(from[width - 1 - i], 255, to[i]);
    } else if (a != nullptr) {
      for (int32_t i = 0; i < width; ++i) op(from[i], a[i], to[i]);
    } else {
      for (int32_t i = 0; i < width; ++i) op(from[i], 255, to[i]);
    }
  }
}

// Colour-keyed: pixels equal to the source's key are not drawn.
template <typename Op>
auto MediaKeyed(const MediaSurface* source, Op op) {
  const uint32_t key = source->Kit()->colourKey & PlatformColourMask;
  return [key, op](uint32_t s, int32_t a, uint32_t& d) {
    if ((s & PlatformColourMask) != key) op(s, a, d);
  };
}

inline void MediaCopy(uint32_t s, int32_t, uint32_t& d) { d = s; }
inline void MediaAlphaCopy(uint32_t s, int32_t a, uint32_t& d) { d = MediaBlendAlpha(s, d, a); }

