#include "editor/core/walldialogs/VyrEditDlgEditItemWallCounter.h"

#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemWallCounter")

CDlgEditItemWallCounter::CDlgEditItemWallCounter(const EditItemDialogSetup& setup)
    : CDlgEditItem(setup, "Edit Wall Item (Counter)") {}

std::unique_ptr<EditDialogModel> CDlgEditItemWallCounter::Make(const EditItemDialogSetup& setup) {
  return std::make_unique<CDlgEditItemWallCounter>(setup);
}

void CDlgEditItemWallCounter::OnInitDialog() {
  VYR_TRACE(item->number);
  const TriggerRecord* stored = item->Wall()->trigger;
  count = std::to_string(stored != nullptr ? stored->count : 0);
  trigger.Load(stored);
}

bool CDlgEditItemWallCounter::OnOK() {
  VYR_TRACE(item->number);
  int32_t countValue = 0;
  if (!trigger.ReadNumbers() || !EditCheckInteger(EditTriggerCaption, count, false, &countValue)) return false;
  if (!trigger.CheckProbability()) return false;
  WallItemData* wall = item->Wall();
  TriggerRecord* rebuilt = trigger.Rebuild(*data, wall->trigger);
  rebuilt->count = countValue;
  VYR_FREE(wall->trigger, VyrCategoryItemData);
  wall->trigger = rebuilt;
  return true;
}
