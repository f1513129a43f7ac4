/*
 * Lays out the alternate wallset dialog with two rows, the visibility and the wallset to show.
 * Both read and store the item's wall data, and no rule is added.
 */
#include "editor/core/walldialogs/VyrEditDlgEditItemWalls.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemWallWallset")

CDlgEditItemWallWallset::CDlgEditItemWallWallset(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Wall Wallset") {
  VYR_TRACE(setup.item);
  EditAddWallState(table, "Visible", "Invisible");
  table.Boxed(table.AddReference("Wallset", EditItemReferenceKind::Wallset, WallsetPickerAll,
                                 EditItemField(&ItemRecord::Wall, &WallItemData::wallset),
                                 EditItemStore(&ItemRecord::Wall, &WallItemData::wallset)));
}
