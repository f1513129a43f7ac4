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

// What a blit does with each pixel of its rectangle.
enum class PixelRule {
  Copy,                // opaque copy
  KeyedCopy,           // colour-keyed copy
  // KeyedAlpha, KeyedAlphaConstant and KeyedShadowAlpha read the source's alpha plane, so the draw
  // methods below pick them just where LiveAlpha() holds; the other rules work without a plane.
  KeyedAlpha,          // colour-keyed, per-pixel alpha
  Half,                // half blend, no colour key
  KeyedConstant,       // colour-keyed, constant alpha (level)
  KeyedAlphaConstant,  // colour-keyed, per-pixel and constant alpha (level)
  KeyedShadow,         // colour-keyed shadow (level)
  KeyedShadowAlpha,    // colour-keyed shadow lightened by the pixel's alpha
  Fade,                // fade by level, no colour key
  Light,               // lighten by level, no colour key
};

// Runs the rule over the part of the blit that lies inside both surfaces:
// the one function whose loops are compiled for AVX2 as well.
MEDIA_PIXEL_LOOPS void Blit(PixelRule rule, int32_t level, const MediaSurface* source,
                            MediaSurface* destination, int32_t x, int32_t y, const MediaRect& rect,
                            MediaOrientation orientation) {
  VYR_TRACE(static_cast<int>(rule), level, source, destination, x, y,
            static_cast<int>(orientation));
  // This may be null. It is handed on just in the cases that blend by per-pixel alpha; the others
  // pass nullptr, and their functions leave the alpha argument unnamed.
  const uint8_t* alpha = source->alpha;
  // The rule is chosen once per blit, outside the pixel loop: each case gives MediaBlitPixels its
  // own function of source pixel s, alpha a and destination pixel d, which returns the pixel to
  // store.
  switch (rule) {
    case PixelRule::Copy:
      MediaBlitPixels(source, destination, x, y, rect, orientation, nullptr, MediaCopy{});
      break;
    case PixelRule::KeyedCopy:
      MediaBlitPixels(source, destination, x, y, rect, orientation, nullptr,
                      MediaKeyed(source, MediaCopy{}));
      break;
    case PixelRule::KeyedAlpha:
      MediaBlitPixels(source, destination, x, y, rect, orientation, alpha,
                      MediaKeyed(source, MediaAlphaCopy{}));
      break;
    case PixelRule::Half:
      MediaBlitPixels(source, destination, x, y, rect, orientation, nullptr,
                      [](uint32_t s, int32_t, uint32_t d)
                          MEDIA_INLINE { return MediaBlendHalf(s, d); });
      break;
    case PixelRule::KeyedConstant:
      MediaBlitPixels(source, destination, x, y, rect, orientation, nullptr,
                      MediaKeyed(source, [level](uint32_t s, int32_t, uint32_t d) MEDIA_INLINE {
                        return MediaBlendConstant(s, d, level);
                      }));
      break;
    case PixelRule::KeyedAlphaConstant:
      MediaBlitPixels(source, destination, x, y, rect, orientation, alpha,
                      MediaKeyed(source, [level](uint32_t s, int32_t a, uint32_t d) MEDIA_INLINE {
                        return MediaBlendAlphaConstant(s, d, a, level);
                      }));
      break;
    // The source colour is left unnamed because a shadow is made from the destination pixel alone;
    // the source merely decides, through the colour key, where the shadow falls.
    case PixelRule::KeyedShadow:
      MediaBlitPixels(source, destination, x, y, rect, orientation, nullptr,
                      MediaKeyed(source, [level](uint32_t, int32_t, uint32_t d)
                                             MEDIA_INLINE { return MediaBlendShadow(d, level); }));
      break;
    case PixelRule::KeyedShadowAlpha:
      // Same blend as KeyedShadow, but the level is first adjusted for each pixel by
      // MediaShadowForAlpha, so the shadow varies with the source's alpha plane.
      MediaBlitPixels(source, destination, x, y, rect, orientation, alpha,
                      MediaKeyed(source, [level](uint32_t, int32_t a, uint32_t d) MEDIA_INLINE {
                        return MediaBlendShadow(d, MediaShadowForAlpha(level, a));
                      }));
      break;
    // The destination pixel is unnamed here and in Light: the result depends on the source and the
    // level, and whatever the destination held is overwritten.
    case PixelRule::Fade:
      MediaBlitPixels(source, destination, x, y, rect, orientation, nullptr,
                      [level](uint32_t s, int32_t, uint32_t)
                          MEDIA_INLINE { return MediaBlendFade(s, level); });
      break;
    case PixelRule::Light:
      MediaBlitPixels(source, destination, x, y, rect, orientation, nullptr,
                      [level](uint32_t s, int32_t, uint32_t)
                          MEDIA_INLINE { return MediaBlendLight(s, level); });
      break;
  }
}

