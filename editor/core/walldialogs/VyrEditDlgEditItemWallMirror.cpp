#include "editor/core/walldialogs/VyrEditDlgEditItemWallMirror.h"

#include "data/VyrData.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemWallMirror")

CDlgEditItemWallMirror::CDlgEditItemWallMirror(const EditItemDialogSetup& setup)
    : CDlgEditItem(setup, "Edit Wall Item (Mirror)") {}

std::unique_ptr<EditDialogModel> CDlgEditItemWallMirror::Make(const EditItemDialogSetup& setup) {
  return std::make_unique<CDlgEditItemWallMirror>(setup);
}

void CDlgEditItemWallMirror::OnInitDialog() {
  VYR_TRACE(item->number);
  const WallItemData* wall = item->Wall();
  position = item->position;
  state = wall->inactive == 0 ? 0 : 1;
  const int16_t held = wall->mirrorCharacter;
  holds =
      module->characters != nullptr && held >= 0 && held < module->characterCount ? module->characters[held] : nullptr;
  SetEditBoxValueCharacter(holdsText, holds);
  isTrigger = wall->trigger != nullptr;
  alternateState = isTrigger && wall->switched != 0;
  trigger.Load(wall->trigger);
}

void CDlgEditItemWallMirror::OnEditItemHoldsBrowse() {
  VYR_TRACE(item->number);
  WallItemData* wall = item->Wall();
  const int16_t stored = wall->mirrorCharacter;
  wall->mirrorCharacter = -1;
  SelectUnusedCharacter(nullptr, holds);
  wall->mirrorCharacter = stored;
  SetEditBoxValueCharacter(holdsText, holds);
}

bool CDlgEditItemWallMirror::OnOK() {
  VYR_TRACE(item->number, isTrigger);
  if (isTrigger && (!trigger.ReadNumbers() || !trigger.CheckProbability())) return false;
  WallItemData* wall = item->Wall();
  if (position >= 0) item->position = static_cast<uint8_t>(position);
  wall->inactive = state == 1 ? 1 : 0;
  wall->mirrorCharacter = -1;
  if (holds != nullptr) wall->mirrorCharacter = module->GetCharFromUniqueID(EditUniqueIDText(holds->uniqueId), true);
  TriggerRecord* rebuilt = isTrigger ? trigger.Rebuild(*data, wall->trigger) : nullptr;
  VYR_FREE(wall->trigger, VyrCategoryItemData);
  wall->trigger = rebuilt;
  if (isTrigger) wall->switched = alternateState ? 1 : 0;
  return true;
}
