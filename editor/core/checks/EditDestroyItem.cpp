#include "editor/core/checks/EditDestroyItem.h"

#include <vector>

#include "module/VyrModule.h"
#include "module/verify/ItemsNamed.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditDestroyItem")

namespace {

std::vector<bool> SlotsInUse(const VyrModule& module) {
  std::vector<bool> used(ItemTableSize);
  for (int16_t slot = 1; slot < ItemTableSize; ++slot) used[slot] = module.items[slot].object != -1;
  return used;
}

}  // namespace

void EditDestroyItem(VyrModule& module, int16_t item) {
  VYR_TRACE(item);
  // What the item held goes with it: the slots freed now are the items gone.
  std::vector<bool> gone = SlotsInUse(module);
  module.DestroyItem(item, true);
  const std::vector<bool> left = SlotsInUse(module);
  for (size_t slot = 0; slot < gone.size(); ++slot) gone[slot] = gone[slot] && !left[slot];
  ForgetItemsNamed(module, gone);
}
