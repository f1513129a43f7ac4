// Any bytes given to the bitmap reader: refused or read, never a read past the end.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/utilBitmap.h"
#include "support/utilMemory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const uint32_t length = static_cast<uint32_t>(size);
  uint32_t offset = 0;
  unsigned char* header = utilBitmapDIBReadHeader(data, length, &offset);
  if (header != nullptr) {
    if (offset > length) __builtin_trap();
    utilFree(header, 0);
  }
  utilBitmapDIB* dib = utilBitmapDIBReadBitmapInfo(data, length);
  if (dib == nullptr) return 0;
  const size_t width = static_cast<size_t>(utilBitmapDIBGetWidth(dib));
  const size_t height = static_cast<size_t>(utilBitmapDIBGetHeight(dib));
  // Uncompressed pixels come from the input bytes, at least one bit each;
  // a run-length image is held to its limit instead.
  const unsigned char* packed = reinterpret_cast<const unsigned char*>(dib);
  const uint32_t compression =
      packed[16] | packed[17] << 8 | packed[18] << 16 | uint32_t(packed[19]) << 24;
  if (compression == utilBitmapCompressionRunLength8 ||
      compression == utilBitmapCompressionRunLength4) {
    const size_t most = static_cast<size_t>(utilBitmapRunLengthMaxSide);
    if (width > most || height > most) __builtin_trap();
  } else if (width * height > 8 * size) {
    __builtin_trap();
  }
  std::vector<uint32_t> pixels(width * height);
  utilBitmapDIBToPixels(dib, pixels.data());
  utilBitmapDIBDelete(&dib);
  return 0;
}
