/*
 * Checks the bitmap reader by building BMP images in memory and comparing what it makes of them
 * with values worked out by hand. Bmp holds header fields, colour table and stored rows, and Build
 * turns them into bytes, so changing one field is enough to make a new kind of image or a damaged
 * one. Decode takes such bytes through reading, conversion to pixels and release, while Field
 * looks into the packed bitmap where the stored header itself matters. Several tests compare the
 * number of memory blocks before and after, so a bitmap that is not released, or a refusal that
 * leaves a block behind, fails them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/utilBitmap.h"
#include "support/utilMemory.h"
#include "support/tests/RunLengthBmp.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A BMP image built field by field.
struct Bmp {
  bool fileHeader = true;
  uint32_t headerSize = 40;  // 12 core, 40 info, 124 with the masks inside
  int32_t width = 1;
  int32_t height = 1;
  // The constants here and below are a file's own values, so a test sets only the fields it is
  // about. Build checks nothing: contradictory fields are written as they are, which is how the
  // damaged images come about.
  uint16_t bitsPerPixel = 24;
  uint32_t compression = utilBitmapCompressionNone;
  uint32_t imageSize = 0;
  uint32_t coloursUsed = 0;
  std::vector<uint32_t> masks;  // after a 40-byte header, inside a longer one
  std::vector<uint32_t> table;  // 0x00RRGGBB
  Bytes rows;                   // as stored, padding included
  uint32_t pixelOffset = 0;     // the file header's; 0: straight after the table

  // Writes header, masks and table into body first, because the file header in front must state
  // sizes known only afterwards. All numbers go out low byte first, whatever the machine's own
  // order.
  Bytes Build() const {
    Bytes body;
    auto u16 = [&](uint32_t v) {
      body.push_back(static_cast<uint8_t>(v));
      body.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto u32 = [&](uint32_t v) {
      u16(v & 0xFFFF);
      u16(v >> 16);
    };
    u32(headerSize);
    if (headerSize == 12) {
      u16(static_cast<uint32_t>(width));
      u16(static_cast<uint32_t>(height));
      u16(1);
      u16(bitsPerPixel);
    } else {
      u32(static_cast<uint32_t>(width));
      u32(static_cast<uint32_t>(height));
      u16(1);
      u16(bitsPerPixel);
      u32(compression);
      u32(imageSize);
      u32(2835);
      u32(2835);
      u32(coloursUsed);
      u32(0);
      // In a longer header the masks are part of the header, so the rest is filled with zeros up
      // to headerSize and the table follows that. With 40 bytes or fewer they come after the
      // fields and push the table back, 12 bytes for three masks.
      if (headerSize > 40) {
        for (uint32_t m : masks) u32(m);
        body.resize(headerSize, 0);
      } else {
        for (uint32_t m : masks) u32(m);
      }
    }
    // Colours are stored blue, green, red. A core header's entries end there at three bytes; the
    // others have a fourth, so 16 colours take 48 bytes or 64.
    for (uint32_t c : table) {
      body.push_back(static_cast<uint8_t>(c));
      body.push_back(static_cast<uint8_t>(c >> 8));
      body.push_back(static_cast<uint8_t>(c >> 16));
      if (headerSize != 12) body.push_back(0);
    }
    Bytes out;
    if (fileHeader) {
      Bytes head = {'B', 'M'};
      uint32_t total = static_cast<uint32_t>(14 + body.size() + rows.size());
      // Counted from the start of the file header, whose 14 bytes are therefore included. A
      // pixelOffset set by a test is written unchecked and moves no bytes; the test must put any
      // filler into rows itself.
      uint32_t offset = pixelOffset != 0 ? pixelOffset : static_cast<uint32_t>(14 + body.size());
      for (uint32_t v : {total, 0u /* two reserved 16-bit fields */, offset}) {
        for (int i = 0; i < 4; ++i) head.push_back(static_cast<uint8_t>(v >> (8 * i)));
      }
      out = head;
    }
    out.insert(out.end(), body.begin(), body.end());
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
  }
};

struct Decoded {
  bool ok = false;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;
};

