#include "support/utilMemory.h"

#include <cstdlib>
#include <cstring>
#include <functional>

#include "support/utilAllocationFailure.h"
#include "support/utilDiagnostics.h"
#include "support/utilOutOfMemory.h"
#include "support/utilPointerIndex.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VYR_POISONS_MEMORY 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VYR_POISONS_MEMORY 1
#endif
#ifdef VYR_POISONS_MEMORY
#include <sanitizer/asan_interface.h>
#endif

VYR_TRACE_MODULE("utilMemory")

namespace {

struct AllocationRecord {
  AllocationRecord* next;
  AllocationRecord* previous;  // so that a record leaves its list at once
  int owner;                   // the block's category, or ObjectOwner
  const void* block;
  size_t size;
  const char* module;
  const char* function;
  int line;
};

constexpr int ObjectOwner = -1;
constexpr int RetiredOwner = -2;

AllocationRecord* categoryLists[utilMemoryCategoryCount];
AllocationRecord* objectList;
// Retired blocks keep their records in the block index, under RetiredOwner,
// so that freeing one as live is a bad free.
AllocationRecord* retiredList;
// Every live record by its block (categories together) and by its object.
utilPointerIndex blockIndex;
utilPointerIndex objectIndex;

constexpr const char* badFreePhrase = "an unknown memory block";
constexpr const char* leakPhrase = "a memory leak";

// A record at the head of the list, found by the index; null when memory runs out.
AllocationRecord* NewRecord(AllocationRecord** head, utilPointerIndex& index, int owner,
                            const void* block, size_t size, const char* module,
                            const char* function, int line) {
  auto* record = static_cast<AllocationRecord*>(malloc(sizeof(AllocationRecord)));
  if (record == nullptr) return nullptr;
  if (!index.Insert(block, record)) {
    free(record);
    return nullptr;
  }
  *record = AllocationRecord{*head, nullptr, owner, block, size, module, function, line};
  if (*head != nullptr) (*head)->previous = record;
  *head = record;
  return record;
}

void LeaveList(AllocationRecord** head, AllocationRecord* record) {
  if (record->previous != nullptr) {
    record->previous->next = record->next;
  } else {
    *head = record->next;
  }
  if (record->next != nullptr) record->next->previous = record->previous;
}

void JoinList(AllocationRecord** head, AllocationRecord* record) {
  record->previous = nullptr;
  record->next = *head;
  if (*head != nullptr) (*head)->previous = record;
  *head = record;
}

// Takes the block's record out of its list and the index; null when the
// block has no record of that owner.
AllocationRecord* UnlinkRecord(AllocationRecord** head, utilPointerIndex& index, int owner,
                               const void* block) {
  auto* record = static_cast<AllocationRecord*>(index.Find(block));
  if (record == nullptr || record->owner != owner) return nullptr;
  index.Erase(block);
  LeaveList(head, record);
  return record;
}

void Poison(const void* block, size_t size, size_t keptPrefix) {
#ifdef VYR_POISONS_MEMORY
  if (keptPrefix < size) {
    ASAN_POISON_MEMORY_REGION(static_cast<const char*>(block) + keptPrefix, size - keptPrefix);
  }
#else
  (void)block;
  (void)size;
  (void)keptPrefix;
#endif
}

void Unpoison(const void* block, size_t size) {
#ifdef VYR_POISONS_MEMORY
  ASAN_UNPOISON_MEMORY_REGION(block, size);
#else
  (void)block;
  (void)size;
#endif
}

bool ValidCategory(utilMemoryCategory category) {
  return category >= 0 && category < utilMemoryCategoryCount;
}

AllocationRecord* utilFreeFindBlock(const void* pointer, utilMemoryCategory category) {
  VYR_TRACE(pointer, category);
  if (!ValidCategory(category)) return nullptr;
  return UnlinkRecord(&categoryLists[category], blockIndex, category, pointer);
}

void utilFreeCheckBlock(const AllocationRecord* record) {
  VYR_TRACE(record);
  if (record == nullptr) utilFatalFault(badFreePhrase);
}

void utilFreeContents(void* pointer, const AllocationRecord* record) {
  VYR_TRACE(pointer, record);
  utilMemoryFreeToOS(pointer, record->size);
}

void utilFreeBlock(AllocationRecord* record) {
  VYR_TRACE(record);
  free(record);
}

void utilVerifyMemoryFoundLeak(const AllocationRecord* record, const char* module,
                               const char* function, int line) {
  VYR_TRACE(record, module, function, line);
  if (record->next != nullptr) {
    const AllocationRecord* next = record->next;
    utilVerifyMemoryFoundLeak(next, next->module, next->function, next->line);
  }
  utilFatalFault(leakPhrase);
}

void utilVerifyClassFoundLeak(const AllocationRecord* record, const char* module,
                              const char* function, int line) {
  VYR_TRACE(record, module, function, line);
  if (record->next != nullptr) {
    const AllocationRecord* next = record->next;
    utilVerifyClassFoundLeak(next, next->module, next->function, next->line);
  }
  utilFatalFault(leakPhrase);
}

int CountList(const AllocationRecord* head) {
  int count = 0;
  for (; head != nullptr; head = head->next) ++count;
  return count;
}

}  // namespace

namespace {

// A block from the system for the code at site (as the allocation-failure
// hook tells it).
void* MallocFromOSFor(size_t size, uint64_t site) {
  if (utilAllocationFails(site)) return nullptr;
  return malloc(size == 0 ? 1 : size);
}

}  // namespace

