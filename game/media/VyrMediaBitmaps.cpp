/*
 * Draws catalogue bitmaps and tile cells, decoding and scaling pictures only when a draw needs
 * them. A bitmap draw is logged, then DrawSlot resolves the animation frame, gets a surface from
 * DrawSource, works out the source rectangle and leaves the blit to DrawInMode; tile draws go to
 * DrawInMode directly. RestoreBitmap must have filled slot 0 before any other slot can be scaled,
 * and the realised flags record which slots hold a picture. With the cache setting on, each
 * distance slot keeps its scaled copy; with it off, they share ScaleScratch, whose content lasts
 * only until the next scaling.
 */
#include "game/media/VyrMediaBitmaps.h"

#include <algorithm>

#include "data/VyrData.h"
#include "game/media/MediaDrawLog.h"
#include "game/media/MediaGlobals.h"
#include "game/media/MediaHost.h"
#include "game/media/view/VyrMediaDistance.h"
#include "game/media/VyrMediaGraphics.h"
#include "module/GameTerminalErrors.h"
#include "support/utilFormat.h"
#include "support/utilMemBlock.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrMediaBitmaps")

namespace {

// The first pair is the size the record states, the second the size the decoded image reported.
const char* const textDimensionsInvalid =
    "Loading dungeon object\nDimensions invalid\nGiven %i,%i\nShould be %i,%i?";

// Guards the record's per-slot arrays, so it has to be asked before a slot from a caller is used
// as an index.
bool SlotInRange(int32_t slot) { return slot >= 0 && slot < BitmapSlotCount; }

MediaRect SlotRect(const BitmapDefinition* record, int32_t slot) {
  return MediaRect{0, 0, record->widths[slot], record->heights[slot]};
}

// The blit's level: the value truncated, kept within 16 bits.
int16_t Level(float value) {
  // Written as a negated comparison so that NaN, which compares false, also ends here instead of
  // reaching the cast, where a value out of range is undefined. In range, -1.9 becomes -1; 40000
  // becomes 32767.
  if (!(value > -32768.0f)) return -32768;
  if (value > 32767.0f) return 32767;
  return static_cast<int16_t>(value);
}

// A new blank surface for the slot at its size, filled with the
// transparent colour; null when it cannot be had.
MediaSurface* NewSlotSurface(VyrMediaGraphics& graphics, const BitmapDefinition* record,
                             int32_t slot) {
  VYR_TRACE(record, slot);
  const int32_t width = record->widths[slot];
  const int32_t height = record->heights[slot];
  MediaSurface* surface = nullptr;
  // The cell size equals the surface size, which makes it a tile of a single cell.
  graphics.LoadTileFromBitmap(&surface, width, height, width, height,
                              BitmapHalfTransparent(record));
  if (surface != nullptr) graphics.SurfaceFillRect(surface, 0, 0, width, height, 0);
  return surface;
}

// The slot's surface, in place of any it had.
void PutSlotSurface(VyrMediaGraphics& graphics, BitmapDefinition* record, int32_t slot,
                    MediaSurface* surface) {
  VYR_TRACE(record, slot, surface);
  // DeleteTile wants the address of a typed pointer, so it gets this local copy; the record's own
  // pointer is stale until the next line replaces it. A null surface is accepted and leaves the
  // slot empty.
  MediaSurface* old = SlotSurface(record, slot);
  graphics.DeleteTile(&old);
  record->surfaces[slot] = surface;
}

// A new blank surface for the slot in place of any it had, which stays
// until the new one is made: the terminal error of memory that ran out on
// the way, and its shutdown, met the old one freed.
void MakeSlotSurface(VyrMediaGraphics& graphics, BitmapDefinition* record, int32_t slot) {
  VYR_TRACE(record, slot);
  // The argument is evaluated before the call, and this is what keeps the old surface alive while
  // the new one is made. If making fails, the slot ends up null, so callers must look again.
  PutSlotSurface(graphics, record, slot, NewSlotSurface(graphics, record, slot));
}

// Draws the rectangle of source in the mode; keyed chooses the
// colour-keyed blits for modes 1 to 3, force (modes 1 and 2) ignores alpha.
void DrawInMode(VyrMediaGraphics& graphics, MediaSurface* source, MediaSurface* destination,
                int32_t x, int32_t y, const MediaRect& rect, int32_t mode, bool keyed, bool force,
                float value) {
  VYR_TRACE(source, destination, x, y, mode, keyed, force, value);
  switch (mode) {
    case BlitModeNormal:
      if (keyed) {
        graphics.DrawTrans(source, destination, x, y, rect, force);
      } else {
        graphics.DrawBlk(source, destination, x, y, rect, force);
      }
      break;
    case BlitModeMirrorLeftRight:
      if (keyed) {
        graphics.DrawTransHFlip(source, destination, x, y, rect, force);
      } else {
        graphics.DrawBlkHFlip(source, destination, x, y, rect, force);
      }
      break;
    case BlitModeMirrorTopBottom:
      if (keyed) {
        graphics.DrawTransVFlip(source, destination, x, y, rect);
      } else {
        graphics.DrawBlkVFlip(source, destination, x, y, rect);
      }
      break;
    case BlitModeShadow:
      // From this mode on, keyed and force have no effect, and only this mode and the next use the
      // value.
      graphics.DrawTransShadow(source, destination, x, y, rect, Level(value));
      break;
    case BlitModeAlpha:
      graphics.DrawTransAlpha(source, destination, x, y, rect, Level(value));
      break;
    case BlitModeRotate90:
      graphics.DrawTransRotate90(source, destination, x, y, rect);
      break;
    case BlitModeRotate180:
      graphics.DrawTransRotate180(source, destination, x, y, rect);
      break;
    case BlitModeRotate270:
      graphics.DrawTransRotate270(source, destination, x, y, rect);
      break;
    default:
      break;
  }
}

// Scales slot 0 of the record, shaded for the slot, into target at 0, 0.
void ScaleSlot(VyrMediaGraphics& graphics, const BitmapDefinition* record, int32_t slot,
               MediaSurface* target) {
  VYR_TRACE(record, slot, target);
  int32_t left = 0, right = 0;
  GetBitmapShades(record, slot, &left, &right);
  // The target can still hold another picture, as ScaleScratch serves every record in turn, so the
  // slot's area is cleared first. The rest of the scratch surface is left alone.
  graphics.SurfaceFillRect(target, 0, 0, record->widths[slot], record->heights[slot], 0);
  const MediaSettings& settings = HostSettings();
  // The source is slot 0 for every distance, not the next larger slot, so losses from scaling do
  // not add up.
  graphics.ScaleBitmap(SlotSurface(record, 0), target, 0, 0, record->widths[0], record->heights[0],
                       0, 0, record->widths[slot], record->heights[slot], left, right,
                       Media.ShadeColour, settings.lowResolution, settings.antiAlias);
}

// The surface holding the slot's picture for one draw: the slot's own,
// kept, with CACHE on; otherwise slot 0, or for a distance slot a copy
// scaled into ScaleScratch. Null when there is nothing to draw from.
MediaSurface* DrawSource(VyrMediaGraphics& graphics, BitmapDefinition* record, int32_t slot) {
  VYR_TRACE(record, slot);
  if (HostSettings().cache) {
    // For slot 0, CacheBitmap only restores the record, so this one call serves all slots. The
    // surface can still be null afterwards, which the caller checks.
    if (record->realised[slot] == 0) CacheBitmap(record, slot);
    return SlotSurface(record, slot);
  }
  // One surface is enough here, since distance slots go to the scratch surface. If the cache
  // setting is turned on later, CacheBitmap makes the missing ones.
  if (record->realised[0] == 0) RestoreBitmap(record, 1);
  if (slot == 0) return SlotSurface(record, 0);
  if (graphics.ScaleScratch == nullptr || SlotSurface(record, 0) == nullptr) return nullptr;
  ScaleSlot(graphics, record, slot, graphics.ScaleScratch);
  // The caller has to blit from this before another slot is scaled, and must not keep or delete
  // it.
  return graphics.ScaleScratch;
}

// How a slot is drawn: the blit mode, whether the alpha plane is ignored,
// the mode's value and the part of the slot.
struct DrawRequest {
  int32_t mode;
  bool force;
  float value;
  const MediaRect* section;  // in slot-0 pixels; null: the whole slot
};

void DrawSlot(MediaSurface* destination, BitmapDefinition* record, int32_t slot, int32_t x,
              int32_t y, int16_t phase, bool firstFrame, const DrawRequest& request) {
  VYR_TRACE(destination, record, slot, x, y, phase, firstFrame);
  VyrMediaGraphics* graphics = HostGraphics();
  // From here on, sizes, key and surfaces come from the frame's record, not from the animation's.
  BitmapDefinition* shown = GetTrueBitmap(record, phase, firstFrame);
  if (graphics == nullptr || destination == nullptr || shown == nullptr || !SlotInRange(slot)) {
    return;
  }
  MediaSurface* source = DrawSource(*graphics, shown, slot);
  if (source == nullptr) return;
  MediaRect rect = SlotRect(shown, slot);
  if (request.section != nullptr) {
    const int32_t slotWidth = shown->widths[slot], slotHeight = shown->heights[slot];
    const int32_t width = shown->widths[0], height = shown->heights[0];
    // Slot 0's size is the divisor below.
    if (width <= 0 || height <= 0) return;
    const MediaRect& section = *request.section;
    // The product is taken in 64 bits so that it cannot overflow. With slot 0 200 wide and this
    // slot 50, a section from 30 to 110 becomes 7 to 27, both truncated. Sections that share an
    // edge therefore still share it after scaling.
    rect.left = static_cast<int32_t>(int64_t{slotWidth} * section.left / width);
    rect.right = static_cast<int32_t>(int64_t{section.right} * slotWidth / width);
    rect.top = static_cast<int32_t>(int64_t{slotHeight} * section.top / height);
    rect.bottom = static_cast<int32_t>(int64_t{section.bottom} * slotHeight / height);
  }
  DrawInMode(*graphics, source, destination, x, y, rect, request.mode, shown->colourKeyed != 0,
             request.force, request.value);
}

}  // namespace

