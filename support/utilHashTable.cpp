/*
 * Hashes a key's bytes to a starting slot and walks on from there one slot at a time. The slot
 * last visited is kept in position, which the three access methods share: AddValue writes wherever
 * the preceding IsKeyInTable or GetNextValue stopped, so two lookups on one table must not be
 * interleaved.
 */
#include "support/utilHashTable.h"

#include "support/utilMemory.h"

VYR_TRACE_MODULE("utilHashTable")

namespace {

constexpr int maxBits = 30;

inline uint32_t Rotate(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

inline void Mix(uint32_t& a, uint32_t& b, uint32_t& c) {
  a -= c; a ^= Rotate(c, 4);  c += b;
  b -= a; b ^= Rotate(a, 6);  a += c;
  c -= b; c ^= Rotate(b, 8);  b += a;
  a -= c; a ^= Rotate(c, 16); c += b;
  b -= a; b ^= Rotate(a, 19); a += c;
  c -= b; c ^= Rotate(b, 4);  b += a;
}

inline void Final(uint32_t& a, uint32_t& b, uint32_t& c) {
  c ^= b; c -= Rotate(b, 14);
  a ^= c; a -= Rotate(c, 11);
  b ^= a; b -= Rotate(a, 25);
  c ^= b; c -= Rotate(b, 16);
  a ^= c; a -= Rotate(c, 4);
  b ^= a; b -= Rotate(a, 14);
  c ^= b; c -= Rotate(b, 24);
}

// Little-endian word of up to four bytes.
inline uint32_t Word(const unsigned char* k, size_t n) {
  uint32_t w = 0;
  for (size_t i = 0; i < n && i < 4; ++i) w |= static_cast<uint32_t>(k[i]) << (8 * i);
  return w;
}

}  // namespace

uint32_t utilHashGetHash(const void* key, size_t length, uint32_t initialValue) {
  VYR_TRACE(key, length, initialValue);
  const unsigned char* k = static_cast<const unsigned char*>(key);
  uint32_t a = 0xdeadbeefu + static_cast<uint32_t>(length) + initialValue;
  uint32_t b = a;
  uint32_t c = a;
  // The loop leaves 1 to 12 bytes for Final: a key of 24 bytes takes one pass, one of 25 takes
  // two.
  while (length > 12) {
    a += Word(k, 4);
    b += Word(k + 4, 4);
    c += Word(k + 8, 4);
    Mix(a, b, c);
    length -= 12;
    k += 12;
  }
  // True only for an empty key, since the loop never uses up the last byte.
  if (length == 0) return c;
  // The last 1 to 12 bytes, missing bytes counting as zero.
  a += Word(k, length);
  if (length > 4) b += Word(k + 4, length - 4);
  if (length > 8) c += Word(k + 8, length - 8);
  Final(a, b, c);
  return c;
}

utilHashTable::utilHashTable(int bitCount, int32_t fillValue) : fill(fillValue) {
  VYR_TRACE(bitCount, fillValue);
  bits = bitCount < 0 ? 0 : (bitCount > maxBits ? maxBits : bitCount);
  size = 1u << bits;
  VYR_MALLOC(slots, sizeof(int32_t) * size, 0);
  if (slots == nullptr) {
    // With size 0 the lookups return fill and AddValue does nothing, so the null slots is never
    // read.
    size = 0;
    return;
  }
  for (uint32_t i = 0; i < size; ++i) slots[i] = fill;
}

utilHashTable::~utilHashTable() {
  VYR_TRACE();
  VYR_FREE(slots, 0);
}

int32_t utilHashTable::IsKeyInTable(const void* key, size_t length) {
  VYR_TRACE(key, length);
  if (size == 0) return fill;
  // The size is a power of two, so the mask keeps the hash's low bits: with 8 slots, hash 29 lands
  // in slot 5.
  position = utilHashGetHash(key, length, 0) & (size - 1);
  return slots[position];
}

int32_t utilHashTable::GetNextValue() {
  VYR_TRACE();
  if (size == 0) return fill;
  position = (position + 1) & (size - 1);
  return slots[position];
}

void utilHashTable::AddValue(int32_t value) {
  VYR_TRACE(value);
  if (size == 0) return;
  slots[position] = value;
}
