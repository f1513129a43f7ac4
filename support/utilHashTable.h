// Open-addressing table of 32-bit values whose slots are chosen by hashing a
// key's bytes. It keeps no keys: while walking the probe sequence the caller
// compares the key that belongs to each value it meets.
//
// Lookup with insertion:
//   v = IsKeyInTable(key, n);
//   while (v != fill && key of v differs) v = GetNextValue();
//   if (v == fill) AddValue(newValue);  // claims the empty slot just visited
#pragma once

#include <cstddef>
#include <cstdint>

// Bob Jenkins' lookup3 hashlittle (2006) of the key's bytes.
uint32_t utilHashGetHash(const void* key, size_t length, uint32_t initialValue);

class utilHashTable {
 public:
  // 2^bits slots (bits 0 to 30), each set to fill. The caller keeps the
  // table from filling up.
  utilHashTable(int bits, int32_t fill);
  virtual ~utilHashTable();
  utilHashTable(const utilHashTable&) = delete;
  utilHashTable& operator=(const utilHashTable&) = delete;

  // Moves to the key's home slot and returns its value.
  int32_t IsKeyInTable(const void* key, size_t length);
  // Moves to the next slot (after the last comes slot 0) and returns its value.
  int32_t GetNextValue();
  // Stores the value in the slot last visited.
  void AddValue(int32_t value);

  uint32_t GetSize() const { return size; }

 private:
  int bits;
  uint32_t size;
  int32_t* slots = nullptr;
  int32_t fill;
  uint32_t position = 0;
};
