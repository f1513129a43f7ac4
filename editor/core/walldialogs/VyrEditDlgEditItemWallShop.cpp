/*
 * Builds the shop dialog from a single row, the wall state shown as Open or Closed, and defines
 * the helper with which other wall dialogs add that row under labels of their own.
 */
#include "editor/core/walldialogs/VyrEditDlgEditItemWalls.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemWallShop")

int32_t EditAddWallState(EditItemFieldTable& table, const char* zero, const char* other) {
  return table.AddState("State", zero, other, EditItemField(&ItemRecord::Wall, &WallItemData::inactive),
                        EditItemStore(&ItemRecord::Wall, &WallItemData::inactive));
}

CDlgEditItemWallShop::CDlgEditItemWallShop(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Shop") {
  VYR_TRACE(setup.item);
  EditAddWallState(table, "Open", "Closed");
}
