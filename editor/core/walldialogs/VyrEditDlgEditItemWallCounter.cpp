/*
 * Edits a counter on a wall, which is a trigger record with a count. Unlike the plain wall item it
 * has no box to switch the trigger off, so a successful OK leaves the item with one. OnInitDialog
 * loads the record or its defaults, and OnOK checks the numbers first and then swaps in a rebuilt
 * record.
 */
#include "editor/core/walldialogs/VyrEditDlgEditItemWallCounter.h"

#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemWallCounter")

CDlgEditItemWallCounter::CDlgEditItemWallCounter(const EditItemDialogSetup& setup)
    : CDlgEditItemPage(setup) {
  bindings.Text(page.Boxed(page.AddNumber(std::string(), false), "Count"), &count);
  trigger.AddAction(page, bindings, "Action", nullptr);
  trigger.AddProbabilityAndDelay(page, bindings, nullptr);
  trigger.AddOption(page, bindings, "Disable Self", &trigger.disableSelf, nullptr);
  page.NextColumn();
  trigger.targets.AddTo(
      page, bindings, "Targets", *item, [](int) { return true; },
      [this](int row) { return trigger.targets.DeleteEnabled(row); });
}

std::unique_ptr<EditDialogModel> CDlgEditItemWallCounter::Make(const EditItemDialogSetup& setup) {
  return std::make_unique<CDlgEditItemWallCounter>(setup);
}

void CDlgEditItemWallCounter::OnInitDialog() {
  VYR_TRACE(item->number);
  const TriggerRecord* stored = item->Wall()->trigger;
  count = std::to_string(stored != nullptr ? stored->count : 0);
  trigger.Load(stored);
  bindings.Show();
}

bool CDlgEditItemWallCounter::OnOK() {
  VYR_TRACE(item->number);
  int32_t countValue = 0;
  if (!trigger.ReadNumbers() || !EditCheckInteger(EditTriggerCaption, count, false, &countValue)) return false;
  if (!trigger.CheckProbability()) return false;
  WallItemData* wall = item->Wall();
  TriggerRecord* rebuilt = trigger.Rebuild(*data, wall->trigger);
  // The count is this dialog's own field, so it is set on the new record here, before that record
  // replaces the old one.
  rebuilt->count = countValue;
  VYR_FREE(wall->trigger, VyrCategoryItemData);
  wall->trigger = rebuilt;
  return true;
}
