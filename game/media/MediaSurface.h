// The record of every surface and tile the game draws with: the platform's
// pixels plus what the software blits keep beside them, an optional 8-bit
// alpha plane and whether to honour it.
#pragma once

#include <cstdint>

#include "platform/PlatformSurface.h"

// Right and bottom exclusive.
using MediaRect = PlatformRect;

enum BlitMode : int32_t {
  BlitModeNormal = 1,
  BlitModeMirrorLeftRight = 2,
  BlitModeMirrorTopBottom = 3,
  BlitModeShadow = 4,
  BlitModeAlpha = 5,
  BlitModeRotate90 = 6,
  BlitModeRotate180 = 7,
  BlitModeRotate270 = 8,
};

// A tracked block of PlatformCategoryImage, zeroed when made.
struct MediaSurface {
  PlatformSurface* tile;     // records made by the LoadTileFrom* operations
  PlatformSurface* surface;  // records made by SurfaceCreate
  int32_t width;
  int32_t height;
  uint8_t ignoreAlpha;  // the blits must not honour the alpha plane
  uint8_t* alpha;       // width x height bytes, rows from the top, 0 transparent; or null

  // The pixels: the surface when there is one, else the tile.
  PlatformSurface* Pixels() const { return surface != nullptr ? surface : tile; }
  // An alpha plane that the blits honour.
  bool LiveAlpha() const { return alpha != nullptr && ignoreAlpha == 0; }
};
