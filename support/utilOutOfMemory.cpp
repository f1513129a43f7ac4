/*
 * Holds one process-wide failure handler and runs it on request.
 */
#include "support/utilOutOfMemory.h"

#include <new>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("utilOutOfMemory")

namespace {

utilOutOfMemoryHandler outOfMemoryHandler = nullptr;

}  // namespace

void utilSetOutOfMemoryHandler(utilOutOfMemoryHandler handler) {
  VYR_TRACE();
  outOfMemoryHandler = handler;
  // operator new retries after its handler returns, so a returning one could loop forever.
  std::set_new_handler(handler);
}

void utilOutOfMemory() {
  VYR_TRACE();
  if (outOfMemoryHandler != nullptr) outOfMemoryHandler();
}
