// Any bytes loaded as a tile, as the catalogue's tile images are: a BMP or
// PNG image becomes a tile of its size, anything else a 0 x 0 tile; the
// swatch option reads only what the tile holds. Nothing leaks.
#include <cstddef>
#include <cstdint>

#include "game/media/VyrMediaGraphics.h"
#include "support/utilMemory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  VyrMediaGraphics graphics(nullptr);
  const bool options = size > 0 && (data[size - 1] & 1) != 0;
  MediaSurface* tile = nullptr;
  int32_t width = -1, height = -1;
  const int result = graphics.LoadTileFromMemory(&tile, static_cast<uint32_t>(size), data, &width,
                                                 &height, options, options);
  if (tile == nullptr || tile->tile == nullptr) __builtin_trap();
  if (tile->width != width || tile->height != height || tile->tile->Width() != width)
    __builtin_trap();
  if (result != MediaTileOk && (width != 0 || height != 0)) __builtin_trap();
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (tile->alpha != nullptr && pixels > 0) tile->alpha[pixels - 1] ^= 1;  // the plane is whole
  int32_t measuredWidth = 0, measuredHeight = 0;
  graphics.LoadBitmapFromMemory(nullptr, static_cast<uint32_t>(size), data, &measuredWidth,
                                &measuredHeight);
  if (result == MediaTileOk && (measuredWidth != width || measuredHeight != height))
    __builtin_trap();
  graphics.DeleteTile(&tile);
  if (utilMemoryCountBlocks(PlatformCategoryImage) != 0) __builtin_trap();
  return 0;
}
