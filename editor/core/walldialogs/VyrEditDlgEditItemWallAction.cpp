/*
 * Edits a wall item that carries out a single action, kept in slot 0 of the item's action arrays.
 * The two objects and the strength go through the base class's field table, which loads and stores
 * them with the lambdas given here. The action is handled apart: SetValues turns its number into a
 * record, OnAction lets the user pick another, CheckValues tests it against the objects and Write
 * turns it back into a number.
 */
#include "data/VyrData.h"
#include "editor/core/forms/EditDialogTexts.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/walldialogs/VyrEditDlgEditItemWalls.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemWallAction")

CDlgEditItemWallAction::CDlgEditItemWallAction(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, EditCaptionAction) {
  VYR_TRACE(setup.item);
  actionField = page.AddReference("Action:", [this] { OnAction(); });
  // The item keeps object numbers in 16 bits, so the getter widens and the setter narrows them.
  objects[0] = table.AddReference(
      "Object 1:", EditItemReferenceKind::Object, ObjectPickerAll,
      [](const ItemRecord& item) { return int32_t{item.Wall()->actionObjectsA[0]}; },
      [](ItemRecord& item, int32_t value) { item.Wall()->actionObjectsA[0] = static_cast<int16_t>(value); });
  objects[1] = table.AddReference(
      "Object 2:", EditItemReferenceKind::Object, ObjectPickerAll,
      [](const ItemRecord& item) { return int32_t{item.Wall()->actionObjectsB[0]}; },
      [](ItemRecord& item, int32_t value) { item.Wall()->actionObjectsB[0] = static_cast<int16_t>(value); });
  // The reader takes a strength of 0 or more only.
  table.AddNumber(
      "Strength:", false, EditRangePositive, 1, [](const ItemRecord& item) { return item.Wall()->actionStrengths[0]; },
      [](ItemRecord& item, int32_t value) { item.Wall()->actionStrengths[0] = value; });
}

void CDlgEditItemWallAction::SetValues() {
  const int16_t stored = item->Wall()->actions[0];
  action = stored != -1 ? EditActionRecord(stored) : nullptr;
  SetEditBoxValueAction(page.Field(actionField).text, action);
}

void CDlgEditItemWallAction::OnAction() {
  SelectAction(&page.Field(actionField).text, action, ActionPickerWall);
}

bool CDlgEditItemWallAction::CheckValues() {
  VYR_TRACE(item->number);
  if (action == nullptr) {
    Warn(EditCaptionAction, "An action is required.");
    return false;
  }
  char result[512] = "";
  // The objects are tested as they stand in the dialog, before Write touches the item. An empty
  // result means they fit the action; otherwise the result is the message shown.
  module->VerifyActionObject(result, sizeof(result), -1, action,
                             static_cast<const ObjectDefinition*>(table.Target(objects[0])),
                             static_cast<const ObjectDefinition*>(table.Target(objects[1])));
  if (result[0] == '\0') return true;
  Warn(EditCaptionAction, result);
  return false;
}

void CDlgEditItemWallAction::Write() {
  table.GetValues(*item);
  item->Wall()->actions[0] = data->GetActionNo(action);
}
