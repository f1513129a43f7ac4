/*
 * Lays out the currency dialog: whether the coin is accepted, which object it is and what it is
 * worth. The rows read and store fields of the item's wall data, and a rule on the worth is added
 * after them.
 */
#include "editor/core/walldialogs/VyrEditDlgEditItemWalls.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemWallShopCurrency")

CDlgEditItemWallShopCurrency::CDlgEditItemWallShopCurrency(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Shop Currency") {
  VYR_TRACE(setup.item);
  EditAddWallState(table, "Accepted", "Not accepted");
  table.Boxed(table.AddReference("Currency Object", EditItemReferenceKind::Object, ObjectPickerStandard,
                                 EditItemField(&ItemRecord::Wall, &WallItemData::shopObject),
                                 EditItemStore(&ItemRecord::Wall, &WallItemData::shopObject)));
  // The row's index is kept because the rule below asks the table for the number by it: 1 passes,
  // 0 is refused.
  const int32_t value =
      table.Boxed(table.AddNumber("Value", false, 1, EditItemField(&ItemRecord::Wall, &WallItemData::valueBuy),
                                  EditItemStore(&ItemRecord::Wall, &WallItemData::valueBuy)));
  // The smallest coin decides which sums can be paid exactly; none is worth nothing.
  table.AddRule([this, value] { return table.Number(value) >= 1; }, "Currency value must be 1 or more.");
}
