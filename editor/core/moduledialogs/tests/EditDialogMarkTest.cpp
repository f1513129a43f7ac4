// The dialogs that change the dungeon while they are open and have no
// Cancel (the resource managers, the characters): OK marks the dungeon
// whether or not anything changed, as every dialog's OK does; ended any
// other way (the editor ending over them) they mark only a change.
#include <gtest/gtest.h>

#include "editor/core/app/VyrEditCommands.h"
#include "editor/core/tests/EditModuleDialogsFixture.h"

namespace {

using DialogMarkTest = EditModuleDialogsTest;

TEST_F(DialogMarkTest, OkMarksTheDungeonAndAnyOtherEndOnlyAChange) {
  const std::string before = Saved();
  for (int32_t command : {EditCmdSetupCharacters, EditCmdResourceBitmaps, EditCmdResourceSounds,
                          EditCmdResourceSpells, EditCmdResourceObjects, EditCmdResourceWallsets,
                          EditCmdResourceMethods}) {
    for (EditDialogResult end : {EditDialogResult::Ok, EditDialogResult::Cancel}) {
      view->modified = 0;
      Answer<EditDialogModel>([end](EditDialogModel&) { return end; });
      view->OnModuleDialog(command);
      EXPECT_EQ(view->modified, end == EditDialogResult::Ok ? 1 : 0) << command;
      EXPECT_EQ(Saved(), before) << command;
    }
  }
}

}  // namespace
