// The resource managers' shared part: buttons, selection by unique ID, ID
// proposals, stored file paths, delete checks and the module lists.
#include "editor/core/managers/EditResourceManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "data/VyrData.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditDlgSelectSound.h"
#include "editor/core/tests/EditDialogsFixture.h"
#include "support/tests/TempFolder.h"

VYR_TRACE_MODULE("EditResourceManagerTest")

namespace {

// A manager of the catalogue's sounds that notes what it was shown.
class SoundList : public EditResourceManager {
 public:
  // The handlers only count, so a test can tell which button's action ran and how often.
  SoundList() {
    AddButton("Modify Current Selection", "Edit", "Edit", [this] { ++edits; });
    AddButton("Modify Current Selection", "Delete", "Delete", [this] { ++deletes; });
  }
  const char* ViewName() const override { return "SoundList"; }
  std::string Caption() const override { return "Sounds"; }
  std::vector<std::string> shown;
  int edits = 0;
  int deletes = 0;

 protected:
  utilTrackedPtr<CDlgSelectFilledSheet> MakeSheet() override {
    return utilTrackedPtr<CDlgSelectFilledSheet>(VYR_NEW(CDlgSelectSoundSheet, 1));
  }
  std::string CurrentName() const override { return "NULL"; }
  // Notes each text it is given, the none line included, and enables both buttons only for a real
  // entry.
  void OnSelchange(const std::string& text) override {
    shown.push_back(text);
    const bool found = !SelectLineIsNone(text);
    EnableButton("Edit", found);
    EnableButton("Delete", found);
  }
};

class EditResourceManagerTest : public EditDialogsFixture {};

TEST_F(EditResourceManagerTest, ANewEntryIsSelectedByItsUniqueID) {
  // Two sounds are created, so that the selection has to find the right one by its ID.
  data->CreateNewSound(Id("SOUND_B"));
  const int16_t added = Id("SOUND_A");
  data->CreateNewSound(added);
  SoundList manager;
  manager.OnInitDialog();
  EXPECT_FALSE(manager.ButtonEnabled("Edit"));
  manager.SelectUniqueID(added);
  EXPECT_EQ(manager.shown.back(), "SOUND_A");
  EXPECT_TRUE(manager.ButtonEnabled("Edit"));
  // -1 stands for no entry: the none line is selected and the buttons are disabled again.
  manager.SelectUniqueID(-1);
  EXPECT_TRUE(SelectLineIsNone(manager.shown.back()));
  EXPECT_FALSE(manager.ButtonEnabled("Delete"));
}

TEST_F(EditResourceManagerTest, DisabledButtonsDoNothingButEscapeAlwaysRunsEdit) {
  SoundList manager;
  manager.OnInitDialog();
  // Press answers false for a disabled button and also for a name that no button has.
  EXPECT_FALSE(manager.Press("Delete"));
  EXPECT_FALSE(manager.Press("Nothing"));
  // Nothing is selected and Edit is disabled, yet its action runs once.
  manager.OnEscape();
  EXPECT_EQ(manager.edits, 1);
  // A double click without a selection must not ask to close the manager.
  manager.OnDblclk();
  EXPECT_FALSE(manager.OkRequested());
  EXPECT_EQ(manager.deletes, 0);
  EXPECT_TRUE(manager.OnOK());
}

TEST_F(EditResourceManagerTest, ProposalsComeFromTheFileNameOrTheName) {
  struct Case {
    const char* prefix;
    const char* source;
    bool file;
    const char* proposal;
  };
  // A file loses its folders, with either kind of slash, and everything from the first dot:
  // "C:\Sounds\a.b.wav" becomes "a" and then SOUND_A. A plain name is not cut; its space or tab
  // becomes an underscore and its letters capitals.
  const Case cases[] = {
      {"BITMAP_", "my wall.png", true, "BITMAP_MY_WALL"},
      {"SOUND_", "Sounds/door open.wav", true, "SOUND_DOOR_OPEN"},
      {"SOUND_", "C:\\Sounds\\a.b.wav", true, "SOUND_A"},
      {"SOUND_", "noext", true, "SOUND_NOEXT"},
      {"ATTACK_METHOD_", "Big Hit", false, "ATTACK_METHOD_BIG_HIT"},
      {"ATTACK_METHOD_", "tab\there", false, "ATTACK_METHOD_TAB_HERE"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.file ? EditProposeIDFromFile(c.prefix, c.source) : EditProposeIDFromName(c.prefix, c.source),
              c.proposal)
        << c.source;
  }
}

TEST_F(EditResourceManagerTest, FilesInsideTheCurrentFolderAreStoredRelative) {
  TempFolder folder;
  // The current folder belongs to the whole process, so it is kept here and restored at the end
  // for the tests that follow.
  const std::filesystem::path start = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  // Read back from the system instead of taken from the folder object, because the system may
  // report the same folder under another path when links are involved.
  const std::string here = std::filesystem::current_path().string();
  EXPECT_EQ(EditStoredFilePath(here + "/Sounds/a.wav"), "Sounds/a.wav");
  EXPECT_EQ(EditStoredFilePath("/elsewhere/a.wav"), "/elsewhere/a.wav");
  // A folder whose name merely begins like the current one is outside it.
  EXPECT_EQ(EditStoredFilePath(here + "x/a.wav"), here + "x/a.wav");
  // Backslashes are turned into slashes even in a path that is not made relative.
  EXPECT_EQ(EditStoredFilePath("C:\\Data\\a.wav"), "C:/Data/a.wav");
  // One file is queued, so the first request gets it, made relative, and the second gets an empty
  // answer.
  prompt.files = {here + "/b.bmp"};
  EditFileRequest request;
  request.title = "Open bitmap file";
  EXPECT_EQ(EditChooseFile(request), "b.bmp");
  EXPECT_EQ(EditChooseFile(request), "");
  // An empty file and one that does not exist both count as having no bytes.
  EXPECT_FALSE(EditFileHasBytes(folder.Write("empty.wav", "")));
  EXPECT_FALSE(EditFileHasBytes(folder / "missing.wav"));
  EXPECT_TRUE(EditFileHasBytes(folder.Write("one.wav", "x")));
  std::filesystem::current_path(start);
}

TEST_F(EditResourceManagerTest, EveryUseIsShownThenTheSummary) {
  // Without uses the check passes and shows no prompt at all.
  EXPECT_TRUE(EditCheckUses("Delete Sound", {}, "This sound has not been deleted."));
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_FALSE(EditCheckUses("Delete Sound", {"one", "two"}, "This sound has not been deleted."));
  // Two uses and one summary make three prompts, with the summary last.
  ASSERT_EQ(prompt.shown.size(), 3u);
  EXPECT_EQ(prompt.shown[1].icon, EditPromptIcon::Warning);
  EXPECT_EQ(prompt.shown[2].text, "This sound has not been deleted.");
  EXPECT_EQ(prompt.shown[2].icon, EditPromptIcon::Information);
  EXPECT_EQ(prompt.shown[2].caption, "Delete Sound");
}

TEST_F(EditResourceManagerTest, ListsGrowByOneAndFindTheLastMatch) {
  int** list = nullptr;
  int16_t count = 0;
  // The first and third values are equal, so only the address tells which of them was found.
  int a = 1, b = 2, c = 1;
  EditAppendRecord(list, count, &a, VyrCategorySound);
  EditAppendRecord(list, count, &b, VyrCategorySound);
  EditAppendRecord(list, count, &c, VyrCategorySound);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(EditLastRecord(list, count, [](const int& v) { return v == 1; }), &c);
  EditForgetRecord(list, count, &c);
  // Forgetting a record does not shorten the list. The count stays 3, and the search then passes
  // over the forgotten place and finds the first value.
  EXPECT_EQ(count, 3);
  EXPECT_EQ(EditLastRecord(list, count, [](const int& v) { return v == 1; }), &a);
  EXPECT_EQ(EditLastRecord(list, count, [](const int& v) { return v == 5; }), nullptr);
  // Only the list was allocated, by the appends; the integers live on the stack.
  VYR_FREE(list, VyrCategorySound);
}

}  // namespace
