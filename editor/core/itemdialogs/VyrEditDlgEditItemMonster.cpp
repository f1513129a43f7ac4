/*
 * Edits a monster's health, tile position and carried items. The table handles the first two and
 * checks the health, while the slots look after the items: the constructor adds their controls,
 * SetValues loads them, and Write or OnCancel passes the outcome on to them.
 */
#include "editor/core/itemdialogs/VyrEditDlgEditItemMonster.h"

#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/textwriter/VyrEditStoredValues.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemMonster")

CDlgEditItemMonster::CDlgEditItemMonster(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Monster") {
  VYR_TRACE(setup.item);
  // Health is kept in tenths, but a stored 1 (just alive) shows as 1.
  health = table.Boxed(table.AddNumber("Health", true, EditTenths,
                                       EditItemField(&ItemRecord::Monster, &MonsterItemData::health),
                                       EditItemStore(&ItemRecord::Monster, &MonsterItemData::health)));
  table.Row(health).keepOne = true;
  table.AddTilePosition(allowed);
  slots.AddControls(page, "Carried Items");
  // The mode is fixed here for every monster; the container dialog picks its mode from the item's
  // type instead.
  slots.mode = ObjectPickerStandard;
  table.AddRule([this] { return table.Number(health) != 0; }, "Monsters must have a health greater than zero.");
  // Ten times a larger health would not fit its 32 bits.
  table.AddRule([this] { return table.Number(health) <= EditRangeTenthsPositive.most; },
                EditRangeText({1, EditRangeTenthsPositive.most}));
}

void CDlgEditItemMonster::SetValues() { slots.Load(item->Monster()->carried, MonsterCarriedCount, x, y, level); }

void CDlgEditItemMonster::Write() {
  VYR_TRACE(item->number);
  table.GetValues(*item);
  slots.OnOK();
}

// The slots are separate from the table, so cancelling has to be passed on to them just as Write
// passes on OK.
void CDlgEditItemMonster::OnCancel() {
  VYR_TRACE(item->number);
  slots.OnCancel();
}
