#include "editor/core/moduledialogs/EditModuleDialogTable.h"

#include <cstring>

#include "editor/core/moduledialogs/VyrEditDlgEditCharacters.h"
#include "editor/core/moduledialogs/VyrEditDlgEditEGT.h"
#include "editor/core/moduledialogs/VyrEditDlgEditHints.h"
#include "editor/core/moduledialogs/VyrEditDlgEditParty.h"
#include "editor/core/moduledialogs/VyrEditDlgEditSlots.h"
#include "editor/core/managers/VyrEditDlgNewBitmaps.h"
#include "editor/core/managers/VyrEditDlgNewMethods.h"
#include "editor/core/objecttypes/VyrEditDlgNewObjects.h"
#include "editor/core/managers/VyrEditDlgNewSounds.h"
#include "editor/core/managers/VyrEditDlgNewSpells.h"
#include "editor/core/managers/VyrEditDlgNewWallsets.h"
#include "editor/core/moduledialogs/VyrEditDlgRandom.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditModuleDialogTable")

const std::vector<EditModuleDialogEntry>& EditModuleDialogTable() {
  VYR_TRACE();
  static const std::vector<EditModuleDialogEntry> table = {
      {"CDlgEditTextStrings", &EditRunTextStrings},
      {"CDlgEditAudio", &EditRunAudio},
      {"CDlgEditGraphics", &EditRunGraphics},
      {"CDlgEditParty", &EditRunParty},
      {"CDlgEditHints", &EditRunHints},
      {"CDlgEditEGT", &EditRunEndGameText},
      {"CDlgEditCharacters", &EditRunCharacters},
      {"CDlgRandomDoors", &EditRunRandom},
      {"CDlgRandomWalls", &EditRunRandom},
      {"CDlgRandomFloors", &EditRunRandom},
      {"CDlgRandomMonsters", &EditRunRandom},
      {"CDlgRandomStandards", &EditRunRandom},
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
  VYR_TRACE(dialog);
  if (dialog == nullptr) return nullptr;
  for (const EditModuleDialogEntry& entry : EditModuleDialogTable())
    if (strcmp(entry.dialog, dialog) == 0) return entry.run;
  return nullptr;
}