// Brings the destination's alpha plane into line with a blit of the same arguments. The rectangle
// is taken by value because clipping rewrites it. Upright and mirrored orientations are handled; a
// rotation would be copied as if upright, which is why Rotate does not come through here.
void CopyAlpha(const MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
               MediaRect rect, MediaOrientation orientation) {
  VYR_TRACE(source, destination, x, y);
  // Pixels from a source without live alpha have no alpha to bring along, so a plane the
  // destination already has is switched off as a whole, not just inside the rectangle. A
  // destination without a plane needs nothing.
  if (!source->LiveAlpha()) {
    if (destination->alpha != nullptr) destination->ignoreAlpha = 1;
    return;
  }
  // One byte per pixel with no row padding, so 640 x 400 needs 256000 bytes. Both factors are
  // widened first to keep the product out of 32-bit arithmetic.
  const size_t planeSize =
      static_cast<size_t>(destination->width) * static_cast<size_t>(destination->height);
  if (destination->alpha == nullptr) {
    VYR_MALLOC(destination->alpha, planeSize, PlatformCategoryImage);
    // Without memory for a plane the destination keeps its ignoreAlpha as it was; in
    // BlitKeepingAlpha the pixels have already been drawn by then.
    if (destination->alpha == nullptr) return;
    // The copy below fills just the clipped rectangle, so the rest of a new plane must start from
    // a defined value, here full alpha.
    memset(destination->alpha, 255, planeSize);
  }
  // Set before clipping, so the plane counts as live even when the rectangle turns out to lie
  // wholly outside.
  destination->ignoreAlpha = 0;
  // Moves x and y and shrinks the rectangle to what fits both surfaces. The loops below index the
  // planes without further checks and depend on this having succeeded.
  if (!MediaClipBlit(orientation, source->width, source->height, destination->width,
                     destination->height, &x, &y, &rect)) {
    return;
  }
  const int32_t width = rect.right - rect.left;
  for (int32_t j = 0; j < rect.bottom - rect.top; ++j) {
    // A vertical mirror reads the rows from the bottom up: with top 2 and bottom 5, destination
    // rows 0, 1 and 2 of the blit come from source rows 4, 3 and 2.
    const int32_t sourceY =
        orientation == MediaOrientation::MirrorTopBottom ? rect.bottom - 1 - j : rect.top + j;
    // Each plane is stepped by its own surface's width, as the two may differ. The row offset is
    // computed in size_t.
    const uint8_t* from = source->alpha + static_cast<size_t>(sourceY) * source->width + rect.left;
    uint8_t* to = destination->alpha + static_cast<size_t>(y + j) * destination->width + x;
    if (orientation == MediaOrientation::MirrorLeftRight) {
      // Reads the row backwards: with a width of 4, to[0] takes from[3] and to[3] takes from[0].
      for (int32_t i = 0; i < width; ++i) to[i] = from[width - 1 - i];
    } else {
      memcpy(to, from, static_cast<size_t>(width));
    }
  }
}

// The colour-keyed copy, with per-pixel alpha when the source's is live and not forced off.
PixelRule KeyedRule(const MediaSurface* source, bool force) {
  // The conditional binds more loosely than &&, so the whole of "not forced and live" selects
  // KeyedAlpha.
  return !force && source->LiveAlpha() ? PixelRule::KeyedAlpha : PixelRule::KeyedCopy;
}

// The blit and then, unless the destination is a final surface, the upkeep
// of its alpha plane.
void BlitKeepingAlpha(const VyrMediaGraphics& graphics, PixelRule rule, int32_t level,
                      const MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                      const MediaRect& rect, MediaOrientation orientation) {
  VYR_TRACE(static_cast<int>(rule), level, source, destination, x, y,
            static_cast<int>(orientation));
  // Blit and CopyAlpha both get the unclipped position and rectangle, and each clips for itself;
  // passing one the other's clipped values would break the match between pixels and alpha.
  Blit(rule, level, source, destination, x, y, rect, orientation);
  // CopyAlpha goes by the source's alpha and not by the rule, so a forced blit, which ignores
  // alpha when blending, still carries the plane across.
  if (!graphics.IsFinalSurface(destination))
    CopyAlpha(source, destination, x, y, rect, orientation);
}

}  // namespace

// Live alpha selects an even half blend of the whole rectangle; the values in the plane are not
// used for it. With force, or without live alpha, the copy is opaque and includes pixels of the
// key colour.
void VyrMediaGraphics::DrawBlk(MediaSurface* source, MediaSurface* destination, int32_t x,
                               int32_t y, const MediaRect& rect, bool force) {
  VYR_TRACE(source, destination, x, y, force);
  const PixelRule rule = !force && source->LiveAlpha() ? PixelRule::Half : PixelRule::Copy;
  // Copy and Half take no level, so 0 is just a filler, as in the other calls that pass it.
  BlitKeepingAlpha(*this, rule, 0, source, destination, x, y, rect, MediaOrientation::Normal);
}

