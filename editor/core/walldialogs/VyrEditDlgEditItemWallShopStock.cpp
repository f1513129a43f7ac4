/*
 * Lays out the stock dialog: the object on sale, its three prices and the number held. The rows
 * bind to the item's wall data, and the index of each number row is captured by the rules that
 * limit it.
 */
#include "editor/core/walldialogs/VyrEditDlgEditItemWalls.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemWallShopStock")

CDlgEditItemWallShopStock::CDlgEditItemWallShopStock(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Shop Stock") {
  VYR_TRACE(setup.item);
  EditAddWallState(table, "Visible", "Invisible");
  table.Boxed(table.AddReference("Stock Object", EditItemReferenceKind::Object, ObjectPickerStandard,
                                 EditItemField(&ItemRecord::Wall, &WallItemData::shopObject),
                                 EditItemStore(&ItemRecord::Wall, &WallItemData::shopObject)));
  // This is the field in which the currency dialog keeps a coin's worth, so a change to its type
  // or meaning touches both dialogs.
  const int32_t buy =
      table.AddNumber("Value (Buy)", false, 1, EditItemField(&ItemRecord::Wall, &WallItemData::valueBuy),
                      EditItemStore(&ItemRecord::Wall, &WallItemData::valueBuy));
  const int32_t haggle =
      table.AddNumber("Value (Haggle)", false, 1, EditItemField(&ItemRecord::Wall, &WallItemData::valueHaggle),
                      EditItemStore(&ItemRecord::Wall, &WallItemData::valueHaggle));
  const int32_t sell =
      table.AddNumber("Value (Sell)", false, 1, EditItemField(&ItemRecord::Wall, &WallItemData::valueSell),
                      EditItemStore(&ItemRecord::Wall, &WallItemData::valueSell));
  const int32_t level =
      table.AddNumber("Stock Level", false, 1, EditItemField(&ItemRecord::Wall, &WallItemData::numberInStock),
                      EditItemStore(&ItemRecord::Wall, &WallItemData::numberInStock));
  table.AddRule([this, buy] { return table.Number(buy) >= 1; }, "Stock purchase value must be 1 or more.", true);
  table.AddRule([this, haggle] { return table.Number(haggle) >= 1; }, "Stock haggle value must be 1 or more.", true);
  // Selling may bring nothing, so 0 passes here while the buying and haggling values start at 1.
  table.AddRule([this, sell] { return table.Number(sell) >= 0; }, "Stock selling value must be 0 or more.", true);
  // Here -1 is a code and not a quantity, so -2 is refused. The upper end has its own rule below:
  // 65541, for example, would keep only its low 16 bits and be stored as 5.
  table.AddRule([this, level] { return table.Number(level) >= -1; },
                "Stock level must be 0 or greater (or -1 for infinite stock).");
  // The reader takes a 16-bit stock level, whose low part alone a larger
  // one would keep.
  table.AddRule([this, level] { return table.Number(level) <= EditRangeShort.most; },
                EditRangeText({-1, EditRangeShort.most}));
}
