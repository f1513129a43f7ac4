/*
 * Lays out the wall text dialog: tile position, visibility and the text itself, which may not be
 * empty.
 */
#include "editor/core/walldialogs/VyrEditDlgEditItemWalls.h"
#include "module/VyrModule.h"
#include "module/VyrModuleTextSizes.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemWallText")

namespace {

// The dialog's own rule takes a character fewer a line than the verifier.
constexpr int32_t wallTextChars = 15;

}  // namespace

CDlgEditItemWallText::CDlgEditItemWallText(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Wall Text") {
  VYR_TRACE(setup.item);
  table.AddTilePosition(allowed);
  EditAddWallState(table, "Visible", "Invisible");
  // The lambda returns a reference to the item's text pointer, not a copy, so the row can put
  // another text in its place. The line count is the shared one; only the width is the dialog's
  // own.
  const int32_t text = table.Boxed(table.AddText("Text", WallTextSize.lines, wallTextChars,
                                                 [](ItemRecord& item) -> char*& { return item.Wall()->text; }));
  table.AddRule([this, text] { return !table.Text(text).empty(); }, "Please enter some text for this item.");
}
