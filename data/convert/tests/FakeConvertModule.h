// A dungeon module as the converters see it: levels of given stored sizes,
// item identifiers numbered on first mention, and characters by unique ID.
// The identifier FULL answers -1, as a full item table does.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/convert/ConvertModuleQueries.h"

class FakeConvertModule : public ConvertModuleQueries {
 public:
  int LevelCount() const override { return static_cast<int>(levelSizes.size()); }
  bool LevelSize(int level, uint8_t* width, uint8_t* height) const override {
    if (level < 0 || level >= LevelCount()) return false;
    *width = levelSizes[level].first;
    *height = levelSizes[level].second;
    return true;
  }
  int16_t ItemNumber(const char* identifier) override {
    std::string text = identifier;
    if (text == "NULL" || text == "0") return 0;
    if (text == "FULL") return -1;
    auto found = numbers.find(text);
    if (found != numbers.end()) return found->second;
    return numbers[text] = ++lastIdentifierSlot;
  }
  bool CharacterPoolIndex(const char* uniqueId, int32_t* poolIndex) const override {
    auto found = characters.find(uniqueId);
    if (found == characters.end()) return false;
    *poolIndex = found->second;
    return true;
  }

  std::vector<std::pair<uint8_t, uint8_t>> levelSizes;  // stored, border included
  std::map<std::string, int16_t> numbers;
  int16_t lastIdentifierSlot = 0;
  std::map<std::string, int32_t> characters;  // pool index by unique ID
};
