// A pixel of one grey level in all three channels, so that a case checks
// every channel at once.
#pragma once

#include <cstdint>

inline uint32_t Grey(uint32_t level) { return level << 16 | level << 8 | level; }
