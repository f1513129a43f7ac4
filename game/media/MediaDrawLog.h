// A test hook: while a log is set, every DrawBitmap, DrawBitmapNoAlpha,
// DrawBitmapSection, DrawTile, DrawTileFudge and DrawText call, and every
// placement the view draws a thing of a tile from, is written to it as
// asked, so that tests can check what is drawn where, and in which order,
// without looking at pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/media/view/VyrMediaViewPlacement.h"

enum class MediaDrawKind { Bitmap, Tile, Text, Placement };

struct MediaDrawCall {
  MediaDrawKind kind;
  const void* record;  // the BitmapDefinition, the TilePointer or the VyrFont
  int32_t slot;        // the distance slot; a text's colour variant; a tile's 0
  int32_t x;
  int32_t y;
  int32_t mode;  // the BlitMode; a text's alignment
  std::string text;  // a text's characters
  ViewPlacement placement;  // a placement's
};

// Null (the default) logs nothing.
void MediaDrawLogSet(std::vector<MediaDrawCall>* log);
// Adds the call to the log, when one is set; text may be null.
void MediaDrawLogAdd(MediaDrawKind kind, const void* record, int32_t slot, int32_t x, int32_t y,
                     int32_t mode, const char* text = nullptr);
void MediaDrawLogPlacement(const ViewPlacement& placement);
