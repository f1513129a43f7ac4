/*
 * Builds the monster attractor's dialog from a state and a reference to a monster type.
 */
#include "editor/core/itemdialogs/VyrEditDlgEditItemFloors.h"

#include "editor/core/pickers/VyrEditPickers.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemFloorMonsterAttractor")

CDlgEditItemFloorMonsterAttractor::CDlgEditItemFloorMonsterAttractor(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup) {
  VYR_TRACE(setup.item);
  EditAddFloorState(table, "State", "Active", "Inactive");
  // The picker is limited to monsters, and the choice goes into linkedObject, the field the
  // monster generator also uses for its type.
  table.Boxed(table.AddReference("Monster", EditItemReferenceKind::Object, ObjectPickerMonsters,
                                 EditItemField(&ItemRecord::Floor, &FloorItemData::linkedObject),
                                 EditItemStore(&ItemRecord::Floor, &FloorItemData::linkedObject)));
}
