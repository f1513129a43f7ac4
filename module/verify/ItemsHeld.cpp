/*
 * Marks items in tables indexed by item number: the targets of release triggers first, then, in
 * the same table, whatever the holders' places name.
 */
#include "module/verify/ItemsHeld.h"

#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ItemsHeld")

std::vector<bool> ItemsKeptByReleaseTriggers(const VyrModule& module) {
  VYR_TRACE();
  std::vector<bool> kept(ItemTableSize, false);
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    const TriggerRecord* trigger = module.ItemTrigger(item);
    if (trigger == nullptr || trigger->operation != TriggerRelease) continue;
    for (const int16_t target : trigger->targets) {
      // An empty target is 0, and a number beyond the table would write outside the vector.
      if (target > 0 && target < ItemTableSize) kept[target] = true;
    }
  }
  return kept;
}

std::vector<bool> ItemsHeld(const VyrModule& module) {
  VYR_TRACE();
  std::vector<bool> held = ItemsKeptByReleaseTriggers(module);
  for (int16_t holder = 1; holder < ItemTableSize; ++holder) {
    int count = 0;
    const int16_t* places = module.ItemHoldings(holder, count);
    // A null places ends the loop whatever count says.
    for (int i = 0; places != nullptr && i < count; ++i) {
      if (places[i] > 0 && places[i] < ItemTableSize) held[places[i]] = true;
    }
  }
  return held;
}
