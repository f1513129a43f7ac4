/*
 * Builds the floor wallset dialog from a wallset reference and a Visible / Invisible state row.
 * The reference reads and stores the floor record's wallset field directly, and no rule is added
 * here.
 */
#include "editor/core/itemdialogs/VyrEditDlgEditItemFloors.h"

#include "editor/core/pickers/VyrEditPickers.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemFloorWallset")

CDlgEditItemFloorWallset::CDlgEditItemFloorWallset(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup) {
  VYR_TRACE(setup.item);
  table.Boxed(table.AddReference("Wallset", EditItemReferenceKind::Wallset, WallsetPickerAll,
                                 EditItemField(&ItemRecord::Floor, &FloorItemData::wallset),
                                 EditItemStore(&ItemRecord::Floor, &FloorItemData::wallset)));
  EditAddFloorState(table, "State", "Visible", "Invisible");
}
