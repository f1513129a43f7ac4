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
  bool onTile;  // as the chain stood when last read
};

// By item, its index among the entries being read again; only read back
// for an item those entries hold, so never cleared.
int32_t entryOf[ItemTableSize];

// The entries, read again from the chain as it stands now: one walk of the
// chain, however many entries.
void ReadChainAgain(const VyrModule& module, uint8_t x, uint8_t y, uint8_t level,
                    SnapshotEntry* entries, int count) {
  for (int n = 0; n < count; ++n) {
    entries[n].onTile = false;
    entryOf[entries[n].item] = n;
  }
  int steps = 0;
  for (int16_t item = module.FirstItemOnTile(x, y, level); item != 0;
       item = module.NextOnChain(item, steps)) {
    const int32_t n = entryOf[item];
    if (n >= 0 && n < count && entries[n].item == item) entries[n].onTile = true;
  }
}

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
    entries[taken++] = {item, module->items[item].object, true};
  }
  // Whether an entry still lies on the cell is read again only once a
  // chain has changed, so that a walk whose visits move nothing, such as a
  // removal's re-check of the cell's plates, costs one read of its chain.
  uint32_t read = module->chainChanges;
  for (int n = 0; n < count; ++n) {
    if (module->chainChanges != read) {
      ReadChainAgain(*module, x, y, level, entries + n, count - n);
      read = module->chainChanges;
    }
    const SnapshotEntry entry = entries[n];
    if (module->items[entry.item].object != entry.object || !entry.onTile) continue;
    if (!visit(entry.item)) return;
  }
}
