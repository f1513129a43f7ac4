// Bitmap records of the catalogue on screen: realised from their stored
// bytes on first use, resolved to the current frame of an animation, and
// drawn at a distance slot (from a kept copy, or from one scaled for the
// draw) in a blit mode; and single cells of tiles.
#pragma once

#include <cstdint>

#include "data/VyrDataRecords.h"
#include "game/media/MediaSurface.h"
#include "module/GameTickLength.h"

// The surface of a slot, null until made.
inline MediaSurface* SlotSurface(const BitmapDefinition* record, int32_t slot) {
  return static_cast<MediaSurface*>(record->surfaces[slot]);
}

// The record itself, or for an animation the record of the frame shown now
// (the first with firstFrame); null when that frame is none.
BitmapDefinition* GetTrueBitmap(BitmapDefinition* record, int16_t phase, bool firstFrame);

// The value is the shadow of mode 4 and the alpha of mode 5. Nothing is
// drawn for a slot outside 0 to 5 or a mode outside BlitMode.
void DrawBitmap(MediaSurface* destination, BitmapDefinition* record, int32_t slot, int32_t x,
                int32_t y, int32_t mode, float value, int16_t phase, bool firstFrame);
// Modes 1 and 2 only, ignoring the alpha plane.
void DrawBitmapNoAlpha(MediaSurface* destination, BitmapDefinition* record, int32_t slot, int32_t x,
                       int32_t y, int32_t mode, float value, int16_t phase);
// The part of the slot that section (in slot-0 pixels) maps to, drawn at x, y.
void DrawBitmapSection(MediaSurface* destination, BitmapDefinition* record, int32_t slot, int32_t x,
                       int32_t y, int32_t mode, const MediaRect& section, float value,
                       int16_t phase);
// One cell of a tile; mode 1 is colour-keyed.
void DrawTile(MediaSurface* destination, const TilePointer* tile, int32_t x, int32_t y,
              int32_t mode, float value);
// The cell column, row cells on from the pointer's.
void DrawTileFudge(MediaSurface* destination, const TilePointer* tile, int32_t column, int32_t row,
                   int32_t x, int32_t y, int32_t mode, float value);

// Decodes the stored image once into slot 0, making blank surfaces for the
// first slots (at least slot 0), and frees the stored bytes.
void RestoreBitmap(BitmapDefinition* record, int32_t slots);
// Builds the kept copy of a distance slot from slot 0.
void CacheBitmap(BitmapDefinition* record, int32_t slot);
// The packed (LZARI) image, else the plain one, as a new tile; a size other
// than width x height is terminal error 9. Nothing is made without bytes.
void LoadSingleBitmapEx(MediaSurface** out, const uint8_t* packed, int32_t packedLength,
                        const uint8_t* plain, int32_t plainLength, int32_t width, int32_t height,
                        bool halfTransparent);

// Whether the record's surfaces get the half-transparent option.
bool BitmapHalfTransparent(const BitmapDefinition* record);
// The catalogue's bitmap of that number; null for none.
BitmapDefinition* BitmapNumbered(int16_t number);
