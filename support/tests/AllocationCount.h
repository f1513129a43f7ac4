// What a stretch of work allocates: the calls of the global operator new,
// and the tracked blocks it leaves behind. This header replaces the
// program's global allocation functions with counting ones, so that only a
// program that counts includes it, and from one of its sources only.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

#include "support/utilMemory.h"

inline std::atomic<long> NewCalls{0};

// The compiler cannot tell that the replacements match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
  ++NewCalls;
  void* block = malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}
void operator delete(void* block) noexcept { free(block); }
void operator delete(void* block, size_t) noexcept { free(block); }
#pragma GCC diagnostic pop

class AllocationCount {
 public:
  AllocationCount() : news_(NewCalls), blocks_(TrackedBlocks()) {}

  // The calls of operator new since the count began, and the tracked blocks
  // made since then that still live.
  long Since() const { return (NewCalls - news_) + (TrackedBlocks() - blocks_); }

 private:
  static int TrackedBlocks() {
    int blocks = 0;
    for (int category = 0; category < utilMemoryCategoryCount; ++category) {
      blocks += utilMemoryCountBlocks(static_cast<utilMemoryCategory>(category));
    }
    return blocks;
  }

  long news_;
  int blocks_;
};
