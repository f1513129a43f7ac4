/*
 * Steps one process-wide state for each draw and shapes draws into ranges.
 */
#include "support/utilMaths.h"

#include <cmath>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("utilMaths")

namespace {
uint32_t randState = 1;
RandDrawObserver drawObserver = nullptr;
}

void RandSetSeed(uint32_t seed) { randState = seed; }

uint32_t RandGetSeed() { return randState; }

int RandNext() {
  // Unsigned arithmetic wraps by definition. From state 1 the new state is 2745024, whose bits 16
  // to 30 give 41.
  randState = randState * 214013u + 2531011u;
  const int value = static_cast<int>((randState >> 16) & 32767u);
  if (drawObserver != nullptr) drawObserver(value);
  return value;
}

void RandSetDrawObserver(RandDrawObserver observer) { drawObserver = observer; }

int RandNormal(int a, int b) {
  VYR_TRACE(a, b);
  const int n = b - a + 1;
  const int r = RandNext();
  const double scale = 1.0 / 65534.0;
  // Low draws climb from a and high ones descend from b: for 1 to 6, r = 0 gives 1 and r = 32767
  // gives 6.
  if (r < 16383) return a + static_cast<int>(std::sqrt(r * scale) * n);
  return b - static_cast<int>(std::sqrt((32767 - r) * scale) * n);
}

int RandNormalSpread(int x) {
  VYR_TRACE(x);
  return RandNormal(x - x / 2, x + x / 2);
}
