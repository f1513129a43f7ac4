// The item dialogs are named in two tables kept by hand: the dispatcher's
// rows, which choose a dialog by the object type, and the makers by class
// name. Every dialog the dispatcher chooses has a maker, and every maker is
// chosen by some object type, so that a row missing from either is found.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/core/itemdialogs/EditItemDialogTable.h"
#include "editor/core/itemdialogs/EditItemDispatch.h"
#include "editor/core/tests/EditDialogsFixture.h"

namespace {

class EditItemDialogTableTest : public EditDialogsFixture {
 protected:
  EditItemDialogTableTest() { AddLevel(20, 20); }

  // The dialog chosen for an item of the object type, when there is one.
  void Choose(ObjectDefinition* object) {
    const int16_t item = Place(object, 6, 6);
    const EditItemDialogChoice choice = EditChooseItemDialog(*module, item, 6, 6, 0, false);
    if (choice.dialog == nullptr) return;
    EXPECT_NE(EditFindItemDialog(choice.dialog), nullptr) << choice.dialog << " has no maker";
    chosen.insert(choice.dialog);
  }

  std::set<std::string> chosen;
};

TEST_F(EditItemDialogTableTest, EveryChosenDialogHasAMakerAndEveryMakerIsChosen) {
  for (ObjectKind kind : {ObjectKindFloor, ObjectKindWall, ObjectKindMonster, ObjectKindDoor, ObjectKindStandard}) {
    Choose(MakeObject(kind));
    for (int flag = 0; flag < ObjectFlagCount; ++flag) Choose(MakeObject(kind, flag));
  }
  ObjectDefinition* chest = MakeObject(ObjectKindStandard);
  chest->containerKind = 2;
  Choose(chest);
  for (const EditItemDialogEntry& entry : EditItemDialogTable()) {
    EXPECT_EQ(chosen.count(entry.dialog), 1u) << entry.dialog << " is chosen by no object type";
  }
}

}  // namespace
