// Edit Hints and the hint dialogs on the sample dungeon's three lists.
#include <gtest/gtest.h>

#include "editor/core/app/VyrEditCommands.h"
#include "editor/core/moduledialogs/VyrEditDlgEditHints.h"
#include "editor/core/pickers/VyrEditDlgSelectLocation.h"
#include "editor/core/tests/EditModuleDialogsFixture.h"

namespace {

// Runs the commands for location, monster and object hints on the sample dungeon and checks the
// prompts, the hint counts and the saved text. Answers for the list dialog, the hint dialog and
// any picker or text editor below them are queued first; the command then opens the dialogs, which
// use them up as buttons are pressed. The two helpers queue the answers for the innermost dialogs.
class HintDialogsTest : public EditModuleDialogsTest {
 protected:
  // The next text editor writes its first line, the others left empty.
  void WritePage(const std::string& text) {
    // The text is captured by value because the answer runs later, after this method has returned.
    Answer<CDlgSelectText>([text](CDlgSelectText& dialog) {
      for (int32_t line = 0; line < SelectTextLineCount; ++line) {
        // Lines the dialog has disabled are left alone; the others are emptied, so no earlier text
        // remains beside the first line.
        if (dialog.LineEnabled(line)) dialog.OnChangeSelectString(line, line == 0 ? text : "");
      }
      return EditDialogResult::Ok;
    });
  }
  // The next location picker chooses the cell (4, 3) of level 1.
  void PickCell() {
    Answer<CDlgSelectLocation>([](CDlgSelectLocation& picker) {
      // The picker works in stored coordinates, which include the border; the list and the saved
      // text show the cell without it, as 4,3.
      picker.x = 4 + LevelBorder;
      picker.y = 3 + LevelBorder;
      picker.level = 1;
      return EditDialogResult::Ok;
    });
  }
};

// The same Add is run four times, each with more filled in: cancelled, without a place, without
// text, and complete. The first three must leave the hint count as it was.
TEST_F(HintDialogsTest, ANewLocationHintIsDroppedOnlyWhenItsDialogIsCancelled) {
  VyrModule& module = *view->module;
  const int32_t count = module.locationHintCount;
  const std::string before = Saved();
  Answer<CDlgEditHints>([](CDlgEditHints& dialog) {
    EXPECT_EQ(dialog.Caption(), "Edit Location Hints");
    Press(dialog.own, "Add");
    return EditDialogResult::Ok;
  });
  Answer<CDlgEditHintPaged>([](CDlgEditHintPaged&) { return EditDialogResult::Cancel; });
  view->OnModuleDialog(EditCmdSetupHintLocation);
  EXPECT_EQ(module.locationHintCount, count);
  EXPECT_EQ(Saved(), before);

  // Title and a page but no place: refused under its own caption.
  prompt.shown.clear();
  Answer<CDlgEditHints>([](CDlgEditHints& dialog) {
    Press(dialog.own, "Add");
    return EditDialogResult::Ok;
  });
  Answer<CDlgEditHintPaged>([](CDlgEditHintPaged& dialog) {
    dialog.titleText = "THE CELLAR";
    Press(dialog.own, "Edit");
    return EditDialogResult::Ok;
  });
  // Queued after the hint dialog's answer but needed within it, when its Edit button opens the
  // text editor.
  WritePage("MIND THE STEPS");
  view->OnModuleDialog(EditCmdSetupHintLocation);
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].text, "No location has been selected.");
  EXPECT_EQ(prompt.shown[0].caption, "Edit Hint");
  EXPECT_EQ(module.locationHintCount, count);

  // Title and place with the one empty page a new hint starts with: no
  // text, refused as no page is, and nothing the author gave is dropped
  // behind the dialog's back: it stays open.
  prompt.shown.clear();
  Answer<CDlgEditHints>([](CDlgEditHints& dialog) {
    Press(dialog.own, "Add");
    return EditDialogResult::Ok;
  });
  Answer<CDlgEditHintPaged>([](CDlgEditHintPaged& dialog) {
    dialog.titleText = "THE CELLAR";
    Press(dialog.own, "Select Location");
    // With a single page there is nothing that may be deleted, so the button is off.
    EXPECT_FALSE(dialog.own.Field(dialog.deleteButton).enabled);
    return EditDialogResult::Ok;
  });
  PickCell();
  view->OnModuleDialog(EditCmdSetupHintLocation);
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"This hint has no text."}));
  EXPECT_EQ(prompt.shown[0].caption, "Edit Location Hint");
  EXPECT_EQ(module.locationHintCount, count);
  EXPECT_EQ(Saved(), before);

  // Its page written, the hint is added and its name selected.
  prompt.shown.clear();
  Answer<CDlgEditHints>([](CDlgEditHints& dialog) {
    Press(dialog.own, "Add");
    // The label puts the level first and pads to two digits, so cell (4, 3) of level 1 reads
    // "Level: 01" and "(04,03)"; the saved line has x, y and then level, unpadded.
    EXPECT_EQ(dialog.own.Field(dialog.list).items[static_cast<size_t>(dialog.own.Field(dialog.list).choice)],
              "Level: 01, Co-ordinates: (04,03)");
    return EditDialogResult::Ok;
  });
  Answer<CDlgEditHintPaged>([](CDlgEditHintPaged& dialog) {
    dialog.titleText = "THE CELLAR";
    Press(dialog.own, "Select Location");
    Press(dialog.own, "Edit");
    return EditDialogResult::Ok;
  });
  PickCell();
  WritePage("MIND THE STEPS");
  view->OnModuleDialog(EditCmdSetupHintLocation);
  EXPECT_TRUE(prompt.shown.empty());
  ASSERT_EQ(module.locationHintCount, count + 1);
  EXPECT_EQ(SavedLines("LOCATION=(4,3,1)").size(), 1u);
  EXPECT_NE(Saved().find("=(THE CELLAR)"), std::string::npos);
  EXPECT_NE(Saved().find("=(MIND THE STEPS)"), std::string::npos);
}

