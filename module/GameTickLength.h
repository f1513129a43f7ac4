// The length of one tick of the world. The world ticks at this pace and the
// media's animations step with it, so both read it from here.
#pragma once

#include <cstdint>

constexpr int32_t TickMilliseconds = 167;
