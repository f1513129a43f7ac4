#include "support/utilPointerIndex.h"

#include <cstdint>
#include <cstdlib>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("utilPointerIndex")

size_t utilPointerIndex::Home(const void* key) const {
  // Blocks lie at least 16 bytes apart; multiplying spreads the bits above.
  const uint64_t mixed = (reinterpret_cast<uintptr_t>(key) >> 4) * 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>(mixed ^ (mixed >> 32)) & mask;
}

size_t utilPointerIndex::SlotOf(const void* key) const {
  if (slots == nullptr) return mask + 1;
  for (size_t i = Home(key);; i = (i + 1) & mask) {
    if (slots[i].key == key) return i;
    if (slots[i].key == nullptr) return mask + 1;
  }
}

bool utilPointerIndex::Grow() {
  VYR_TRACE(static_cast<int>(count));
  const size_t size = slots == nullptr ? 64 : 2 * (mask + 1);
  Slot* grown = static_cast<Slot*>(calloc(size, sizeof(Slot)));
  if (grown == nullptr) return false;
  Slot* old = slots;
  const size_t oldSize = old == nullptr ? 0 : mask + 1;
  slots = grown;
  mask = size - 1;
  for (size_t i = 0; i < oldSize; i++) {
    if (old[i].key == nullptr) continue;
    size_t j = Home(old[i].key);
    while (slots[j].key != nullptr) j = (j + 1) & mask;
    slots[j] = old[i];
  }
  free(old);
  return true;
}

bool utilPointerIndex::Insert(const void* key, void* value) {
  // At most half full, so that probes stay short.
  if (2 * (count + 1) > (slots == nullptr ? 0 : mask + 1) && !Grow()) return false;
  size_t i = Home(key);
  while (slots[i].key != nullptr) i = (i + 1) & mask;
  slots[i] = Slot{key, value};
  count++;
  return true;
}

void* utilPointerIndex::Find(const void* key) const {
  const size_t i = SlotOf(key);
  return i > mask ? nullptr : slots[i].value;
}

void utilPointerIndex::Erase(const void* key) {
  size_t hole = SlotOf(key);
  if (hole > mask) return;
  count--;
  // Moves back every later entry of the run that may no longer be reached
  // past the hole, so that no probe stops short.
  for (size_t i = (hole + 1) & mask; slots[i].key != nullptr; i = (i + 1) & mask) {
    const size_t home = Home(slots[i].key);
    const bool reachable = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
    if (reachable) continue;
    slots[hole] = slots[i];
    hole = i;
  }
  slots[hole] = Slot{nullptr, nullptr};
}
