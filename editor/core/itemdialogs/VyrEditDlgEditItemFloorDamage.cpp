/*
 * Builds the dialog for a floor item that does damage: its state, the type of damage in subState
 * and the amount in strength.
 */
#include "editor/core/itemdialogs/VyrEditDlgEditItemFloors.h"

#include "editor/textwriter/VyrEditStoredValues.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemFloorDamage")

CDlgEditItemFloorDamage::CDlgEditItemFloorDamage(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup) {
  VYR_TRACE(setup.item);
  EditAddFloorState(table, "State", "Active", "Inactive");
  // Labels and codes pair up by position, so both lists must keep the same order and length.
  const int32_t type = table.AddCodes("Type", {"Health", "Stamina", "Mana", "Poison"},
                 {FloorDamageHealth, FloorDamageStamina, FloorDamageMana, FloorDamagePoison},
                 EditItemField(&ItemRecord::Floor, &FloorItemData::subState),
                 EditItemStore(&ItemRecord::Floor, &FloorItemData::subState));
  page.Field(table.Row(type).control).across = 4;
  // Kept in tenths: a larger damage would not fit its 32 bits.
  table.Boxed(table.AddNumber("Damage", false, EditRangeTenths, EditTenths,
                              EditItemField(&ItemRecord::Floor, &FloorItemData::strength),
                              EditItemStore(&ItemRecord::Floor, &FloorItemData::strength)));
}
