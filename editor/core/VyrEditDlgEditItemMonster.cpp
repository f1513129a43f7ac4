/*
 * Builds the property dialog of a monster, made of a health number, the tile position and the
 * slots of its carried items. The table handles the fields and the slots object handles the items,
 * so loading, confirming and cancelling must each reach the slots separately.
 */
#include "editor/core/VyrEditDlgEditItemMonster.h"

#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemMonster")

namespace {

// Health is kept in tenths, but a stored 1 (just alive) shows as 1.
constexpr int32_t tenths = 10;
constexpr int32_t selectStandardObjects = 3;

}  // namespace

CDlgEditItemMonster::CDlgEditItemMonster(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Monster Item", "Edit Monster") {
  VYR_TRACE(setup.item);
  health = table.AddNumber("Health", true, tenths, EditItemField(&ItemRecord::Monster, &MonsterItemData::health),
                           EditItemStore(&ItemRecord::Monster, &MonsterItemData::health));
  // Divided by ten, a stored 1 would come out as 0, which the rule below refuses; a stored 250
  // shows as 25.
  table.Row(health).keepOne = true;
  table.AddTilePosition(allowed);
  slots.AddControls(page, "Carried Items");
  slots.mode = selectStandardObjects;
  table.AddRule([this] { return table.Number(health) != 0; }, "Monsters must have a health greater than zero.");
}

void CDlgEditItemMonster::SetValues() { slots.Load(item->Monster()->carried, MonsterCarriedCount, x, y, level); }

void CDlgEditItemMonster::Write() {
  VYR_TRACE(item->number);
  table.GetValues(*item);
  slots.OnOK();
}

// The table's fields reach the item only in Write, so cancelling has just the slots to tell.
void CDlgEditItemMonster::OnCancel() {
  VYR_TRACE(item->number);
  slots.OnCancel();
}