// The height used for the buffer is the getter's, which is positive even for a top-down image; a
// negative one would make the size huge. A refused image returns with ok false and nothing to
// release. Deleting must also set the caller's pointer to null.
Decoded Decode(const Bytes& image) {
  Decoded result;
  utilBitmapDIB* dib = utilBitmapDIBReadBitmapInfo(image.data(), static_cast<uint32_t>(image.size()));
  if (dib == nullptr) return result;
  result.ok = true;
  result.width = utilBitmapDIBGetWidth(dib);
  result.height = utilBitmapDIBGetHeight(dib);
  result.pixels.resize(static_cast<size_t>(result.width) * result.height);
  EXPECT_TRUE(utilBitmapDIBToPixels(dib, result.pixels.data()));
  utilBitmapDIBDelete(&dib);
  EXPECT_EQ(dib, nullptr);
  return result;
}

// Reads a 32-bit value, low byte first, at a byte offset into the packed header: 0 is the header
// size, 8 the height, 16 the compression, 20 the image size, 32 the colour count, and the table
// starts at 40. The last byte is cast before the shift because 0x80 or more would reach the sign
// bit of an int.
uint32_t Field(const utilBitmapDIB* dib, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(dib);
  return p[at] | (p[at + 1] << 8) | (p[at + 2] << 16) | (static_cast<uint32_t>(p[at + 3]) << 24);
}