bool BitmapHalfTransparent(const BitmapDefinition* record) {
  // RestoreBitmap asks this for the decoded image and for the slot surfaces, so both are made with
  // the same option.
  return record->halfTransparent != 0 && HostSettings().transparency;
}

BitmapDefinition* BitmapNumbered(int16_t number) {
  const VyrData* data = HostData();
  // Tests the number before it is used as an index, so a frame number that names no record gives
  // null and the draw is skipped.
  if (data == nullptr || number < 0 || number >= data->bitmaps.count) return nullptr;
  return data->bitmaps.records[number];
}

BitmapDefinition* GetTrueBitmap(BitmapDefinition* record, int16_t phase, bool firstFrame) {
  VYR_TRACE(record, phase, firstFrame);
  if (record == nullptr || record->animation == 0) return record;
  // No frame past the count or the table is read; an animation without
  // frames or without length shows nothing.
  const int count = std::min<int>(record->frameCount, BitmapFrameCapacity);
  if (count <= 0) return nullptr;
  // The frame ends are running totals in ticks, so the last one is the length of the whole cycle.
  const int32_t total = record->frameEnds[count - 1];
  if (total <= 0) return nullptr;
  int frame = 0;
  if (!firstFrame) {
    // The phase is the tick at which the cycle starts: at tick 105 with phase 100, the animation
    // is 5 ticks in. The tick count is cut to 16 bits and turns negative past 32767.
    const int32_t ticks = static_cast<int16_t>(HostFrameTime() / TickMilliseconds) - phase;
    int32_t at = ticks % total;
    // The remainder takes the sign of ticks, so -3 in a cycle of 10 gives -3, and adding 10 makes
    // it 7. This keeps the position within 0 to total - 1.
    if (at < 0) at += total;
    frame = -1;
    for (int i = 0; i < count && frame < 0; ++i) {
      // An end is exclusive: with ends 4, 6 and 10, position 3 is in frame 0, while 4 and 5 are in
      // frame 1.
      if (record->frameEnds[i] > at) frame = i;
    }
    if (frame < 0) return nullptr;
  }
  // Resolved one level deep: a frame that is itself an animation is drawn as a plain bitmap.
  return BitmapNumbered(record->frames[frame]);
}

