// A graphics back end on a headless window, with small surfaces drawn from
// text pictures, so a test can say what it draws and what it expects.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "game/media/VyrMediaGraphics.h"
#include "platform/PlatformSnapshot.h"
#include "platform/PlatformWindow.h"
#include "platform/tests/PngBuilder.h"
#include "support/utilMemory.h"
#include "support/tests/RunLengthBmp.h"

// The colours of the pictures; '.' is the transparent colour.
inline const std::map<char, uint32_t>& MediaPalette() {
  static const std::map<char, uint32_t> palette = {
      {'.', 0xFF00FF}, {'k', 0x000000}, {'w', 0xFFFFFF}, {'r', 0xC00000}, {'g', 0x00C000},
      {'b', 0x0000C0}, {'y', 0xC0C000}, {'c', 0x00C0C0}, {'m', 0x800080}, {'o', 0xE08000},
  };
  return palette;
}

// The pixels as palette letters; '?' for a colour not in the palette.
inline std::vector<std::string> MediaPicture(const MediaSurface* surface) {
  std::vector<std::string> rows;
  for (int32_t y = 0; y < surface->height; ++y) {
    std::string row;
    for (int32_t x = 0; x < surface->width; ++x) {
      const uint32_t pixel = surface->Pixels()->GetPixel(x, y) & PlatformColourMask;
      char letter = '?';
      for (const auto& [name, colour] : MediaPalette()) {
        if (colour == pixel) letter = name;
      }
      row += letter;
    }
    rows.push_back(row);
  }
  return rows;
}

// With VYR_TEST_IMAGES=DIR, the surface as DIR/name.png to look at.
inline void MediaShow(const MediaSurface* surface, const std::string& name) {
  const char* folder = getenv("VYR_TEST_IMAGES");
  if (folder != nullptr) {
    PlatformSurfaceSavePNG(*surface->Pixels(), (std::string(folder) + "/" + name + ".png").c_str());
  }
}

// A BMP file image of the picture.
inline std::vector<unsigned char> MediaBmp(const std::vector<std::string>& rows) {
  PlatformSurface surface;
  surface.Create(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y) {
    for (size_t x = 0; x < rows[y].size(); ++x) {
      surface.SetPixel(static_cast<int32_t>(x), static_cast<int32_t>(y),
                       MediaPalette().at(rows[y][x]));
    }
  }
  return surface.EncodeBMP();
}

// An RGBA PNG image: red with the alpha values given, top row first.
inline std::vector<uint8_t> MediaRedPng(uint32_t width, const std::vector<uint8_t>& alpha) {
  PngBuilder png;
  png.width = width;
  png.height = static_cast<uint32_t>(alpha.size() / width);
  png.colourType = 6;
  for (uint32_t y = 0; y < png.height; ++y) {
    std::vector<uint8_t> row;
    for (uint32_t x = 0; x < width; ++x) row.insert(row.end(), {0xC0, 0, 0, alpha[y * width + x]});
    png.rows.push_back(row);
  }
  return png.Build();
}

// The same picture run-length compressed, at 8 bits a pixel or 4.
inline std::vector<unsigned char> MediaRunLengthBmp(const std::vector<std::string>& rows,
                                                    bool four) {
  std::vector<std::vector<uint32_t>> pixels;
  for (const std::string& row : rows) {
    pixels.emplace_back();
    for (char letter : row) pixels.back().push_back(MediaPalette().at(letter));
  }
  return RunLengthBmp(pixels, four);
}

class MediaFixture : public ::testing::Test {
 protected:
  MediaFixture() : graphics(&window) {}

  void SetUp() override {
    blocksBefore = utilMemoryCountBlocks(PlatformCategoryImage);
    graphics.ColourTable[0] = MediaPalette().at('.');
    graphics.ColourTable[1] = 0x000000;
    graphics.ColourTable[2] = 0xFFFFFF;
  }

  void TearDown() override {
    for (MediaSurface*& surface : surfaces_) {
      if (surface != nullptr && surface->tile != nullptr) {
        graphics.DeleteTile(&surface);
      } else {
        graphics.SurfaceDestroy(&surface);
      }
    }
    graphics.Destroy();
    EXPECT_EQ(utilMemoryCountBlocks(PlatformCategoryImage), blocksBefore);
  }

  // A working surface (alpha plane of 255, ignored) holding the picture:
  // rows of equal length, one palette letter a pixel.
  MediaSurface* Surface(const std::vector<std::string>& rows) {
    MediaSurface* surface = Blank(rows.empty() ? 0 : static_cast<int32_t>(rows[0].size()),
                                  static_cast<int32_t>(rows.size()));
    Paint(surface, rows);
    return surface;
  }
  MediaSurface* Blank(int32_t width, int32_t height) {
    MediaSurface*& surface = surfaces_.emplace_back(nullptr);
    graphics.SurfaceCreate(&surface, width, height);
    surface->Pixels()->colourKey = graphics.ColourTable[0];
    return surface;
  }
  // Keeps a record made elsewhere until the test ends.
  MediaSurface*& Keep(MediaSurface* record) { return surfaces_.emplace_back(record); }

  static void Paint(MediaSurface* surface, const std::vector<std::string>& rows) {
    for (size_t y = 0; y < rows.size(); ++y) {
      for (size_t x = 0; x < rows[y].size(); ++x) {
        surface->Pixels()->SetPixel(static_cast<int32_t>(x), static_cast<int32_t>(y),
                                    MediaPalette().at(rows[y][x]));
      }
    }
  }
  // A live alpha plane, one digit a pixel: '0' to '9' as 0 to 255 in even
  // steps ('9' is 255), or the given values.
  static void GiveAlpha(MediaSurface* surface, const std::vector<std::string>& rows) {
    for (size_t y = 0; y < rows.size(); ++y) {
      for (size_t x = 0; x < rows[y].size(); ++x) {
        surface->alpha[y * surface->width + x] = static_cast<uint8_t>((rows[y][x] - '0') * 255 / 9);
      }
    }
    surface->ignoreAlpha = 0;
  }

  static std::vector<std::string> Picture(const MediaSurface* surface) {
    return MediaPicture(surface);
  }
  static std::vector<int> AlphaRow(const MediaSurface* surface, int32_t y) {
    std::vector<int> row;
    for (int32_t x = 0; x < surface->width; ++x)
      row.push_back(surface->alpha[y * surface->width + x]);
    return row;
  }

  static void Show(const MediaSurface* surface, const std::string& name) {
    MediaShow(surface, name);
  }

  PlatformWindow window;
  VyrMediaGraphics graphics;

 private:
  std::deque<MediaSurface*> surfaces_;
  int blocksBefore = 0;
};
