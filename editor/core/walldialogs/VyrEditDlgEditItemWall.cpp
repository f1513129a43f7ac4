/*
 * Edits a plain wall item through controls bound to the dialog's members. The constructor binds
 * them, OnInitDialog fills the members from the item, and OnOK checks everything before it writes
 * the first field back. The trigger's own fields are left to the shared EditWallTrigger, while
 * isTrigger decides which of its controls are usable and whether the item has a trigger record
 * after saving.
 */
#include "editor/core/walldialogs/VyrEditDlgEditItemWall.h"

#include "data/VyrData.h"
#include "editor/core/itemdialogs/EditItemFieldTable.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemWall")

CDlgEditItemWall::CDlgEditItemWall(const EditItemDialogSetup& setup)
    : CDlgEditItemPage(setup),
      trigger(EditShowsOperatedBy | EditShowsSound | EditShowsConstantWeight | EditShowsItemOptions) {
  const EditWallTrigger::Enabled enabled = [this] { return TriggerControlsEnabled(); };
  bindings.Choice(
      EditAddTilePosition(page, allowed), [this] { return EditTilePositionButton(position); },
      [this](int32_t button) { position = EditTilePositionOf(button); });
  page.Field(bindings.Choice(page.AddRadio("State", {"Visible", "Invisible"}), &state)).across = 2;
  bindings.Check(page.AddCheck("Item Is A Trigger?"), &isTrigger);
  trigger.AddOperatedBy(page, bindings, enabled);
  trigger.AddAction(page, bindings, "Action", enabled);
  trigger.AddSound(page, bindings, enabled);
  page.NextColumn();
  trigger.targets.AddTo(
      page, bindings, "Targets", *item, [this](int row) { return AddEnabled(row); },
      [this](int row) { return DeleteEnabled(row); });
  trigger.AddProbabilityAndDelay(page, bindings, enabled);
  page.BeginGroup("Other Options");
  trigger.AddOption(page, bindings, "Destroy Item", &trigger.destroyItem, enabled);
  trigger.AddOption(page, bindings, "Store Item", &trigger.storeItem, nullptr);
  trigger.AddOption(page, bindings, "Constant Weight", &trigger.constantWeight, enabled);
  trigger.AddOption(page, bindings, "Disable Self", &trigger.disableSelf, enabled);
  trigger.AddOption(page, bindings, "Alternate State", &alternateState, enabled);
  page.EndGroup();
}

std::unique_ptr<EditDialogModel> CDlgEditItemWall::Make(const EditItemDialogSetup& setup) {
  return std::make_unique<CDlgEditItemWall>(setup);
}

void CDlgEditItemWall::OnInitDialog() {
  VYR_TRACE(item->number);
  const WallItemData* wall = item->Wall();
  position = item->position;
  state = wall->inactive == 0 ? 0 : 1;
  isTrigger = wall->trigger != nullptr;
  // Without a trigger the box starts clear whatever switched holds, and OnOK then leaves the
  // stored flag as it was.
  alternateState = isTrigger && wall->switched != 0;
  trigger.Load(wall->trigger);
  bindings.Show();
}

bool CDlgEditItemWall::OnOK() {
  VYR_TRACE(item->number, isTrigger);
  // The boxes are read whether or not the item stays a trigger; only the
  // rules of a trigger wait for the box.
  if (!trigger.ReadNumbers(isTrigger)) return false;
  if (isTrigger) {
    // The result is kept rather than returned at once, so one press of OK reports both a bad
    // probability and a missing operated-by object.
    const bool probability = trigger.CheckProbability();
    if (trigger.operatedBy == nullptr) Warn(EditTriggerCaption, EditTriggerOperatedByText);
    if (!probability || trigger.operatedBy == nullptr) return false;
  }
  WallItemData* wall = item->Wall();
  // A position of -1 means no button is chosen, and the item keeps the one it has.
  if (position >= 0) item->position = static_cast<uint8_t>(position);
  wall->inactive = state == 1 ? 1 : 0;
  // Rebuild copies from the old record, so it must run before the free below. With the box cleared
  // the pointer becomes null, which is how the item stops being a trigger.
  TriggerRecord* rebuilt = isTrigger ? trigger.Rebuild(*data, wall->trigger) : nullptr;
  VYR_FREE(wall->trigger, VyrCategoryItemData);
  wall->trigger = rebuilt;
  if (isTrigger) wall->switched = alternateState ? 1 : 0;
  return true;
}