// Every depth and header kind, decoded to pixels, top row first.
TEST(utilBitmap, DecodesEachDepth) {
  struct Case {
    const char* name;
    Bmp bmp;
    int32_t width;
    int32_t height;
    std::vector<uint32_t> pixels;
  };
  Bmp one;
  // Stored rows are padded to a multiple of four bytes, so these three bits take a whole four. The
  // leftmost pixel is the highest bit: 0xA0 is 1010 0000, giving 1 0 1.
  one.width = 3, one.height = 2, one.bitsPerPixel = 1;
  one.table = {0x102030, 0xFFEEDD};
  one.rows = {0xA0, 0, 0, 0, 0x60, 0, 0, 0};  // bottom row 1 0 1, top row 0 1 1

  Bmp four;
  // The high half of each byte is the left pixel: 0x02 gives indexes 0 and 2, 0xF0 gives 15. An
  // index without a colour must come out black and not read past the table.
  four.width = 3, four.height = 1, four.bitsPerPixel = 4, four.coloursUsed = 3;
  four.table = {0x000001, 0x000002, 0x0000AB};
  four.rows = {0x02, 0xF0, 0, 0};  // index 15 lies beyond the three colours

  Bmp eight;
  // coloursUsed stays 0, which at 8 bits means a full table of 256 colours.
  eight.width = 2, eight.height = 2, eight.bitsPerPixel = 8;
  eight.table.resize(256);
  for (uint32_t i = 0; i < 256; ++i) eight.table[i] = i * 0x010101;
  eight.rows = {1, 2, 0, 0, 254, 255, 0, 0};

  Bmp rgb555;
  // Without masks 16 bits are read as 5-5-5. The last pixel, 0x4210, holds 16 in each channel and
  // must become 0x84, not 0x80: widening five bits to eight also fills the low ones, as in 16 << 3
  // | 16 >> 2 = 132.
  rgb555.width = 4, rgb555.height = 1, rgb555.bitsPerPixel = 16;
  rgb555.rows = {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0x10, 0x42};

  Bmp rgb565;
  // Green has six bits here, so 0x07E0 is full green; read as 5-5-5 it would spill into red. Three
  // pixels take six bytes, and two of padding follow.
  rgb565.width = 3, rgb565.height = 1, rgb565.bitsPerPixel = 16;
  rgb565.compression = utilBitmapCompressionBitFields;
  rgb565.masks = {0xF800, 0x07E0, 0x001F};
  rgb565.rows = {0x00, 0xF8, 0xE0, 0x07, 0x10, 0x00, 0, 0};

  Bmp truecolour;
  // Pixels are stored blue first, so 33 22 11 is 0x112233. Two pixels make six bytes and the row
  // is padded to eight; without skipping the padding the second row would start two bytes early.
  truecolour.width = 2, truecolour.height = 2, truecolour.bitsPerPixel = 24;
  truecolour.rows = {0x33, 0x22, 0x11, 0xCC, 0xBB, 0xAA, 0, 0,
                     0x03, 0x02, 0x01, 0x0C, 0x0B, 0x0A, 0, 0};

  // The same bytes with a negative height: the first stored row is now the top one, so the
  // expected rows change places.
  Bmp topDown = truecolour;
  topDown.height = -2;

  Bmp thirtyTwo;
  // The fourth byte of each pixel is dropped: 0xAA and 0xFF must not show up in the top byte of
  // the result.
  thirtyTwo.width = 2, thirtyTwo.height = 1, thirtyTwo.bitsPerPixel = 32;
  thirtyTwo.rows = {0x33, 0x22, 0x11, 0xAA, 0x01, 0x02, 0x03, 0xFF};

  Bmp v5;  // masks inside a 124-byte header, bytes in red, green, blue order
  v5.headerSize = 124, v5.width = 1, v5.height = 1, v5.bitsPerPixel = 32;
  v5.compression = utilBitmapCompressionBitFields;
  // The pixel reads as 0x44332211. The red mask picks 0x11, green 0x22 and blue 0x33, giving
  // 0x112233; a reader that ignored the masks would return 0x332211.
  v5.masks = {0x000000FF, 0x0000FF00, 0x00FF0000};
  v5.rows = {0x11, 0x22, 0x33, 0x44};

  Bmp core;
  core.headerSize = 12, core.width = 2, core.height = 1, core.bitsPerPixel = 4;
  core.table.resize(16);
  core.table[3] = 0x123456;
  core.table[15] = 0xABCDEF;
  core.rows = {0x3F, 0, 0, 0};

  Bmp noFileHeader = eight;
  noFileHeader.fileHeader = false;

  Bmp gap = truecolour;  // pixels further on than the headers end
  // The offset points six bytes beyond the table, and the filler there is 0xEE so that a reader
  // ignoring the offset gives visibly wrong pixels.
  gap.pixelOffset = 14 + 40 + 6;
  gap.rows.insert(gap.rows.begin(), 6, 0xEE);

  const Case cases[] = {
      {"1 bit", one, 3, 2, {0x102030, 0xFFEEDD, 0xFFEEDD, 0xFFEEDD, 0x102030, 0xFFEEDD}},
      {"4 bit, short table", four, 3, 1, {0x000001, 0x0000AB, 0}},
      {"8 bit", eight, 2, 2, {0xFEFEFE, 0xFFFFFF, 0x010101, 0x020202}},
      {"16 bit 5-5-5", rgb555, 4, 1, {0xFF0000, 0x00FF00, 0x0000FF, 0x848484}},
      {"16 bit bit fields", rgb565, 3, 1, {0xFF0000, 0x00FF00, 0x000084}},
      {"24 bit bottom-up", truecolour, 2, 2, {0x010203, 0x0A0B0C, 0x112233, 0xAABBCC}},
      {"24 bit top-down", topDown, 2, 2, {0x112233, 0xAABBCC, 0x010203, 0x0A0B0C}},
      {"32 bit", thirtyTwo, 2, 1, {0x112233, 0x030201}},
      {"32 bit, masks in a long header", v5, 1, 1, {0x112233}},
      {"core header", core, 2, 1, {0x123456, 0xABCDEF}},
      {"no file header", noFileHeader, 2, 2, {0xFEFEFE, 0xFFFFFF, 0x010101, 0x020202}},
      {"pixel offset from the file header", gap, 2, 2,
       {0x010203, 0x0A0B0C, 0x112233, 0xAABBCC}},
  };
  int blocksBefore = utilMemoryCountBlocks(0);
  for (const Case& c : cases) {
    Decoded d = Decode(c.bmp.Build());
    ASSERT_TRUE(d.ok) << c.name;
    EXPECT_EQ(d.width, c.width) << c.name;
    EXPECT_EQ(d.height, c.height) << c.name;
    EXPECT_EQ(d.pixels, c.pixels) << c.name;
  }
  EXPECT_EQ(utilMemoryCountBlocks(0), blocksBefore);
}

