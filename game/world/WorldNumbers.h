// The scales the world's rules count in, and the narrowing of their results
// to the records' 16-bit fields.
#pragma once

#include <algorithm>
#include <cstdint>

constexpr int64_t Percent = 100;
// Mana is spent in whole points and held in tenths.
constexpr int64_t ManaTenths = 10;
// Brightness in the view's units: 255 is a level light of 100 percent.
constexpr int64_t FullLight = 255;

// The value clamped to what 16 bits hold.
inline int16_t Narrow(int64_t value) {
  return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}
