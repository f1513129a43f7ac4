#include "editor/core/EditModuleDialogTable.h"

#include <cstring>

#include "editor/core/VyrEditDlgNewObjects.h"

const std::vector<EditModuleDialogEntry>& EditModuleDialogTable() {
  static const std::vector<EditModuleDialogEntry> table = {
      {"CDlgNewObjects", &RunNewObjects},
  };
  return table;
}

EditModuleDialogRunner EditFindModuleDialog(const char* dialog) {
  if (dialog == nullptr) return nullptr;
  for (const EditModuleDialogEntry& entry : EditModuleDialogTable())
    if (strcmp(entry.dialog, dialog) == 0) return entry.run;
  return nullptr;
}
