/*
 * Turns a bitmap image in memory, with or without its file header, into one packed block and
 * decodes that block into 0xRRGGBB pixels, top row first. utilBitmapDIBReadHeader checks the image
 * and builds the normalised start of the block: info header, colour masks if used, four-byte
 * colour table. utilBitmapDIBReadBitmapInfo appends the pixel data, and utilBitmapDIBToPixels
 * reads it all back. Decoding does not repeat the checks made on reading, so it relies on a block
 * from utilBitmapDIBReadBitmapInfo. That block is the caller's, to be given up through
 * utilBitmapDIBDelete.
 */
#include "support/utilBitmap.h"

#include <algorithm>
#include <cstring>

#include "support/utilMemory.h"

VYR_TRACE_MODULE("utilBitmap")

namespace {

constexpr uint32_t coreHeaderSize = 12;
// Headers at least this long hold the three colour masks at byte 40.
constexpr uint32_t headerSizeWithMasks = 52;
constexpr uint32_t maskBytes = 12;

// Offsets of the packed info header's fields.
constexpr size_t atSize = 0, atWidth = 4, atHeight = 8, atPlanes = 12, atBitsPerPixel = 14,
                 atCompression = 16, atImageSize = 20, atXResolution = 24, atYResolution = 28,
                 atColoursUsed = 32, atColoursImportant = 36;

// Lowest byte first: 0x34, 0x12 gives 0x1234.
uint16_t GetU16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t GetU32(const unsigned char* p) {
  // The top byte is widened to unsigned before its shift, as 0x80 or more moved up 24 bits does
  // not fit a signed int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
void PutU16(unsigned char* p, uint16_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}
void PutU32(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// Little-endian reads within the image; any read past the end sets failed
// for good and gives 0.
struct ByteReader {
  const unsigned char* bytes;
  uint64_t length;
  uint64_t position = 0;
  bool failed = false;

  // The sum is done in 64 bits, so positions built from 32-bit fields of the image cannot wrap
  // round and pass. As failed sticks, a caller may make many reads and test it once.
  bool Has(uint64_t n) {
    if (failed || position + n > length) failed = true;
    return !failed;
  }
  void Seek(uint64_t at) {
    position = at;
    // Standing exactly at the end is allowed; only a position beyond it fails.
    Has(0);
  }
  uint16_t U16() {
    if (!Has(2)) return 0;
    position += 2;
    return GetU16(bytes + position - 2);
  }
  uint32_t U32() {
    if (!Has(4)) return 0;
    position += 4;
    return GetU32(bytes + position - 4);
  }
};

// The defaults matter for the 12-byte header, which supplies only the first four fields: the image
// then counts as uncompressed, with a full colour table.
struct InfoHeader {
  int32_t width = 0;
  int32_t height = 0;
  uint16_t planes = 0;
  uint16_t bitsPerPixel = 0;
  uint32_t compression = utilBitmapCompressionNone;
  uint32_t imageSize = 0;
  uint32_t xResolution = 0;
  uint32_t yResolution = 0;
  uint32_t coloursUsed = 0;
  uint32_t coloursImportant = 0;
};

bool RunLength(uint32_t compression) {
  return compression == utilBitmapCompressionRunLength8 ||
         compression == utilBitmapCompressionRunLength4;
}

// Run lengths go only with their own depth, and bit fields only with 16 or 32 bits. Later steps
// lean on these checks: a positive width keeps the row size above 0 for a division, and the depth
// bounds a shift.
bool Acceptable(const InfoHeader& h) {
  switch (h.bitsPerPixel) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return false;
  }
  const bool bitFields = h.compression == utilBitmapCompressionBitFields &&
                         (h.bitsPerPixel == 16 || h.bitsPerPixel == 32);
  const bool runLength = (h.compression == utilBitmapCompressionRunLength8 && h.bitsPerPixel == 8) ||
                         (h.compression == utilBitmapCompressionRunLength4 && h.bitsPerPixel == 4);
  if (h.compression != utilBitmapCompressionNone && !bitFields && !runLength) return false;
  // A negative height means rows stored top-down. INT32_MIN is refused because its absolute value
  // does not fit the int32_t that utilBitmapDIBGetHeight returns.
  if (h.width <= 0 || h.height == 0 || h.height == INT32_MIN) return false;
  // Uncompressed rows are bounded by the bytes that hold them; runs are not.
  return !runLength ||
         (h.width <= utilBitmapRunLengthMaxSide && h.height >= -utilBitmapRunLengthMaxSide &&
          h.height <= utilBitmapRunLengthMaxSide);
}

// Rows are padded to whole 32-bit units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
// units, 12 bytes.
uint64_t RowSize(uint32_t bitsPerPixel, int32_t width) {
  return (static_cast<uint64_t>(bitsPerPixel) * static_cast<uint32_t>(width) + 31) / 32 * 4;
}

uint32_t AbsoluteHeight(int32_t height) {
  // Negated as unsigned, where wrapping is defined: -5 is 0xFFFFFFFB, and 0 minus that is 5.
  return height < 0 ? 0u - static_cast<uint32_t>(height) : static_cast<uint32_t>(height);
}

// Bytes before the pixel rows of a packed bitmap.
size_t PackedHeaderBytes(const unsigned char* dib) {
  size_t masks = GetU32(dib + atCompression) == utilBitmapCompressionBitFields ? maskBytes : 0;
  return utilBitmapInfoHeaderSize + masks + 4 * static_cast<size_t>(GetU32(dib + atColoursUsed));
}

const unsigned char* Bytes(const utilBitmapDIB* dib) {
  return reinterpret_cast<const unsigned char*>(dib);
}

// One colour component of a 16- or 32-bit pixel, scaled to 0..255.
struct Channel {
  explicit Channel(uint32_t m) : mask(m) {
    if (mask == 0) return;
    while (((mask >> shift) & 1u) == 0) ++shift;
    // Shift is the mask's lowest set bit and top the largest value after shifting: 0x7C00 gives 10
    // and 31. An empty mask leaves top at 0, and the component then reads as 0 without a division
    // by zero.
    top = mask >> shift;
  }
  uint32_t operator()(uint32_t pixel) const {
    if (top == 0) return 0;
    uint64_t value = (pixel & mask) >> shift;
    // Adding half of top rounds to nearest: with top 31, 16 becomes (4080 + 15) / 31 = 132 and 31
    // becomes 255. The product is 64-bit because a wide mask would overflow 32 bits.
    return static_cast<uint32_t>((value * 255 + top / 2) / top);
  }
  uint32_t mask;
  int shift = 0;
  uint32_t top = 0;
};

// The colour of a table index; black beyond the table.
uint32_t TableColour(const unsigned char* table, uint32_t colours, uint32_t index) {
  if (index >= colours) return 0;
  // Entries are stored blue, green, red and a fourth byte, which is ignored.
  const unsigned char* e = table + 4 * index;
  return (e[2] << 16) | (e[1] << 8) | e[0];
}

// An 8-bit or 4-bit run-length stream of size bytes: runs of one index (two
// alternating ones at 4 bits), literal indexes padded to 16 bits, and the
// escapes end of line, end of image and move. Pixels past a row's end are
// dropped; the stream ends at its last byte whatever it says.
void DecodeRunLength(const unsigned char* bits, uint64_t size, bool four, int32_t width,
                     int32_t height, const unsigned char* table, uint32_t colours,
                     uint32_t* pixels) {
  const uint32_t columns = static_cast<uint32_t>(width);
  const uint32_t rows = AbsoluteHeight(height);
  // Pixels that the stream skips by a move, or never reaches, keep this black.
  std::fill(pixels, pixels + static_cast<size_t>(columns) * rows, 0u);
  uint32_t x = 0, y = 0;  // y counts rows as stored
  auto put = [&](uint32_t index) {
    if (x >= columns) return;
    // Without a negative height the first stored row is the bottom one: of 10 rows, y = 0 lands in
    // row 9. This needs y < rows, which the loop below tests before each command.
    const uint32_t row = height < 0 ? y : rows - 1 - y;
    pixels[static_cast<size_t>(row) * columns + x] = TableColour(table, colours, index);
    ++x;
  };
  auto nibble = [four](unsigned char byte, uint32_t i) -> uint32_t {
    if (!four) return byte;
    // The high half comes first, so a 4-bit run of value 0x5A gives 5, 10, 5, 10.
    return i % 2 == 0 ? byte >> 4 : byte & 0x0Fu;
  };
  uint64_t at = 0;
  while (at + 2 <= size && y < rows) {
    // Commands are byte pairs. A count above 0 is a run, so 3, 7 at 8 bits is three pixels of
    // index 7; a count of 0 makes the second byte an escape or a literal length. A full row does
    // not wrap: y moves only by escapes.
    const uint32_t count = bits[at], value = bits[at + 1];
    at += 2;
    if (count > 0) {
      for (uint32_t i = 0; i < count && x < columns; ++i) put(nibble(static_cast<unsigned char>(value), i));
      continue;
    }
    if (value == 0) {
      x = 0;
      ++y;
    } else if (value == 1) {
      return;
    } else if (value == 2) {
      if (at + 2 > size) return;
      // Held at columns, so that a move past the row's end leaves x where later pixels are
      // dropped.
      x = std::min(x + bits[at], columns);
      y += bits[at + 1];
      at += 2;
    } else {
      const uint64_t bytes = four ? (value + 1) / 2 : value;
      for (uint32_t i = 0; i < value; ++i) {
        const uint64_t byte = at + (four ? i / 2 : i);
        if (byte >= size) return;
        put(nibble(bits[byte], i));
      }
      // Skips the literal with its padding to an even length: 5 indexes at 4 bits take 3 bytes and
      // move on by 4.
      at += (bytes + 1) & ~uint64_t{1};
    }
  }
}

}  // namespace

// Returns a new block that the caller frees, and moves *offset to the first pixel byte. On failure
// it returns null and leaves *offset alone.
unsigned char* utilBitmapDIBReadHeader(const void* image, uint32_t length, uint32_t* offset) {
  VYR_TRACE(image, length, offset);
  if (image == nullptr || offset == nullptr || *offset > length) return nullptr;
  // The image starts at the given offset; its own offsets count from there.
  const uint32_t start = *offset;
  const uint32_t available = length - start;
  ByteReader in{static_cast<const unsigned char*>(image) + start, available};
  uint32_t filePixelOffset = 0;
  if (available >= 2 && in.bytes[0] == 'B' && in.bytes[1] == 'M') {
    // The pixel offset sits at byte 10 of the 14-byte file header, so reading its four bytes also
    // leaves the position at the info header.
    in.Seek(10);
    filePixelOffset = in.U32();
  }
  const uint64_t headerStart = in.position;
  const uint32_t headerSize = in.U32();
  InfoHeader h;
  uint32_t entrySize = 4;
  if (headerSize == coreHeaderSize) {
    h.width = in.U16();
    h.height = in.U16();
    h.planes = in.U16();
    h.bitsPerPixel = in.U16();
    entrySize = 3;
  } else if (headerSize >= utilBitmapInfoHeaderSize) {
    h.width = static_cast<int32_t>(in.U32());
    h.height = static_cast<int32_t>(in.U32());
    h.planes = in.U16();
    h.bitsPerPixel = in.U16();
    h.compression = in.U32();
    h.imageSize = in.U32();
    h.xResolution = in.U32();
    h.yResolution = in.U32();
    h.coloursUsed = in.U32();
    h.coloursImportant = in.U32();
  } else {
    return nullptr;
  }
  // Tested before any size is worked out, since the table and row arithmetic below needs an
  // accepted depth and width.
  if (in.failed || !Acceptable(h)) return nullptr;

  // Colour masks sit inside a long header, else straight after the 40 bytes.
  uint32_t masks[3] = {0, 0, 0};
  uint64_t tableStart = headerStart + headerSize;
  const bool bitFields = h.compression == utilBitmapCompressionBitFields;
  if (bitFields) {
    // A read past the end here is caught by the test after the colour table, because failed stays
    // set.
    in.Seek(headerSize >= headerSizeWithMasks ? headerStart + utilBitmapInfoHeaderSize : tableStart);
    for (uint32_t& mask : masks) mask = in.U32();
    if (headerSize < headerSizeWithMasks) tableStart += maskBytes;
  }
  // Deeper images keep no colour table; one given in the file is skipped.
  uint32_t colourCount = 0;
  uint64_t tableEntries = h.coloursUsed;
  if (h.bitsPerPixel <= 8) {
    const uint32_t most = 1u << h.bitsPerPixel;
    // A count of 0 or one too large means the full table: a 4-bit image with 0 gets 16 entries, an
    // 8-bit one claiming 300 gets 256.
    colourCount = (h.coloursUsed == 0 || h.coloursUsed > most) ? most : h.coloursUsed;
    tableEntries = colourCount;
  }
  in.Seek(tableStart);
  // The whole table must be present, as the copy loop further down reads it directly and not
  // through the reader.
  in.Has(static_cast<uint64_t>(colourCount) * entrySize);
  if (in.failed) return nullptr;

  // The file header's pixel offset holds unless it points into the headers.
  const uint64_t headersEnd = tableStart + static_cast<uint64_t>(colourCount) * entrySize;
  // For an 8-bit file with 256 four-byte entries the headers end at 14 + 40 + 1024 = 1078. An
  // offset of 1078 or more is taken as given; a smaller one, or the 0 of an image without file
  // header, gives way to the end of the table.
  const uint64_t pixelStart =
      filePixelOffset >= headersEnd ? filePixelOffset : tableStart + tableEntries * entrySize;
  const uint64_t rowSize = RowSize(h.bitsPerPixel, h.width);
  const uint32_t rows = AbsoluteHeight(h.height);
  if (pixelStart > available) return nullptr;
  const uint64_t present = available - pixelStart;
  // The header's image size holds unless it is 0. Bytes it claims past the
  // end of the image are not there to keep (a read past the end), and an
  // uncompressed image keeps at least its rows, which drawing reads whole.
  uint64_t imageSize = 0;
  if (RunLength(h.compression)) {
    imageSize = std::min(h.imageSize != 0 ? h.imageSize : rowSize * rows, present);
  } else {
    // Ensures that the rows fit what is present, which also keeps imageSize within 32 bits. A
    // 24-bit image 100 wide has 300-byte rows; with 14999 bytes only 49 fit, so 50 rows are
    // refused.
    if (rows > present / rowSize) return nullptr;
    imageSize = std::max(rowSize * rows, std::min<uint64_t>(h.imageSize, present));
  }

  const size_t blockSize =
      utilBitmapInfoHeaderSize + (bitFields ? maskBytes : 0) + 4 * static_cast<size_t>(colourCount);
  unsigned char* block = nullptr;
  VYR_MALLOC(block, blockSize, 0);
  if (block == nullptr) return nullptr;
  PutU32(block + atSize, utilBitmapInfoHeaderSize);
  PutU32(block + atWidth, static_cast<uint32_t>(h.width));
  PutU32(block + atHeight, static_cast<uint32_t>(h.height));
  PutU16(block + atPlanes, h.planes);
  PutU16(block + atBitsPerPixel, h.bitsPerPixel);
  PutU32(block + atCompression, h.compression);
  PutU32(block + atImageSize, static_cast<uint32_t>(imageSize));
  PutU32(block + atXResolution, h.xResolution);
  PutU32(block + atYResolution, h.yResolution);
  // The count kept, not the one in the file: PackedHeaderBytes finds the pixels from it, and it is
  // 0 above 8 bits even where the file had a table.
  PutU32(block + atColoursUsed, colourCount);
  PutU32(block + atColoursImportant, h.coloursImportant < colourCount ? h.coloursImportant : 0);
  unsigned char* out = block + utilBitmapInfoHeaderSize;
  if (bitFields) {
    for (uint32_t mask : masks) {
      PutU32(out, mask);
      out += 4;
    }
  }
  const unsigned char* entry = in.bytes + tableStart;
  // Three-byte entries are widened to four with a 0, so that decoding meets a single table format.
  for (uint32_t i = 0; i < colourCount; ++i, entry += entrySize, out += 4) {
    memcpy(out, entry, 3);
    out[3] = entrySize == 4 ? entry[3] : 0;
  }
  *offset = start + static_cast<uint32_t>(pixelStart);
  return block;
}

utilBitmapDIB* utilBitmapDIBReadBitmapInfo(const void* image, uint32_t length) {
  VYR_TRACE(image, length);
  uint32_t offset = 0;
  unsigned char* header = utilBitmapDIBReadHeader(image, length, &offset);
  if (header == nullptr) return nullptr;
  const size_t headerBytes = PackedHeaderBytes(header);
  const uint32_t imageSize = GetU32(header + atImageSize);
  unsigned char* block = nullptr;
  VYR_MALLOC(block, headerBytes + imageSize, 0);
  if (block != nullptr) {
    memcpy(block, header, headerBytes);
    // Stays inside the image because utilBitmapDIBReadHeader cut the image size to the bytes
    // present after offset.
    memcpy(block + headerBytes, static_cast<const unsigned char*>(image) + offset, imageSize);
  }
  VYR_FREE(header, 0);
  return reinterpret_cast<utilBitmapDIB*>(block);
}

int32_t utilBitmapDIBGetWidth(const utilBitmapDIB* dib) {
  VYR_TRACE(dib);
  return dib == nullptr ? 0 : static_cast<int32_t>(GetU32(Bytes(dib) + atWidth));
}

// The sign tells only the row order, so a stored -200 is given as 200.
int32_t utilBitmapDIBGetHeight(const utilBitmapDIB* dib) {
  VYR_TRACE(dib);
  if (dib == nullptr) return 0;
  return static_cast<int32_t>(AbsoluteHeight(static_cast<int32_t>(GetU32(Bytes(dib) + atHeight))));
}

void utilBitmapDIBDelete(utilBitmapDIB** dib) {
  VYR_TRACE(dib);
  if (dib == nullptr) return;
  VYR_FREE(*dib, 0);
}

// The pixels array must have room for width times the absolute height. Colours come out with the
// top byte 0.
bool utilBitmapDIBToPixels(const utilBitmapDIB* dib, uint32_t* pixels) {
  VYR_TRACE(dib, pixels);
  if (dib == nullptr || pixels == nullptr) return false;
  const unsigned char* d = Bytes(dib);
  const int32_t width = static_cast<int32_t>(GetU32(d + atWidth));
  const int32_t height = static_cast<int32_t>(GetU32(d + atHeight));
  const uint16_t depth = GetU16(d + atBitsPerPixel);
  const uint32_t colours = GetU32(d + atColoursUsed);
  const uint32_t compression = GetU32(d + atCompression);
  const bool bitFields = compression == utilBitmapCompressionBitFields;
  const unsigned char* table = d + utilBitmapInfoHeaderSize + (bitFields ? maskBytes : 0);
  const unsigned char* bits = d + PackedHeaderBytes(d);
  // A run-length stream that ends early still gives true, with the rest of the picture black.
  if (RunLength(compression)) {
    DecodeRunLength(bits, GetU32(d + atImageSize), compression == utilBitmapCompressionRunLength4,
                    width, height, table, colours, pixels);
    return true;
  }

  // Without masks of its own, a 16-bit pixel has 5 bits for each colour and a 32-bit pixel 8.
  uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
  if (bitFields) {
    for (int i = 0; i < 3; ++i) masks[i] = GetU32(d + utilBitmapInfoHeaderSize + 4 * i);
  } else if (depth == 32) {
    masks[0] = 0xFF0000;
    masks[1] = 0x00FF00;
    masks[2] = 0x0000FF;
  }
  const Channel red(masks[0]), green(masks[1]), blue(masks[2]);

  const size_t rowSize = static_cast<size_t>(RowSize(depth, width));
  const uint32_t rows = AbsoluteHeight(height);
  for (uint32_t y = 0; y < rows; ++y) {
    // Rows are stored bottom-up unless the height is negative.
    const unsigned char* row = bits + rowSize * (height < 0 ? y : rows - 1 - y);
    uint32_t* out = pixels + static_cast<size_t>(y) * static_cast<uint32_t>(width);
    for (int32_t x = 0; x < width; ++x) {
      uint32_t pixel = 0;
      switch (depth) {
        case 1: case 4: case 8: {
          const size_t bit = static_cast<size_t>(x) * depth;
          // The leftmost pixel is in the highest bits: at depth 4, x = 3 starts at bit 12, so byte
          // 1 is shifted by 8 - 4 - 4 = 0 and its low half is taken.
          const uint32_t index = (row[bit / 8] >> (8 - depth - bit % 8)) & ((1u << depth) - 1);
          pixel = TableColour(table, colours, index);
          break;
        }
        case 16: {
          const uint32_t v = GetU16(row + 2 * static_cast<size_t>(x));
          pixel = (red(v) << 16) | (green(v) << 8) | blue(v);
          break;
        }
        case 24: {
          const unsigned char* p = row + 3 * static_cast<size_t>(x);
          pixel = (p[2] << 16) | (p[1] << 8) | p[0];
          break;
        }
        // Only 32 bits arrive here, since reading refuses any depth not listed in Acceptable.
        default: {
          const uint32_t v = GetU32(row + 4 * static_cast<size_t>(x));
          pixel = (red(v) << 16) | (green(v) << 8) | blue(v);
          break;
        }
      }
      out[x] = pixel;
    }
  }
  return true;
}
