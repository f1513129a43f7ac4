/*
 * Builds the property dialog of a shop counter, whose one field is a reference to the shop it
 * belongs to. The constructor ties the field to the item's floor data, gives it a picker and adds
 * the rule that judges the choice. The picker asks for a tile and then for an item on it, and
 * changes only the row; the field's store function carries the choice to the item.
 */
#include "editor/core/VyrEditDlgEditItemFloors.h"

#include "editor/core/VyrEditCommon.h"
#include "editor/core/VyrEditDlgSelectLocation.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemFloorShopCounter")

namespace {

// The shop is looked for on the counter's level, no tile marked: a chosen
// tile never lies in the border, so x 0 means none was chosen.
void OnEditItemShopItemBrowse(EditItemFieldTable& table, int32_t shop, const ItemRecord& counter) {
  VYR_TRACE(counter.number);
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t level = 0;
  // Called for the level alone: the counter's own tile comes back too and is wiped just below.
  EditCommonContext.module->GetItemXYZ(counter.number, x, y, level, CoordinateNone, CoordinateNone, CoordinateNone,
                                       false);
  x = 0;
  y = 0;
  if (!SelectLocation(x, y, level) || x == 0) return;
  ItemRecord* chosen = static_cast<ItemRecord*>(table.Target(shop));
  // The row keeps its old target unless SelectItem returns true, so backing out of either step
  // changes nothing.
  if (SelectItem(x, y, level, chosen)) table.Row(shop).target = chosen;
}

}  // namespace

CDlgEditItemFloorShopCounter::CDlgEditItemFloorShopCounter(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Floor Item (Shop Counter)", "Edit Shop Front") {
  VYR_TRACE(setup.item);
  const int32_t shop = table.AddReference("Shop", EditItemReferenceKind::Item, 0,
                                          EditItemField(&ItemRecord::Floor, &FloorItemData::shop),
                                          EditItemStore(&ItemRecord::Floor, &FloorItemData::shop));
  // The row index is captured by value because it is a local of the constructor, while the picker
  // runs later.
  table.SetPicker(shop, [this, shop] { OnEditItemShopItemBrowse(table, shop, *item); });
  table.AddRule(
      [this, shop] {
        const ItemRecord* chosen = static_cast<const ItemRecord*>(table.Target(shop));
        const ObjectDefinition* object = chosen != nullptr ? module->ItemObject(chosen->number) : nullptr;
        // No choice fails here as well as an item whose type lacks the shop flag.
        return object != nullptr && object->flags[FlagShop] != 0;
      },
      "Shop counter must be associated with a shop.");
}
