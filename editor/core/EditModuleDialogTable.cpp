/*
 * Maps the class names of the module dialogs to the functions that run them. One fixed list holds
 * the pairs, and the lookup walks it and hands back a function pointer; running the dialog is left
 * to the caller.
 */
#include "editor/core/EditModuleDialogTable.h"

#include <cstring>

#include "editor/core/VyrEditDlgEditCharacters.h"
#include "editor/core/VyrEditDlgEditEGT.h"
#include "editor/core/VyrEditDlgEditHints.h"
#include "editor/core/VyrEditDlgEditParty.h"
#include "editor/core/VyrEditDlgEditSlots.h"
#include "editor/core/VyrEditDlgNewBitmaps.h"
#include "editor/core/VyrEditDlgNewMethods.h"
#include "editor/core/VyrEditDlgNewObjects.h"
#include "editor/core/VyrEditDlgNewSounds.h"
#include "editor/core/VyrEditDlgNewSpells.h"
#include "editor/core/VyrEditDlgNewWallsets.h"
#include "editor/core/VyrEditDlgRandom.h"

const std::vector<EditModuleDialogEntry>& EditModuleDialogTable() {
  // Built on the first call and kept until the program ends, so the returned reference and the
  // entries in it stay valid for every caller.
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
  if (dialog == nullptr) return nullptr;
  // The comparison is exact, case included, and an unknown name ends in null just as a null name
  // does, so test the result before calling it. The five CDlgRandom names give the same function,
  // so the pointer alone does not tell which one was asked for.
  for (const EditModuleDialogEntry& entry : EditModuleDialogTable())
    if (strcmp(entry.dialog, dialog) == 0) return entry.run;
  return nullptr;
}