void DrawBitmap(MediaSurface* destination, BitmapDefinition* record, int32_t slot, int32_t x,
                int32_t y, int32_t mode, float value, int16_t phase, bool firstFrame) {
  VYR_TRACE(destination, record, slot, x, y, mode, value, phase, firstFrame);
  // The log gets the record and slot as the caller gave them, before the frame is resolved and
  // even if nothing is drawn.
  MediaDrawLogAdd(MediaDrawKind::Bitmap, record, slot, x, y, mode);
  DrawSlot(destination, record, slot, x, y, phase, firstFrame,
           DrawRequest{mode, false, value, nullptr});
}

void DrawBitmapNoAlpha(MediaSurface* destination, BitmapDefinition* record, int32_t slot, int32_t x,
                       int32_t y, int32_t mode, float value, int16_t phase) {
  VYR_TRACE(destination, record, slot, x, y, mode, value, phase);
  MediaDrawLogAdd(MediaDrawKind::Bitmap, record, slot, x, y, mode);
  // DrawInMode hands force only to the blits of these two modes; any other would silently drop it.
  if (mode != BlitModeNormal && mode != BlitModeMirrorLeftRight) return;
  DrawSlot(destination, record, slot, x, y, phase, false, DrawRequest{mode, true, value, nullptr});
}

