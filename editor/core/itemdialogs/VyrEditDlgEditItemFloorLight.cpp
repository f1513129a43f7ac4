/*
 * Builds the floor light's dialog, with a state and a strength.
 */
#include "editor/core/itemdialogs/VyrEditDlgEditItemFloors.h"

#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemFloorLight")

// The light's title is the plain floor item's.
CDlgEditItemFloorLight::CDlgEditItemFloorLight(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup) {
  VYR_TRACE(setup.item);
  EditAddFloorState(table, "State", "Active", "Inactive");
  // The factor of 1 stores the strength as entered, unlike floor damage, which uses the same field
  // in tenths.
  table.Boxed(table.AddNumber("Strength", false, 1, EditItemField(&ItemRecord::Floor, &FloorItemData::strength),
                              EditItemStore(&ItemRecord::Floor, &FloorItemData::strength)));
}
