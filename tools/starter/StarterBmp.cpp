/*
 * Turns a StarterImage into the bytes of a complete BMP, with three bytes per pixel or with one
 * palette index per pixel. Both encoders call the same header writer and then append palette and
 * rows to one StarterBytes, so the order of the calls is the layout of the file. The header states
 * its sizes before any pixel exists, so it and the row loops must both take their row length from
 * RowStride.
 */
#include "tools/starter/StarterBmp.h"

#include <map>

#include "support/utilTrace.h"
#include "tools/starter/StarterBytes.h"

VYR_TRACE_MODULE("StarterBmp")

namespace {

constexpr uint32_t fileHeaderSize = 14;
constexpr uint32_t infoHeaderSize = 40;
constexpr int32_t pixelsPerMetre = 2835;  // 72 dots per inch

// Rounds a row up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 gives 4
// words, so 16 bytes, one of them padding.
uint32_t RowStride(int width, int bitsPerPixel) {
  return ((static_cast<uint32_t>(width) * static_cast<uint32_t>(bitsPerPixel) + 31u) / 32u) * 4u;
}

void WriteHeaders(StarterBytes& out, const StarterImage& image, int bitsPerPixel,
                  uint32_t paletteCount) {
  uint32_t imageSize = RowStride(image.Width(), bitsPerPixel) * static_cast<uint32_t>(image.Height());
  uint32_t pixelOffset = fileHeaderSize + infoHeaderSize + paletteCount * 4u;
  out.Byte('B');
  out.Byte('M');
  out.U32(pixelOffset + imageSize);
  out.U16(0);
  out.U16(0);
  out.U32(pixelOffset);
  out.U32(infoHeaderSize);
  out.I32(image.Width());
  out.I32(image.Height());  // positive: rows bottom-up
  out.U16(1);
  out.U16(static_cast<uint16_t>(bitsPerPixel));
  out.U32(0);  // no compression
  out.U32(imageSize);
  out.I32(pixelsPerMetre);
  out.I32(pixelsPerMetre);
  out.U32(paletteCount);
  out.U32(0);
}

}  // namespace

std::vector<uint8_t> StarterEncodeBmp24(const StarterImage& image) {
  VYR_TRACE(image.Width(), image.Height());
  StarterBytes out;
  WriteHeaders(out, image, 24, 0);
  uint32_t padding = RowStride(image.Width(), 24) - static_cast<uint32_t>(image.Width()) * 3u;
  for (int y = image.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.Width(); ++x) {
      // BMP keeps a pixel's blue byte first.
      StarterColour c = image.Get(x, y);
      out.Byte(c.b);
      out.Byte(c.g);
      out.Byte(c.r);
    }
    for (uint32_t i = 0; i < padding; ++i) out.Byte(0);
  }
  return out.Take();
}

std::vector<uint8_t> StarterEncodeBmp8(const StarterImage& image) {
  VYR_TRACE(image.Width(), image.Height());
  std::vector<StarterColour> palette;
  std::map<uint32_t, uint8_t> indexOf;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      StarterColour c = image.Get(x, y);
      uint32_t packed = (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b;
      if (indexOf.count(packed) != 0) continue;
      // Tested before the insertion, so indices stay within 0 to 255 and fit the map's uint8_t;
      // the 257th colour ends the attempt.
      if (palette.size() == 256) return {};
      indexOf[packed] = static_cast<uint8_t>(palette.size());
      palette.push_back(c);
    }
  }
  StarterBytes out;
  WriteHeaders(out, image, 8, static_cast<uint32_t>(palette.size()));
  for (const StarterColour& c : palette) {
    out.Byte(c.b);
    out.Byte(c.g);
    out.Byte(c.r);
    out.Byte(0);
  }
  uint32_t padding = RowStride(image.Width(), 8) - static_cast<uint32_t>(image.Width());
  for (int y = image.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.Width(); ++x) {
      StarterColour c = image.Get(x, y);
      // The first pass entered the colour of each pixel, so this lookup finds its entry and adds
      // none.
      out.Byte(indexOf[(static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b]);
    }
    for (uint32_t i = 0; i < padding; ++i) out.Byte(0);
  }
  return out.Take();
}
