// A run-length compressed BMP image of a picture, as a paint program writes
// one: 8 bits a pixel, or 4 when asked (16 colours at most); runs of one
// colour, stretches of differing pixels as literals, every row ended by an
// end of line and the image by an end of image.
#pragma once

#include <cstdint>
#include <vector>

// Rows top first, pixels 0x00RRGGBB.
inline std::vector<uint8_t> RunLengthBmp(const std::vector<std::vector<uint32_t>>& rows,
                                         bool four = false) {
  std::vector<uint32_t> colours;
  auto index = [&colours](uint32_t pixel) -> uint8_t {
    for (size_t i = 0; i < colours.size(); ++i) {
      if (colours[i] == pixel) return static_cast<uint8_t>(i);
    }
    colours.push_back(pixel);
    return static_cast<uint8_t>(colours.size() - 1);
  };
  std::vector<uint8_t> stream;
  for (size_t r = rows.size(); r-- > 0;) {
    std::vector<uint8_t> row;
    for (uint32_t pixel : rows[r]) row.push_back(index(pixel));
    auto runAt = [&row](size_t at) {
      size_t n = 1;
      while (at + n < row.size() && n < 255 && row[at + n] == row[at]) ++n;
      return n;
    };
    size_t x = 0;
    while (x < row.size()) {
      if (runAt(x) >= 2) {
        const size_t n = runAt(x);
        stream.push_back(static_cast<uint8_t>(n));
        stream.push_back(four ? static_cast<uint8_t>(row[x] << 4 | row[x]) : row[x]);
        x += n;
        continue;
      }
      size_t n = 1;
      while (x + n < row.size() && n < 255 && runAt(x + n) < 2) ++n;
      if (n < 3) {  // a literal holds three pixels or more
        for (size_t i = 0; i < n; ++i) {
          stream.push_back(1);
          stream.push_back(four ? static_cast<uint8_t>(row[x + i] << 4) : row[x + i]);
        }
      } else {
        stream.push_back(0);
        stream.push_back(static_cast<uint8_t>(n));
        std::vector<uint8_t> literal;
        for (size_t i = 0; i < n; ++i) {
          if (!four) {
            literal.push_back(row[x + i]);
          } else if (i % 2 == 0) {
            literal.push_back(static_cast<uint8_t>(row[x + i] << 4));
          } else {
            literal.back() = static_cast<uint8_t>(literal.back() | row[x + i]);
          }
        }
        if (literal.size() % 2 == 1) literal.push_back(0);
        stream.insert(stream.end(), literal.begin(), literal.end());
      }
      x += n;
    }
    stream.push_back(0);
    stream.push_back(0);
  }
  stream.push_back(0);
  stream.push_back(1);

  std::vector<uint8_t> out;
  auto u16 = [&out](uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto u32 = [&u16](uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  const uint32_t headers = 14 + 40 + 4 * static_cast<uint32_t>(colours.size());
  out.push_back('B');
  out.push_back('M');
  u32(headers + static_cast<uint32_t>(stream.size()));
  u32(0);
  u32(headers);
  u32(40);
  u32(rows.empty() ? 0 : static_cast<uint32_t>(rows[0].size()));
  u32(static_cast<uint32_t>(rows.size()));
  u16(1);
  u16(four ? 4 : 8);
  u32(four ? 2 : 1);
  u32(static_cast<uint32_t>(stream.size()));
  u32(2835);
  u32(2835);
  u32(static_cast<uint32_t>(colours.size()));
  u32(0);
  for (uint32_t colour : colours) u32(colour);
  out.insert(out.end(), stream.begin(), stream.end());
  return out;
}