// Run-length images as a paint program writes them, and streams that end
// early or say more than the image holds.
TEST(utilBitmap, DecodesRunLengthImages) {
  struct Case {
    const char* name;
    uint16_t bitsPerPixel;
    int32_t width, height;
    Bytes stream;
    std::vector<uint32_t> pixels;  // top row first
  };
  constexpr uint32_t k = 0;  // never reached: black
  // Streams are pairs of count and index; a count of 0 introduces an end of row (0), end of image
  // (1), move (2) or a literal of that many pixels. In the move case index 1 lands at the bottom
  // left, the position is then x = 1, and moving 2 right and 1 up puts index 2 at x = 3 of the
  // middle row. A run that is too long is cut at its row's end, so 5 ones in a row of two do not
  // reach the row above.
  const Case cases[] = {
      {"8 bit runs, bottom row first", 8, 3, 2, {2, 1, 1, 2, 0, 0, 3, 3, 0, 1},
       {3, 3, 3, 1, 1, 2}},
      {"8 bit literal, padded to 16 bits", 8, 4, 1, {0, 3, 4, 5, 6, 0, 1, 7, 0, 1}, {4, 5, 6, 7}},
      {"8 bit move right and up", 8, 4, 3, {1, 1, 0, 2, 2, 1, 1, 2, 0, 1}, {k, k, k, k, k, k, k, 2, 1, k, k, k}},
      {"8 bit end of image leaves the rest black", 8, 2, 2, {1, 5, 0, 1, 2, 6}, {k, k, 5, k}},
      {"8 bit run past the row is cut", 8, 2, 2, {5, 1, 0, 0, 1, 2}, {2, k, 1, 1}},
      {"8 bit literal past the row is cut", 8, 2, 1, {0, 3, 1, 2, 3, 0, 0, 0}, {1, 2}},
      {"8 bit stream cut inside a literal", 8, 3, 1, {0, 4, 1, 2}, {1, 2, k}},
      {"8 bit stream cut inside a move", 8, 3, 1, {1, 1, 0, 2, 1}, {1, k, k}},
      {"8 bit index beyond the table", 8, 2, 1, {1, 200, 1, 1}, {k, 1}},
      {"4 bit runs alternate their two indexes", 4, 5, 1, {5, 0x12, 0, 1}, {1, 2, 1, 2, 1}},
      {"4 bit literal, padded to 16 bits", 4, 5, 1, {0, 5, 0x34, 0x56, 0x70, 0, 0, 1}, {3, 4, 5, 6, 7}},
      {"4 bit literal cut by the stream", 4, 4, 1, {0, 4, 0x12}, {1, 2, k, k}},
  };
  int blocksBefore = utilMemoryCountBlocks(0);
  for (const Case& c : cases) {
    Bmp bmp;
    bmp.bitsPerPixel = c.bitsPerPixel;
    bmp.compression =
        c.bitsPerPixel == 8 ? utilBitmapCompressionRunLength8 : utilBitmapCompressionRunLength4;
    bmp.width = c.width, bmp.height = c.height;
    bmp.imageSize = static_cast<uint32_t>(c.stream.size());
    // Colour i is i times 0x010101, colour 0 a colour of its own.
    bmp.coloursUsed = 8;
    // Since colour 0 is not black, pixels the stream never reaches can be told from pixels filled
    // with colour 0: they must be 0, not 0x123456. Index 200 has no entry among the eight and must
    // be black too.
    for (uint32_t i = 0; i < 8; ++i) bmp.table.push_back(i == 0 ? 0x123456 : i * 0x010101);
    bmp.rows = c.stream;
    Decoded d = Decode(bmp.Build());
    ASSERT_TRUE(d.ok) << c.name;
    EXPECT_EQ(d.width, c.width) << c.name;
    EXPECT_EQ(d.height, c.height) << c.name;
    std::vector<uint32_t> expected;
    for (uint32_t index : c.pixels) expected.push_back(index * 0x010101);
    EXPECT_EQ(d.pixels, expected) << c.name;
  }
  EXPECT_EQ(utilMemoryCountBlocks(0), blocksBefore);
}

