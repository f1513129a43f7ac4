/*
 * Builds the floor text dialog from a state row and a boxed text row limited by FloorTextSize,
 * with a rule that refuses an empty text.
 */
#include "editor/core/itemdialogs/VyrEditDlgEditItemFloors.h"

#include "module/VyrModule.h"
#include "module/VyrModuleTextSizes.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemFloorText")

CDlgEditItemFloorText::CDlgEditItemFloorText(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Floor Text") {
  VYR_TRACE(setup.item);
  EditAddFloorState(table, "State", "Visible", "Invisible");
  // The accessor returns a reference to the item's pointer, so the table can replace the text's
  // buffer as well as read it.
  const int32_t text = table.Boxed(table.AddText("Text", FloorTextSize.lines, FloorTextSize.lineChars,
                                                 [](ItemRecord& item) -> char*& { return item.Floor()->text; }));
  table.AddRule([this, text] { return !table.Text(text).empty(); }, "Please enter some text for this item.");
}
