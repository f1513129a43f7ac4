// 24-bit BMP images in memory: the 14-byte file header and the 40-byte info
// header, then the rows from the bottom up, blue, green, red, each row padded
// to four bytes.
#pragma once

#include <cstdint>

constexpr uint32_t PlatformBmpHeadersSize = 54;

// Bytes of one stored row, padding included.
uint32_t PlatformBmpRowSize(int32_t width);
// Headers plus rows; 0 when the size does not fit 32 bits or a side is negative.
uint32_t PlatformBmpFileSize(int32_t width, int32_t height);
// Writes both headers of a bottom-up image at out (PlatformBmpHeadersSize bytes).
void PlatformBmpWriteHeaders(unsigned char* out, int32_t width, int32_t height);
