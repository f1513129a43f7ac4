// The editor's cut-and-copy pile lies in the item table on no tile and is
// no part of the dungeon. While a save or a verification runs, the module
// holds the pile's list, so that the writer leaves those items out and the
// verifier does not report them; the list is gone again however the call
// ends.
#pragma once

#include <cstdint>

#include "module/VyrModule.h"

class ItemExclusionScope {
 public:
  ItemExclusionScope(VyrModule& module, int32_t count, int16_t* list) : module_(module) {
    module_.writerExclusions = count > 0 ? list : nullptr;
    module_.writerExclusionCount = count > 0 && list != nullptr ? count : 0;
  }
  ~ItemExclusionScope() {
    module_.writerExclusions = nullptr;
    module_.writerExclusionCount = 0;
  }
  ItemExclusionScope(const ItemExclusionScope&) = delete;
  ItemExclusionScope& operator=(const ItemExclusionScope&) = delete;

 private:
  VyrModule& module_;
};
