/*
 * Drives the sample form dialog and bare form pages without a window. A test fills a record, opens
 * the dialog on it, types by assigning to a field's text, checked or choice, and presses OK
 * through OnOK. It then reads the record, and the messages collected in prompt, to see what was
 * written and what was refused. Assigning to a field runs no handler, so tests that need the
 * reaction call the field's changed themselves. Nested dialogs are scripted with Answer, which has
 * to come before the action that opens them.
 */
#include <gtest/gtest.h>

#include "editor/core/forms/EditFormSample.h"
#include "editor/core/pickers/VyrEditDlgSelectObject.h"
#include "editor/core/tests/EditDialogsFixture.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditFormTest")

namespace {

using Texts = std::vector<std::string>;

// gtest builds a new fixture for each test, so record starts from its defaults: name "Sample",
// count 1, offset 0. It is a fixture member and so outlives the dialogs that write to it on OK.
class EditFormTest : public EditDialogsFixture {
 protected:
  // The dialog opened on the record as its runner would open it.
  void Open(CDlgFormSample& dialog) {
    // The dialog gets plain pointers; the fixture keeps ownership of both objects.
    dialog.data = data.get();
    dialog.module = module.get();
    dialog.OnInitDialog();
  }
  EditFormSampleRecord record;
};

// A dialog whose own rules need a page's numbers, and so read them before
// the sheet's pass does.
class CountReadingSample : public CDlgFormSample {
 public:
  using CDlgFormSample::CDlgFormSample;

