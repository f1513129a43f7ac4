/*
 * Builds the pit's dialog, a single state row in which an inactive value of zero reads "Opened".
 */
#include "editor/core/itemdialogs/VyrEditDlgEditItemFloors.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemFloorPit")

CDlgEditItemFloorPit::CDlgEditItemFloorPit(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup) {
  VYR_TRACE(setup.item);
  EditAddFloorState(table, "State", "Opened", "Closed");
}
