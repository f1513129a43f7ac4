/*
 * Gives a shop row its two behaviours: a picker that chooses a tile and then an item on it, and a
 * rule that looks at the row's target each time it is evaluated.
 */
#include "editor/core/walldialogs/EditShopReference.h"

#include "data/ObjectDefinitionFlags.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditDlgSelectLocation.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditShopReference")

namespace {

// A chosen tile never lies in the border, so x 0 means none was chosen.
void OnEditItemShopItemBrowse(EditItemFieldTable& table, int32_t shop, const ItemRecord& own) {
  VYR_TRACE(own.number);
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t level = 0;
  EditCommonContext.module->GetItemXYZ(own.number, x, y, level, CoordinateNone, CoordinateNone, CoordinateNone, false);
  // Only the level from the lookup is kept; a leftover x would pass the test below as a chosen
  // tile.
  x = 0;
  y = 0;
  if (!SelectLocation(x, y, level) || x == 0) return;
  ItemRecord* chosen = static_cast<ItemRecord*>(table.Target(shop));
  // The row is written only after both pickers succeed, so cancelling either keeps the old target.
  if (SelectItem(x, y, level, chosen)) table.Row(shop).target = chosen;
}

}  // namespace

void EditShopReference(EditItemFieldTable& table, int32_t shop, const ItemRecord& own, const char* message) {
  // The table and own are captured by reference and must outlive the picker.
  table.SetPicker(shop, [&table, shop, &own] { OnEditItemShopItemBrowse(table, shop, own); });
  table.AddRule(
      [&table, shop] {
        const ItemRecord* chosen = static_cast<const ItemRecord*>(table.Target(shop));
        const ObjectDefinition* object =
            chosen != nullptr ? EditCommonContext.module->ItemObject(chosen->number) : nullptr;
        return object != nullptr && HasFlag(*object, FlagShop);
      },
      message);
}