// A picture written run-length compressed by a paint program's rules comes
// back pixel for pixel: runs longer than one count, literals odd and even,
// single pixels, at either depth.
TEST(utilBitmap, RunLengthPicturesComeBackWhole) {
  std::vector<std::vector<uint32_t>> picture(7, std::vector<uint32_t>(301));
  for (size_t y = 0; y < picture.size(); ++y) {
    for (size_t x = 0; x < picture[y].size(); ++x) {
      // 280 equal pixels exceed the 255 that one count byte can hold, so a run must be split. In
      // the last 21 columns the index moves by 2 modulo 5 at each step, so no two neighbours are
      // equal and literals are needed. Indexes stay within 0 to 6, few enough for 4 bits.
      const size_t band = x < 280 ? y : (x * 7 + y) % 5;  // long runs, then a busy stretch
      picture[y][x] = 0x0F0A05 * static_cast<uint32_t>(band % 16);
    }
  }
  for (const bool four : {false, true}) {
    Decoded d = Decode(RunLengthBmp(picture, four));
    ASSERT_TRUE(d.ok) << four;
    ASSERT_EQ(d.width, 301);
    ASSERT_EQ(d.height, 7);
    std::vector<uint32_t> expected;
    for (const auto& row : picture) expected.insert(expected.end(), row.begin(), row.end());
    EXPECT_EQ(d.pixels, expected) << (four ? "4 bits" : "8 bits");
  }
}

// The image size kept in the packed bitmap is the header's unless it is 0;
// what it claims past the end of the image is not there to keep, and an
// uncompressed image keeps its rows whatever its header says.
TEST(utilBitmap, KeepsTheHeadersImageSize) {
  struct Case {
    const char* name;
    uint32_t compression;
    uint32_t imageSize;
    size_t bytesGiven;
    uint32_t kept;
  };
  // The rows take 8 bytes, two of 4 with padding. A claim of 40 is cut to the 12 bytes given, and
  // an uncompressed claim of 3 is raised to 8, since fewer bytes could not hold the rows.
  // Run-length data may be shorter than the rows, so there 4 stays 4, and a size of 0 becomes 8
  // cut to the 6 bytes given.
  const Case cases[] = {
      {"uncompressed, size given", utilBitmapCompressionNone, 10, 12, 10},
      {"uncompressed, size 0: the rows'", utilBitmapCompressionNone, 0, 12, 8},
      {"uncompressed, size past the end", utilBitmapCompressionNone, 40, 12, 12},
      {"uncompressed, size short of the rows", utilBitmapCompressionNone, 3, 12, 8},
      {"run-length, size given", utilBitmapCompressionRunLength8, 4, 12, 4},
      {"run-length, size 0: the rows', within the image", utilBitmapCompressionRunLength8, 0, 6, 6},
      {"run-length, size past the end", utilBitmapCompressionRunLength8, 40, 12, 12},
  };
  for (const Case& c : cases) {
    Bmp bmp;
    bmp.fileHeader = false;
    bmp.width = 2, bmp.height = 2, bmp.bitsPerPixel = 8, bmp.coloursUsed = 2;
    bmp.table = {0, 0xFFFFFF};
    bmp.compression = c.compression;
    bmp.imageSize = c.imageSize;
    bmp.rows.assign(c.bytesGiven, 0);
    const Bytes image = bmp.Build();
    utilBitmapDIB* dib = utilBitmapDIBReadBitmapInfo(image.data(), static_cast<uint32_t>(image.size()));
    ASSERT_NE(dib, nullptr) << c.name;
    EXPECT_EQ(Field(dib, 20), c.kept) << c.name;
    utilBitmapDIBDelete(&dib);
  }
}

