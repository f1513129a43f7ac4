/*
 * Joins two sources into one list of the editor's dialogs, each paired with the kind of view that
 * shows it, and finds an entry by class name. The item dialogs' rows come from their own table,
 * and the rest stand in the array here. EditFindDialogClass searches the list that
 * EditDialogClasses builds on its first call, so both hand out the same entries.
 */
#include "editor/core/EditDialogNames.h"

#include <cstring>

#include "editor/core/itemdialogs/EditItemDialogTable.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditDialogNames")

namespace {

// Each with the view that shows it.
const EditDialogClass namedDialogs[] = {
    {EditDialogName::CDlgEdit, EditDialogView::Own},
    {EditDialogName::CDlgLevelSelect, EditDialogView::Own},
    {EditDialogName::CDlgEditLevel, EditDialogView::Form},
    {EditDialogName::CDlgEditLevelRandom, EditDialogView::Own},
    {EditDialogName::CDlgEditMain, EditDialogView::Form},
    {EditDialogName::CDlgEditDescription, EditDialogView::Form},

    {EditDialogName::CDlgEditTextStrings, EditDialogView::Form},
    {EditDialogName::CDlgEditAudio, EditDialogView::Form},
    {EditDialogName::CDlgEditGraphics, EditDialogView::Form},
    {EditDialogName::CDlgEditParty, EditDialogView::Form},
    {EditDialogName::CDlgEditHints, EditDialogView::Form},
    {EditDialogName::CDlgEditEGT, EditDialogView::Form},
    {EditDialogName::CDlgEditCharacters, EditDialogView::Own},
    {EditDialogName::CDlgRandomDoors, EditDialogView::Form},
    {EditDialogName::CDlgRandomWalls, EditDialogView::Form},
    {EditDialogName::CDlgRandomFloors, EditDialogView::Form},
    {EditDialogName::CDlgRandomMonsters, EditDialogView::Form},
    {EditDialogName::CDlgRandomStandards, EditDialogView::Form},
    {EditDialogName::CDlgNewObjects, EditDialogView::Own},
    {EditDialogName::CDlgNewBitmaps, EditDialogView::Own},
    {EditDialogName::CDlgNewSounds, EditDialogView::Own},
    {EditDialogName::CDlgNewMethods, EditDialogView::Own},
    {EditDialogName::CDlgNewSpells, EditDialogView::Own},
    {EditDialogName::CDlgNewWallsets, EditDialogView::Own},

    {EditDialogName::CDlgEditHintLocation, EditDialogView::Form},
    {EditDialogName::CDlgEditHintObject, EditDialogView::Form},
    {EditDialogName::CDlgEditHintMonster, EditDialogView::Form},
    {EditDialogName::CDlgEditHintMonsterX, EditDialogView::Form},
    {EditDialogName::CDlgEditCharacter, EditDialogView::Form},
    {EditDialogName::CDlgNewBitmap, EditDialogView::Form},
    {EditDialogName::CDlgNewAnimation, EditDialogView::Form},
    {EditDialogName::CDlgNewSound, EditDialogView::Form},
    {EditDialogName::CDlgNewPlaylist, EditDialogView::Form},
    {EditDialogName::CDlgNewMethod, EditDialogView::Form},
    {EditDialogName::CDlgNewSpell, EditDialogView::Form},
    {EditDialogName::CDlgNewWallset, EditDialogView::Form},
    {EditDialogName::CDlgNewObjectMonster, EditDialogView::Form},
    {EditDialogName::CDlgNewObjectDoor, EditDialogView::Form},
    {EditDialogName::CDlgNewObjectFloor, EditDialogView::Form},
    {EditDialogName::CDlgNewObjectWall, EditDialogView::Form},
    {EditDialogName::CDlgNewObjectStandard, EditDialogView::Form},
    {EditDialogName::CDlgNewObjectSpell, EditDialogView::Form},
    {EditDialogName::CDlgNewObjectCloud, EditDialogView::Form},

    {EditDialogName::CDlgSelectObject, EditDialogView::Own},
    {EditDialogName::CDlgSelectBitmap, EditDialogView::Own},
    {EditDialogName::CDlgSelectAction, EditDialogView::Own},
    {EditDialogName::CDlgSelectMethod, EditDialogView::Own},
    {EditDialogName::CDlgSelectSound, EditDialogView::Own},
    {EditDialogName::CDlgSelectWallset, EditDialogView::Own},
    {EditDialogName::CDlgSelectCharacter, EditDialogView::Own},
    {EditDialogName::CDlgSelectText, EditDialogView::Own},
    {EditDialogName::CDlgSelectLocation, EditDialogView::Own},
    {EditDialogName::CDlgSelectItem, EditDialogView::Own},
    {EditDialogName::CDlgEditUniqueID, EditDialogView::Own},

    {EditDialogName::CDlgFormSample, EditDialogView::Form},
};

}  // namespace

// Returns the same vector on each call. Nothing changes it once it is built, so pointers and
// references to its entries stay good while the program runs.
const std::vector<EditDialogClass>& EditDialogClasses() {
  VYR_TRACE();
  // A local static is built at the first call rather than at program start, so the item table is
  // not asked for during the start-up of other globals. The language runs the lambda once, even if
  // several threads arrive together.
  static const std::vector<EditDialogClass> classes = [] {
    std::vector<EditDialogClass> all;
    // The item table has no view column here, so each of its rows is entered as Own; an item
    // dialog shown by the shared form would need a change at this spot. Only the name's pointer is
    // copied, so the text must outlive the list.
    for (const EditItemDialogRow& row : EditItemDialogTable()) all.push_back({row.dialog, EditDialogView::Own});
    for (const EditDialogClass& dialog : namedDialogs) all.push_back(dialog);
    return all;
  }();
  return classes;
}

// Compares whole names, case included, one entry after another. Should a name stand in both
// sources, the item row would win, as those come first.
const EditDialogClass* EditFindDialogClass(const char* name) {
  VYR_TRACE(name);
  // strcmp must not be given a null pointer, so a missing name is answered as an unknown one.
  if (name == nullptr) return nullptr;
  for (const EditDialogClass& dialog : EditDialogClasses()) {
    // The address is of the entry in the static list, not of a copy; the caller must not free it.
    if (std::strcmp(dialog.name, name) == 0) return &dialog;
  }
  return nullptr;
}
