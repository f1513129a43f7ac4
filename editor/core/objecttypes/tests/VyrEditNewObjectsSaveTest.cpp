// New Objects against the starter installation: a door cloned, given a
// picture and a name, is saved in [New - Objects] and read back as the
// same type.
#include <gtest/gtest.h>

#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "editor/core/moduledialogs/VyrEditDlgEditUniqueID.h"
#include "editor/core/objecttypes/VyrEditDlgNewObject.h"
#include "editor/core/objecttypes/VyrEditDlgNewObjects.h"
#include "editor/core/tests/EditAllKindsFixture.h"
#include "editor/core/tests/EditDialogsFixture.h"
#include "editor/textwriter/EditDungeonTextLoad.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "support/tests/TempFolder.h"

namespace {

// Both fixtures are needed: one supplies the data and module the manager works on, the other lets
// the test answer the dialogs that its code opens.
class NewObjectsSaveTest : public EditAllKindsFixture<EditDialogsFixture> {
 protected:
  TempFolder folder;
};

// The answers are registered before OnButtonClone because the dialogs run inside that call, and
// the test could not step in between them.
TEST_F(NewObjectsSaveTest, ClonedDoorIsSavedAndReadBack) {
  CDlgNewObjects manager;
  manager.data = data.get();
  manager.module = module.get();
  manager.OnInitDialog();
  ASSERT_TRUE(manager.Choose("DOOR_WOODEN"));
  // Counted beforehand, so the test holds however many added objects the module starts with.
  const int16_t addedBefore = module->addedObjectCount;
  Answer<CDlgNewObject>([](CDlgNewObject& editor) {
    editor.own.Field(editor.displayName).text = "Oak gate";
    EditFormPage& bitmaps = *editor.pages.pages[1];
    // Runs the field's change callback as the view would; the picker it brings up gets the
    // CDlgSelect answer below.
    bitmaps.Field(bitmaps.FindField("Front:")).changed();
    return EditDialogResult::Ok;
  });
  Answer<CDlgSelect>([](CDlgSelect& picker) {
    EXPECT_TRUE(picker.Choose("BITMAP_WALL_ALCOVE_FRONT"));
    return EditDialogResult::Ok;
  });
  std::string offered;
  // Records the suggested ID and accepts it unchanged, so the clone is saved under the name
  // checked later.
  Answer<CDlgEditUniqueID>([&offered](CDlgEditUniqueID& dialog) {
    offered = dialog.suggestion;
    return EditDialogResult::Ok;
  });
  manager.OnButtonClone();
  EXPECT_EQ(offered, "DOOR_OAK_GATE");
  ASSERT_EQ(module->addedObjectCount, addedBefore + 1);

  const std::string path = folder / "saved.txt";
  ASSERT_EQ(SaveModuleText(*module, path.c_str(), 0, nullptr), 0);
  const std::string text = TempFolder::Read(path);
  // The leading newline ties the match to the start of a line, and the tab after the ID keeps a
  // longer ID with the same beginning from matching.
  const size_t line = text.find("\nADD\t\tDOOR_OAK_GATE\t");
  ASSERT_NE(line, std::string::npos);
  // line points at the newline before the entry, so the text starts at line + 1 and the length
  // leaves out both newlines.
  const std::string saved = text.substr(line + 1, text.find('\n', line + 1) - line - 1);
  for (const char* part : {"DOOR_WOODEN", "NAME=(Oak gate)", "BITMAP_WALL_ALCOVE_FRONT"}) {
    EXPECT_NE(saved.find(part), std::string::npos) << saved;
  }

  // A second catalogue and module are loaded, so nothing read back can come from the objects still
  // in memory.
  utilTrackedPtr<VyrData> again(utilNewTracked<VyrData>("test", "again", __LINE__, VyrDataNullHost::Callbacks()));
  ASSERT_EQ(InitAll(*again, VYR_TEST_INSTALLATION), 0);
  utilTrackedPtr<VyrModule> read(utilNewTracked<VyrModule>("test", "read", __LINE__, again.get(), uint8_t{0}));
  ASSERT_EQ(EditLoadDungeonText(*read, path.c_str()), 0);
  EXPECT_EQ(read->compileCriticals, 0);
  ASSERT_EQ(read->addedObjectCount, addedBefore + 1);
  const ModuleObjectRecord& back = *read->addedObjects[read->addedObjectCount - 1];
  // IDs are compared by their text, looked up in the catalogue that was read, not by number across
  // two catalogues.
  EXPECT_STREQ(again->uniqueIds.texts[back.definition.uniqueId], "DOOR_OAK_GATE");
  EXPECT_STREQ(back.definition.name, "Oak gate");
  EXPECT_STREQ(again->uniqueIds.texts[again->objects.records[back.baseObject]->uniqueId], "DOOR_WOODEN");
  const BitmapDefinition* front = TableRecord(again->bitmaps, back.definition.bitmaps[BitmapsMain][0]);
  ASSERT_NE(front, nullptr);
  EXPECT_STREQ(again->uniqueIds.texts[front->uniqueId], "BITMAP_WALL_ALCOVE_FRONT");
  // The module was built on the second catalogue, so it is released while that catalogue still
  // exists.
  read.reset();
}

}  // namespace
