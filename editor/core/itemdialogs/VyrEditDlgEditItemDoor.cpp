/*
 * Builds the door dialog from table rows that each pair a reader with a writer for one field of
 * the item's door data. The state is a choice of three codes, and the two strengths are numbers
 * held to a common upper limit by a rule.
 */
#include "editor/core/itemdialogs/VyrEditDlgEditItemFloors.h"

#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemDoor")

CDlgEditItemDoor::CDlgEditItemDoor(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Door") {
  VYR_TRACE(setup.item);
  // A door between its states (opening, closing) checks no button and keeps its byte.
  const int32_t state = table.AddCodes("State", {"Opened", "Closed", "Hacked"}, {DoorStateOpen, DoorStateClosed, DoorStateHacked},
                 EditItemField(&ItemRecord::Door, &DoorItemData::state),
                 EditItemStore(&ItemRecord::Door, &DoorItemData::state));
  page.Field(table.Row(state).control).across = 3;
  page.BeginGroup("Strength (%)");
  const int32_t bash = table.AddNumber("Bash:", true, 1, EditItemField(&ItemRecord::Door, &DoorItemData::bashStrength),
                                       EditItemStore(&ItemRecord::Door, &DoorItemData::bashStrength));
  const int32_t fire = table.AddNumber("Fire:", true, 1, EditItemField(&ItemRecord::Door, &DoorItemData::fireStrength),
                                       EditItemStore(&ItemRecord::Door, &DoorItemData::fireStrength));
  page.EndGroup();
  // The lambda keeps the row numbers and reads both boxes each time the rule runs.
  // DoorFullStrength itself passes; one more in either box fails the rule.
  table.AddRule([this, bash, fire] { return table.Number(bash) <= DoorFullStrength && table.Number(fire) <= DoorFullStrength; },
                utilFormat("Door strength to bashing and fireballing must be between 0 and %i%%.", DoorFullStrength));
}
