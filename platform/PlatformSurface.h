// A software surface: 32-bit pixels 0x00RRGGBB (the top byte is not a
// colour), rows from the top, no padding. Its pixels are plain memory, so
// nothing needs locking. Every drawing primitive here clips to the surface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

// Tracked-memory category of surface records, alpha planes and decoded images.
constexpr signed char PlatformCategoryImage = 6;

// Only the low 24 bits of a pixel are colour.
constexpr uint32_t PlatformColourMask = 0xFFFFFF;

struct PlatformRect {
  int32_t left, top, right, bottom;  // right and bottom exclusive
};

class PlatformSurface {
 public:
  PlatformSurface() = default;
  PlatformSurface(const PlatformSurface&) = delete;
  PlatformSurface& operator=(const PlatformSurface&) = delete;

  // Black pixels of the size; false (and 0 x 0) for a negative side or when
  // memory runs out.
  bool Create(int32_t width, int32_t height);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  uint32_t* Row(int32_t y) {
    return pixels_.get() + static_cast<size_t>(y) * static_cast<size_t>(width_);
  }
  const uint32_t* Row(int32_t y) const {
    return pixels_.get() + static_cast<size_t>(y) * static_cast<size_t>(width_);
  }
  // 0 outside the surface.
  uint32_t GetPixel(int32_t x, int32_t y) const { return Inside(x, y) ? Row(y)[x] : 0; }
  // Ignored outside the surface.
  void SetPixel(int32_t x, int32_t y, uint32_t value) {
    if (Inside(x, y)) Row(y)[x] = value;
  }

  void Fill(uint32_t value);
  // Right and bottom are exclusive.
  void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t value);
  // Both ends are drawn.
  void HLine(int32_t x1, int32_t x2, int32_t y, uint32_t value);
  void VLine(int32_t y1, int32_t y2, int32_t x, uint32_t value);

  // The surface as a 24-bit BMP image, and as a file written safely.
  std::vector<unsigned char> EncodeBMP() const;
  bool SaveAsBMP(const char* path) const;

  // Pixels equal to the key in their low 24 bits are not drawn by keyed blits.
  uint32_t colourKey = 0;
  // Tiles are cut into cells of this size; a plain surface has none.
  int32_t cellWidth = 0;
  int32_t cellHeight = 0;
  int32_t cellCount = 0;

 private:
  void FillClipped(int64_t left, int64_t top, int64_t right, int64_t bottom, uint32_t value);
  size_t PixelCount() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_); }

  struct FreePixels {
    void operator()(uint32_t* pixels) const { std::free(pixels); }
  };

  int32_t width_ = 0;
  int32_t height_ = 0;
  std::unique_ptr<uint32_t[], FreePixels> pixels_;
};
