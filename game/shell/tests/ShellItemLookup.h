// The shell tests' look-ups in the loaded game's item table.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "module/verify/ItemTableCheck.h"

// The item the dungeon text named so; a failure if there is none.
inline int16_t NamedItem(const char* identifier) {
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    const char* name = GameModule->items[item].identifier;
    if (name != nullptr && std::string(name) == identifier) return item;
  }
  ADD_FAILURE() << "no item " << identifier;
  return 0;
}

// Every item in one place, whether or not a champion is seated.
inline ::testing::AssertionResult ItemTableHolds() {
  std::string fault;
  if (CheckItemTable(*GameModule, &fault)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << fault;
}
