// Tracked memory: every block and every object made by the system's own code
// is recorded with the module, function and line that asked for it, so that
// a leak or a bad free at run time names its culprit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "support/utilTrace.h"

typedef signed char utilMemoryCategory;
constexpr int utilMemoryCategoryCount = 100;

void utilMalloc(void** out, size_t size, utilMemoryCategory category, const char* module,
                const char* function, int line);
void utilStralloc(char** out, const char* text, utilMemoryCategory category, const char* module,
                  const char* function, int line);
void utilFree(void* pointer, utilMemoryCategory category);

// Retirement: a block that leaves play while an operation may still hold a
// pointer into it stays allocated, unreadable under AddressSanitizer but for
// its first keptPrefix bytes (a multiple of 8), until utilFreeRetired. It
// keeps the record it has, so retiring allocates nothing and cannot fail.
void utilRetire(void* pointer, utilMemoryCategory category, size_t keptPrefix = 0);
void utilFreeRetired();
bool utilIsRetired(const void* pointer);
// Whether the pointer points into a retired block (its start or within).
bool utilIsInRetiredBlock(const void* pointer);
int utilMemoryCountRetired();

void utilNew(const void* object, size_t size, const char* module, const char* function, int line);
void utilDelete(const void* object);

// Shutdown checks: return quietly when nothing is left, else end the program
// through the diagnostics report.
void utilVerifyMemory();
void utilVerifyClass();

// Counts of live tracked blocks (one category) and tracked objects.
int utilMemoryCountBlocks(utilMemoryCategory category);
int utilMemoryCountObjects();

void* utilMemoryMallocFromOS(size_t size);
void utilMemoryFreeToOS(void* pointer, size_t size);

// --- Typed helpers behind the macros ------------------------------------------
template <typename T>
inline void utilMallocTyped(T*& out, size_t size, utilMemoryCategory category, const char* module,
                            const char* function, int line) {
  void* block = nullptr;
  utilMalloc(&block, size, category, module, function, line);
  out = static_cast<T*>(block);
}

template <typename T, typename... Args>
inline T* utilNewTracked(const char* module, const char* function, int line, Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  utilNew(object, sizeof(T), module, function, line);
  return object;
}

template <typename T>
inline void utilDeleteTracked(T* object) {
  if (object == nullptr) return;
  utilDelete(object);
  delete object;
}

// unique_ptr for a tracked object, and for a tracked block of one category.
template <typename T>
struct utilTrackedDelete {
  void operator()(T* object) const { utilDeleteTracked(object); }
};
template <typename T>
using utilTrackedPtr = std::unique_ptr<T, utilTrackedDelete<T>>;

struct utilBlockFree {
  utilMemoryCategory category = 0;
  void operator()(void* block) const { utilFree(block, category); }
};
template <typename T>
using utilBlockPtr = std::unique_ptr<T, utilBlockFree>;

// The macros fill in the caller's module, function and line.
#define VYR_MALLOC(pointer, size, category) \
  utilMallocTyped(pointer, size, category, vyrTraceModuleName, __func__, __LINE__)
#define VYR_STRALLOC(pointer, text, category) \
  utilStralloc(&(pointer), text, category, vyrTraceModuleName, __func__, __LINE__)
#define VYR_FREE(pointer, category) \
  do {                              \
    utilFree(pointer, category);    \
    (pointer) = nullptr;            \
  } while (0)
#define VYR_NEW(Type, ...) \
  utilNewTracked<Type>(vyrTraceModuleName, __func__, __LINE__ __VA_OPT__(, ) __VA_ARGS__)
#define VYR_DELETE(pointer)        \
  do {                             \
    utilDeleteTracked(pointer);    \
    (pointer) = nullptr;           \
  } while (0)
