// Rectangle blits between surfaces in every mode, the upkeep of the alpha
// planes as pixels move, rotations, fades and lightening.
#include <cstring>

#include "game/media/MediaBlend.h"
#include "game/media/MediaBlitLoops.h"
#include "game/media/MediaClip.h"
#include "game/media/VyrMediaGraphics.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrMediaBlit")

namespace {

// The copy of the plain path, or per-pixel alpha when the source's alpha is
// live; inlined into the operations' copies.
__attribute__((always_inline)) inline void DrawKeyed(const MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y, const MediaRect& rect,
               MediaOrientation orientation, bool live) {
  if (live) {
    MediaBlitPixels(source, destination, x, y, rect, orientation, source->alpha, MediaKeyed(source, MediaAlphaCopy{}));
  } else {
    MediaBlitPixels(source, destination, x, y, rect, orientation, nullptr, MediaKeyed(source, MediaCopy{}));
  }
}

void CopyAlpha(const MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y, MediaRect rect,
               MediaOrientation orientation) {
  VYR_TRACE(source, destination, x, y);
  if (!source->LiveAlpha()) {
    if (destination->alpha != nullptr) destination->ignoreAlpha = 1;
    return;
  }
  const size_t planeSize = static_cast<size_t>(destination->width) * static_cast<size_t>(destination->height);
  if (destination->alpha == nullptr) {
    VYR_MALLOC(destination->alpha, planeSize, PlatformCategoryImage);
    if (destination->alpha == nullptr) return;
    memset(destination->alpha, 255, planeSize);
  }
  destination->ignoreAlpha = 0;
  if (!MediaClipBlit(orientation, source->width, source->height, destination->width, destination->height, &x, &y,
                     &rect)) {
    return;
  }
  const int32_t width = rect.right - rect.left;
  for (int32_t j = 0; j < rect.bottom - rect.top; ++j) {
    const int32_t sourceY = orientation == MediaOrientation::MirrorTopBottom ? rect.bottom - 1 - j : rect.top + j;
    const uint8_t* from = source->alpha + static_cast<size_t>(sourceY) * source->width + rect.left;
    uint8_t* to = destination->alpha + static_cast<size_t>(y + j) * destination->width + x;
    if (orientation == MediaOrientation::MirrorLeftRight) {
      for (int32_t i = 0; i < width; ++i) to[i] = from[width - 1 - i];
    } else {
      memcpy(to, from, static_cast<size_t>(width));
    }
  }
}

}  // namespace

MEDIA_PIXEL_LOOPS void VyrMediaGraphics::DrawBlk(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                               const MediaRect& rect, bool force) {
  VYR_TRACE(source, destination, x, y, force);
  if (!force && source->LiveAlpha()) {
    MediaBlitPixels(source, destination, x, y, rect, MediaOrientation::Normal, nullptr,
               [](uint32_t s, int32_t, uint32_t d) { return MediaBlendHalf(s, d); });
  } else {
    MediaBlitPixels(source, destination, x, y, rect, MediaOrientation::Normal, nullptr, MediaCopy{});
  }
  if (!IsFinalSurface(destination)) CopyAlphaChannelNormal(source, destination, x, y, rect);
}

MEDIA_PIXEL_LOOPS void VyrMediaGraphics::DrawBlkHFlip(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                                    const MediaRect& rect, bool force) {
  VYR_TRACE(source, destination, x, y, force);
  if (!force && source->LiveAlpha()) {
    DrawKeyed(source, destination, x, y, rect, MediaOrientation::MirrorLeftRight, true);
  } else {
    MediaBlitPixels(source, destination, x, y, rect, MediaOrientation::MirrorLeftRight, nullptr, MediaCopy{});
  }
  if (!IsFinalSurface(destination)) CopyAlphaChannelHFlip(source, destination, x, y, rect);
}

MEDIA_PIXEL_LOOPS void VyrMediaGraphics::DrawBlkVFlip(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                                    const MediaRect& rect) {
  VYR_TRACE(source, destination, x, y);
  if (source->LiveAlpha()) {
    DrawKeyed(source, destination, x, y, rect, MediaOrientation::MirrorTopBottom, true);
  } else {
    MediaBlitPixels(source, destination, x, y, rect, MediaOrientation::MirrorTopBottom, nullptr, MediaCopy{});
  }
  if (!IsFinalSurface(destination)) CopyAlphaChannelVFlip(source, destination, x, y, rect);
}

MEDIA_PIXEL_LOOPS void VyrMediaGraphics::DrawTrans(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                                 const MediaRect& rect, bool force) {
  VYR_TRACE(source, destination, x, y, force);
  DrawKeyed(source, destination, x, y, rect, MediaOrientation::Normal, !force && source->LiveAlpha());
  if (!IsFinalSurface(destination)) CopyAlphaChannelNormal(source, destination, x, y, rect);
}

MEDIA_PIXEL_LOOPS void VyrMediaGraphics::DrawTransHFlip(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                                      const MediaRect& rect, bool force) {
  VYR_TRACE(source, destination, x, y, force);
  DrawKeyed(source, destination, x, y, rect, MediaOrientation::MirrorLeftRight, !force && source->LiveAlpha());
  if (!IsFinalSurface(destination)) CopyAlphaChannelHFlip(source, destination, x, y, rect);
}

MEDIA_PIXEL_LOOPS void VyrMediaGraphics::DrawTransVFlip(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                                      const MediaRect& rect) {
  VYR_TRACE(source, destination, x, y);
  DrawKeyed(source, destination, x, y, rect, MediaOrientation::MirrorTopBottom, source->LiveAlpha());
  if (!IsFinalSurface(destination)) CopyAlphaChannelVFlip(source, destination, x, y, rect);
}