 protected:
  // Returning TakeNumbers' result makes a bad number fail the dialog's own check, and the count
  // box is read twice in one press of OK.
  bool CheckValues() override { return pages.general.TakeNumbers(); }
};

TEST_F(EditFormTest, EveryPageIsSetCheckedAndWrittenBack) {
  record.name = "Crate";
  record.count = 4;
  record.offset = -2;
  record.limited = true;
  CDlgFormSample dialog(record, false);
  Open(dialog);
  // The second page was never shown, yet holds the record's values.
  CDlgFormSampleMore& more = dialog.pages.more;
  EXPECT_EQ(more.Field(more.offset).text, "-2");
  // The offset is enabled because record.limited was set above; with the default record it starts
  // disabled.
  EXPECT_TRUE(more.Field(more.offset).enabled);
  EXPECT_EQ(more.Field(more.object).text, "NULL");
  EXPECT_EQ(more.messageCaption, "Sample");
  // The spaces around the number must not make it invalid: " 7 " is stored as 7.
  more.Field(more.offset).text = " 7 ";
  dialog.pages.general.Field(dialog.pages.general.name).text = "Barrel";
  ASSERT_TRUE(dialog.OnOK());
  EXPECT_EQ(record.name, "Barrel");
  EXPECT_EQ(record.offset, 7);
  EXPECT_EQ(record.count, 4);
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(EditFormTest, FailingPagesShowEveryMessageInPageOrderAndWriteNothing) {
  CDlgFormSample dialog(record, false);
  Open(dialog);
  CDlgFormSampleGeneral& general = dialog.pages.general;
  CDlgFormSampleMore& more = dialog.pages.more;
  general.Field(general.name).text = "";
  more.Field(more.offset).text = "11";
  EXPECT_FALSE(dialog.OnOK());
  // The empty name fails on the first page and 11 is just past the second page's limit of 10. Both
  // messages appear, so a failing page does not stop the check of the next.
  EXPECT_EQ(prompt.Texts(), (Texts{"Please enter a name.", "The offset must lie between -10 and 10."}));
  for (const EditTestPrompt::Shown& shown : prompt.shown) {
    EXPECT_EQ(shown.caption, "Sample");
    EXPECT_EQ(shown.icon, EditPromptIcon::Warning);
  }
  // These are the record's defaults, so neither the bad texts nor any part of them reached it.
  EXPECT_EQ(record.name, "Sample");
  EXPECT_EQ(record.offset, 0);
}

TEST_F(EditFormTest, NumericBoxesRefuseWhatIsNoNumberOfTheirSign) {
  struct Case {
    const char* count;
    const char* offset;
    Texts messages;
  };
  const Case cases[] = {
      // The count's box is unsigned, the offset's signed: each box's
      // message is its sign's, whatever its text holds.
      {"abc", "0", {"Please enter a positive integer."}},
      {"-3", "0", {"Please enter a positive integer."}},
      {"3x", "-4", {"Please enter a positive integer."}},
      {"", "0", {"Please enter a positive integer."}},
      {"12", "-4", {}},
      {"12", "-4x", {"Please enter an integer."}},
      {"99999999999", "0", {"Please enter a positive integer."}},
      // A failed parse fails its page; the other page still checks.
      {"x", "y", {"Please enter a positive integer.", "Please enter an integer."}},
  };
  for (const Case& test : cases) {
    prompt.shown.clear();
    EditFormSampleRecord edited;
    CDlgFormSample dialog(edited, false);
    Open(dialog);
    dialog.pages.general.Field(dialog.pages.general.count).text = test.count;
    dialog.pages.more.Field(dialog.pages.more.offset).text = test.offset;
    EXPECT_EQ(dialog.OnOK(), test.messages.empty()) << test.count;
    EXPECT_EQ(prompt.Texts(), test.messages) << test.count;
    // 12 is the count typed in the one accepted row, and 1 is the default a refused row leaves.
    // Another accepted row with a different count would need its own expected value.
    EXPECT_EQ(edited.count, test.messages.empty() ? 12 : 1) << test.count;
  }
}

// CheckValues and the sheet's pass both meet the bad text "many" within one OnOK, yet the author
// must see a single message.
TEST_F(EditFormTest, ABoxReadByTheDialogAndByItsSheetIsToldOfOnce) {
  CountReadingSample dialog(record, false);
  Open(dialog);
  CDlgFormSampleGeneral& general = dialog.pages.general;
  general.Field(general.count).text = "many";
  EXPECT_FALSE(dialog.OnOK());
  EXPECT_EQ(prompt.Texts(), (Texts{"Please enter a positive integer."}));
  // Each press reads the boxes anew.
  prompt.shown.clear();
  general.Field(general.count).text = "3";
  EXPECT_TRUE(dialog.OnOK());
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(record.count, 3);
  // The message already given on the first press has to come again, so what was told is remembered
  // for one press only.
  general.Field(general.count).text = "-3";
  EXPECT_FALSE(dialog.OnOK());
  EXPECT_EQ(prompt.Texts(), (Texts{"Please enter a positive integer."}));
}

TEST_F(EditFormTest, RadioGroupMayHaveNoButtonChecked) {
  CDlgFormSample dialog(record, false);
  Open(dialog);
  CDlgFormSampleMore& more = dialog.pages.more;
  // A choice of -1 means no button is checked.
  EXPECT_EQ(more.Field(more.kind).choice, -1);
  // The record is changed behind the open dialog, so the 5 survives only if OK leaves kind alone
  // while the choice is -1.
  record.kind = 5;  // a stored value no button stands for
  ASSERT_TRUE(dialog.OnOK());
  EXPECT_EQ(record.kind, 5);
  more.Field(more.kind).choice = 2;
  ASSERT_TRUE(dialog.OnOK());
  EXPECT_EQ(record.kind, 2);
}

TEST_F(EditFormTest, CheckBoxEnablesTheOffset) {
  CDlgFormSample dialog(record, false);
  Open(dialog);
  CDlgFormSampleMore& more = dialog.pages.more;
  EXPECT_FALSE(more.Field(more.offset).enabled);
  more.Field(more.limited).checked = true;
  // Setting checked alone leaves the offset disabled; the handler run here enables it.
  more.Field(more.limited).changed();
  EXPECT_TRUE(more.Field(more.offset).enabled);
}

TEST_F(EditFormTest, ReferenceRowRunsThePicker) {
  ObjectDefinition* crate = MakeObject(ObjectKindStandard);
  crate->uniqueId = Id("CRATE");
  CDlgFormSample dialog(record, false);
  Open(dialog);
  CDlgFormSampleMore& more = dialog.pages.more;
  // This picker makes a choice and then cancels, so the row must still read "NULL" afterwards.
  Answer<CDlgSelectObject>([](CDlgSelectObject& picker) {
    picker.Choose("CRATE");
    return EditDialogResult::Cancel;
  });
  more.Field(more.object).changed();
  EXPECT_EQ(more.Field(more.object).text, "NULL");
  Answer<CDlgSelectObject>([](CDlgSelectObject& picker) {
    picker.Choose("CRATE");
    return EditDialogResult::Ok;
  });
  more.Field(more.object).changed();
  EXPECT_EQ(more.Field(more.object).text, "CRATE");
  // The picked object is held by the dialog until OK; the row's text changes at once, the record
  // does not.
  EXPECT_EQ(record.object, nullptr);
  ASSERT_TRUE(dialog.OnOK());
  EXPECT_EQ(record.object, crate);
}

TEST_F(EditFormTest, EscapeRunsTheEditButtonWhereOneCarriesCancel) {
  CDlgFormSample plain(record, false);
  Open(plain);
  EXPECT_FALSE(plain.OnEscape());
  EXPECT_FALSE(plain.closeConfirms);
  // With true as the second argument the dialog has an Edit button that takes Cancel's place, so
  // Escape presses it and edits goes up by one.
  CDlgFormSample manager(record, true);
  Open(manager);
  EXPECT_TRUE(manager.OnEscape());
  EXPECT_EQ(manager.edits, 1);
  EXPECT_TRUE(manager.closeConfirms);
  EXPECT_FALSE(manager.hasCancel);
  // A disabled Edit does nothing, and Escape still does not cancel.
  manager.own.Enable(manager.own.FindField("Edit"), false);
  // True still means Escape was dealt with, although the disabled button left edits at 1.
  EXPECT_TRUE(manager.OnEscape());
  EXPECT_EQ(manager.edits, 1);
}

TEST_F(EditFormTest, CancelledThroughTheRunnerLeavesTheRecord) {
  CDlgFormSample dialog(record, false);
  // Open is not called here, as Run does the opening; the scripted answers then find the pages
  // ready to type into.
  dialog.data = data.get();
  Answer<CDlgFormSample>([](CDlgFormSample& opened) {
    opened.pages.general.Field(opened.pages.general.name).text = "Changed";
    return EditDialogResult::Cancel;
  });
  EXPECT_EQ(EditCurrentDialogs().Run(dialog), EditDialogResult::Cancel);
  EXPECT_EQ(record.name, "Sample");
  Answer<CDlgFormSample>([](CDlgFormSample& opened) {
    opened.pages.general.Field(opened.pages.general.name).text = "Changed";
    return EditDialogResult::Ok;
  });
  EXPECT_EQ(EditCurrentDialogs().Run(dialog), EditDialogResult::Ok);
  EXPECT_EQ(record.name, "Changed");
  // The same dialog object ran twice, and each run is listed.
  EXPECT_EQ(dialogs.opened, (Texts{"CDlgFormSample", "CDlgFormSample"}));
}

// The dialog is never opened here; OnTimer's answer follows previewTimer alone.
TEST_F(EditFormTest, PreviewTickCountsOnlyWhereThereIsAPreview) {
  CDlgFormSample dialog(record, false);
  EXPECT_FALSE(dialog.OnTimer());
  dialog.previewTimer = true;
  EXPECT_TRUE(dialog.OnTimer());
  EXPECT_EQ(dialog.tick, 2u);
}

TEST_F(EditFormTest, ControlsJoinTheGroupBegunBeforeThemUntilItEnds) {
  EditFormPage page;
  const int32_t alone = page.AddCheck("Alone");
  page.BeginGroup("Strength (%)");
  const int32_t bash = page.AddNumber("Bash:", true);
  const int32_t fire = page.AddNumber("Fire:", true);
  // Beginning a group ends the one before it. Groups do not nest, so the single EndGroup below
  // leaves "After" with no group, not back in "Strength (%)".
  page.BeginGroup("Sounds");
  const int32_t hit = page.AddReference("Hit:", nullptr);
  page.EndGroup();
  const int32_t after = page.AddCheck("After");
  const Texts groups = {page.Field(alone).group, page.Field(bash).group, page.Field(fire).group,
                        page.Field(hit).group, page.Field(after).group};
  EXPECT_EQ(groups, (Texts{"", "Strength (%)", "Strength (%)", "Sounds", ""}));
}

TEST_F(EditFormTest, APictureShowsItsBitmapsShrinkInItsCaption) {
  EditFormPage page;
  const int32_t picture = page.AddPicture(40, 30);
  EXPECT_EQ(page.Field(picture).label, "Preview");
  BitmapDefinition* wide = Bitmap(Picture(120, 20, 0x00ff00), "BITMAP_WIDE");
  page.ShowPicture(picture, wide);
  EXPECT_EQ(page.Field(picture).picture, wide);
  // A width of 120 in a box of 40 gives 40 / 120, shown as 33%. The height of 20 already fits in
  // 30, so the width decides.
  EXPECT_EQ(page.Field(picture).label, "Preview (33%)");
  page.ShowPicture(picture, nullptr);
  EXPECT_EQ(page.Field(picture).label, "Preview");
}

TEST_F(EditFormTest, ReplacedTextFreesTheOldOne) {
  constexpr utilMemoryCategory category = 14;
  // Blocks are counted relative to this start, since the category may already hold some.
  const int before = utilMemoryCountBlocks(category);
  char* text = nullptr;
  VYR_REPLACE_TEXT(text, "first", category);
  VYR_REPLACE_TEXT(text, "second", category);
  EXPECT_STREQ(text, "second");
  // Two texts were allocated but one block remains, which shows that the second replacement
  // released "first".
  EXPECT_EQ(utilMemoryCountBlocks(category), before + 1);
  VYR_FREE(text, category);
}

}  // namespace
