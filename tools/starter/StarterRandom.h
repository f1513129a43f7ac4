// A small deterministic generator for the starter art and sounds. It is not
// the game's random number source: the art must not depend on, or disturb,
// the draws that recordings replay.
#pragma once

#include <cstdint>
#include <string>

class StarterRandom {
 public:
  explicit StarterRandom(uint64_t seed);
  // Seeded from a name, so every asset has its own stable stream.
  static StarterRandom FromName(const std::string& name);
  static uint64_t HashName(const std::string& name);

  uint32_t Next();
  // An integer in [low, high].
  int Range(int low, int high);
  // A number in [0, 1).
  double Unit();

 private:
  uint64_t state_;
};

// Smooth value noise on an integer lattice: the same (x, y, seed) always
// gives the same value in [0, 1].
double StarterValueNoise(double x, double y, uint64_t seed);
// Sum of octaves of value noise, normalised to [0, 1].
double StarterFractalNoise(double x, double y, uint64_t seed, int octaves);
// The same, repeating every period lattice cells in x and y (each octave at
// twice the period), so that a picture of it tiles without seams.
double StarterTilingNoise(double x, double y, int period, uint64_t seed, int octaves);
