/*
 * Maps the class name of a dialog to the function that runs it. EditModuleDialogTable builds the
 * list on its first call, and EditFindModuleDialog walks it from the top and returns the runner of
 * the first name that matches. Names may share a runner: the five CDlgRandom entries all lead to
 * EditRunRandom.
 */
#include "editor/core/moduledialogs/EditModuleDialogTable.h"

#include <cstring>

#include "editor/core/EditDialogNames.h"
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
  // A local static is initialised once, on the first call, and lives until the program ends, so
  // the returned reference stays valid and later calls cost no rebuilding.
  static const std::vector<EditModuleDialogEntry> table = {
      {EditDialogName::CDlgEditTextStrings, &EditRunTextStrings},
      {EditDialogName::CDlgEditAudio, &EditRunAudio},
      {EditDialogName::CDlgEditGraphics, &EditRunGraphics},
      {EditDialogName::CDlgEditParty, &EditRunParty},
      {EditDialogName::CDlgEditHints, &EditRunHints},
      {EditDialogName::CDlgEditEGT, &EditRunEndGameText},
      {EditDialogName::CDlgEditCharacters, &EditRunCharacters},
      {EditDialogName::CDlgRandomDoors, &EditRunRandom},
      {EditDialogName::CDlgRandomWalls, &EditRunRandom},
      {EditDialogName::CDlgRandomFloors, &EditRunRandom},
      {EditDialogName::CDlgRandomMonsters, &EditRunRandom},
      {EditDialogName::CDlgRandomStandards, &EditRunRandom},
      {EditDialogName::CDlgNewObjects, &RunNewObjects},
      {EditDialogName::CDlgNewBitmaps, &EditRunNewBitmaps},
      {EditDialogName::CDlgNewSounds, &EditRunNewSounds},
      {EditDialogName::CDlgNewMethods, &EditRunNewMethods},
      {EditDialogName::CDlgNewSpells, &EditRunNewSpells},
      {EditDialogName::CDlgNewWallsets, &EditRunNewWallsets},
  };
  return table;
}

EditModuleDialogRunner EditFindModuleDialog(const char* dialog) {
  VYR_TRACE(dialog);
  // strcmp must not be given null, so a null name gets the same null answer as an unknown one;
  // callers have to test the result before calling it.
  if (dialog == nullptr) return nullptr;
  // The text is compared, not the pointer, so a name built elsewhere still matches, but only with
  // the same upper and lower case.
  for (const EditModuleDialogEntry& entry : EditModuleDialogTable())
    if (strcmp(entry.dialog, dialog) == 0) return entry.run;
  return nullptr;
}