void DrawBitmapSection(MediaSurface* destination, BitmapDefinition* record, int32_t slot, int32_t x,
                       int32_t y, int32_t mode, const MediaRect& section, float value,
                       int16_t phase) {
  VYR_TRACE(destination, record, slot, x, y, mode, value, phase);
  MediaDrawLogAdd(MediaDrawKind::Bitmap, record, slot, x, y, mode);
  // The request points at the caller's rectangle, which is enough because it is used up before
  // this call returns.
  DrawSlot(destination, record, slot, x, y, phase, false,
           DrawRequest{mode, false, value, &section});
}

void DrawTile(MediaSurface* destination, const TilePointer* tile, int32_t x, int32_t y,
              int32_t mode, float value) {
  VYR_TRACE(destination, tile, x, y, mode, value);
  // Leaves the logging to DrawTileFudge, so the draw is entered once.
  DrawTileFudge(destination, tile, 0, 0, x, y, mode, value);
}

void DrawTileFudge(MediaSurface* destination, const TilePointer* tile, int32_t column, int32_t row,
                   int32_t x, int32_t y, int32_t mode, float value) {
  VYR_TRACE(destination, tile, column, row, x, y, mode, value);
  MediaDrawLogAdd(MediaDrawKind::Tile, tile, 0, x, y, mode);
  VyrMediaGraphics* graphics = HostGraphics();
  if (graphics == nullptr || destination == nullptr || tile == nullptr || tile->tile == nullptr) {
    return;
  }
  const TileDefinition& definition = *tile->tile;
  auto* source = static_cast<MediaSurface*>(definition.handle);
  if (source == nullptr) return;
  // The pointer's x and y are pixels, while column and row count cells: x = 32 with cells 16 wide
  // and column 2 gives left = 64 and right = 80.
  const int32_t left = tile->x + column * definition.cellWidth;
  const int32_t top = tile->y + row * definition.cellHeight;
  const MediaRect rect{left, top, left + definition.cellWidth, top + definition.cellHeight};
  DrawInMode(*graphics, source, destination, x, y, rect, mode, true, false, value);
}

