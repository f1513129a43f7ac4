// New records of the module's resource lists, for its parsers and the
// reader of compiled modules alike.
#pragma once

#include <cstddef>

#include "support/utilMemory.h"

// A tracked, zero-filled block; null when out of memory.
void* ModuleNewRecordBlock(size_t size, utilMemoryCategory category);

template <typename Record>
Record* NewResourceRecord(utilMemoryCategory category) {
  return static_cast<Record*>(ModuleNewRecordBlock(sizeof(Record), category));
}
