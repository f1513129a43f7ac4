// Inputs shared by the benchmarks and the packer's test: repeatable text
// and noise.
#pragma once

#include <string>
#include <vector>

#include "support/utilMaths.h"

inline std::vector<unsigned char> BenchNoise(size_t n) {
  RandSetSeed(12345);
  std::vector<unsigned char> bytes(n);
  for (unsigned char& b : bytes) b = static_cast<unsigned char>(RandNext() & 0xFF);
  return bytes;
}

// Word salad with the repetition of a dungeon text.
inline std::vector<unsigned char> BenchText(size_t n) {
  static const char* const words[] = {"the ",  "party ", "enters ", "a ",     "dark ",  "corridor; ",
                                      "torch ", "door ", "opens\n", "monster ", "gold ", "key ",
                                      "LEVEL=", "3 ",    "ITEM ",  "WALL\n", "[ITEMS]\n", "\t"};
  RandSetSeed(54321);
  std::string text;
  while (text.size() < n) {
    int pick = RandNext() % 18;
    text += words[pick];
  }
  text.resize(n);
  return std::vector<unsigned char>(text.begin(), text.end());
}
