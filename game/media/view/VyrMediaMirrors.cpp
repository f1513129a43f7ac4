// Champions seen in mirrors: the portrait is fitted into the glass of the
// frame bitmap column by column, once per champion, distance and view, and
// kept for the rest of the game.
#include <algorithm>
#include <cstring>
#include <vector>

#include "game/media/MediaGlobals.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/view/VyrMediaViewWalls.h"
#include "module/VyrModule.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrMediaMirrors")

namespace {

// Three distance slots times three views. The cache index and the allocation both rest on this
// product, so the constants must change together.
constexpr int32_t slotsPerCharacter = 9;
constexpr int32_t viewsPerSlot = 3;
constexpr int32_t cachedSlots = slotsPerCharacter / viewsPerSlot;
constexpr int16_t portraitAlpha = 128;
constexpr uint32_t glass = 0;  // the 24-bit colour of a mirror's glass

// A column's run of glass: its first row and its height (0: none).
struct Span {
  int32_t top;
  int32_t height;
  // Equal neighbouring columns are merged into one strip by MakePortrait, which saves a scaling
  // call per column.
  bool operator==(const Span& other) const { return top == other.top && height == other.height; }
};

// The run reaches from the first glass pixel to the last, and other colours between them are
// included: glass only in rows 5 and 9 gives top 5 and height 5.
Span GlassSpan(const PlatformSurface& pixels, int32_t column, int32_t height) {
  Span span{0, 0};
  int32_t last = -1;
  for (int32_t row = 0; row < height; ++row) {
    if ((pixels.GetPixel(column, row) & PlatformColourMask) != glass) continue;
    if (last == -1) span.top = row;
    last = row;
  }
  if (last != -1) span.height = last - span.top + 1;
  return span;
}

// The frame's glass filled with slices of the portrait, as a new tile of
// the frame's slot-0 size; null when the frame has no glass.
MediaSurface* MakePortrait(VyrMediaGraphics& graphics, BitmapDefinition* frame, int32_t slot,
                           const TilePointer& portrait, int32_t shadeInset, bool mirrored) {
  VYR_TRACE(frame, slot, shadeInset, mirrored);
  MediaSurface* scratch = graphics.Scratch2;
  auto* picture = static_cast<MediaSurface*>(portrait.tile->handle);
  const int32_t w0 = frame->widths[0], h0 = frame->heights[0];
  if (picture == nullptr || w0 <= 0 || h0 <= 0) return nullptr;
  // The scratch surface is used as two halves of the frame's width, both blanked first. The left
  // takes the frame, to be searched for glass; the right, starting at w0, collects the portrait
  // strips. It must therefore be at least 2 * w0 wide.
  graphics.SurfaceFillRect(scratch, 0, 0, 2 * w0, h0, 0);
  DrawBitmap(scratch, frame, slot, 0, 0, mirrored ? BlitModeMirrorLeftRight : BlitModeNormal,
             0.0f, 0, false);
  const PlatformSurface& pixels = *scratch->Pixels();
  std::vector<Span> spans(static_cast<size_t>(w0));
  int32_t first = -1, last = -1;
  for (int32_t column = 0; column < w0; ++column) {
    spans[static_cast<size_t>(column)] = GlassSpan(pixels, column, h0);
    if (spans[static_cast<size_t>(column)].height == 0) continue;
    if (first == -1) first = column;
    last = column;
  }
  // Without this exit the glass width below would be computed from columns that don't exist.
  if (first == -1) return nullptr;
  const int32_t glassWidth = last - first + 1;
  const int32_t pw = portrait.tile->cellWidth, ph = portrait.tile->cellHeight;
  const MediaSettings& settings = HostSettings();
  // Each pass takes the longest run of columns with the same span and scales the matching slice of
  // the portrait into it. Columns between first and last that have no glass are passed over but
  // still count towards the width, so the picture continues correctly behind a bar.
  for (int32_t left = first; left <= last;) {
    const Span span = spans[static_cast<size_t>(left)];
    int32_t end = left + 1;
    while (end <= last && spans[static_cast<size_t>(end)] == span) ++end;
    if (span.height > 0) {
      // A strip narrower than one column of the portrait still takes one.
      const int32_t from = (left - first) * pw / glassWidth;
      const int32_t columns = std::max((end - left) * pw / glassWidth, 1);
      graphics.ScaleBitmap(picture, scratch, portrait.x + from, portrait.y, columns, ph, w0 + left,
                           span.top, end - left, span.height, shadeInset, shadeInset,
                           Media.ShadeColour, settings.lowResolution, settings.antiAlias);
    }
    left = end;
  }
  MediaSurface* made = nullptr;
  // Only the right half is copied into the new tile, so the frame itself is not part of the
  // portrait.
  graphics.LoadTileFromBitmap(&made, scratch, w0, h0, w0, h0, false, MediaRect{w0, 0, 2 * w0, h0});
  // Only a half-transparent portrait keeps its alpha.
  if (made != nullptr && !(settings.transparency && picture->LiveAlpha())) made->ignoreAlpha = 1;
  return made;
}

}  // namespace

