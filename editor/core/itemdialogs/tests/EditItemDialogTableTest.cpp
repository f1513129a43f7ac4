// The item dialogs' table: every row is chosen by some object type, and
// the dialog its maker makes names itself and titles itself by the row, so
// that a row and its model cannot drift apart.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/core/itemdialogs/EditItemDialogTable.h"
#include "editor/core/tests/EditDialogsFixture.h"

namespace {

class EditItemDialogTableTest : public EditDialogsFixture {
 protected:
  EditItemDialogTableTest() { AddLevel(20, 20); }

  // The row chosen for an item of the object type, when there is one.
  void Choose(ObjectDefinition* object) {
    const int16_t item = Place(object, 6, 6);
    const EditItemDialogChoice choice = EditChooseItemDialog(*module, item, 6, 6, 0, false);
    if (choice.row == nullptr) return;
    chosen.insert(choice.row->dialog);
    if (made.count(choice.row->dialog) != 0) return;
    made.insert(choice.row->dialog);
    const EditItemDialogSetup setup{data.get(), module.get(), item, 6, 6, 0, choice.allowed, choice.row};
    std::unique_ptr<EditDialogModel> dialog = choice.row->make(setup);
    ASSERT_NE(dialog, nullptr) << choice.row->dialog;
    EXPECT_STREQ(dialog->ViewName(), choice.row->dialog);
    EXPECT_EQ(dialog->Caption(), choice.row->Title()) << choice.row->dialog;
  }

  std::set<std::string> chosen;
  std::set<std::string> made;
};

TEST_F(EditItemDialogTableTest, EveryRowIsChosenAndItsDialogNamesAndTitlesItselfByIt) {
  for (ObjectKind kind : {ObjectKindFloor, ObjectKindWall, ObjectKindMonster, ObjectKindDoor, ObjectKindStandard}) {
    Choose(MakeObject(kind));
    for (int flag = 0; flag < ObjectFlagCount; ++flag) Choose(MakeObject(kind, flag));
  }
  ObjectDefinition* chest = MakeObject(ObjectKindStandard);
  chest->containerKind = 2;
  Choose(chest);
  std::set<std::string> names;
  for (const EditItemDialogRow& row : EditItemDialogTable()) {
    EXPECT_EQ(chosen.count(row.dialog), 1u) << row.dialog << " is chosen by no object type";
    EXPECT_TRUE(names.insert(row.dialog).second) << row.dialog << " has two rows";
    EXPECT_EQ(EditFindItemDialog(row.dialog), &row);
  }
  EXPECT_EQ(EditFindItemDialog("CDlgEditItemNone"), nullptr);
}

}  // namespace
