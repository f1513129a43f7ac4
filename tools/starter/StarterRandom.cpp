/*
 * Supplies repeatable random numbers and smooth noise that depend only on the seed and arguments.
 * StarterRandom steps a counter and scrambles it with Mix; the noise functions keep no state,
 * hashing lattice points with the same Mix and blending between them. Changing a constant here
 * changes the output for existing seeds and names.
 */
#include "tools/starter/StarterRandom.h"

#include <cmath>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("StarterRandom")

namespace {

uint64_t Mix(uint64_t value) {
  value += 0x9E3779B97F4A7C15ull;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
  return value ^ (value >> 31);
}

double LatticeValue(int64_t x, int64_t y, uint64_t seed) {
  uint64_t h = Mix(seed ^ Mix(static_cast<uint64_t>(x) * 0x632BE59BD9B4E019ull ^
                              static_cast<uint64_t>(y) * 0x85157AF5ull));
  // The top 53 bits fit a double exactly, so the result is at least 0 and below 1.
  return static_cast<double>(h >> 11) / static_cast<double>(1ull << 53);
}

// Flat at both ends (0 gives 0, 0.5 gives 0.5, 1 gives 1), so no crease shows where cells meet.
double SmoothStep(double t) { return t * t * (3.0 - 2.0 * t); }

// Value noise on a lattice that wraps every period cells (0: never).
double WrappedValueNoise(double x, double y, int64_t period, uint64_t seed) {
  double fx = std::floor(x);
  double fy = std::floor(y);
  int64_t ix = static_cast<int64_t>(fx);
  int64_t iy = static_cast<int64_t>(fy);
  double tx = SmoothStep(x - fx);
  double ty = SmoothStep(y - fy);
  // The second % handles negative cells: with period 4, -1 becomes 3, and 4 becomes 0, so the last
  // cell blends back into the first.
  auto wrap = [period](int64_t i) { return period > 0 ? ((i % period) + period) % period : i; };
  double a = LatticeValue(wrap(ix), wrap(iy), seed);
  double b = LatticeValue(wrap(ix + 1), wrap(iy), seed);
  double c = LatticeValue(wrap(ix), wrap(iy + 1), seed);
  double d = LatticeValue(wrap(ix + 1), wrap(iy + 1), seed);
  double top = a + (b - a) * tx;
  double bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

double Octaves(double x, double y, int64_t period, uint64_t seed, int octaves) {
  double sum = 0.0;
  double weight = 1.0;
  double total = 0.0;
  for (int i = 0; i < octaves; ++i) {
    sum += WrappedValueNoise(x, y, period, seed + static_cast<uint64_t>(i) * 7919u) * weight;
    total += weight;
    x *= 2.0;
    y *= 2.0;
    // Doubled along with x and y, so that finer octaves repeat over the same distance as the
    // first; a period of 0 stays 0.
    period *= 2;
    weight *= 0.5;
  }
  // Dividing by the summed weights (1.75 for three octaves) keeps the result within 0 to 1.
  return total > 0.0 ? sum / total : 0.0;
}

}  // namespace

StarterRandom::StarterRandom(uint64_t seed) : state_(seed) { VYR_TRACE(); }

StarterRandom StarterRandom::FromName(const std::string& name) {
  VYR_TRACE(name);
  return StarterRandom(HashName(name));
}

uint64_t StarterRandom::HashName(const std::string& name) {
  VYR_TRACE(name);
  uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 0x100000001B3ull;
  }
  return hash;
}

uint32_t StarterRandom::Next() {
  state_ += 1;
  return static_cast<uint32_t>(Mix(state_) >> 32);
}

int StarterRandom::Range(int low, int high) {
  // Both ends are included: Range(3, 5) has a span of 3. An empty or single-value range returns
  // low without drawing a number, so the sequence does not advance.
  if (high <= low) return low;
  uint32_t span = static_cast<uint32_t>(high - low) + 1u;
  return low + static_cast<int>(Next() % span);
}

double StarterRandom::Unit() { return static_cast<double>(Next()) / 4294967296.0; }

double StarterValueNoise(double x, double y, uint64_t seed) {
  return WrappedValueNoise(x, y, 0, seed);
}

double StarterFractalNoise(double x, double y, uint64_t seed, int octaves) {
  return Octaves(x, y, 0, seed, octaves);
}

double StarterTilingNoise(double x, double y, int period, uint64_t seed, int octaves) {
  return Octaves(x, y, period, seed, octaves);
}
