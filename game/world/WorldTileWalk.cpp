#include "game/world/WorldTileWalk.h"

#include <vector>

#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldTileWalk")

namespace {

struct SnapshotEntry {
  int16_t item;
  int16_t object;
};

}  // namespace

bool IsItemOnTile(int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  const VyrModule* module = GameModule;
  if (module == nullptr || item == 0) return false;
  int steps = 0;
  for (int16_t on = module->FirstItemOnTile(x, y, level); on != 0;
       on = module->NextOnChain(on, steps)) {
    if (on == item) return true;
  }
  return false;
}

void WalkTileSnapshot(uint8_t x, uint8_t y, uint8_t level,
                      const std::function<bool(int16_t item)>& visit) {
  VYR_TRACE(x, y, level);
  const VyrModule* module = GameModule;
  if (module == nullptr) return;
  std::vector<SnapshotEntry> snapshot;
  int steps = 0;
  for (int16_t item = module->FirstItemOnTile(x, y, level); item != 0;
       item = module->NextOnChain(item, steps)) {
    snapshot.push_back({item, module->items[item].object});
  }
  for (const SnapshotEntry& entry : snapshot) {
    if (module->items[entry.item].object != entry.object) continue;
    if (!IsItemOnTile(entry.item, x, y, level)) continue;
    if (!visit(entry.item)) return;
  }
}
