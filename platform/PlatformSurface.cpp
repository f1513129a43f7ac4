#include "platform/PlatformSurface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/PlatformBmp.h"
#include "support/utilOutOfMemory.h"
#include "support/utilSafeFile.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("PlatformSurface")

bool PlatformSurface::Create(int32_t width, int32_t height) {
  VYR_TRACE(width, height);
  width_ = 0;
  height_ = 0;
  pixels_.reset();
  if (width < 0 || height < 0) return false;
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  // Fresh pages from the system are already zero and calloc leaves them so:
  // a large surface costs no fill, and pages never drawn are never touched.
  if (count > 0) {
    pixels_.reset(static_cast<uint32_t*>(std::calloc(count, sizeof(uint32_t))));
    if (pixels_ == nullptr) {
      // An empty surface would be told as a picture of the wrong size.
      utilOutOfMemory();
      return false;
    }
  }
  width_ = width;
  height_ = height;
  return true;
}

void PlatformSurface::Fill(uint32_t value) {
  VYR_TRACE(value);
  std::fill(pixels_.get(), pixels_.get() + PixelCount(), value);
}

void PlatformSurface::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom,
                               uint32_t value) {
  VYR_TRACE(left, top, right, bottom, value);
  FillClipped(left, top, right, bottom, value);
}

void PlatformSurface::HLine(int32_t x1, int32_t x2, int32_t y, uint32_t value) {
  VYR_TRACE(x1, x2, y, value);
  if (x1 > x2) std::swap(x1, x2);
  FillClipped(x1, y, int64_t{x2} + 1, int64_t{y} + 1, value);
}

void PlatformSurface::VLine(int32_t y1, int32_t y2, int32_t x, uint32_t value) {
  VYR_TRACE(y1, y2, x, value);
  if (y1 > y2) std::swap(y1, y2);
  FillClipped(x, y1, int64_t{x} + 1, int64_t{y2} + 1, value);
}

// Wide bounds, so that one past an edge at the largest coordinate cannot wrap.
void PlatformSurface::FillClipped(int64_t left, int64_t top, int64_t right, int64_t bottom,
                                  uint32_t value) {
  const int32_t l = static_cast<int32_t>(std::max<int64_t>(left, 0));
  const int32_t t = static_cast<int32_t>(std::max<int64_t>(top, 0));
  const int32_t r = static_cast<int32_t>(std::min<int64_t>(right, width_));
  const int32_t b = static_cast<int32_t>(std::min<int64_t>(bottom, height_));
  if (l >= r) return;
  // A value of four equal bytes (black, white) is filled by the C library's
  // widest stores.
  const bool byteFill = (value & 0xFF) * 0x01010101u == value;
  for (int32_t y = t; y < b; ++y) {
    if (byteFill) {
      memset(Row(y) + l, static_cast<int>(value & 0xFF),
             sizeof(uint32_t) * static_cast<size_t>(r - l));
    } else {
      std::fill(Row(y) + l, Row(y) + r, value);
    }
  }
}

std::vector<unsigned char> PlatformSurface::EncodeBMP() const {
  VYR_TRACE();
  std::vector<unsigned char> bytes(PlatformBmpFileSize(width_, height_), 0);
  if (bytes.empty()) return bytes;
  PlatformBmpWriteHeaders(bytes.data(), width_, height_);
  const uint32_t rowSize = PlatformBmpRowSize(width_);
  for (int32_t y = 0; y < height_; ++y) {
    unsigned char* out =
        bytes.data() + PlatformBmpHeadersSize + static_cast<size_t>(rowSize) * (height_ - 1 - y);
    const uint32_t* in = Row(y);
    for (int32_t x = 0; x < width_; ++x) {
      out[3 * x] = static_cast<unsigned char>(in[x]);
      out[3 * x + 1] = static_cast<unsigned char>(in[x] >> 8);
      out[3 * x + 2] = static_cast<unsigned char>(in[x] >> 16);
    }
  }
  return bytes;
}

bool PlatformSurface::SaveAsBMP(const char* path) const {
  VYR_TRACE(path);
  const std::vector<unsigned char> bytes = EncodeBMP();
  return !bytes.empty() && utilSafeFileWriteAll(path, bytes.data(), bytes.size());
}
