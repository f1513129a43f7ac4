/*
 * Builds the floor sound dialog from two rows bound straight to the floor record, a sound
 * reference and a loop check box, and adds no rule of its own.
 */
#include "editor/core/itemdialogs/VyrEditDlgEditItemFloors.h"

#include "editor/core/pickers/VyrEditPickers.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemFloorSound")

CDlgEditItemFloorSound::CDlgEditItemFloorSound(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup) {
  VYR_TRACE(setup.item);
  table.Boxed(table.AddReference("Sound", EditItemReferenceKind::Sound, SoundPickerAll,
                                 EditItemField(&ItemRecord::Floor, &FloorItemData::sound),
                                 EditItemStore(&ItemRecord::Floor, &FloorItemData::sound)));
  // The group is open just while the check box is added, so Loop lands in Properties and the sound
  // row stays outside.
  page.BeginGroup("Properties");
  table.AddCheck("Loop", EditItemField(&ItemRecord::Floor, &FloorItemData::soundLoops),
                 EditItemStore(&ItemRecord::Floor, &FloorItemData::soundLoops));
  page.EndGroup();
}
