// A compile verifies the levels with the walls their floor items make: a
// fake or invisible wall turns its cell solid, an illusory one open
// (FixRealDrawWalls). The editor holds the maps as the author drew them,
// from its load of a text on. While a verification runs, the maps are those
// the compile will see, so that it finds what the compile of the saved
// dungeon finds; the drawn maps come back however the call ends.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "module/VyrModule.h"

class CompiledWallsScope {
 public:
  explicit CompiledWallsScope(VyrModule& module) : module_(module) {
    for (int32_t number = 0; module_.levels != nullptr && number < module_.levelCount; ++number) {
      const LevelRecord* level = module_.levels[number];
      const size_t cells = level != nullptr ? static_cast<size_t>(level->width) * level->height : 0;
      const bool kept = level != nullptr && level->solid != nullptr && level->drawn != nullptr;
      kept_.push_back({kept ? std::vector<uint8_t>(level->solid, level->solid + cells) : std::vector<uint8_t>(),
                       kept ? std::vector<uint8_t>(level->drawn, level->drawn + cells) : std::vector<uint8_t>()});
    }
    module_.FixRealDrawWalls();
  }
  ~CompiledWallsScope() {
    for (size_t number = 0; number < kept_.size(); ++number) {
      LevelRecord* level = module_.levels[number];
      if (kept_[number].solid.empty()) continue;
      std::memcpy(level->solid, kept_[number].solid.data(), kept_[number].solid.size());
      std::memcpy(level->drawn, kept_[number].drawn.data(), kept_[number].drawn.size());
    }
  }
  CompiledWallsScope(const CompiledWallsScope&) = delete;
  CompiledWallsScope& operator=(const CompiledWallsScope&) = delete;

 private:
  struct Maps {
    std::vector<uint8_t> solid;
    std::vector<uint8_t> drawn;
  };
  VyrModule& module_;
  std::vector<Maps> kept_;
};
