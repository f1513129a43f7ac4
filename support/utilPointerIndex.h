// Open-addressing map from live pointers to the records that describe them:
// how the tracked allocator finds a block's record without walking its list.
// It takes its slots from malloc, never from operator new, and needs no
// destructor, so it serves from the first allocation to the last.
#pragma once

#include <cstddef>

class utilPointerIndex {
 public:
  // False when memory runs out; the key must not be in the index yet.
  bool Insert(const void* key, void* value);
  // The value of the key; null when it is not in the index.
  void* Find(const void* key) const;
  void Erase(const void* key);

 private:
  struct Slot {
    const void* key;
    void* value;
  };
  size_t Home(const void* key) const;
  size_t SlotOf(const void* key) const;  // mask + 1 when absent
  bool Grow();

  Slot* slots = nullptr;
  size_t mask = 0;  // slot count - 1
  size_t count = 0;
};
