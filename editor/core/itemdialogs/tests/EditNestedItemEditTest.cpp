// An item edited inside another item's dialog keeps its edit when the
// outer dialog is cancelled, so the dungeon's title shows the change.
#include <gtest/gtest.h>

#include <cstring>

#include "editor/core/VyrEditCommon.h"
#include "editor/core/itemdialogs/VyrEditDlgEditItemMonster.h"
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
  // Its bread opened, confirmed or cancelled, under the monster's dialog
  // that is cancelled: only a confirmed bread marks the dungeon.
  const struct {
    EditDialogResult bread;
    uint8_t modified;
  } cases[] = {{EditDialogResult::Cancel, 0}, {EditDialogResult::Ok, 1}};
  for (const auto& c : cases) {
    view->modified = 0;
    const int32_t updates = view->titleUpdates;
    Answer<CDlgEditItemMonster>([this, &c](CDlgEditItemMonster& dialog) {
      dialogs.answers.push_back([&c](EditDialogModel&) { return c.bread; });
      dialog.slots.OnEditItemEdit(0);
      return EditDialogResult::Cancel;
    });
    EXPECT_FALSE(EditItem(beetle, record.x, record.y, record.level, false));
    EXPECT_EQ(view->modified, c.modified);
    EXPECT_EQ(view->titleUpdates, updates + c.modified);
  }
}

}  // namespace
