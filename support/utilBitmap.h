// Device-independent bitmaps: BMP images held in memory, turned into one
// packed allocation that the graphics back ends and the editor measure and
// turn into 32-bit pixels.
#pragma once

#include <cstdint>

// A packed device-independent bitmap: one tracked block (category 0) holding,
// little-endian, a 40-byte info header (size, width, height, planes, bits per
// pixel, compression, image size, two resolutions, colours used, colours
// important), then the three colour masks (red, green, blue) when the
// compression is bit fields, then the colour table (colours-used entries of
// blue, green, red, 0), then the image-size bytes of pixel rows, or of the
// run-length stream of an 8-bit or 4-bit run-length image. Only images of 8
// bits or fewer per pixel carry a colour table.
struct utilBitmapDIB;

constexpr uint32_t utilBitmapInfoHeaderSize = 40;
constexpr uint32_t utilBitmapCompressionNone = 0;
constexpr uint32_t utilBitmapCompressionRunLength8 = 1;
constexpr uint32_t utilBitmapCompressionRunLength4 = 2;
constexpr uint32_t utilBitmapCompressionBitFields = 3;
// A run-length image's few bytes can claim any size; its sides are held to
// those a PNG image may have.
constexpr int32_t utilBitmapRunLengthMaxSide = 8192;

// A BMP image (with or without its 14-byte file header; a core or an info
// header) as a packed bitmap, or null when the image is refused (unknown
// header, depth or compression; rows or a pixel offset that run past the
// length; a run-length image wider or higher than its limit) or memory runs
// out.
utilBitmapDIB* utilBitmapDIBReadBitmapInfo(const void* image, uint32_t length);
// The packed bitmap's header, masks and colour table of the image that starts
// at offset, as a new tracked block (category 0); offset moves to the pixel
// bits. The image size in the returned header is the image's own (the rows'
// when it gives 0), cut to the bytes that lie within length; an uncompressed
// image's rows always lie there whole. Null when refused.
unsigned char* utilBitmapDIBReadHeader(const void* image, uint32_t length, uint32_t* offset);

int32_t utilBitmapDIBGetWidth(const utilBitmapDIB* dib);
// Rows, whichever way up they are stored.
int32_t utilBitmapDIBGetHeight(const utilBitmapDIB* dib);
// Frees the bitmap and clears the pointer.
void utilBitmapDIBDelete(utilBitmapDIB** dib);

// Writes width times height pixels 0x00RRGGBB, top row first. Colour indexes
// beyond the colour table give black, and so do the pixels a run-length
// stream skips or never reaches. False for a null bitmap.
bool utilBitmapDIBToPixels(const utilBitmapDIB* dib, uint32_t* pixels);
