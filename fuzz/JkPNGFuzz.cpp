// Any bytes given to the PNG decoder: no image, or a 24-bit BMP image whose
// size fits its header and a plane of one byte a pixel; never a read past the
// end of the input, never a leak.
#include <cstddef>
#include <cstdint>

#include "platform/JkPNG.h"
#include "platform/PlatformBmp.h"
#include "platform/PlatformSurface.h"
#include "support/utilMemory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const uint32_t length = static_cast<uint32_t>(size);
  int32_t width = 0, height = 0;
  JkPNGGetDimensions(data, length, &width, &height);
  unsigned char* bmp = nullptr;
  unsigned char* alpha = nullptr;
  uint32_t bmpSize = 0;
  JkPNGToBMP(data, length, &bmp, &bmpSize, &alpha);
  if (bmp == nullptr) {
    if (alpha != nullptr || bmpSize != 0) __builtin_trap();
    return 0;
  }
  const int32_t bmpWidth =
      static_cast<int32_t>(bmp[18] | bmp[19] << 8 | bmp[20] << 16 | uint32_t(bmp[21]) << 24);
  const int32_t bmpHeight =
      static_cast<int32_t>(bmp[22] | bmp[23] << 8 | bmp[24] << 16 | uint32_t(bmp[25]) << 24);
  if (bmpWidth != width || bmpHeight != height || bmpSize != PlatformBmpFileSize(width, height))
    __builtin_trap();
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (alpha != nullptr && pixels > 0) alpha[pixels - 1] ^= 1;  // the plane is whole
  utilFree(bmp, PlatformCategoryImage);
  utilFree(alpha, PlatformCategoryImage);
  if (utilMemoryCountBlocks(PlatformCategoryImage) != 0) __builtin_trap();
  return 0;
}
