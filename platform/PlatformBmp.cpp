/*
 * Computes the sizes of uncompressed 24-bit BMP images and writes their headers, a 14-byte file
 * header followed by a 40-byte info header. A caller gets the size from PlatformBmpFileSize,
 * allocates it, writes the headers and then places rows PlatformBmpRowSize bytes apart, as
 * ConvertRows does.
 */
#include "platform/PlatformBmp.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("PlatformBmp")

namespace {

constexpr uint32_t fileHeaderSize = 14;
constexpr uint32_t infoHeaderSize = 40;
// 600 dots per inch, as pixels per metre.
constexpr uint32_t pixelsPerMetre = 23621;

// BMP fields are little-endian; writing byte by byte gives that order on any host.
void PutU16(unsigned char* p, uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}
void PutU32(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

}  // namespace

// Rows are padded to a multiple of 4 bytes: width 5 needs 15 and takes 16.
uint32_t PlatformBmpRowSize(int32_t width) { return (static_cast<uint32_t>(width) * 3 + 3) & ~3u; }

uint32_t PlatformBmpFileSize(int32_t width, int32_t height) {
  VYR_TRACE(width, height);
  if (width < 0 || height < 0) return 0;
  const uint64_t size = PlatformBmpHeadersSize + static_cast<uint64_t>(PlatformBmpRowSize(width)) *
                                                     static_cast<uint32_t>(height);
  return size > UINT32_MAX ? 0 : static_cast<uint32_t>(size);
}

// Sizes here are 32-bit and unchecked, so call this only for dimensions where PlatformBmpFileSize
// is not 0.
void PlatformBmpWriteHeaders(unsigned char* out, int32_t width, int32_t height) {
  VYR_TRACE(out, width, height);
  const uint32_t imageSize = PlatformBmpRowSize(width) * static_cast<uint32_t>(height);
  PutU16(out, 0x4D42);  // "BM"
  PutU32(out + 2, PlatformBmpHeadersSize + imageSize);
  PutU32(out + 6, 0);  // two reserved words
  PutU32(out + 10, PlatformBmpHeadersSize);
  unsigned char* info = out + fileHeaderSize;
  PutU32(info, infoHeaderSize);
  PutU32(info + 4, static_cast<uint32_t>(width));
  PutU32(info + 8, static_cast<uint32_t>(height));  // positive: bottom-up
  PutU16(info + 12, 1);                             // planes
  PutU16(info + 14, 24);                            // bits per pixel
  PutU32(info + 16, 0);                             // no compression
  PutU32(info + 20, imageSize);
  PutU32(info + 24, pixelsPerMetre);
  PutU32(info + 28, pixelsPerMetre);
  PutU32(info + 32, 0);  // colours used
  PutU32(info + 36, 0);  // colours important
}