MEDIA_PIXEL_LOOPS void VyrMediaGraphics::DrawTransAlpha(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                                      const MediaRect& rect, int16_t alpha, bool force) {
  VYR_TRACE(source, destination, x, y, alpha, force);
  const int32_t constant = alpha;
  if (!force && source->LiveAlpha()) {
    MediaBlitPixels(source, destination, x, y, rect, MediaOrientation::Normal, source->alpha,
               MediaKeyed(source, [constant](uint32_t s, int32_t a, uint32_t d) {
                 return MediaBlendAlphaConstant(s, d, a, constant);
               }));
  } else {
    MediaBlitPixels(source, destination, x, y, rect, MediaOrientation::Normal, nullptr,
               MediaKeyed(source, [constant](uint32_t s, int32_t, uint32_t d) { return MediaBlendConstant(s, d, constant); }));
  }
  if (!IsFinalSurface(destination)) CopyAlphaChannelNormal(source, destination, x, y, rect);
}

MEDIA_PIXEL_LOOPS void VyrMediaGraphics::DrawTransShadow(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                                       const MediaRect& rect, int16_t shadow) {
  VYR_TRACE(source, destination, x, y, shadow);
  const int32_t S = shadow;
  if (source->LiveAlpha()) {
    MediaBlitPixels(source, destination, x, y, rect, MediaOrientation::Normal, source->alpha,
               MediaKeyed(source, [S](uint32_t, int32_t a, uint32_t d) {
                 return MediaBlendShadow(d, MediaShadowForAlpha(S, a));
               }));
  } else {
    MediaBlitPixels(source, destination, x, y, rect, MediaOrientation::Normal, nullptr,
               MediaKeyed(source, [S](uint32_t, int32_t, uint32_t d) { return MediaBlendShadow(d, S); }));
  }
  if (!IsFinalSurface(destination)) CopyAlphaChannelNormal(source, destination, x, y, rect);
}

void VyrMediaGraphics::CopyAlphaChannelNormal(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                                              const MediaRect& rect) {
  VYR_TRACE(source, destination, x, y);
  CopyAlpha(source, destination, x, y, rect, MediaOrientation::Normal);
}

void VyrMediaGraphics::CopyAlphaChannelHFlip(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                                             const MediaRect& rect) {
  VYR_TRACE(source, destination, x, y);
  CopyAlpha(source, destination, x, y, rect, MediaOrientation::MirrorLeftRight);
}

void VyrMediaGraphics::CopyAlphaChannelVFlip(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                                             const MediaRect& rect) {
  VYR_TRACE(source, destination, x, y);
  CopyAlpha(source, destination, x, y, rect, MediaOrientation::MirrorTopBottom);
}

namespace {

// Colour-keyed against the transparent colour, pixel by pixel, turned. A
// source with live alpha cannot be turned into a working surface: nothing
// is drawn then. When it draws, the destination's plane is to be ignored.
void Rotate(const VyrMediaGraphics& graphics, const MediaSurface* source, MediaSurface* destination, int32_t x,
            int32_t y, MediaRect rect, MediaOrientation orientation) {
  VYR_TRACE(source, destination, x, y, static_cast<int>(orientation));
  if (!graphics.IsFinalSurface(destination) && !graphics.GetIgnoreAlpha(source)) return;
  destination->ignoreAlpha = 1;
  const PlatformSurface& in = *source->Kit();
  PlatformSurface& out = *destination->Kit();
  if (!MediaClipBlit(orientation, in.Width(), in.Height(), out.Width(), out.Height(), &x, &y, &rect)) return;
  const MediaBlitMapping mapping(orientation, x, y, rect);
  const uint32_t key = graphics.GetTransCol() & PlatformColourMask;
  for (int32_t sy = rect.top; sy < rect.bottom; ++sy) {
    const uint32_t* from = in.Row(sy);
    for (int32_t sx = rect.left; sx < rect.right; ++sx) {
      if ((from[sx] & PlatformColourMask) == key) continue;
      const MediaPoint at = mapping.Forward(sx, sy);
      out.Row(static_cast<int32_t>(at.y))[at.x] = from[sx];
    }
  }
}

}  // namespace

void VyrMediaGraphics::DrawTransRotate90(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                                         const MediaRect& rect) {
  VYR_TRACE(source, destination, x, y);
  Rotate(*this, source, destination, x, y, rect, MediaOrientation::Rotate90);
}

void VyrMediaGraphics::DrawTransRotate180(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                                          const MediaRect& rect) {
  VYR_TRACE(source, destination, x, y);
  Rotate(*this, source, destination, x, y, rect, MediaOrientation::Rotate180);
}

void VyrMediaGraphics::DrawTransRotate270(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                                          const MediaRect& rect) {
  VYR_TRACE(source, destination, x, y);
  Rotate(*this, source, destination, x, y, rect, MediaOrientation::Rotate270);
}

MEDIA_PIXEL_LOOPS void VyrMediaGraphics::ProgFade(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                                const MediaRect& rect, int32_t level) {
  VYR_TRACE(source, destination, x, y, level);
  MediaBlitPixels(source, destination, x, y, rect, MediaOrientation::Normal, nullptr,
             [level](uint32_t s, int32_t, uint32_t) { return MediaBlendFade(s, level); });
}

MEDIA_PIXEL_LOOPS void VyrMediaGraphics::ProgLight(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                                 const MediaRect& rect, int32_t level) {
  VYR_TRACE(source, destination, x, y, level);
  MediaBlitPixels(source, destination, x, y, rect, MediaOrientation::Normal, nullptr,
             [level](uint32_t s, int32_t, uint32_t) { return MediaBlendLight(s, level); });
}
