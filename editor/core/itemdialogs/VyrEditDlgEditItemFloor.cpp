/*
 * Builds the plain floor item's dialog and supplies the state row that the other floor dialogs
 * reuse with their own captions.
 */
#include "editor/core/itemdialogs/VyrEditDlgEditItemFloors.h"

#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemFloor")

int32_t EditAddFloorState(EditItemFieldTable& table, const char* caption, const char* zero, const char* other) {
  // The field is inactive, so the caption for zero names the working state, such as "Visible".
  return table.AddState(caption, zero, other, EditItemField(&ItemRecord::Floor, &FloorItemData::inactive),
                        EditItemStore(&ItemRecord::Floor, &FloorItemData::inactive));
}

CDlgEditItemFloor::CDlgEditItemFloor(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup) {
  VYR_TRACE(setup.item);
  EditAddFloorState(table, "State", "Visible", "Invisible");
}
