/*
 * Reduces the colour bits of a surface to a hash, or encodes them as a PNG image in memory that
 * can then be saved. The encoder packs one row at a time for libpng, which hands its output to a
 * write callback that appends it to a byte vector. A libpng error jumps back into the encoder, so
 * its caller gets either a whole image or no bytes.
 */
#include "platform/PlatformSnapshot.h"

#include <png.h>

#include <csetjmp>
#include <new>

#include "platform/PlatformPNGCallbacks.h"
#include "support/utilSafeFile.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("PlatformSnapshot")

namespace {

// Reached from the write callback through libpng's io pointer; it must outlive the png struct's
// last write.
struct PNGWriter {
  std::vector<unsigned char> bytes;
  bool outOfMemory = false;
};

// Runs inside libpng, like the error callbacks: no objects with destructors
// and no trace.
void PNGWriteToMemory(png_structp png, png_bytep data, size_t length) {
  PNGWriter* writer = static_cast<PNGWriter*>(png_get_io_ptr(png));
  // An exception must not unwind through libpng's C frames, so it is caught here and turned into a
  // flag.
  try {
    writer->bytes.insert(writer->bytes.end(), data, data + length);
  } catch (const std::bad_alloc&) {
    writer->outOfMemory = true;
  }
  // Raised only after the handler has ended: png_error jumps away, and a jump out of the catch
  // block would skip the exception's cleanup.
  if (writer->outOfMemory) png_error(png, "out of memory");
}

void PNGFlush(png_structp) {}

// One row of the surface as red, green, blue (and alpha) bytes.
void PackRow(const PlatformSurface& surface, const unsigned char* alpha, int32_t y,
             unsigned char* out) {
  const uint32_t* in = surface.Row(y);
  const int32_t width = surface.Width();
  for (int32_t x = 0; x < width; ++x) {
    *out++ = static_cast<unsigned char>(in[x] >> 16);
    *out++ = static_cast<unsigned char>(in[x] >> 8);
    *out++ = static_cast<unsigned char>(in[x]);
    // The alpha plane has no padding: at width 640, pixel 5 of row 2 is byte 1285.
    if (alpha != nullptr) *out++ = alpha[static_cast<size_t>(y) * width + x];
  }
}

}  // namespace

uint64_t SurfaceHash24(const PlatformSurface& surface) {
  VYR_TRACE();
  uint64_t hash = 0xcbf29ce484222325ull;
  auto add = [&hash](uint32_t byte) {
    hash ^= byte & 0xFF;
    hash *= 0x100000001b3ull;
  };
  for (int32_t y = 0; y < surface.Height(); ++y) {
    const uint32_t* row = surface.Row(y);
    for (int32_t x = 0; x < surface.Width(); ++x) {
      // Pixel 0x00123456 adds 0x56, 0x34, 0x12; the top byte never counts. The size is not hashed
      // either, so surfaces of different shape with the same pixel sequence hash alike.
      add(row[x]);
      add(row[x] >> 8);
      add(row[x] >> 16);
    }
  }
  return hash;
}

std::vector<unsigned char> PlatformSurfaceEncodePNG(const PlatformSurface& surface,
                                                    const unsigned char* alpha) {
  VYR_TRACE(alpha);
  PNGWriter writer;
  if (surface.Width() == 0 || surface.Height() == 0) return writer.bytes;
  const int channels = alpha != nullptr ? 4 : 3;
  // Allocated before the setjmp, so that a jump back skips no destructor.
  std::vector<unsigned char> row(static_cast<size_t>(surface.Width()) * channels);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PNGError, PNGWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  volatile bool written = false;  // set after the setjmp, read after a jump back
  if (info != nullptr) {
    if (setjmp(png_jmpbuf(png)) == 0) {
      png_set_write_fn(png, &writer, PNGWriteToMemory, PNGFlush);
      png_set_IHDR(png, info, static_cast<uint32_t>(surface.Width()),
                   static_cast<uint32_t>(surface.Height()), 8,
                   alpha != nullptr ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                   PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
      png_write_info(png, info);
      for (int32_t y = 0; y < surface.Height(); ++y) {
        PackRow(surface, alpha, y, row.data());
        png_write_row(png, row.data());
      }
      png_write_end(png, nullptr);
      written = true;
    }
  }
  png_destroy_write_struct(&png, &info);
  // After an error the vector may hold the start of an image, which must not pass for a whole one.
  if (!written) writer.bytes.clear();
  return writer.bytes;
}

bool PlatformSurfaceSavePNG(const PlatformSurface& surface, const char* path,
                            const unsigned char* alpha) {
  VYR_TRACE(path, alpha);
  const std::vector<unsigned char> bytes = PlatformSurfaceEncodePNG(surface, alpha);
  // A failed or empty encoding leaves the path untouched.
  return !bytes.empty() && utilSafeFileWriteAll(path, bytes.data(), bytes.size());
}
