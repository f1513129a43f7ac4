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

// The snapshots of the walks under way, each above the walk it runs inside:
// a walk takes its entries from the top and gives them back when it ends,
// so that a walk inside another's visit leaves the outer walk's entries as
// they were. Static, so that no walk allocates.
SnapshotEntry snapshotRoom[TileWalkSnapshotRoom];
int snapshotTop = 0;

// One walk's entries for as long as the walk lasts.
class Snapshot {
 public:
  explicit Snapshot(int count) : base_(snapshotTop) {
    if (count <= TileWalkSnapshotRoom - snapshotTop) {
      entries_ = snapshotRoom + base_;
      snapshotTop += count;
    } else {
      // Only walks nested over crowded cells come here: visiting every
      // item is worth the allocation.
      spill_.resize(static_cast<size_t>(count));
      entries_ = spill_.data();
    }
  }
  ~Snapshot() { snapshotTop = base_; }
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;

  SnapshotEntry* Entries() const { return entries_; }

 private:
  int base_;
  SnapshotEntry* entries_ = nullptr;
  std::vector<SnapshotEntry> spill_;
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

void WalkTileSnapshot(uint8_t x, uint8_t y, uint8_t level, TileItemVisit visit) {
  VYR_TRACE(x, y, level);
  const VyrModule* module = GameModule;
  if (module == nullptr) return;
  int count = 0;
  int steps = 0;
  for (int16_t item = module->FirstItemOnTile(x, y, level); item != 0;
       item = module->NextOnChain(item, steps)) {
    ++count;
  }
  const Snapshot snapshot(count);
  SnapshotEntry* entries = snapshot.Entries();
  int taken = 0;
  steps = 0;
  for (int16_t item = module->FirstItemOnTile(x, y, level); item != 0;
       item = module->NextOnChain(item, steps)) {
    entries[taken++] = {item, module->items[item].object};
  }
  for (int n = 0; n < count; ++n) {
    const SnapshotEntry entry = entries[n];
    if (module->items[entry.item].object != entry.object) continue;
    if (!IsItemOnTile(entry.item, x, y, level)) continue;
    if (!visit(entry.item)) return;
  }
}
