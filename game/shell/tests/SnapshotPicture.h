// A picture the game wrote as PNG (VYR_SNAPSHOT), decoded into a surface
// for the tests that look at its pixels.
#pragma once

#include <string>

#include "platform/JkPNG.h"
#include "platform/PlatformBmp.h"
#include "platform/PlatformSurface.h"
#include "support/utilFile.h"
#include "support/utilMemory.h"

// The picture in the file; false when it is missing or not a picture.
inline bool ReadSnapshotPicture(const std::string& path, PlatformSurface& surface) {
  uint8_t* bytes = nullptr;
  uint32_t size = 0;
  if (!FileReadAll(path.c_str(), &bytes, &size, 0)) return false;
  int32_t width = 0, height = 0;
  JkPNGGetDimensions(bytes, size, &width, &height);
  unsigned char* bmp = nullptr;
  uint32_t bmpSize = 0;
  unsigned char* alpha = nullptr;
  JkPNGToBMP(bytes, size, &bmp, &bmpSize, &alpha);
  utilFree(bytes, 0);
  if (alpha != nullptr) utilFree(alpha, PlatformCategoryImage);
  // The decoded image is a 24-bit BMP, rows from the bottom.
  const uint32_t row = PlatformBmpRowSize(width);
  const bool whole = bmp != nullptr && width > 0 && height > 0 &&
                     bmpSize >= PlatformBmpHeadersSize + row * static_cast<uint32_t>(height) &&
                     surface.Create(width, height);
  for (int32_t y = 0; whole && y < height; ++y) {
    const unsigned char* at = bmp + PlatformBmpHeadersSize + row * static_cast<uint32_t>(height - 1 - y);
    for (int32_t x = 0; x < width; ++x, at += 3) {
      surface.SetPixel(x, y, uint32_t{at[2]} << 16 | uint32_t{at[1]} << 8 | at[0]);
    }
  }
  if (bmp != nullptr) utilFree(bmp, PlatformCategoryImage);
  return whole;
}