void* utilMemoryMallocFromOS(size_t size) {
  return MallocFromOSFor(size, utilAllocationSite(__builtin_return_address(0)));
}

void utilMemoryFreeToOS(void* pointer, size_t /*size*/) {
  free(pointer);
}

void utilMalloc(void** out, size_t size, utilMemoryCategory category, const char* module,
                const char* function, int line) {
  VYR_TRACE(out, static_cast<int>(size), category, module, function, line);
  *out = nullptr;
  if (!ValidCategory(category)) return;
  // A program with an out-of-memory handler ends here when memory runs out,
  // rather than hand its callers a null block: one that does not test it,
  // or reads it as a damaged file, a wrong size or a fault of the dungeon
  // text, would tell another failure than the one met.
  // The hook tells a tracked block's site by the function and line that
  // asked for it: the string of a function's name is its own, and lines
  // take the bits no address of it uses.
  const uint64_t site = reinterpret_cast<uintptr_t>(function) ^ (static_cast<uint64_t>(line & 0xFFFF) << 48);
  void* block = MallocFromOSFor(size, site);
  if (block == nullptr) {
    utilOutOfMemory();
    return;
  }
  if (NewRecord(&categoryLists[category], blockIndex, category, block, size, module, function,
                line) == nullptr) {
    free(block);
    utilOutOfMemory();
    return;
  }
  *out = block;
}

void utilStralloc(char** out, const char* text, utilMemoryCategory category, const char* module,
                  const char* function, int line) {
  VYR_TRACE(out, text, category, module, function, line);
  size_t length = strlen(text);
  void* block = nullptr;
  utilMalloc(&block, length + 1, category, module, function, line);
  if (block != nullptr) memcpy(block, text, length + 1);
  *out = static_cast<char*>(block);
}

void utilFree(void* pointer, utilMemoryCategory category) {
  VYR_TRACE(pointer, category);
  if (pointer == nullptr) return;
  AllocationRecord* record = utilFreeFindBlock(pointer, category);
  utilFreeCheckBlock(record);
  utilFreeContents(pointer, record);
  utilFreeBlock(record);
}

void utilRetire(void* pointer, utilMemoryCategory category, size_t keptPrefix) {
  VYR_TRACE(pointer, category, static_cast<int>(keptPrefix));
  if (pointer == nullptr) return;
  auto* record = static_cast<AllocationRecord*>(blockIndex.Find(pointer));
  if (record == nullptr || !ValidCategory(category) || record->owner != category) {
    utilFatalFault(badFreePhrase);
  }
  LeaveList(&categoryLists[category], record);
  record->owner = RetiredOwner;
  JoinList(&retiredList, record);
  // The shadow tells only "the first k bytes of a granule are addressable".
  Poison(pointer, record->size, keptPrefix & ~size_t{7});
}

void utilFreeRetired() {
  VYR_TRACE();
  while (retiredList != nullptr) {
    AllocationRecord* record = retiredList;
    retiredList = record->next;
    void* block = const_cast<void*>(record->block);
    blockIndex.Erase(block);
    Unpoison(block, record->size);
    utilFreeContents(block, record);
    utilFreeBlock(record);
  }
}

bool utilIsRetired(const void* pointer) {
  const auto* record = static_cast<const AllocationRecord*>(blockIndex.Find(pointer));
  return record != nullptr && record->owner == RetiredOwner;
}

bool utilIsInRetiredBlock(const void* pointer) {
  const auto* at = static_cast<const char*>(pointer);
  const std::less<const char*> before;
  for (const AllocationRecord* record = retiredList; record != nullptr; record = record->next) {
    const auto* block = static_cast<const char*>(record->block);
    if (!before(at, block) && before(at, block + record->size)) return true;
  }
  return false;
}

int utilMemoryCountRetired() { return CountList(retiredList); }

void utilNew(const void* object, size_t size, const char* module, const char* function, int line) {
  VYR_TRACE(object, static_cast<int>(size), module, function, line);
  // An object left out of the list would be missed by the leak check.
  if (NewRecord(&objectList, objectIndex, ObjectOwner, object, size, module, function, line) == nullptr) {
    utilOutOfMemory();
  }
}

void utilDelete(const void* object) {
  VYR_TRACE(object);
  if (object == nullptr) return;
  free(UnlinkRecord(&objectList, objectIndex, ObjectOwner, object));
}

void utilVerifyMemory() {
  VYR_TRACE();
  for (int category = 0; category < utilMemoryCategoryCount; ++category) {
    const AllocationRecord* head = categoryLists[category];
    if (head != nullptr) utilVerifyMemoryFoundLeak(head, head->module, head->function, head->line);
  }
  // Whoever retired a block frees it with its owner at the latest.
  const AllocationRecord* retired = retiredList;
  if (retired != nullptr) {
    utilVerifyMemoryFoundLeak(retired, retired->module, retired->function, retired->line);
  }
}

void utilVerifyClass() {
  VYR_TRACE();
  const AllocationRecord* head = objectList;
  if (head != nullptr) utilVerifyClassFoundLeak(head, head->module, head->function, head->line);
}

int utilMemoryCountBlocks(utilMemoryCategory category) {
  return ValidCategory(category) ? CountList(categoryLists[category]) : 0;
}

int utilMemoryCountObjects() { return CountList(objectList); }