// Unlike DrawBlk, live alpha here gives the colour-keyed per-pixel blend instead of the half
// blend. Otherwise the mirrored copy is opaque and draws the key colour too.
void VyrMediaGraphics::DrawBlkHFlip(MediaSurface* source, MediaSurface* destination, int32_t x,
                                    int32_t y, const MediaRect& rect, bool force) {
  VYR_TRACE(source, destination, x, y, force);
  const PixelRule rule = !force && source->LiveAlpha() ? PixelRule::KeyedAlpha : PixelRule::Copy;
  BlitKeepingAlpha(*this, rule, 0, source, destination, x, y, rect,
                   MediaOrientation::MirrorLeftRight);
}

// Chooses as DrawBlkHFlip does, but callers cannot force alpha off.
void VyrMediaGraphics::DrawBlkVFlip(MediaSurface* source, MediaSurface* destination, int32_t x,
                                    int32_t y, const MediaRect& rect) {
  VYR_TRACE(source, destination, x, y);
  const PixelRule rule = source->LiveAlpha() ? PixelRule::KeyedAlpha : PixelRule::Copy;
  BlitKeepingAlpha(*this, rule, 0, source, destination, x, y, rect,
                   MediaOrientation::MirrorTopBottom);
}

// The colour key is honoured either way; force merely drops the per-pixel alpha.
void VyrMediaGraphics::DrawTrans(MediaSurface* source, MediaSurface* destination, int32_t x,
                                 int32_t y, const MediaRect& rect, bool force) {
  VYR_TRACE(source, destination, x, y, force);
  BlitKeepingAlpha(*this, KeyedRule(source, force), 0, source, destination, x, y, rect,
                   MediaOrientation::Normal);
}

void VyrMediaGraphics::DrawTransHFlip(MediaSurface* source, MediaSurface* destination, int32_t x,
                                      int32_t y, const MediaRect& rect, bool force) {
  VYR_TRACE(source, destination, x, y, force);
  BlitKeepingAlpha(*this, KeyedRule(source, force), 0, source, destination, x, y, rect,
                   MediaOrientation::MirrorLeftRight);
}

// There is no force parameter, so live alpha is always blended.
void VyrMediaGraphics::DrawTransVFlip(MediaSurface* source, MediaSurface* destination, int32_t x,
                                      int32_t y, const MediaRect& rect) {
  VYR_TRACE(source, destination, x, y);
  BlitKeepingAlpha(*this, KeyedRule(source, false), 0, source, destination, x, y, rect,
                   MediaOrientation::MirrorTopBottom);
}

// The alpha argument becomes the rule's constant level. With live alpha it is combined with each
// pixel's own value; with force it is applied alone.
void VyrMediaGraphics::DrawTransAlpha(MediaSurface* source, MediaSurface* destination, int32_t x,
                                      int32_t y, const MediaRect& rect, int16_t alpha, bool force) {
  VYR_TRACE(source, destination, x, y, alpha, force);
  const PixelRule rule =
      !force && source->LiveAlpha() ? PixelRule::KeyedAlphaConstant : PixelRule::KeyedConstant;
  BlitKeepingAlpha(*this, rule, alpha, source, destination, x, y, rect, MediaOrientation::Normal);
}

// The source supplies the shape, not the colour: its keyed-out pixels leave the destination
// untouched, and live alpha varies the strength from pixel to pixel.
void VyrMediaGraphics::DrawTransShadow(MediaSurface* source, MediaSurface* destination, int32_t x,
                                       int32_t y, const MediaRect& rect, int16_t shadow) {
  VYR_TRACE(source, destination, x, y, shadow);
  const PixelRule rule = source->LiveAlpha() ? PixelRule::KeyedShadowAlpha : PixelRule::KeyedShadow;
  BlitKeepingAlpha(*this, rule, shadow, source, destination, x, y, rect, MediaOrientation::Normal);
}

// This and its two mirrored forms go straight to CopyAlpha without asking IsFinalSurface, so
// called directly they can give even a final surface an alpha plane.
void VyrMediaGraphics::CopyAlphaChannelNormal(MediaSurface* source, MediaSurface* destination,
                                              int32_t x, int32_t y, const MediaRect& rect) {
  VYR_TRACE(source, destination, x, y);
  CopyAlpha(source, destination, x, y, rect, MediaOrientation::Normal);
}

