// Golden pictures kept as the hashes of their colours (SurfaceHash24), one
// "NAME HASH" line each in a text file; '#' starts a comment line.
#pragma once

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

inline std::map<std::string, uint64_t> ReadGoldenHashes(const std::string& path) {
  std::map<std::string, uint64_t> read;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string name, hash;
    if (line.empty() || line[0] == '#' || !(fields >> name >> hash)) continue;
    read[name] = std::stoull(hash, nullptr, 16);
  }
  return read;
}

// Compares with the file's golden; a missing golden fails with the hash to add.
inline void ExpectGoldenHash(const std::string& path, const std::string& name, uint64_t hash) {
  const std::map<std::string, uint64_t> goldens = ReadGoldenHashes(path);
  char shown[17];
  snprintf(shown, sizeof(shown), "%016" PRIx64, hash);
  const auto golden = goldens.find(name);
  if (golden == goldens.end()) {
    ADD_FAILURE() << "no golden for " << name << " " << shown;
  } else {
    EXPECT_EQ(hash, golden->second) << name << " " << shown;
  }
}
