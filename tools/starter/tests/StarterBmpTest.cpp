/*
 * Encodes one 2 by 2 picture as a 24-bit and as an 8-bit BMP and compares the bytes with values
 * worked out by hand. Header fields are read at fixed offsets with U16 and U32, then the palette
 * and rows are cut out behind the 54 header bytes. A last test finds the limit at which the
 * palettised encoder gives up and returns an empty buffer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tools/starter/StarterBmp.h"
#include "tools/starter/tests/LittleEndianFields.h"

namespace {

// Top row red, blue; bottom row green, white.
StarterImage TwoByTwo() {
  StarterImage image(2, 2, StarterRgb(0, 0, 0));
  image.Set(0, 0, StarterRgb(255, 0, 0));
  image.Set(1, 0, StarterRgb(0, 0, 255));
  image.Set(0, 1, StarterRgb(0, 255, 0));
  image.Set(1, 1, StarterRgb(255, 255, 255));
  return image;
}

TEST(StarterBmp, TrueColourHeaderAndBottomUpRows) {
  std::vector<uint8_t> bmp = StarterEncodeBmp24(TwoByTwo());
  // Asserted, not expected, because the reads below index into the buffer and would run past a
  // shorter one.
  ASSERT_EQ(bmp.size(), 54u + 2u * 8u);  // rows of 6 bytes padded to 8
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(U32(bmp, 2), bmp.size());
  EXPECT_EQ(U32(bmp, 10), 54u);
  EXPECT_EQ(U32(bmp, 14), 40u);
  EXPECT_EQ(U32(bmp, 18), 2u);
  EXPECT_EQ(U32(bmp, 22), 2u);  // positive height: bottom-up
  EXPECT_EQ(U16(bmp, 26), 1u);
  EXPECT_EQ(U16(bmp, 28), 24u);
  EXPECT_EQ(U32(bmp, 30), 0u);
  EXPECT_EQ(U32(bmp, 34), 16u);
  EXPECT_EQ(U32(bmp, 46), 0u);
  const std::vector<uint8_t> pixels(bmp.begin() + 54, bmp.end());
  const std::vector<uint8_t> expected = {
      0, 255, 0, 255, 255, 255, 0, 0,  // bottom row first: green, white (blue, green, red order)
      0, 0, 255, 255, 0, 0, 0, 0,      // then the top row: red, blue
  };
  EXPECT_EQ(pixels, expected);
}

TEST(StarterBmp, PalettisedInOrderOfFirstUse) {
  std::vector<uint8_t> bmp = StarterEncodeBmp8(TwoByTwo());
  ASSERT_EQ(bmp.size(), 54u + 4u * 4u + 2u * 4u);
  EXPECT_EQ(U16(bmp, 28), 8u);
  EXPECT_EQ(U32(bmp, 10), 54u + 16u);
  EXPECT_EQ(U32(bmp, 46), 4u);
  // Palette entries are blue, green, red, 0: red, blue, green, white.
  const std::vector<uint8_t> palette(bmp.begin() + 54, bmp.begin() + 70);
  const std::vector<uint8_t> expectedPalette = {0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0};
  EXPECT_EQ(palette, expectedPalette);
  const std::vector<uint8_t> indexes(bmp.begin() + 70, bmp.end());
  // One byte a pixel, bottom row first: green and white are entries 2 and 3, red and blue 0 and 1.
  // Each 2-byte row is padded to 4.
  const std::vector<uint8_t> expectedIndexes = {2, 3, 0, 0, 0, 1, 0, 0};
  EXPECT_EQ(indexes, expectedIndexes);
}

TEST(StarterBmp, PalettisedRefusesMoreThan256Colours) {
  StarterImage image(257, 1, StarterRgb(0, 0, 0));
  // Pixels 0 to 255 differ in red; pixel 256 becomes (0, 1, 0), which makes 257 distinct colours.
  for (int x = 0; x < 257; ++x) image.Set(x, 0, StarterRgb(x % 256, x / 256, 0));
  EXPECT_TRUE(StarterEncodeBmp8(image).empty());
  // Repeats the black of pixel 0, so exactly 256 colours remain and the palette just fits.
  image.Set(256, 0, StarterRgb(0, 0, 0));
  EXPECT_FALSE(StarterEncodeBmp8(image).empty());
}

}  // namespace
