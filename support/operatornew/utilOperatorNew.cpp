// The replaced operator new family of the programs that take the
// allocation-failure hook (utilAllocationFailure.h), the game and vyrtool:
// each form takes its block from malloc, or posix_memalign for an alignment,
// and gives it back with free, as the hook lets it. Every form is replaced
// together, so that no block is ever made by one allocator and freed by
// another, which the sanitizers would report; they still see every block
// through malloc and free, though no longer whether a new matches its
// delete. A failure goes to the new-handler, as the standard's own does (the
// program's out-of-memory handler, utilOutOfMemory.h), else it throws
// std::bad_alloc; the nothrow forms answer null instead. No trace here:
// they run before main and inside the trace's own callers.
//
// Its own object library, linked only by those programs and by the media
// tests, whose out-of-memory cases fail allocations as the game does: a
// test program that counts its allocations replaces the family itself.
#include <cstddef>
#include <cstdlib>
#include <new>

#include "support/utilAllocationFailure.h"

namespace {

void* Block(std::size_t size, std::size_t alignment, uint64_t site) {
  if (utilAllocationFails(site)) return nullptr;
  if (size == 0) size = 1;
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  void* block = nullptr;
  if (alignment < sizeof(void*)) alignment = sizeof(void*);
  return posix_memalign(&block, alignment, size) == 0 ? block : nullptr;
}

void* Allocate(std::size_t size, std::size_t alignment, uint64_t site) {
  for (;;) {
    void* block = Block(size, alignment, site);
    if (block != nullptr) return block;
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void* AllocateOrNull(std::size_t size, std::size_t alignment, uint64_t site) noexcept {
  try {
    return Allocate(size, alignment, site);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

constexpr std::size_t plain = alignof(std::max_align_t);

std::size_t Alignment(std::align_val_t alignment) { return static_cast<std::size_t>(alignment); }

}  // namespace

// Each form tells the hook its caller as the allocation's site.
void* operator new(std::size_t size) {
  return Allocate(size, plain, utilAllocationSite(__builtin_return_address(0)));
}
void* operator new[](std::size_t size) {
  return Allocate(size, plain, utilAllocationSite(__builtin_return_address(0)));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, plain, utilAllocationSite(__builtin_return_address(0)));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, plain, utilAllocationSite(__builtin_return_address(0)));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, Alignment(alignment), utilAllocationSite(__builtin_return_address(0)));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return Allocate(size, Alignment(alignment), utilAllocationSite(__builtin_return_address(0)));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, Alignment(alignment), utilAllocationSite(__builtin_return_address(0)));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, Alignment(alignment), utilAllocationSite(__builtin_return_address(0)));
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