// Row 0 of the list is the introduction, which refuses deletion with a message. Deleting row 1
// empties that hint but keeps its entry, so the count stays the same while its line leaves the
// saved text.
TEST_F(HintDialogsTest, TheIntroductionStaysAndADeletedHintLeavesAnEmptyEntry) {
  VyrModule& module = *view->module;
  const int32_t count = module.creatureHintCount;
  Answer<CDlgEditHints>([this](CDlgEditHints& dialog) {
    EXPECT_EQ(dialog.own.Field(dialog.list).items.front(), "--- Monster Introduction ---");
    dialog.own.Field(dialog.list).choice = 0;
    // Setting the choice does not by itself tell the dialog; changed() has to be called, as a
    // click in the list would, before Delete is pressed.
    dialog.own.Field(dialog.list).changed();
    Press(dialog.own, "Delete");
    // Checked while the dialog is open, so the message is known to come from the first Delete and
    // not the second.
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"The monster introduction hint can not be deleted."}));
    dialog.own.Field(dialog.list).choice = 1;
    dialog.own.Field(dialog.list).changed();
    EXPECT_EQ(dialog.own.Field(dialog.list).items[1], "MONSTER_BEETLE");
    Press(dialog.own, "Delete");
    return EditDialogResult::Ok;
  });
  view->OnModuleDialog(EditCmdSetupHintMonster);
  EXPECT_EQ(module.creatureHintCount, count);
  EXPECT_TRUE(SavedLines("MONSTER=(MONSTER_BEETLE)").empty());
  // The neighbouring hint must come through the deletion untouched.
  EXPECT_EQ(SavedLines("MONSTER=(MONSTER_TROLL)").size(), 1u);
}

// Which dialog Edit opens depends on the row: a monster's hint uses CDlgEditHintMonster, the
// introduction in row 0 uses CDlgEditHintMonsterX. Each must start with the text the list showed
// and store what replaces it.
TEST_F(HintDialogsTest, AMonsterHintAndTheIntroductionShowAndKeepTheirOneText) {
  Answer<CDlgEditHints>([](CDlgEditHints& dialog) {
    EditField& list = dialog.own.Field(dialog.list);
    EXPECT_EQ(dialog.own.Field(dialog.shown).text, "Of the creatures\\you have met:");
    list.choice = 1;
    list.changed();
    EXPECT_EQ(list.items[1], "MONSTER_BEETLE");
    EXPECT_EQ(dialog.own.Field(dialog.shown).text, "Beetles come in pairs\\and bite the back row.\\Keep moving.");
    Press(dialog.own, "Edit");
    list.choice = 0;
    list.changed();
    Press(dialog.own, "Edit");
    return EditDialogResult::Ok;
  });
  Answer<CDlgEditHintMonster>([](CDlgEditHintMonster& dialog) {
    EXPECT_EQ(dialog.own.Field(dialog.text).text, "Beetles come in pairs\\and bite the back row.\\Keep moving.");
    dialog.pageText = "Beetles bite.";
    return EditDialogResult::Ok;
  });
  Answer<CDlgEditHintMonsterX>([](CDlgEditHintMonsterX& dialog) {
    EXPECT_EQ(dialog.own.Field(dialog.text).text, "Of the creatures\\you have met:");
    dialog.pageText = "Know them:";
    return EditDialogResult::Ok;
  });
  view->OnModuleDialog(EditCmdSetupHintMonster);
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(SavedLines("TEXT=(Beetles bite.)").size(), 1u);
  EXPECT_EQ(SavedLines("TEXT=(Know them:)").size(), 1u);
  // The search text stops before the end of the hint on purpose: it is enough to show that a hint
  // not edited is still saved.
  EXPECT_EQ(SavedLines("TEXT=(Skeletons feel no fire").size(), 1u);
}

// One OK reports everything that is missing, in a fixed order of object, title and text, instead
// of stopping at the first.
TEST_F(HintDialogsTest, AnObjectHintNeedsItsObjectTitleAndText) {
  Answer<CDlgEditHints>([](CDlgEditHints& dialog) {
    Press(dialog.own, "Add");
    return EditDialogResult::Ok;
  });
  Answer<CDlgEditHintPaged>([](CDlgEditHintPaged& dialog) {
    Press(dialog.own, "Delete");
    return EditDialogResult::Ok;
  });
  view->OnModuleDialog(EditCmdSetupHintObject);
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"You must select an object for this hint.",
                                                       "This hint has no title.", "This hint has no text."}));
}

}  // namespace
