// PNG images held in memory, decoded into what the tile code understands: a
// 24-bit BMP image (rows bottom-up, see PlatformBmp.h) and, for images with
// an alpha channel, a separate alpha plane (width x height bytes, rows from
// the top). Grey images become RGB; grey with alpha also gets a plane.
#pragma once

#include <cstdint>
#include <string>

// Images with a larger side are refused, so that a damaged header cannot ask
// for gigabytes and the BMP size stays within 32 bits.
constexpr uint32_t JkPNGMaxSide = 8192;

// libpng is linked in; false (with the reason in error) only when the
// library found at run time is not of the series built against.
bool JkPNGCreate(std::string& error);
bool JkPNGDestroy();

// False for a null pointer, fewer than 8 bytes, or another signature.
bool JkPNGIsPNG(const void* bytes, uint32_t length);
// 0 and 0 when the header cannot be read within length.
void JkPNGGetDimensions(const void* bytes, uint32_t length, int32_t* width, int32_t* height);
// Decodes without reading past length. On success bmp (bmpSize bytes) and,
// for images with alpha, alpha are tracked blocks of PlatformCategoryImage
// the caller frees; on any failure all outputs are null and 0.
void JkPNGToBMP(const void* bytes, uint32_t length, unsigned char** bmp, uint32_t* bmpSize,
                unsigned char** alpha);
