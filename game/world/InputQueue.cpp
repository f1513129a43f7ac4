/*
 * Keeps waiting input in one global array used first in, first out: entries are appended at count
 * and taken from slot 0, so the waiting ones stay packed at the front.
 */
#include "game/world/InputQueue.h"

#include <cstring>

#include "game/world/WorldState.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("InputQueue")

InputQueueRecord InputQueue = {};

bool InputQueueHoldsEntries() { return InputQueue.entries[0].kind != InputNone; }

bool InputQueueAppend(int32_t kind, int32_t a, int32_t b) {
  VYR_TRACE(kind, a, b);
  if (InputQueue.count < 0 || InputQueue.count >= InputQueueCapacity) return false;
  InputQueue.entries[InputQueue.count++] = InputEntry{kind, a, b};
  return true;
}

InputEntry InputQueueTakeFirst() {
  VYR_TRACE();
  const InputEntry first = InputQueue.entries[0];
  // The two ranges overlap, which memcpy would not allow.
  memmove(&InputQueue.entries[0], &InputQueue.entries[1],
          sizeof(InputEntry) * (InputQueueCapacity - 1));
  InputQueue.entries[InputQueueCapacity - 1] = InputEntry{};
  // On an empty queue the count stays 0 and the caller gets an entry of kind InputNone.
  if (InputQueue.count > 0) --InputQueue.count;
  return first;
}

void InputQueueClear() {
  VYR_TRACE();
  memset(&InputQueue, 0, sizeof(InputQueue));
}

void ArrowKeyPressed(int32_t code) {
  VYR_TRACE(code);
  if (!InputQueueAppend(InputMove, code, 0)) return;
  if (World.MoveCountdown == 0) World.MoveCountdown = 1;
}
