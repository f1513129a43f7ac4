// An item edited inside another item's dialog keeps its edit when the
// outer dialog is cancelled, so the dungeon's title shows the change.
#include <gtest/gtest.h>

#include <cstring>

#include "editor/core/VyrEditCommon.h"
#include "editor/core/VyrEditDlgEditItemMonster.h"
#include "editor/core/tests/EditModuleDialogsFixture.h"

namespace {

using NestedItemEditTest = EditModuleDialogsTest;

TEST_F(NestedItemEditTest, ACarriedItemEditedUnderACancelledMonsterMarksTheDungeonChanged) {
  const VyrModule& module = *view->module;
  int16_t beetle = 0;
  for (int16_t item = 1; item < ItemTableSize && beetle == 0; ++item) {
    const char* identifier = module.items[item].identifier;
    if (module.items[item].object != -1 && identifier != nullptr && strcmp(identifier, "beetle_2") == 0) beetle = item;
  }
  ASSERT_NE(beetle, 0);
  const ItemRecord& record = module.items[beetle];
  const int32_t updates = view->titleUpdates;
  // Its bread opened and confirmed, the monster's dialog cancelled.
  Answer<CDlgEditItemMonster>([this](CDlgEditItemMonster& dialog) {
    dialogs.answers.push_back([](EditDialogModel&) { return EditDialogResult::Ok; });
    dialog.slots.OnEditItemEdit(0);
    return EditDialogResult::Cancel;
  });
  EXPECT_FALSE(EditItem(beetle, record.x, record.y, record.level, false));
  EXPECT_EQ(view->modified, 1);
  EXPECT_EQ(view->titleUpdates, updates + 1);

  // A bread cancelled changes nothing.
  view->modified = 0;
  Answer<CDlgEditItemMonster>([this](CDlgEditItemMonster& dialog) {
    dialogs.answers.push_back([](EditDialogModel&) { return EditDialogResult::Cancel; });
    dialog.slots.OnEditItemEdit(0);
    return EditDialogResult::Cancel;
  });
  EXPECT_FALSE(EditItem(beetle, record.x, record.y, record.level, false));
  EXPECT_EQ(view->modified, 0);
}

}  // namespace
