// The seeded draws of the random driver's scripts and of the trial
// dungeons, apart from the game's generator. The engine's sequence is fixed
// by the standard; the bounds are taken by remainder, as the library's
// distributions may draw otherwise from one version to the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

class WorldSeededDraw {
 public:
  explicit WorldSeededDraw(uint32_t seed) : engine_(seed) {}
  uint32_t Below(size_t count) { return count == 0 ? 0 : static_cast<uint32_t>(engine_() % count); }
  bool OneIn(uint32_t count) { return Below(count) == 0; }
  int64_t Between(int64_t low, int64_t high) {
    return low + static_cast<int64_t>(Below(static_cast<size_t>(high - low + 1)));
  }
  template <typename T>
  const T& Of(const std::vector<T>& from) {
    return from[Below(from.size())];
  }

 private:
  std::mt19937 engine_;
};
