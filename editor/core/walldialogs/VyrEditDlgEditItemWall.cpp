#include "editor/core/walldialogs/VyrEditDlgEditItemWall.h"

#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemWall")

namespace {

const char* const wallItemTitle = "Edit Wall Item";

}  // namespace

CDlgEditItemWall::CDlgEditItemWall(const EditItemDialogSetup& setup)
    : CDlgEditItem(setup, wallItemTitle),
      trigger(EditShowsOperatedBy | EditShowsSound | EditShowsConstantWeight | EditShowsItemOptions) {}

std::unique_ptr<EditDialogModel> CDlgEditItemWall::Make(const EditItemDialogSetup& setup) {
  return std::make_unique<CDlgEditItemWall>(setup);
}

void CDlgEditItemWall::OnInitDialog() {
  VYR_TRACE(item->number);
  const WallItemData* wall = item->Wall();
  position = item->position;
  state = wall->inactive == 0 ? 0 : 1;
  isTrigger = wall->trigger != nullptr;
  alternateState = isTrigger && wall->switched != 0;
  trigger.Load(wall->trigger);
}

bool CDlgEditItemWall::OnOK() {
  VYR_TRACE(item->number, isTrigger);
  if (isTrigger) {
    if (!trigger.ReadNumbers()) return false;
    const bool probability = trigger.CheckProbability();
    if (trigger.operatedBy == nullptr) Warn(EditTriggerCaption, EditTriggerOperatedByText);
    if (!probability || trigger.operatedBy == nullptr) return false;
  }
  WallItemData* wall = item->Wall();
  if (position >= 0) item->position = static_cast<uint8_t>(position);
  wall->inactive = state == 1 ? 1 : 0;
  TriggerRecord* rebuilt = isTrigger ? trigger.Rebuild(*data, wall->trigger) : nullptr;
  VYR_FREE(wall->trigger, VyrCategoryItemData);
  wall->trigger = rebuilt;
  if (isTrigger) wall->switched = alternateState ? 1 : 0;
  return true;
}
