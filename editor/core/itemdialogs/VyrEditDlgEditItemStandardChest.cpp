/*
 * Edits a container's tile position, runes and contents. SetValues takes the number of slots and
 * the picker mode from the item's object type, and Write stores the table before it finishes the
 * slots.
 */
#include "editor/core/itemdialogs/VyrEditDlgEditItemStandards.h"

#include <iterator>

#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemStandardChest")

int32_t EditContainerPickerMode(int32_t containerKind) {
  // By kind code: TINY to HUGE, ARROWS, DARTS, STARS, ROCKS, DAGGERS, KEYS,
  // SCROLLS, FLASKS, COINS, GEMS, VALUABLES.
  static const int32_t modes[] = {0, 10, 11, 12, 13, 14, 15, 16, 18, 17, 19, 20, 21, 22, 23, 24, 25};
  // Codes run from 0 to 16, and one outside that gives 0. The modes do not simply rise with the
  // code: kind 7 gives 16, 8 gives 18 and 9 gives 17.
  if (containerKind < 0 || containerKind >= static_cast<int32_t>(std::size(modes))) return 0;
  return modes[containerKind];
}

CDlgEditItemStandardChest::CDlgEditItemStandardChest(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Container") {
  VYR_TRACE(setup.item);
  EditAddStandardRows(table, allowed);
  slots.AddControls(page, "Held Items");
}

void CDlgEditItemStandardChest::SetValues() {
  const ObjectDefinition* object = module->ItemObject(item->number);
  // An item whose object type is not found gets capacity 0 and mode 0.
  const int32_t capacity = object != nullptr ? object->capacity : 0;
  slots.mode = object != nullptr ? EditContainerPickerMode(object->containerKind) : 0;
  slots.Load(item->Standard()->contents, capacity, x, y, level);
}

void CDlgEditItemStandardChest::Write() {
  VYR_TRACE(item->number);
  table.GetValues(*item);
  slots.OnOK();
}

void CDlgEditItemStandardChest::OnCancel() {
  VYR_TRACE(item->number);
  slots.OnCancel();
}
