#include "editor/core/walldialogs/VyrEditDlgEditItemWalls.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemWallText")

CDlgEditItemWallText::CDlgEditItemWallText(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Wall Item (Text)", "Edit Wall Text") {
  VYR_TRACE(setup.item);
  table.AddTilePosition(allowed);
  EditAddWallState(table, "Visible", "Invisible");
  const int32_t text = table.AddText("Text", 4, 15, [](ItemRecord& item) -> char*& { return item.Wall()->text; });
  table.AddRule([this, text] { return !table.Text(text).empty(); }, "Please enter some text for this item.");
}
