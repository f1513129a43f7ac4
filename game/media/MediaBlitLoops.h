// The pixel loops shared by the blits and the shading of the scaler.
#pragma once

#include <cstdint>

#include "game/media/MediaBlend.h"
#include "game/media/MediaClip.h"
#include "game/media/MediaSurface.h"

// The file-local functions that run these loops are compiled twice, for AVX2
// and for any x86-64, and the copy that fits the processor is chosen at run
// time; the integer results are the same either way. Everything they call in
// the loops is inlined (MEDIA_INLINE), so it is compiled for their target.
#if defined(__x86_64__)
#define MEDIA_PIXEL_LOOPS __attribute__((target_clones("avx2", "default")))
#else
#define MEDIA_PIXEL_LOOPS
#endif
#define MEDIA_INLINE __attribute__((always_inline))

// Sets every destination pixel of the part of the blit that lies inside both
// surfaces to op(source pixel, its alpha, destination pixel). alpha is a
// plane of the source's size or null, when every pixel counts as 255. Ops are
// pure and loops branch-free, so the compiler can work on several pixels at once.
template <typename Op>
MEDIA_INLINE inline void MediaBlitPixels(const MediaSurface* source, MediaSurface* destination,
                                         int32_t x, int32_t y, MediaRect rect,
                                         MediaOrientation orientation, const uint8_t* alpha,
                                         Op op) {
  const PlatformSurface& in = *source->Pixels();
  PlatformSurface& out = *destination->Pixels();
  if (!MediaClipBlit(orientation, in.Width(), in.Height(), out.Width(), out.Height(), &x, &y,
                     &rect))
    return;
  const int32_t width = rect.right - rect.left;
  const bool mirrored = orientation == MediaOrientation::MirrorLeftRight;
  for (int32_t j = 0; j < rect.bottom - rect.top; ++j) {
    const int32_t sourceY =
        orientation == MediaOrientation::MirrorTopBottom ? rect.bottom - 1 - j : rect.top + j;
    const uint32_t* from = in.Row(sourceY) + rect.left;
    uint32_t* to = out.Row(y + j) + x;
    const uint8_t* a =
        alpha != nullptr ? alpha + static_cast<size_t>(sourceY) * in.Width() + rect.left : nullptr;
    // One loop per case, so the common ones run without a test per pixel.
    if (mirrored && a != nullptr) {
      for (int32_t i = 0; i < width; ++i) to[i] = op(from[width - 1 - i], a[width - 1 - i], to[i]);
    } else if (mirrored) {
      for (int32_t i = 0; i < width; ++i) to[i] = op(from[width - 1 - i], 255, to[i]);
    } else if (a != nullptr) {
      for (int32_t i = 0; i < width; ++i) to[i] = op(from[i], a[i], to[i]);
    } else {
      for (int32_t i = 0; i < width; ++i) to[i] = op(from[i], 255, to[i]);
    }
  }
}

// Colour-keyed: pixels equal to the source's key are not drawn.
template <typename Op>
auto MediaKeyed(const MediaSurface* source, Op op) {
  const uint32_t key = source->Pixels()->colourKey & PlatformColourMask;
  return [key, op](uint32_t s, int32_t a, uint32_t d)
             MEDIA_INLINE { return (s & PlatformColourMask) != key ? op(s, a, d) : d; };
}

// Function objects, not functions, so that every loop gets its op inlined.
struct MediaCopy {
  MEDIA_INLINE uint32_t operator()(uint32_t s, int32_t, uint32_t) const { return s; }
};
struct MediaAlphaCopy {
  MEDIA_INLINE uint32_t operator()(uint32_t s, int32_t a, uint32_t d) const {
    return MediaBlendAlpha(s, d, a);
  }
};