void VyrMediaGraphics::CopyAlphaChannelHFlip(MediaSurface* source, MediaSurface* destination,
                                             int32_t x, int32_t y, const MediaRect& rect) {
  VYR_TRACE(source, destination, x, y);
  CopyAlpha(source, destination, x, y, rect, MediaOrientation::MirrorLeftRight);
}

void VyrMediaGraphics::CopyAlphaChannelVFlip(MediaSurface* source, MediaSurface* destination,
                                             int32_t x, int32_t y, const MediaRect& rect) {
  VYR_TRACE(source, destination, x, y);
  CopyAlpha(source, destination, x, y, rect, MediaOrientation::MirrorTopBottom);
}

namespace {

// Colour-keyed against the transparent colour, pixel by pixel, turned. A
// source with live alpha cannot be turned into a working surface: nothing
// is drawn then. When it draws, the destination's plane is to be ignored.
void Rotate(const VyrMediaGraphics& graphics, const MediaSurface* source, MediaSurface* destination,
            int32_t x, int32_t y, MediaRect rect, MediaOrientation orientation) {
  VYR_TRACE(source, destination, x, y, static_cast<int>(orientation));
  // A final surface accepts any source. For other destinations the test reads the source's
  // ignoreAlpha flag, and a refusal leaves the destination's own flag unchanged.
  if (!graphics.IsFinalSurface(destination) && !graphics.GetIgnoreAlpha(source)) return;
  // The loop moves colours but no alpha, so the destination's old plane would no longer match its
  // pixels. This is set even when clipping then leaves nothing to draw.
  destination->ignoreAlpha = 1;
  const PlatformSurface& in = *source->Pixels();
  PlatformSurface& out = *destination->Pixels();
  if (!MediaClipBlit(orientation, in.Width(), in.Height(), out.Width(), out.Height(), &x, &y,
                     &rect))
    return;
  // Must be built after the clip, since it maps from the clipped position and rectangle.
  const MediaBlitMapping mapping(orientation, x, y, rect);
  // The key is the colour table's transparent entry, not something stored with the source. Both
  // sides are masked, so bits outside the colour mask cannot spoil the match.
  const uint32_t key = graphics.GetTransCol() & PlatformColourMask;
  for (int32_t sy = rect.top; sy < rect.bottom; ++sy) {
    const uint32_t* from = in.Row(sy);
    for (int32_t sx = rect.left; sx < rect.right; ++sx) {
      if ((from[sx] & PlatformColourMask) == key) continue;
      // Walks the source and maps each pixel forward. A quarter turn sends neighbours in a source
      // row to different destination rows, so the row is looked up for each pixel.
      const MediaPoint at = mapping.Forward(sx, sy);
      out.Row(static_cast<int32_t>(at.y))[at.x] = from[sx];
    }
  }
}

}  // namespace

// A quarter turn swaps the sides: a source rectangle of 64 x 32 covers 32 x 64 in the destination.
void VyrMediaGraphics::DrawTransRotate90(MediaSurface* source, MediaSurface* destination, int32_t x,
                                         int32_t y, const MediaRect& rect) {
  VYR_TRACE(source, destination, x, y);
  Rotate(*this, source, destination, x, y, rect, MediaOrientation::Rotate90);
}

// A half turn keeps the rectangle's width and height, unlike the two quarter turns.
void VyrMediaGraphics::DrawTransRotate180(MediaSurface* source, MediaSurface* destination,
                                          int32_t x, int32_t y, const MediaRect& rect) {
  VYR_TRACE(source, destination, x, y);
  Rotate(*this, source, destination, x, y, rect, MediaOrientation::Rotate180);
}

void VyrMediaGraphics::DrawTransRotate270(MediaSurface* source, MediaSurface* destination,
                                          int32_t x, int32_t y, const MediaRect& rect) {
  VYR_TRACE(source, destination, x, y);
  Rotate(*this, source, destination, x, y, rect, MediaOrientation::Rotate270);
}

// Calls Blit directly, so the destination's alpha plane and ignoreAlpha stay as they were, even on
// a surface that is not final.
void VyrMediaGraphics::ProgFade(MediaSurface* source, MediaSurface* destination, int32_t x,
                                int32_t y, const MediaRect& rect, int32_t level) {
  VYR_TRACE(source, destination, x, y, level);
  Blit(PixelRule::Fade, level, source, destination, x, y, rect, MediaOrientation::Normal);
}

// Like ProgFade, this changes pixels without any upkeep of the alpha plane.
void VyrMediaGraphics::ProgLight(MediaSurface* source, MediaSurface* destination, int32_t x,
                                 int32_t y, const MediaRect& rect, int32_t level) {
  VYR_TRACE(source, destination, x, y, level);
  Blit(PixelRule::Light, level, source, destination, x, y, rect, MediaOrientation::Normal);
}