void DrawMirrorPortrait(BitmapDefinition* frame, int32_t slot, int16_t champion, int32_t x,
                        int32_t y, int32_t shadeInset, bool mirrored, int32_t view) {
  VYR_TRACE(frame, slot, champion, x, y, shadeInset, mirrored, view);
  VyrMediaGraphics* graphics = HostGraphics();
  const VyrModule* module = HostModule();
  // Only the pool's characters have places in the cache.
  if (graphics == nullptr || module == nullptr || frame == nullptr || champion < 0 ||
      champion >= Media.MirrorPortraitCacheCharacters || champion >= module->characterCount ||
      slot < 0 || slot >= cachedSlots) {
    return;
  }
  const CharacterRecord* character = module->characters[champion];
  const TilePointer* portrait = character != nullptr ? character->mirrorPortrait : nullptr;
  if (portrait == nullptr || portrait->tile == nullptr) return;
  // View 0 has one variant whether mirrored or not; the other views share variant 1 when mirrored
  // and 2 when not.
  const int32_t variant = view == 0 ? 0 : mirrored ? 1 : 2;
  // A reference into the cache, so a portrait built below is stored by the assignment itself.
  // Champion 2 at slot 1 with variant 2 uses entry 2 * 9 + 1 * 3 + 2 = 23.
  MediaSurface*& cached =
      Media.MirrorPortraitCache[champion * slotsPerCharacter + slot * viewsPerSlot + variant];
  if (cached == nullptr) {
    cached = MakePortrait(*graphics, frame, slot, *portrait, shadeInset, mirrored);
  }
  // A failed build leaves the entry null, so the next draw tries again.
  if (cached == nullptr) return;
  const MediaRect rect{0, 0, cached->width, cached->height};
  if (HostSettings().transparency) {
    graphics->DrawTransAlpha(cached, graphics->ViewSurface, x, y, rect, portraitAlpha);
  } else {
    graphics->DrawTrans(cached, graphics->ViewSurface, x, y, rect);
  }
}

void AllocateMirrorPortraitCache(int32_t characters) {
  VYR_TRACE(characters);
  // The old cache goes first, while its character count still tells how many tiles to delete.
  FreeMirrorPortraitCache();
  if (characters <= 0) return;
  const size_t count = static_cast<size_t>(characters) * slotsPerCharacter;
  VYR_MALLOC(Media.MirrorPortraitCache, count * sizeof(MediaSurface*), PlatformCategoryImage);
  if (Media.MirrorPortraitCache == nullptr) return;
  // Null entries mean "not built yet" to DrawMirrorPortrait, and DeleteTile is later called on
  // every entry, so none may hold garbage.
  std::memset(Media.MirrorPortraitCache, 0, count * sizeof(MediaSurface*));
  // Set only once the array exists. After a failed allocation the count stays 0 and
  // DrawMirrorPortrait turns every champion away.
  Media.MirrorPortraitCacheCharacters = characters;
}

void FreeMirrorPortraitCache() {
  VYR_TRACE();
  VyrMediaGraphics* graphics = HostGraphics();
  if (Media.MirrorPortraitCache != nullptr && graphics != nullptr) {
    // The count must be taken before it is reset below, since the array doesn't carry its own
    // length.
    const int32_t count = Media.MirrorPortraitCacheCharacters * slotsPerCharacter;
    for (int32_t i = 0; i < count; ++i) graphics->DeleteTile(&Media.MirrorPortraitCache[i]);
  }
  VYR_FREE(Media.MirrorPortraitCache, PlatformCategoryImage);
  // With a count of 0 no champion number passes the range check, so the freed array is not reached
  // until a new one is allocated.
  Media.MirrorPortraitCacheCharacters = 0;
}
