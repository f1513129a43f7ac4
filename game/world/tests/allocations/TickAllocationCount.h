// What a tick of the world allocates, counted as the tick test and the tick
// benchmark count it: every operator new and every tracked block that
// outlives the tick, less the statistics nodes the party's record appends
// the first time it counts a kind. Those are the record's own growth (at
// most one node per catalogue record and list, kept and saved), not work
// the tick redoes.
#pragma once

#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/tests/AllocationCount.h"

namespace tick_allocations {

template <typename Node>
long Nodes(const Node* head) {
  long nodes = 0;
  for (; head != nullptr; head = head->next) ++nodes;
  return nodes;
}

inline long StatisticsNodes() {
  if (GameModule == nullptr) return 0;
  const PartyRecord& party = GameModule->party;
  return Nodes(party.monsterStats) + Nodes(party.spellStats) + Nodes(party.attackStats) +
         Nodes(party.itemsShotStats) + Nodes(party.itemsThrownStats) +
         Nodes(party.itemsConsumedStats);
}

}  // namespace tick_allocations

class TickAllocationCount {
 public:
  TickAllocationCount() : statistics_(tick_allocations::StatisticsNodes()) {}

  long Since() const {
    return count_.Since() - (tick_allocations::StatisticsNodes() - statistics_);
  }

 private:
  AllocationCount count_;
  long statistics_;
};
