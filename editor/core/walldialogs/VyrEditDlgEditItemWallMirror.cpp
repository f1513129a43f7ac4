/*
 * Edits a mirror on a wall: its position, its visibility, the character it holds and a trigger it
 * may have. The held character is a pointer while the dialog is open and a number in the item, so
 * OnInitDialog resolves it and OnOK looks the number up again. The picker changes only the
 * dialog's pointer and text. Nothing lasting reaches the item until OnOK has passed its checks.
 */
#include "editor/core/walldialogs/VyrEditDlgEditItemWallMirror.h"

#include "data/VyrData.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/itemdialogs/EditItemFieldTable.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemWallMirror")

CDlgEditItemWallMirror::CDlgEditItemWallMirror(const EditItemDialogSetup& setup)
    : CDlgEditItemPage(setup) {
  const EditWallTrigger::Enabled enabled = [this] { return isTrigger; };
  bindings.Choice(
      EditAddTilePosition(page, allowed), [this] { return EditTilePositionButton(position); },
      [this](int32_t button) { position = EditTilePositionOf(button); });
  page.Field(bindings.Choice(page.AddRadio("State", {"Visible", "Invisible"}), &state)).across = 2;
  // The press handler and the displayed text are bound separately, so holdsText must be refreshed
  // whenever holds changes.
  const int32_t held = page.Boxed(
      bindings.Press(page.AddReference(std::string(), nullptr), [this] { OnEditItemHoldsBrowse(); }), "Holds");
  bindings.Shows(held, &holdsText);
  bindings.Check(page.AddCheck("Item Is A Trigger?"), &isTrigger);
  trigger.AddAction(page, bindings, "Action", enabled);
  trigger.AddSound(page, bindings, enabled);
  page.NextColumn();
  page.BeginGroup("Other Options");
  trigger.AddOption(page, bindings, "Disable Self", &trigger.disableSelf, enabled);
  trigger.AddOption(page, bindings, "Constant Weight", &trigger.constantWeight, enabled);
  trigger.AddOption(page, bindings, "Alternate State", &alternateState, enabled);
  page.EndGroup();
  trigger.AddProbabilityAndDelay(page, bindings, enabled);
  trigger.targets.AddTo(
      page, bindings, "Targets", *item, [this](int row) { return AddEnabled(row); },
      [this](int row) { return DeleteEnabled(row); });
}

std::unique_ptr<EditDialogModel> CDlgEditItemWallMirror::Make(const EditItemDialogSetup& setup) {
  return std::make_unique<CDlgEditItemWallMirror>(setup);
}

void CDlgEditItemWallMirror::OnInitDialog() {
  VYR_TRACE(item->number);
  const WallItemData* wall = item->Wall();
  position = item->position;
  state = wall->inactive == 0 ? 0 : 1;
  // The number is used as an index only when the table exists and it lies from 0 to characterCount
  // - 1. Any other number, such as -1, shows the mirror as holding no one.
  const int16_t held = wall->mirrorCharacter;
  holds =
      module->characters != nullptr && held >= 0 && held < module->characterCount ? module->characters[held] : nullptr;
  SetEditBoxValueCharacter(holdsText, holds);
  isTrigger = wall->trigger != nullptr;
  alternateState = isTrigger && wall->switched != 0;
  trigger.Load(wall->trigger);
  bindings.Show();
}

void CDlgEditItemWallMirror::OnEditItemHoldsBrowse() {
  VYR_TRACE(item->number);
  WallItemData* wall = item->Wall();
  const int16_t stored = wall->mirrorCharacter;
  // The item is changed only for the length of the picker call, then gets its old number back
  // whatever was picked. The new choice waits in holds, so leaving the dialog without OK keeps the
  // stored character.
  wall->mirrorCharacter = -1;
  SelectUnusedCharacter(nullptr, holds);
  wall->mirrorCharacter = stored;
  SetEditBoxValueCharacter(holdsText, holds);
}

bool CDlgEditItemWallMirror::OnOK() {
  VYR_TRACE(item->number, isTrigger);
  // The boxes are read whether or not the mirror stays a trigger; only the
  // probability's rule waits for the box.
  if (!trigger.ReadNumbers(isTrigger) || (isTrigger && !trigger.CheckProbability())) return false;
  WallItemData* wall = item->Wall();
  if (position >= 0) item->position = static_cast<uint8_t>(position);
  wall->inactive = state == 1 ? 1 : 0;
  // Starting from -1 makes a mirror without a character save as holding none. Otherwise the number
  // is found from the character's unique ID.
  wall->mirrorCharacter = -1;
  if (holds != nullptr) wall->mirrorCharacter = module->GetCharFromUniqueID(EditUniqueIDText(holds->uniqueId), true);
  // The new record is copied from the old one, so the old one may be freed only afterwards.
  TriggerRecord* rebuilt = isTrigger ? trigger.Rebuild(*data, wall->trigger) : nullptr;
  VYR_FREE(wall->trigger, VyrCategoryItemData);
  wall->trigger = rebuilt;
  // An item that is no longer a trigger keeps its stored switched flag.
  if (isTrigger) wall->switched = alternateState ? 1 : 0;
  return true;
}
