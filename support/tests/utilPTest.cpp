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

TEST(utilP, DamagedCodeGivesTheStatedSize) {
  Bytes packed = Pack(Text(5000));
  Bytes cut(packed.begin(), packed.begin() + 40);  // the rest reads as one-bits
  Bytes garbage = Noise(300, 11);
  garbage[0] = 0x10;
  garbage[1] = 0x27;
  garbage[2] = garbage[3] = 0;
  // Wrong bytes, but always the same ones, whichever copy of the loop runs:
  // the arithmetic of a damaged stream is the same as that of a sound one.
  for (utilP::UnpackCopy copy : {utilP::UnpackCopy::Fastest, utilP::UnpackCopy::Plain}) {
    SCOPED_TRACE(copy == utilP::UnpackCopy::Plain ? "plain" : "fastest");
    EXPECT_EQ(Unpack(cut, nullptr, copy).size(), 5000u);
    const Bytes unpacked = Unpack(garbage, nullptr, copy);
    EXPECT_EQ(unpacked.size(), 10000u);
    EXPECT_EQ(HashOf(unpacked), 0x22e3e989u);
  }
}

}  // namespace
