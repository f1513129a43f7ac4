#include "editor/core/EditItemDialogTable.h"

#include "editor/core/VyrEditDlgEditItemFloorTrigger.h"

const std::vector<EditItemDialogEntry>& EditItemDialogTable() {
  static const std::vector<EditItemDialogEntry> table = {
      {"CDlgEditItemFloorTrigger", &CDlgEditItemFloorTrigger::Make},
  };
  return table;
}
