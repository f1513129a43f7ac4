#include "editor/core/EditModuleDialogTable.h"

#include <cstring>

const std::vector<EditModuleDialogEntry>& EditModuleDialogTable() {
  static const std::vector<EditModuleDialogEntry> table = {
  };
  return table;
}

EditModuleDialogRunner EditFindModuleDialog(const char* dialog) {
  if (dialog == nullptr) return nullptr;
  for (const EditModuleDialogEntry& entry : EditModuleDialogTable())
    if (strcmp(entry.dialog, dialog) == 0) return entry.run;
  return nullptr;
}
