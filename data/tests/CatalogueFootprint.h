// What a catalogue holds and what the tracked allocator has out: the sizes
// that must stay flat when a module is made, loaded or replaced again.
#pragma once

#include <cstdint>
#include <vector>

#include "data/VyrData.h"
#include "support/utilMemory.h"

inline std::vector<int64_t> CatalogueFootprint(const VyrData& d) {
  std::vector<int64_t> sizes = {d.uniqueIds.count, d.bitmaps.count,    d.tiles.count,
                                d.objects.count,   d.interfaces.count, d.methods.count,
                                d.actions.count,   d.spells.count,     d.sounds.count,
                                d.wallsets.count,  utilMemoryCountObjects()};
  for (int category = 0; category < utilMemoryCategoryCount; ++category) {
    sizes.push_back(utilMemoryCountBlocks(static_cast<utilMemoryCategory>(category)));
  }
  return sizes;
}
