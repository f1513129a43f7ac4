/*
 * Builds the shop counter's dialog from one boxed reference row bound to the floor record's shop
 * field.
 */
#include "editor/core/itemdialogs/VyrEditDlgEditItemFloors.h"

#include "editor/core/walldialogs/EditShopReference.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemFloorShopCounter")

CDlgEditItemFloorShopCounter::CDlgEditItemFloorShopCounter(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Shop Front") {
  VYR_TRACE(setup.item);
  const int32_t shop = table.Boxed(table.AddReference("Shop", EditItemReferenceKind::Item, 0,
                                                      EditItemField(&ItemRecord::Floor, &FloorItemData::shop),
                                                      EditItemStore(&ItemRecord::Floor, &FloorItemData::shop)));
  // The row number from Boxed ties the shop handling to that row, and the item goes along with the
  // message for a missing shop.
  EditShopReference(table, shop, *item, "Shop counter must be associated with a shop.");
}
