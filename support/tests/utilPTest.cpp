#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/tests/BenchData.h"
#include "support/utilHashTable.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"
#include "support/utilP.h"

VYR_TRACE_MODULE("utilPTest")

namespace {

using Bytes = std::vector<unsigned char>;

Bytes Noise(size_t n, uint32_t seed) {
  RandSetSeed(seed);
  Bytes bytes(n);
  for (unsigned char& b : bytes) b = static_cast<unsigned char>(RandNext() >> 3);
  return bytes;
}

Bytes Text(size_t n) {
  static const char* const words[] = {"the ", "party ", "enters ", "a ", "dark ", "corridor; ",
                                      "torch ", "door ", "opens\n", "monster ", "gold ", "key "};
  RandSetSeed(42);
  std::string text;
  while (text.size() < n) {
    int pick = RandNext() % 12;
    text += words[pick];
  }
  text.resize(n);
  return Bytes(text.begin(), text.end());
}

// Copies of earlier stretches, near and far, some longer than the longest
// match, between runs of one byte and noise.
Bytes Repeats(size_t n, uint32_t seed) {
  RandSetSeed(seed);
  Bytes bytes;
  while (bytes.size() < n) {
    const int kind = RandNext() % 4;
    const size_t length = 1 + RandNext() % 150;
    if (kind == 0 && bytes.size() > 8) {
      const size_t from = bytes.size() - 1 - RandNext() % std::min<size_t>(bytes.size(), 5000);
      for (size_t i = 0; i < length; ++i) bytes.push_back(bytes[from + i]);
    } else if (kind == 1) {
      bytes.insert(bytes.end(), length, static_cast<unsigned char>(RandNext() % 3));
    } else {
      for (size_t i = 0; i < length % 9; ++i) bytes.push_back(static_cast<unsigned char>(RandNext() >> 4));
    }
  }
  bytes.resize(n);
  return bytes;
}

// Level cells as a compiled module stores them: a solid byte and a
// two-byte first item each, mostly zero, so that most keys share one tree.
Bytes Cells(size_t n, uint32_t seed) {
  RandSetSeed(seed);
  Bytes bytes;
  while (bytes.size() < n) {
    bytes.push_back(RandNext() % 3 == 0 ? 1 : 0);
    const int item = RandNext() % 16 == 0 ? 1 + RandNext() % 3000 : 0;
    bytes.push_back(static_cast<unsigned char>(item));
    bytes.push_back(static_cast<unsigned char>(item >> 8));
  }
  bytes.resize(n);
  return bytes;
}

uint32_t HashOf(const Bytes& bytes) { return utilHashGetHash(bytes.data(), bytes.size(), 0); }

Bytes Pack(const Bytes& plain) {
  utilTrackedPtr<utilP> packer(VYR_NEW(utilP));
  uint32_t size = 0;
  unsigned char* packed = packer->P(plain.data(), static_cast<uint32_t>(plain.size()), &size);
  if (packed == nullptr) return Bytes();
  Bytes result(packed, packed + size);
  VYR_FREE(packed, 0);
  return result;
}

// Null comes back as an empty vector, with unpackedNull set.
Bytes Unpack(const Bytes& packed, bool* unpackedNull = nullptr,
             utilP::UnpackCopy copy = utilP::UnpackCopy::Fastest) {
  utilTrackedPtr<utilP> unpacker(VYR_NEW(utilP));
  uint32_t size = 1;
  unsigned char* plain = unpacker->E(packed.data(), static_cast<uint32_t>(packed.size()), &size, copy);
  if (unpackedNull != nullptr) *unpackedNull = plain == nullptr;
  if (plain == nullptr) {
    EXPECT_EQ(size, 0u);
    return Bytes();
  }
  Bytes result(plain, plain + size);
  VYR_FREE(plain, 0);
  return result;
}

TEST(utilP, RoundTrip) {
  struct Case {
    const char* name;
    Bytes plain;
  };
  Bytes ring(3 * utilP::N + 77);
  for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<unsigned char>((i * 7) % 251);
  Bytes allValues(256 * 40);
  for (size_t i = 0; i < allValues.size(); ++i) allValues[i] = static_cast<unsigned char>(i);
  const Case cases[] = {
      {"one byte", Bytes{'A'}},
      {"one blank", Bytes{' '}},
      {"two bytes", Bytes{0, 255}},
      {"three equal bytes", Bytes(3, 'x')},
      {"10000 blanks", Bytes(10000, ' ')},
      {"10000 zeros", Bytes(10000, 0)},
      {"64 KiB noise", Noise(64 * 1024, 7)},
      {"1 MiB text", Text(1 << 20)},
      {"matches wrapping the ring", ring},
      {"every byte value", allValues},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes packed = Pack(c.plain);
    ASSERT_GE(packed.size(), utilP::HeaderSize);
    EXPECT_EQ(utilP::StatedSize(packed.data(), static_cast<uint32_t>(packed.size())), c.plain.size());
    EXPECT_EQ(Unpack(packed), c.plain);
  }
}

TEST(utilP, BlanksPackFromTheFirstByte) {
  // The ring starts filled with blanks, so even the first bytes are a match.
  EXPECT_LT(Pack(Bytes(10000, ' ')).size(), 1000u);
  EXPECT_LT(Pack(Bytes(60, ' ')).size(), Pack(Bytes(60, '#')).size());
}

TEST(utilP, SameInputSamePackedForm) {
  Bytes plain = Text(20000);
  Bytes first = Pack(plain);
  Pack(Noise(5000, 3));  // a call in between leaves nothing behind
  EXPECT_EQ(Pack(plain), first);
}

// The packed form is a file format: installation data and compiled modules hold it.
TEST(utilP, PackedFormIsStable) {
  const std::string text = "HELLO HELLO HELLO WORLD";
  Bytes packed = Pack(Bytes(text.begin(), text.end()));
  const Bytes expected = {0x17, 0x00, 0x00, 0x00, 0xC5, 0x1D, 0xE4, 0x07, 0x0A,
                          0xB9, 0xC7, 0x35, 0x1F, 0x17, 0x0E, 0xDB, 0xC0};
  EXPECT_EQ(packed, expected);
}

// Larger packed forms as the first implementation wrote them, by size and
// hash: a faster match finder or coder must not change one bit.
TEST(utilP, PackedFormsAreStable) {
  struct Case {
    const char* name;
    Bytes plain;
    size_t packedSize;
    uint32_t packedHash;
  };
  Bytes ring(3 * utilP::N + 77);
  for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<unsigned char>((i * 7) % 251);
  const Case cases[] = {
      {"benchmark text", BenchText(1 << 20), 197935, 0xfff40091u},
      {"benchmark noise", BenchNoise(1 << 18), 262514, 0x62a1809du},
      {"64 KiB noise", Noise(64 * 1024, 7), 65721, 0x0c74e15au},
      {"matches wrapping the ring", ring, 621, 0x23a7de08u},
      {"repeats", Repeats(300000, 5), 30476, 0xe5c4eb41u},
      {"repeats of few values", Repeats(70000, 6), 6903, 0x53218ef3u},
      {"level cells", Cells(200000, 8), 28481, 0x91de179cu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes packed = Pack(c.plain);
    EXPECT_EQ(packed.size(), c.packedSize);
    EXPECT_EQ(HashOf(packed), c.packedHash);
    EXPECT_EQ(Unpack(packed), c.plain);
    EXPECT_EQ(Unpack(packed, nullptr, utilP::UnpackCopy::Plain), c.plain);
  }
}

TEST(utilP, EmptyAndRefusedForms) {
  EXPECT_TRUE(Pack(Bytes()).empty());
  utilTrackedPtr<utilP> packer(VYR_NEW(utilP));
  uint32_t size = 99;
  EXPECT_EQ(packer->P(nullptr, 0, &size), nullptr);
  EXPECT_EQ(size, 0u);

  struct Case {
    const char* name;
    Bytes packed;
  };
  const Case refused[] = {
      {"stated size 0", Bytes{0, 0, 0, 0, 0x55}},
      {"shorter than the header", Bytes{1, 0, 0}},
      {"nothing", Bytes{}},
      {"stated size above the bound", Bytes{0x01, 0x00, 0x00, 0x10, 0x00}},
      {"stated size of -1", Bytes{0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    bool isNull = false;
    Unpack(c.packed, &isNull);
    EXPECT_TRUE(isNull);
  }
}

// Damaged code bits that still hold the stated size give wrong bytes, but
// always the same ones, whichever copy of the loop runs: the arithmetic of
// a damaged stream is the same as that of a sound one.
TEST(utilP, DamagedCodeGivesTheSameBytesInBothCopies) {
  Bytes garbage = Noise(300, 11);
  garbage[0] = 200;
  garbage[1] = garbage[2] = garbage[3] = 0;
  const Bytes fastest = Unpack(garbage, nullptr, utilP::UnpackCopy::Fastest);
  EXPECT_EQ(fastest.size(), 200u);
  EXPECT_EQ(Unpack(garbage, nullptr, utilP::UnpackCopy::Plain), fastest);
}

Bytes WithStatedSize(Bytes packed, uint32_t stated) {
  for (uint32_t i = 0; i < utilP::HeaderSize; i++) packed[i] = static_cast<unsigned char>(stated >> (8 * i));
  return packed;
}

// Past the end of its code the decoder reads one-bits, which decode to
// bytes for ever: a stated size the code does not hold is refused, not
// filled with made-up bytes.
TEST(utilP, StatedSizeTheCodeDoesNotHoldIsRefused) {
  const Bytes text = Text(5000);
  const Bytes packed = Pack(text);
  Bytes noise = Noise(300, 11);
  struct Case {
    const char* name;
    Bytes packed;
  };
  const Case refused[] = {
      {"a damaged block stating 192 MiB", WithStatedSize(packed, 192u << 20)},
      {"a stated size one larger than true", WithStatedSize(packed, 5001)},
      {"cut short", Bytes(packed.begin(), packed.begin() + 40)},
      {"noise stating 10000 bytes", WithStatedSize(noise, 10000)},
      {"a header and no code", WithStatedSize(Bytes(utilP::HeaderSize), 1)},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    for (utilP::UnpackCopy copy : {utilP::UnpackCopy::Fastest, utilP::UnpackCopy::Plain}) {
      bool isNull = false;
      Unpack(c.packed, &isNull, copy);
      EXPECT_TRUE(isNull);
    }
  }
}

// A level of a dungeon text: rows of blanks with a wall here and there.
Bytes MostlyBlankLevel() {
  RandSetSeed(9);
  std::string level;
  for (int row = 0; row < 200; ++row) {
    for (int column = 0; column < 200; ++column) level += RandNext() % 97 == 0 ? '#' : ' ';
    level += '\n';
  }
  return Bytes(level.begin(), level.end());
}

// The decoder's legitimate reading past the end: small inputs, whose code
// ends anywhere in its last byte, and forms that pack very tightly.
TEST(utilP, CodeEndingAnywhereInItsLastByteUnpacks) {
  const Bytes level = MostlyBlankLevel();
  const Bytes packed = Pack(level);
  EXPECT_LT(packed.size(), level.size() / 10);
  EXPECT_EQ(Unpack(packed), level);
  EXPECT_EQ(Unpack(Pack(Bytes{'A'})), Bytes{'A'});
  EXPECT_EQ(Unpack(Pack(Bytes{0, 255})), (Bytes{0, 255}));
  // Every length from 1 to 400 of text and of noise: the code's last bit
  // falls at each place of a byte many times over.
  for (size_t n = 1; n <= 400; ++n) {
    SCOPED_TRACE(n);
    for (const Bytes& plain : {Text(n), Noise(n, static_cast<uint32_t>(n))}) {
      ASSERT_EQ(Unpack(Pack(plain)), plain);
    }
  }
}

}  // namespace
