// PNG images built chunk by chunk for the tests, with the image data in
// stored (uncompressed) deflate blocks, so every field is under the test's
// control and nothing depends on the encoder under test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PngBuilder {
  uint32_t width = 1;
  uint32_t height = 1;
  uint8_t bitDepth = 8;
  uint8_t colourType = 2;                  // 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
  std::vector<uint8_t> palette;            // PLTE contents, when not empty
  std::vector<uint8_t> transparency;       // tRNS contents, when not empty
  std::vector<std::vector<uint8_t>> rows;  // packed samples, top row first, without filter bytes

  std::vector<uint8_t> Build() const {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    Put32(header, width);
    Put32(header, height);
    header.insert(header.end(), {bitDepth, colourType, 0, 0, 0});
    Chunk(png, "IHDR", header);
    if (!palette.empty()) Chunk(png, "PLTE", palette);
    if (!transparency.empty()) Chunk(png, "tRNS", transparency);
    std::vector<uint8_t> raw;
    for (const std::vector<uint8_t>& row : rows) {
      raw.push_back(0);  // filter: none
      raw.insert(raw.end(), row.begin(), row.end());
    }
    Chunk(png, "IDAT", Zlib(raw));
    Chunk(png, "IEND", {});
    return png;
  }

  static void Put32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
      out.push_back(static_cast<uint8_t>(value >> shift));
  }

  static uint32_t Crc(const uint8_t* bytes, size_t n) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
      crc ^= bytes[i];
      for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
  }

  static void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, Crc(out.data() + typeAt, out.size() - typeAt));
  }

  // A zlib stream of stored blocks.
  static std::vector<uint8_t> Zlib(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> out = {0x78, 0x01};
    size_t at = 0;
    do {
      const size_t n = std::min<size_t>(raw.size() - at, 65535);
      out.push_back(at + n == raw.size() ? 1 : 0);
      out.insert(out.end(), {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8),
                             static_cast<uint8_t>(~n), static_cast<uint8_t>(~n >> 8)});
      out.insert(out.end(), raw.begin() + at, raw.begin() + at + n);
      at += n;
    } while (at < raw.size());
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
      a = (a + byte) % 65521;
      b = (b + a) % 65521;
    }
    Put32(out, b << 16 | a);
    return out;
  }
};

// A 3 x 2 RGB image: top row red, green, blue; bottom row white, black, grey.
inline PngBuilder PngRgb3x2() {
  PngBuilder png;
  png.width = 3;
  png.height = 2;
  png.rows = {{255, 0, 0, 0, 255, 0, 0, 0, 255}, {255, 255, 255, 0, 0, 0, 128, 128, 128}};
  return png;
}