TEST(utilBitmap, PackedLayout) {
  // 8 bits with no colour count: 256 colours, a 1024-byte table.
  Bmp eight;
  // Three one-byte pixels are padded to 4, so two rows give the image size of 8 expected below
  // although the header says 0. The sign of the height must survive packing, as it alone tells the
  // row order.
  eight.width = 3, eight.height = -2, eight.bitsPerPixel = 8;
  eight.table.resize(256);
  eight.rows.resize(8);
  Bytes image = eight.Build();
  utilBitmapDIB* dib = utilBitmapDIBReadBitmapInfo(image.data(), static_cast<uint32_t>(image.size()));
  ASSERT_NE(dib, nullptr);
  EXPECT_EQ(Field(dib, 0), 40u);
  EXPECT_EQ(static_cast<int32_t>(Field(dib, 8)), -2);  // orientation kept
  EXPECT_EQ(Field(dib, 20), 8u);
  EXPECT_EQ(Field(dib, 32), 256u);
  utilBitmapDIBDelete(&dib);

  // A core 4-bit header: 40 bytes, 16 four-byte colours, computed image size.
  Bmp core;
  // Nine 4-bit pixels need 36 bits, five bytes, padded to 8; three rows make 24.
  core.headerSize = 12, core.width = 9, core.height = 3, core.bitsPerPixel = 4;
  core.table.assign(16, 0x010203);
  core.rows.resize(24);
  image = core.Build();
  uint32_t offset = 0;
  // The offset works both ways: it goes in as the place where the image starts and comes back as
  // the place of its pixels. The returned header is a block of its own that the caller must free.
  unsigned char* header = utilBitmapDIBReadHeader(image.data(), static_cast<uint32_t>(image.size()), &offset);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(offset, 14u + 12 + 16 * 3);
  auto* asDib = reinterpret_cast<const utilBitmapDIB*>(header);
  EXPECT_EQ(Field(asDib, 0), 40u);
  EXPECT_EQ(Field(asDib, 16), 0u);
  EXPECT_EQ(Field(asDib, 20), 24u);
  EXPECT_EQ(Field(asDib, 32), 16u);
  // The last of the 16 colours: three bytes in the file, widened to four with a zero on top.
  EXPECT_EQ(Field(asDib, 40 + 15 * 4), 0x00010203u);
  utilFree(header, 0);

  // The same image further on in a buffer.
  image.insert(image.begin(), 5, 'B');
  offset = 5;
  header = utilBitmapDIBReadHeader(image.data(), static_cast<uint32_t>(image.size()), &offset);
  ASSERT_NE(header, nullptr);
  // The result counts from the start of the buffer, not of the image, so the 5 skipped bytes are
  // added to the file header's own offset of 74.
  EXPECT_EQ(offset, 5u + 14 + 12 + 16 * 3);
  utilFree(header, 0);
  offset = static_cast<uint32_t>(image.size()) + 1;
  EXPECT_EQ(utilBitmapDIBReadHeader(image.data(), static_cast<uint32_t>(image.size()), &offset), nullptr);

  // A 24-bit image has no colour table, whatever its header claims.
  Bmp deep;
  deep.fileHeader = false;
  deep.coloursUsed = 2;
  // Without a file header there is no pixel offset, so the pixels can be found only by stepping
  // over these 8 bytes. The table is white so that reading it as pixels would show.
  deep.table = {0xFFFFFF, 0xFFFFFF};
  deep.rows = {1, 2, 3, 0};
  image = deep.Build();
  dib = utilBitmapDIBReadBitmapInfo(image.data(), static_cast<uint32_t>(image.size()));
  ASSERT_NE(dib, nullptr);
  EXPECT_EQ(Field(dib, 32), 0u);
  uint32_t pixel = 0;
  utilBitmapDIBToPixels(dib, &pixel);
  EXPECT_EQ(pixel, 0x030201u);  // the pixels follow the skipped table
  utilBitmapDIBDelete(&dib);
}

TEST(utilBitmap, ColourCountIsClampedToTheDepth) {
  Bmp eight;
  eight.width = 1, eight.height = 1, eight.bitsPerPixel = 8;
  // Four bytes for each claimed colour would overflow 32 bits, so the count must be brought down
  // to what 8 bits can index before it is used as a size.
  eight.coloursUsed = 0xFFFFFFFF;
  eight.table.assign(256, 0x445566);
  eight.rows = {255, 0, 0, 0};
  Bytes image = eight.Build();
  utilBitmapDIB* dib = utilBitmapDIBReadBitmapInfo(image.data(), static_cast<uint32_t>(image.size()));
  ASSERT_NE(dib, nullptr);
  EXPECT_EQ(Field(dib, 32), 256u);
  utilBitmapDIBDelete(&dib);
}

