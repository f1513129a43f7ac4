#include "platform/JkPNG.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

#include "platform/PlatformBmp.h"
#include "platform/PlatformPNGCallbacks.h"
#include "platform/PlatformSurface.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("JkPNG")

namespace {

// Strip 16-bit channels to 8, pack small depths into bytes, expand palettes,
// small greys and transparency chunks, store blue first; grey becomes RGB.
constexpr int readTransforms = PNG_TRANSFORM_STRIP_16 | PNG_TRANSFORM_PACKING |
                               PNG_TRANSFORM_EXPAND | PNG_TRANSFORM_BGR | PNG_TRANSFORM_GRAY_TO_RGB;

struct JkPNGReader {
  const unsigned char* bytes;
  uint32_t length;
  uint32_t offset;
};

// Runs inside libpng, like the error callbacks: no objects with destructors
// and no trace.
void PNGReadFromMemory(png_structp png, png_bytep destination, size_t length) {
  JkPNGReader* reader = static_cast<JkPNGReader*>(png_get_io_ptr(png));
  if (length > reader->length - reader->offset) png_error(png, "read past the end of the image");
  memcpy(destination, reader->bytes + reader->offset, length);
  reader->offset += static_cast<uint32_t>(length);
}

bool JkPNGOpenMemoryFile(JkPNGReader* reader, png_structp* png, png_infop* info) {
  VYR_TRACE(reader);
  *info = nullptr;
  *png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PNGError, PNGWarning);
  if (*png == nullptr) return false;
  *info = png_create_info_struct(*png);
  if (*info == nullptr) return false;
  png_set_read_fn(*png, reader, PNGReadFromMemory);
  png_set_user_limits(*png, JkPNGMaxSide, JkPNGMaxSide);
  return true;
}

void JkPNGCloseMemoryFile(png_structp* png, png_infop* info) {
  VYR_TRACE();
  if (*png != nullptr) png_destroy_read_struct(png, info, nullptr);
  *png = nullptr;
  *info = nullptr;
}

// Runs read(png, info) on a memory file of the bytes; a libpng error jumps
// back here, leaving what read made so far to the caller, and the file is
// closed either way.
template <typename Read>
void ReadMemoryFile(const void* bytes, uint32_t length, Read read) {
  VYR_TRACE(bytes, length);
  JkPNGReader reader{static_cast<const unsigned char*>(bytes), length, 0};
  png_structp png = nullptr;
  png_infop info = nullptr;
  if (JkPNGOpenMemoryFile(&reader, &png, &info)) {
    if (setjmp(png_jmpbuf(png)) == 0) read(png, info);
  }
  JkPNGCloseMemoryFile(&png, &info);
}

// The decoded rows as a bottom-up BMP image and, for four channels, the
// top-down alpha plane. Nothing here can raise a libpng error.
void ConvertRows(png_structp png, png_infop info, unsigned char** bmp, uint32_t* bmpSize,
                 unsigned char** alpha) {
  VYR_TRACE();
  const uint32_t width = png_get_image_width(png, info);
  const uint32_t height = png_get_image_height(png, info);
  const uint32_t channels = png_get_channels(png, info);
  png_bytepp rows = png_get_rows(png, info);
  if (rows == nullptr || png_get_bit_depth(png, info) != 8 || (channels != 3 && channels != 4) ||
      png_get_rowbytes(png, info) < static_cast<size_t>(width) * channels) {
    return;
  }
  const uint32_t size =
      PlatformBmpFileSize(static_cast<int32_t>(width), static_cast<int32_t>(height));
  if (size == 0) return;
  unsigned char* image = nullptr;
  VYR_MALLOC(image, size, PlatformCategoryImage);
  if (image == nullptr) return;
  unsigned char* plane = nullptr;
  if (channels == 4) {
    VYR_MALLOC(plane, static_cast<size_t>(width) * height, PlatformCategoryImage);
    if (plane == nullptr) {
      VYR_FREE(image, PlatformCategoryImage);
      return;
    }
  }
  memset(image, 0, size);
  PlatformBmpWriteHeaders(image, static_cast<int32_t>(width), static_cast<int32_t>(height));
  const uint32_t rowSize = PlatformBmpRowSize(static_cast<int32_t>(width));
  for (uint32_t r = 0; r < height; ++r) {
    const uint32_t top = height - 1 - r;
    const png_bytep in = rows[top];
    unsigned char* out = image + PlatformBmpHeadersSize + static_cast<size_t>(r) * rowSize;
    if (channels == 3) {
      memcpy(out, in, static_cast<size_t>(width) * 3);
      continue;
    }
    unsigned char* a = plane + static_cast<size_t>(top) * width;
    for (uint32_t p = 0; p < width; ++p) {
      memcpy(out + 3 * p, in + 4 * p, 3);
      a[p] = in[4 * p + 3];
    }
  }
  *bmp = image;
  *bmpSize = size;
  *alpha = plane;
}

}  // namespace

bool JkPNGCreate(std::string& error) {
  VYR_TRACE();
  if (png_access_version_number() / 100 != PNG_LIBPNG_VER / 100) {
    error = "Failed to load PNG or ZLib DLL.";
    return false;
  }
  return true;
}

bool JkPNGDestroy() {
  VYR_TRACE();
  return true;
}

bool JkPNGIsPNG(const void* bytes, uint32_t length) {
  VYR_TRACE(bytes, length);
  if (bytes == nullptr || length < 8) return false;
  return png_sig_cmp(static_cast<png_const_bytep>(bytes), 0, 8) == 0;
}

void JkPNGGetDimensions(const void* bytes, uint32_t length, int32_t* width, int32_t* height) {
  VYR_TRACE(bytes, length);
  *width = 0;
  *height = 0;
  if (!JkPNGIsPNG(bytes, length)) return;
  ReadMemoryFile(bytes, length, [&](png_structp png, png_infop info) {
    png_read_info(png, info);
    *width = static_cast<int32_t>(png_get_image_width(png, info));
    *height = static_cast<int32_t>(png_get_image_height(png, info));
  });
}

void JkPNGToBMP(const void* bytes, uint32_t length, unsigned char** bmp, uint32_t* bmpSize,
                unsigned char** alpha) {
  VYR_TRACE(bytes, length);
  *bmp = nullptr;
  *bmpSize = 0;
  *alpha = nullptr;
  if (!JkPNGIsPNG(bytes, length)) return;
  // The outputs are made only after the last call that can fail.
  ReadMemoryFile(bytes, length, [&](png_structp png, png_infop info) {
    png_read_png(png, info, readTransforms, nullptr);
    ConvertRows(png, info, bmp, bmpSize, alpha);
  });
}
