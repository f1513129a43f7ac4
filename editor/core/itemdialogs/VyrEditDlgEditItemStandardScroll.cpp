/*
 * Builds the scroll dialog from the shared tile position and rune rows and a boxed text, which a
 * rule requires to be filled in.
 */
#include "editor/core/itemdialogs/VyrEditDlgEditItemStandards.h"

#include "module/VyrModule.h"
#include "module/VyrModuleTextSizes.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemStandardScroll")

CDlgEditItemStandardScroll::CDlgEditItemStandardScroll(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Scroll") {
  VYR_TRACE(setup.item);
  EditAddStandardRows(table, allowed);
  text = table.Boxed(table.AddText("Scroll Text", ScrollTextSize.lines, ScrollTextSize.lineChars,
                                   [](ItemRecord& item) -> char*& { return item.Standard()->text; }));
  // The rule captures this and reads the row number from the member when it runs.
  table.AddRule([this] { return !table.Text(text).empty(); }, "Please enter some text for the scroll.");
}
