#include "support/utilMemory.h"

#include <cstdlib>
#include <cstring>

#include "support/utilAllocationFailure.h"
#include "support/utilDiagnostics.h"
#include "support/utilOutOfMemory.h"
#include "support/utilPointerIndex.h"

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

AllocationRecord* categoryLists[utilMemoryCategoryCount];
AllocationRecord* objectList;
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

// Takes the block's record out of its list and the index; null when the
// block has no record of that owner.
AllocationRecord* UnlinkRecord(AllocationRecord** head, utilPointerIndex& index, int owner,
                               const void* block) {
  auto* record = static_cast<AllocationRecord*>(index.Find(block));
  if (record == nullptr || record->owner != owner) return nullptr;
  index.Erase(block);
  if (record->previous != nullptr) {
    record->previous->next = record->next;
  } else {
    *head = record->next;
  }
  if (record->next != nullptr) record->next->previous = record->previous;
  return record;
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

void* utilMemoryMallocFromOS(size_t size) {
  if (utilAllocationFails()) return nullptr;
  return malloc(size == 0 ? 1 : size);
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
  void* block = utilMemoryMallocFromOS(size);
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
