/*
 * Checks PlatformSurface and the ways its pixels leave it: as a BMP file, a PNG in memory and a
 * hash. Drawing is compared with small text pictures made by Picture. The two image formats are
 * tested by a round trip: the surface is encoded, decoded through utilBitmapDIB and compared pixel
 * by pixel, so a fault in either direction shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/JkPNG.h"
#include "platform/PlatformSnapshot.h"
#include "platform/PlatformSurface.h"
#include "support/tests/TempFolder.h"
#include "support/utilBitmap.h"
#include "support/utilMemory.h"

namespace {

// The pixels as text, one row a line: '.' for 0, '#' for the value drawn.
std::string Picture(const PlatformSurface& surface) {
  std::string text;
  for (int32_t y = 0; y < surface.Height(); ++y) {
    // Reads through GetPixel, so a case must draw with a colour other than 0 to be seen.
    for (int32_t x = 0; x < surface.Width(); ++x) text += surface.GetPixel(x, y) == 0 ? '.' : '#';
    text += '\n';
  }
  return text;
}

TEST(PlatformSurface, DrawingStaysInside) {
  struct Case {
    const char* name;
    void (*draw)(PlatformSurface&);
    const char* picture;
  };
  // FillRect leaves out its right and bottom edges: from -2, -2 to 2, 1 it fills columns 0 and 1
  // of row 0. HLine and VLine include both ends, take them in either order and have the fixed row
  // or column third, so HLine(1, 2, 1) marks columns 1 and 2 of row 1.
  const Case cases[] = {
      {"rectangle across the top left", [](PlatformSurface& s) { s.FillRect(-2, -2, 2, 1, 7); },
       "##..\n....\n....\n"},
      {"rectangle past the bottom right", [](PlatformSurface& s) { s.FillRect(3, 2, 99, 99, 7); },
       "....\n....\n...#\n"},
      {"inverted rectangle", [](PlatformSurface& s) { s.FillRect(3, 2, 1, 0, 7); },
       "....\n....\n....\n"},
      {"line with both ends", [](PlatformSurface& s) { s.HLine(1, 2, 1, 7); },
       "....\n.##.\n....\n"},
      {"line drawn backwards and clipped", [](PlatformSurface& s) { s.HLine(INT32_MAX, 2, 0, 7); },
       "..##\n....\n....\n"},
      {"line below the surface", [](PlatformSurface& s) { s.HLine(0, 3, 3, 7); },
       "....\n....\n....\n"},
      {"vertical line", [](PlatformSurface& s) { s.VLine(-5, 1, 3, 7); }, "...#\n...#\n....\n"},
      {"pixels outside",
       [](PlatformSurface& s) {
         s.SetPixel(-1, 0, 7);
         s.SetPixel(4, 0, 7);
       },
       "....\n....\n....\n"},
  };
  for (const Case& c : cases) {
    PlatformSurface surface;
    ASSERT_TRUE(surface.Create(4, 3));
    c.draw(surface);
    EXPECT_EQ(Picture(surface), c.picture) << c.name;
  }
  PlatformSurface refused;
  // A negative size is refused and leaves the surface empty, where reading a pixel gives 0.
  EXPECT_FALSE(refused.Create(-1, 3));
  EXPECT_EQ(refused.Width(), 0);
  EXPECT_EQ(refused.GetPixel(0, 0), 0u);
}

// A surface made again is black, whatever it held and whatever its size;
// the large one is bigger than any small-block pool.
TEST(PlatformSurface, EveryCreateIsBlack) {
  // The sizes shrink as well as grow, and the last has rows but no columns, which Create still
  // accepts.
  const struct {
    int32_t width, height;
  } sizes[] = {{4, 3}, {1024, 768}, {4, 3}, {0, 5}};
  PlatformSurface surface;
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    ASSERT_TRUE(surface.Create(size.width, size.height));
    EXPECT_EQ(surface.Width(), size.width);
    EXPECT_EQ(surface.Height(), size.height);
    int32_t lit = 0;
    for (int32_t y = 0; y < surface.Height(); ++y) {
      // Reads the rows directly, so the stored values themselves are checked and not what GetPixel
      // returns.
      for (int32_t x = 0; x < surface.Width(); ++x) lit += surface.Row(y)[x] != 0 ? 1 : 0;
    }
    EXPECT_EQ(lit, 0);
    // Leaves the memory white, so the next Create fails the check above if it reuses the block
    // without clearing it.
    surface.Fill(0xFFFFFF);
    // With width 0 this asks for column -1, which is outside and reads as 0.
    EXPECT_EQ(surface.GetPixel(size.width - 1, size.height - 1), size.width > 0 ? 0xFFFFFFu : 0u);
  }
}

TEST(PlatformSurface, BmpRoundTrip) {
  PlatformSurface surface;
  ASSERT_TRUE(surface.Create(3, 2));
  // No byte occurs twice, so swapped colours, rows or columns would show in the comparison.
  const uint32_t pixels[] = {0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF, 0x010203};
  for (int i = 0; i < 6; ++i) surface.SetPixel(i % 3, i / 3, pixels[i]);
  TempFolder folder;
  const std::string path = folder / "shot.bmp";
  ASSERT_TRUE(surface.SaveAsBMP(path.c_str()));
  const std::string file = TempFolder::Read(path);
  // The headers take 14 + 40 bytes. A row has 3 x 3 = 9 bytes of colour and is padded to a
  // multiple of four, 12, and there are two rows.
  ASSERT_EQ(file.size(), 54u + 12u * 2u);
  utilBitmapDIB* dib = utilBitmapDIBReadBitmapInfo(file.data(), static_cast<uint32_t>(file.size()));
  ASSERT_NE(dib, nullptr);
  std::vector<uint32_t> back(6);
  EXPECT_TRUE(utilBitmapDIBToPixels(dib, back.data()));
  utilBitmapDIBDelete(&dib);
  EXPECT_EQ(back, std::vector<uint32_t>(pixels, pixels + 6));
  // The folder does not exist, and saving fails instead of making it.
  EXPECT_FALSE(surface.SaveAsBMP((folder / "missing/shot.bmp").c_str()));
}

TEST(PlatformSnapshot, HashOfTheColourBytes) {
  PlatformSurface empty;
  EXPECT_EQ(SurfaceHash24(empty), 0xcbf29ce484222325ull);
  // Blue, green, red of each pixel, top row first; the top byte is no colour.
  PlatformSurface surface;
  ASSERT_TRUE(surface.Create(1, 3));
  // Only this pixel has its top byte set. The nine bytes hashed are 33 22 11, 66 55 44 and 99 88
  // 77.
  surface.SetPixel(0, 0, 0xFF112233);
  surface.SetPixel(0, 1, 0x00445566);
  surface.SetPixel(0, 2, 0x00778899);
  EXPECT_EQ(SurfaceHash24(surface), 0x27153b92ff81dcf0ull);
}

TEST(PlatformSnapshot, PngDecodesToTheSamePixels) {
  PlatformSurface surface;
  ASSERT_TRUE(surface.Create(5, 4));
  std::vector<unsigned char> alpha(20);
  for (int i = 0; i < 20; ++i) {
    // The largest factor is 19, and 19 x 12 = 228 still fits a byte, so no colour carries into the
    // next and the alpha values do not wrap.
    surface.SetPixel(i % 5, i / 5, static_cast<uint32_t>(i * 0x0A0B0C));
    alpha[i] = static_cast<unsigned char>(i * 12);
  }
  const unsigned char* planes[] = {nullptr, alpha.data()};
  // The first pass encodes without alpha and must get no alpha plane back; the second must get the
  // same 20 values.
  for (const unsigned char* plane : planes) {
    const std::vector<unsigned char> png = PlatformSurfaceEncodePNG(surface, plane);
    unsigned char* bmp = nullptr;
    unsigned char* decodedAlpha = nullptr;
    uint32_t size = 0;
    JkPNGToBMP(png.data(), static_cast<uint32_t>(png.size()), &bmp, &size, &decodedAlpha);
    ASSERT_NE(bmp, nullptr);
    utilBitmapDIB* dib = utilBitmapDIBReadBitmapInfo(bmp, size);
    std::vector<uint32_t> back(20);
    utilBitmapDIBToPixels(dib, back.data());
    utilBitmapDIBDelete(&dib);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(back[i], surface.GetPixel(i % 5, i / 5)) << i;
    ASSERT_EQ(decodedAlpha != nullptr, plane != nullptr);
    if (plane != nullptr) {
      EXPECT_EQ(std::vector<unsigned char>(decodedAlpha, decodedAlpha + 20), alpha);
    }
    // The decoder's two buffers belong to the caller and are given back under the image category.
    utilFree(bmp, PlatformCategoryImage);
    utilFree(decodedAlpha, PlatformCategoryImage);
  }
  // A surface without pixels gives no PNG at all, not one of size zero.
  EXPECT_TRUE(PlatformSurfaceEncodePNG(PlatformSurface()).empty());
}

}  // namespace