void RestoreBitmap(BitmapDefinition* record, int32_t slots) {
  VYR_TRACE(record, slots);
  VyrMediaGraphics* graphics = HostGraphics();
  // A record is decoded once only, because its stored bytes are freed below. A later call does
  // nothing, even if it asks for more slots.
  if (graphics == nullptr || record == nullptr || record->realised[0] != 0) return;
  MediaSurface* image = nullptr;
  LoadSingleBitmapEx(&image, record->packedBytes, record->packedSize, record->plainBytes,
                     record->plainSize, record->widths[0], record->heights[0],
                     BitmapHalfTransparent(record));
  // The record takes its surfaces only once all are made and slot 0 holds
  // its picture: the terminal error of memory that ran out on the way may
  // draw this very record.
  const int32_t count = std::clamp<int32_t>(slots, 1, BitmapSlotCount);
  MediaSurface* made[BitmapSlotCount] = {};
  for (int32_t slot = 0; slot < count; ++slot) made[slot] = NewSlotSurface(*graphics, record, slot);
  MediaSurface* slot0 = made[0];
  if (image != nullptr && slot0 != nullptr) {
    // The picture is copied onto the blank surface, so a record without an image keeps a slot 0
    // that is wholly transparent.
    graphics->DrawBlk(image, slot0, 0, 0, MediaRect{0, 0, image->width, image->height}, true);
  }
  if (HostSettings().lowResolution && slot0 != nullptr) {
    // Done before any distance slot is scaled, so those slots inherit the coarser picture.
    graphics->ConvertBitmapToLowResolution(slot0, 0, 0, record->widths[0], record->heights[0]);
  }
  for (int32_t slot = 0; slot < count; ++slot) PutSlotSurface(*graphics, record, slot, made[slot]);
  // Set even when there was no image, which keeps later draws from trying the decoding again.
  record->realised[0] = 1;
  VYR_FREE(record->plainBytes, VyrCategoryBitmapBytes);
  record->plainSize = 0;
  VYR_FREE(record->packedBytes, VyrCategoryBitmapBytes);
  record->packedSize = 0;
  // Only a working copy by now, as slot 0 holds the picture.
  graphics->DeleteTile(&image);
}

void CacheBitmap(BitmapDefinition* record, int32_t slot) {
  VYR_TRACE(record, slot);
  VyrMediaGraphics* graphics = HostGraphics();
  if (graphics == nullptr || record == nullptr || !SlotInRange(slot)) return;
  // Makes blank surfaces for all of the record's slots at once; their own flags stay 0 until each
  // is scaled.
  if (record->realised[0] == 0) RestoreBitmap(record, record->slotCount);
  if (slot == 0 || SlotSurface(record, 0) == nullptr) return;
  // A surface made before the slot's size was fixed is made again at it.
  const MediaSurface* surface = SlotSurface(record, slot);
  if (surface == nullptr || surface->width != record->widths[slot] ||
      surface->height != record->heights[slot]) {
    MakeSlotSurface(*graphics, record, slot);
  }
  if (SlotSurface(record, slot) == nullptr) return;
  // Runs whether or not the slot was realised before, so a direct call rebuilds the kept copy with
  // the current shades and settings.
  ScaleSlot(*graphics, record, slot, SlotSurface(record, slot));
  // Set last, so a slot whose surface could not be made is tried again at the next draw.
  record->realised[slot] = 1;
}

void LoadSingleBitmapEx(MediaSurface** out, const uint8_t* packed, int32_t packedLength,
                        const uint8_t* plain, int32_t plainLength, int32_t width, int32_t height,
                        bool halfTransparent) {
  VYR_TRACE(out, packed, packedLength, plain, plainLength, width, height, halfTransparent);
  *out = nullptr;
  VyrMediaGraphics* graphics = HostGraphics();
  // A record without bytes returns before the size check and so raises no dimension error.
  if (graphics == nullptr || (packed == nullptr && plain == nullptr)) return;
  utilMemBlock block;
  const uint8_t* image = plain;
  // A negative length is raised to 0 first; cast as it is, -1 would become 4294967295.
  uint32_t length = plain != nullptr ? static_cast<uint32_t>(std::max(plainLength, 0)) : 0;
  if (packed != nullptr) {
    // Packed bytes that do not unpack leave an empty image, which the size
    // check reports.
    block.CreateFromMemory(packed, static_cast<uint32_t>(std::max(packedLength, 0)));
    block.Expand();
    // The image now points into block, which must live until the tile has been loaded.
    image = block.GetStart();
    length = block.GetLength();
  }
  int32_t imageWidth = 0, imageHeight = 0;
  graphics->LoadTileFromMemory(out, length, image, &imageWidth, &imageHeight, halfTransparent,
                               false);
  // The sizes start at 0, so a load that reports none fails this test too, unless the record
  // itself states 0 x 0.
  if (imageWidth != width || imageHeight != height) {
    HostTerminalError(
        TerminalDimensions,
        utilFormat(textDimensionsInvalid, width, height, imageWidth, imageHeight).c_str());
  }
}
