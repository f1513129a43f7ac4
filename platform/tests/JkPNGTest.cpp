/*
 * Builds small PNG images in memory, decodes them with JkPNGToBMP and compares the resulting BMP
 * bytes and separate alpha plane with values worked out by hand. Decoded runs the conversion in
 * its constructor and frees both buffers in its destructor, which lets the test of damaged images
 * compare block counts before and after. The BMP stores its bottom row first and blue before red,
 * while the alpha plane starts at the top row, so expected values for the two run in opposite row
 * order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/JkPNG.h"
#include "platform/PlatformBmp.h"
#include "platform/PlatformSurface.h"
#include "platform/tests/PngBuilder.h"
#include "support/utilMemory.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A decoded image, freed with the test.
struct Decoded {
  // These stay null and 0 unless the decoder sets them. The object owns both buffers, and a copy
  // would free them a second time, so each test decodes into its own.
  unsigned char* bmp = nullptr;
  uint32_t size = 0;
  unsigned char* alpha = nullptr;

  explicit Decoded(const Bytes& png, size_t length) {
    JkPNGToBMP(png.data(), static_cast<uint32_t>(length), &bmp, &size, &alpha);
  }
  explicit Decoded(const Bytes& png) : Decoded(png, png.size()) {}
  ~Decoded() {
    utilFree(bmp, PlatformCategoryImage);
    utilFree(alpha, PlatformCategoryImage);
  }
  uint32_t U32(size_t at) const {
    // Little-endian. The top byte is widened first because a value of 128 or more shifted by 24
    // does not fit an int.
    return bmp[at] | bmp[at + 1] << 8 | bmp[at + 2] << 16 | uint32_t(bmp[at + 3]) << 24;
  }
  // Blue, green, red of pixel x of stored row r (0: the image's bottom row).
  std::vector<int> Pixel(int r, int x) const {
    // The width comes from the image's own header at offset 18. For a width of 3 the 9 colour
    // bytes are padded to a row of 12, so pixel 2 of row 1 starts at 54 + 12 + 6 = 72.
    const unsigned char* p = bmp + PlatformBmpHeadersSize +
                             r * PlatformBmpRowSize(static_cast<int32_t>(U32(18))) + 3 * x;
    return {p[0], p[1], p[2]};
  }
};

TEST(JkPNG, RgbBecomesABottomUpBmpWithoutAlpha) {
  const Decoded image(PngRgb3x2().Build());
  ASSERT_NE(image.bmp, nullptr);
  EXPECT_EQ(image.size, 54u + 12u * 2u);
  EXPECT_EQ(image.bmp[0], 'B');
  EXPECT_EQ(image.bmp[1], 'M');
  EXPECT_EQ(image.U32(2), image.size);
  EXPECT_EQ(image.U32(10), 54u);
  EXPECT_EQ(image.U32(14), 40u);
  EXPECT_EQ(image.U32(18), 3u);
  EXPECT_EQ(image.U32(22), 2u);
  EXPECT_EQ(image.bmp[28], 24);
  // The pixel data alone: two padded rows of 12 bytes.
  EXPECT_EQ(image.U32(34), 24u);
  EXPECT_EQ(image.U32(38), 23621u);
  // Stored first: the bottom row, blue first.
  EXPECT_EQ(image.Pixel(0, 0), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(image.Pixel(0, 2), (std::vector<int>{128, 128, 128}));
  EXPECT_EQ(image.Pixel(1, 0), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(image.Pixel(1, 2), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(image.alpha, nullptr);
}

TEST(JkPNG, ColourTypesAndDepths) {
  struct Case {
    const char* name;
    PngBuilder png;
    std::vector<int> bottomLeft;  // blue, green, red
    std::vector<uint8_t> alpha;   // top row first; empty: no plane
  };
  auto make = [](uint32_t w, uint32_t h, uint8_t depth, uint8_t type,
                 std::vector<std::vector<uint8_t>> rows) {
    PngBuilder png;
    png.width = w;
    png.height = h;
    png.bitDepth = depth;
    png.colourType = type;
    png.rows = std::move(rows);
    return png;
  };
  std::vector<Case> cases;
  {
    PngBuilder png = make(2, 1, 8, 3, {{0, 1}});
    png.palette = {10, 20, 30, 40, 50, 60};
    // The transparency list may be shorter than the palette; entries beyond its end count as
    // opaque, hence the 255 expected for entry 1.
    png.transparency = {0};  // entry 0 transparent, entry 1 opaque
    cases.push_back({"palette with transparency", png, {30, 20, 10}, {0, 255}});
  }
  {
    // 0x1B is 00 01 10 11 in binary, and a width of 2 uses the upper two pairs.
    PngBuilder png = make(2, 1, 2, 3, {{0x1B}});  // entries 0 and 1, then padding
    png.palette = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    cases.push_back({"2-bit palette", png, {3, 2, 1}, {}});
  }
  cases.push_back({"16-bit RGB keeps the high bytes",
                   make(1, 1, 16, 2, {{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}}),
                   {0x9A, 0x56, 0x12},
                   {}});
  cases.push_back(
      {"16-bit RGBA", make(1, 1, 16, 6, {{1, 0, 2, 0, 3, 0, 0x80, 0xFF}}), {3, 2, 1}, {0x80}});
  cases.push_back({"grey becomes RGB", make(1, 1, 8, 0, {{77}}), {77, 77, 77}, {}});
  // The leftmost pixel is the highest bit; a set bit has to become 255, not 1.
  cases.push_back({"1-bit grey expands", make(2, 1, 1, 0, {{0x80}}), {255, 255, 255}, {}});
  // The case that tells the row orders apart: the bottom row's grey 30 is stored first in the BMP,
  // while the alpha plane begins with the top row's 20.
  cases.push_back({"grey with alpha gets a plane",
                   make(1, 2, 8, 4, {{10, 20}, {30, 40}}),
                   {30, 30, 30},
                   {20, 40}});
  cases.push_back({"RGBA", make(2, 1, 8, 6, {{1, 2, 3, 4, 5, 6, 7, 8}}), {3, 2, 1}, {4, 8}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Decoded image(c.png.Build());
    // Stops the test before Pixel would read through a null buffer.
    ASSERT_NE(image.bmp, nullptr);
    EXPECT_EQ(image.size, PlatformBmpFileSize(static_cast<int32_t>(c.png.width),
                                              static_cast<int32_t>(c.png.height)));
    EXPECT_EQ(image.Pixel(0, 0), c.bottomLeft);
    if (c.alpha.empty()) {
      EXPECT_EQ(image.alpha, nullptr);
    } else {
      ASSERT_NE(image.alpha, nullptr);
      // One byte a pixel with no row padding, so the expected plane's size is width times height.
      EXPECT_EQ(std::vector<uint8_t>(image.alpha, image.alpha + c.alpha.size()), c.alpha);
    }
  }
}

TEST(JkPNG, DamagedImagesGiveNothingAndKeepNothing) {
  const Bytes good = PngRgb3x2().Build();
  const int before = utilMemoryCountBlocks(PlatformCategoryImage);
  // The reader stops at the length: no prefix is an image.
  for (size_t length = 0; length < good.size(); ++length) {
    const Decoded image(good, length);
    EXPECT_EQ(image.bmp, nullptr) << length;
    EXPECT_EQ(image.size, 0u) << length;
    EXPECT_EQ(image.alpha, nullptr) << length;
  }
  Bytes badCrc = good;
  // The signature takes 8 bytes, the chunk's length and type 8 more and its data 13, so the check
  // value fills bytes 29 to 32.
  badCrc[30] ^= 1;  // the header chunk's check value
  EXPECT_EQ(Decoded(badCrc).bmp, nullptr);
  PngBuilder wide = PngRgb3x2();
  wide.width = JkPNGMaxSide + 1;
  EXPECT_EQ(Decoded(wide.Build()).bmp, nullptr);
  PngBuilder shortRows = PngRgb3x2();
  // The height field still says 2, so the pixel data ends a row early.
  shortRows.rows.pop_back();
  EXPECT_EQ(Decoded(shortRows.Build()).bmp, nullptr);
  // Every Decoded above is gone by now, so a higher count would mean that a failed decode kept a
  // block it did not hand back.
  EXPECT_EQ(utilMemoryCountBlocks(PlatformCategoryImage), before);
}

TEST(JkPNG, SignatureAndDimensions) {
  const Bytes png = PngRgb3x2().Build();
  EXPECT_TRUE(JkPNGIsPNG(png.data(), static_cast<uint32_t>(png.size())));
  EXPECT_FALSE(JkPNGIsPNG(nullptr, 100));
  // One byte less than the 8-byte signature.
  EXPECT_FALSE(JkPNGIsPNG(png.data(), 7));
  const std::vector<unsigned char> bmp = [] {
    PlatformSurface surface;
    surface.Create(2, 2);
    return surface.EncodeBMP();
  }();
  EXPECT_FALSE(JkPNGIsPNG(bmp.data(), static_cast<uint32_t>(bmp.size())));

  int32_t width = -1, height = -1;
  JkPNGGetDimensions(png.data(), static_cast<uint32_t>(png.size()), &width, &height);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  // The width ends at byte 20 and the height follows it, so this length cuts the header between
  // them. Both must read 0, replacing the 3 and 2 from the call before, rather than giving the
  // width alone.
  JkPNGGetDimensions(png.data(), 20, &width, &height);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  JkPNGGetDimensions(bmp.data(), static_cast<uint32_t>(bmp.size()), &width, &height);
  EXPECT_EQ(width, 0);

  std::string error;
  EXPECT_TRUE(JkPNGCreate(error));
  EXPECT_TRUE(JkPNGDestroy());
}

}  // namespace
