/*
 * Lays out the shop front dialog: its visibility, its position on the tile and the shop item it
 * belongs to. The shop row is tied to its check by the shared shop reference helper.
 */
#include "editor/core/walldialogs/EditShopReference.h"
#include "editor/core/walldialogs/VyrEditDlgEditItemWalls.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemWallShopFront")

CDlgEditItemWallShopFront::CDlgEditItemWallShopFront(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Shop Front") {
  VYR_TRACE(setup.item);
  EditAddWallState(table, "Visible", "Invisible");
  table.AddTilePosition(allowed);
  // The row has to exist first, since EditShopReference is given its index along with this item
  // and the message.
  const int32_t shop = table.Boxed(table.AddReference("Shop", EditItemReferenceKind::Item, 0,
                                                      EditItemField(&ItemRecord::Wall, &WallItemData::shop),
                                                      EditItemStore(&ItemRecord::Wall, &WallItemData::shop)));
  EditShopReference(table, shop, *item, "Shop front must be associated with a shop.");
}