TEST(utilBitmap, RefusesDamagedImages) {
  Bmp good;
  good.width = 2, good.height = 2, good.bitsPerPixel = 8, good.coloursUsed = 2;
  good.table = {0, 0xFFFFFF};
  good.rows.resize(8);
  // 14 + 40 + 8 + 8 = 70 bytes. The last two are only padding, yet an image lacking them is
  // refused as well.
  const Bytes image = good.Build();
  int blocksBefore = utilMemoryCountBlocks(0);
  // Every cut of the image runs past its bytes.
  for (size_t n = 0; n < image.size(); ++n) {
    EXPECT_EQ(utilBitmapDIBReadBitmapInfo(image.data(), static_cast<uint32_t>(n)), nullptr) << n;
  }
  EXPECT_EQ(utilBitmapDIBReadBitmapInfo(nullptr, 100), nullptr);

  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*damage)(Bmp&);
  };
  // Heights and widths near the 32-bit limit would wrap when multiplied into a size, and INT32_MIN
  // has no positive counterpart. The offset of 63 leaves 7 bytes for 8 bytes of rows; the
  // run-length one is 71, past the end itself, since such a stream has no fixed length to check.
  // With headerSize 20 all 40 bytes are still written, so only the stated size is wrong.
  const Case cases[] = {
      {"huge height", [](Bmp& b) { b.height = 0x7FFFFFFF; }},
      {"huge negative height", [](Bmp& b) { b.height = -0x7FFFFFFF; }},
      {"lowest height", [](Bmp& b) { b.height = INT32_MIN; }},
      {"zero height", [](Bmp& b) { b.height = 0; }},
      {"huge width", [](Bmp& b) { b.width = 0x7FFFFFFF; }},
      {"negative width", [](Bmp& b) { b.width = -2; }},
      {"zero width", [](Bmp& b) { b.width = 0; }},
      {"2 bits per pixel", [](Bmp& b) { b.bitsPerPixel = 2; }},
      {"8-bit run-length on 4 bits", [](Bmp& b) { b.compression = 1, b.bitsPerPixel = 4; }},
      {"4-bit run-length on 8 bits", [](Bmp& b) { b.compression = 2; }},
      {"unknown compression", [](Bmp& b) { b.compression = 4; }},
      {"run-length wider than a picture may be",
       [](Bmp& b) { b.compression = 1, b.width = utilBitmapRunLengthMaxSide + 1; }},
      {"run-length higher than a picture may be",
       [](Bmp& b) { b.compression = 1, b.height = -utilBitmapRunLengthMaxSide - 1; }},
      {"run-length pixels past the end",
       [](Bmp& b) { b.compression = 1, b.pixelOffset = 14 + 40 + 8 + 9; }},
      {"bit fields on 8 bits", [](Bmp& b) { b.compression = utilBitmapCompressionBitFields; }},
      {"unknown header size", [](Bmp& b) { b.headerSize = 20; }},
      {"pixel offset past the end", [](Bmp& b) { b.pixelOffset = 14 + 40 + 8 + 1; }},
      {"colour table past the end", [](Bmp& b) { b.rows.clear(); b.coloursUsed = 200; }},
  };
  for (const Case& c : cases) {
    // Each case damages a fresh copy, so it is refused for its own fault and not for an earlier
    // one.
    Bmp bad = good;
    c.damage(bad);
    Bytes bytes = bad.Build();
    EXPECT_EQ(utilBitmapDIBReadBitmapInfo(bytes.data(), static_cast<uint32_t>(bytes.size())), nullptr)
        << c.name;
  }
  EXPECT_EQ(utilMemoryCountBlocks(0), blocksBefore);
}

// Deleting must accept both a pointer to a null bitmap and a null pointer itself.
TEST(utilBitmap, NullBitmap) {
  utilBitmapDIB* none = nullptr;
  EXPECT_EQ(utilBitmapDIBGetWidth(none), 0);
  EXPECT_EQ(utilBitmapDIBGetHeight(none), 0);
  EXPECT_FALSE(utilBitmapDIBToPixels(none, nullptr));
  utilBitmapDIBDelete(&none);
  utilBitmapDIBDelete(nullptr);
}

}  // namespace
