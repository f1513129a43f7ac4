// The one random generator of the process. The number and order of draws are
// behaviour: recordings replay a game from its seed.
#pragma once

#include <algorithm>
#include <cstdint>

void RandSetSeed(uint32_t seed);
uint32_t RandGetSeed();
// 0 to 32767.
int RandNext();
// Called with every value RandNext gives, until replaced; null for none.
// Headless runs use it to show which code draws.
using RandDrawObserver = void (*)(int value);
void RandSetDrawObserver(RandDrawObserver observer);
// a to b inclusive, triangular around the middle; one draw.
int RandNormal(int a, int b);
// RandNormal(x - x/2, x + x/2).
int RandNormalSpread(int x);

// A wide result held at the ends of the 32-bit range rather than wrapped:
// values that come from files may be anything.
inline int32_t utilSaturate(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
