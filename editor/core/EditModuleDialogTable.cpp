#include "editor/core/EditModuleDialogTable.h"

#include <cstring>

#include "editor/core/VyrEditDlgNewBitmaps.h"
#include "editor/core/VyrEditDlgNewMethods.h"
#include "editor/core/VyrEditDlgNewObjects.h"
#include "editor/core/VyrEditDlgNewSounds.h"
#include "editor/core/VyrEditDlgNewSpells.h"
#include "editor/core/VyrEditDlgNewWallsets.h"

const std::vector<EditModuleDialogEntry>& EditModuleDialogTable() {
  static const std::vector<EditModuleDialogEntry> table = {
      {"CDlgNewObjects", &RunNewObjects},
      {"CDlgNewBitmaps", &EditRunNewBitmaps},
      {"CDlgNewSounds", &EditRunNewSounds},
      {"CDlgNewMethods", &EditRunNewMethods},
      {"CDlgNewSpells", &EditRunNewSpells},
      {"CDlgNewWallsets", &EditRunNewWallsets},
  };
  return table;
}

EditModuleDialogRunner EditFindModuleDialog(const char* dialog) {
  if (dialog == nullptr) return nullptr;
  for (const EditModuleDialogEntry& entry : EditModuleDialogTable())
    if (strcmp(entry.dialog, dialog) == 0) return entry.run;
  return nullptr;
}
