// The allocator's live counts, to check that something leaves memory as it
// found it.
#pragma once

#include <array>

#include "support/utilMemory.h"

// The live blocks of every category, then the live objects.
inline std::array<int, utilMemoryCategoryCount + 1> MemoryCounts() {
  std::array<int, utilMemoryCategoryCount + 1> counts{};
  for (int category = 0; category < utilMemoryCategoryCount; ++category) {
    counts[category] = utilMemoryCountBlocks(static_cast<utilMemoryCategory>(category));
  }
  counts[utilMemoryCategoryCount] = utilMemoryCountObjects();
  return counts;
}
