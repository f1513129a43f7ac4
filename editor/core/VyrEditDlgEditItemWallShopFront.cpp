/*
 * Builds the property dialog of a shop front on a wall: its position on the tile, whether it is
 * visible, and the shop it opens to. The shop row is filled from the wall data, changed by
 * EditPickShop and checked by a rule before it may be stored. Picking goes in two steps, a tile
 * and then an item on that tile.
 */
#include "editor/core/VyrEditDlgEditItemWalls.h"

#include "editor/core/VyrEditCommon.h"
#include "editor/core/VyrEditDlgSelectLocation.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemWallShopFront")

namespace {

// The shop is looked for on the front's level, no tile marked: a chosen
// tile never lies in the border, so x 0 means none was chosen.
void EditPickShop(EditItemFieldTable& table, int32_t shop, const ItemRecord& front) {
  VYR_TRACE(front.number);
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t level = 0;
  EditCommonContext.module->GetItemXYZ(front.number, x, y, level, CoordinateNone, CoordinateNone, CoordinateNone,
                                       false);
  // Zeroing the tile keeps the level but drops the front's own position, which also lets the test
  // below tell a chosen tile from none.
  x = 0;
  y = 0;
  if (!SelectLocation(x, y, level) || x == 0) return;
  // The present target is handed to SelectItem as the starting choice and is overwritten in the
  // row only on success.
  ItemRecord* chosen = static_cast<ItemRecord*>(table.Target(shop));
  if (SelectItem(x, y, level, chosen)) table.Row(shop).target = chosen;
}

}  // namespace

CDlgEditItemWallShopFront::CDlgEditItemWallShopFront(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Wall Item (Shop Front)", "Edit Shop Front") {
  VYR_TRACE(setup.item);
  table.AddTilePosition(allowed);
  EditAddWallState(table, "Visible", "Invisible");
  const int32_t shop = table.AddReference("Shop", EditItemReferenceKind::Item, 0,
                                          EditItemField(&ItemRecord::Wall, &WallItemData::shop),
                                          EditItemStore(&ItemRecord::Wall, &WallItemData::shop));
  // The picker works on the row and not on the item, so a picked shop is not yet written to the
  // wall data.
  table.SetPicker(shop, [this, shop] { EditPickShop(table, shop, *item); });
  table.AddRule(
      [this, shop] {
        const ItemRecord* chosen = static_cast<const ItemRecord*>(table.Target(shop));
        // The null test must come first, as an empty row has no item number to look up.
        const ObjectDefinition* object = chosen != nullptr ? module->ItemObject(chosen->number) : nullptr;
        return object != nullptr && object->flags[FlagShop] != 0;
      },
      "Shop front must be associated with a shop.");
}
