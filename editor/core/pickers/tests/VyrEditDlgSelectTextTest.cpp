/*
 * Checks the dialogs that edit a text or a new unique ID, together with the helpers that show
 * references, labels and level names and read whole numbers. Most dialogs are driven directly, by
 * setting their fields and calling their handlers. Where a wrapper opens the dialog itself, Answer
 * supplies a function that plays the user and returns the button pressed. Messages are collected
 * in the fixture's prompt, so a refusal is checked by its text, caption and icon as well as by the
 * returned value.
 */
#include <gtest/gtest.h>

#include "editor/core/moduledialogs/VyrEditDlgEditUniqueID.h"
#include "editor/core/pickers/VyrEditDlgSelectText.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/core/tests/EditDialogsFixture.h"

namespace {

using Texts = std::vector<std::string>;

class TextDialogsTest : public EditDialogsFixture {
 protected:
  // The text and both limits are set before OnInitDialog, which splits the text into lines and
  // works out their lengths from these fields.
  CDlgSelectText Opened(const std::string& text, uint32_t lines, int32_t chars) {
    CDlgSelectText dialog;
    dialog.module = module.get();
    dialog.text = text;
    dialog.maxLines = lines;
    dialog.maxChars = chars;
    dialog.OnInitDialog();
    return dialog;
  }
};

TEST_F(TextDialogsTest, PlaceholderCountsAtItsLongest) {
  // The placeholder is 15 characters as written but counts as 7, so a limit of 7 accepts it and a
  // limit of 6 refuses it.
  CDlgSelectText fits = Opened("%MEMBER_LEADER%", 1, 7);
  EXPECT_EQ(fits.lengths[0], "7");
  EXPECT_TRUE(fits.OnOK());
  CDlgSelectText tooLong = Opened("%MEMBER_LEADER%", 1, 6);
  EXPECT_FALSE(tooLong.OnOK());
  // A refused OK leaves the dialog's text as it was.
  EXPECT_EQ(tooLong.text, "%MEMBER_LEADER%");
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].caption, "Select Text - Line too long");
  EXPECT_EQ(prompt.shown[0].icon, EditPromptIcon::Error);
  const std::string shown = tooLong.DisplayedLine("%MEMBER_LEADER%");
  EXPECT_EQ(prompt.shown[0].text, "The line\n\n\"" + shown +
                                      "\"\n\nis too long. At most, each line of\ntext must be 6 characters long.");
  EXPECT_EQ(fits.Caption(), "Select Text: 1 Line Only Of 7 Characters Or Fewer");
  EXPECT_EQ(Opened("", 4, 53).Caption(), "Select Text: Up To 4 Lines, Each Of 53 Characters Or Fewer");
}

TEST_F(TextDialogsTest, LinesSplitAndJoinAtBackslashes) {
  CDlgSelectText dialog = Opened("ONE\\TWO\\THREE", 2, 20);
  // A third line beyond the limit of two cannot be edited, yet it is still loaded and joined
  // again, so OK does not cut a text that was already longer.
  EXPECT_FALSE(dialog.LineEnabled(2));
  EXPECT_EQ(dialog.lines[2], "THREE");
  EXPECT_TRUE(dialog.OnOK());
  EXPECT_EQ(dialog.text, "ONE\\TWO\\THREE");

  struct Case {
    Texts lines;
    std::string joined;
  };
  // Empty lines at the end are dropped, while one between two texts is kept as two backslashes in
  // a row; no lines at all give an empty text.
  const Case cases[] = {
      {{"A", "", "C"}, "A\\\\C"},
      {{"A", "B", "", ""}, "A\\B"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    CDlgSelectText edited = Opened("", 12, 20);
    for (size_t line = 0; line < c.lines.size(); ++line) edited.OnChangeSelectString(line, c.lines[line]);
    EXPECT_TRUE(edited.OnOK());
    EXPECT_EQ(edited.text, c.joined);
  }
  // Texts far past any fixed working size keep every character.
  const std::string longLine(3000, 'x');
  CDlgSelectText wide = Opened(longLine, 1, 5000);
  EXPECT_TRUE(wide.OnOK());
  EXPECT_EQ(wide.text, longLine);
}

TEST_F(TextDialogsTest, SelectTextCopiesBackOnlyOnOk) {
  std::string text = "OLD";
  // The dialog works on a copy, so its edit must not reach the caller's string when the answer is
  // Cancel.
  Answer<CDlgSelectText>([](CDlgSelectText& dialog) {
    dialog.OnChangeSelectString(0, "NEW");
    return EditDialogResult::Cancel;
  });
  EXPECT_FALSE(VyrEditCommon::SelectText(text, 1, 10));
  EXPECT_EQ(text, "OLD");
  Answer<CDlgSelectText>([](CDlgSelectText& dialog) {
    dialog.OnChangeSelectString(0, "NEW");
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(VyrEditCommon::SelectText(text, 1, 10));
  EXPECT_EQ(text, "NEW");
}

TEST_F(TextDialogsTest, NewUniqueIdSuggestsAFreeOne) {
  // Both the wanted ID and its first numbered variant are taken, which leaves "_3" as the first
  // free one.
  Id("SOUND_DOOR");
  Id("SOUND_DOOR_2");
  Id("BITMAP_USED");
  std::string chosen;
  Answer<CDlgEditUniqueID>([](CDlgEditUniqueID& dialog) {
    EXPECT_EQ(dialog.suggestion, "SOUND_DOOR_3");
    EXPECT_EQ(dialog.idToUse, "SOUND_DOOR_3");
    return EditDialogResult::Ok;
  });
  // The returned number must be the index under which the chosen text was registered, as the
  // lookup below confirms.
  const int32_t number = EditNewUniqueID("SOUND_DOOR", &chosen);
  EXPECT_EQ(chosen, "SOUND_DOOR_3");
  EXPECT_EQ(VyrEditCommon::GetUIDFromString("SOUND_DOOR_3"), number);

  // A used ID typed in, then Escape: the suggestion is registered.
  Answer<CDlgEditUniqueID>([](CDlgEditUniqueID& dialog) {
    dialog.idToUse = "BITMAP_USED";
    return EditDialogResult::Ok;
  });
  // BITMAP_FREE is not taken, so it is itself the suggestion that the dialog falls back on.
  EditNewUniqueID("BITMAP_FREE", &chosen);
  EXPECT_EQ(chosen, "BITMAP_FREE");
  EXPECT_EQ(prompt.Texts(),
            (Texts{"The Unique ID you have chosen is not unique! It is already being used by another resource."}));
  EXPECT_EQ(prompt.shown[0].caption, "Select New Unique ID");
  EXPECT_EQ(prompt.shown[0].icon, EditPromptIcon::Error);
}

TEST_F(TextDialogsTest, TheEditorAndTheCatalogueSuggestAnIdByOneRule) {
  // The wanted text as it is when free, else it with "_2", "_3"...: a
  // numbered text is numbered again, not renumbered.
  struct Case {
    const char* wanted;
    Texts taken;
    const char* suggested;
  };
  // IDs registered for one case stay in the catalogue for the next, so a new case must not want or
  // expect a text that an earlier one has taken.
  const Case cases[] = {
      {"DOOR_FREE", {}, "DOOR_FREE"},
      {"DOOR_IRON", {"DOOR_IRON"}, "DOOR_IRON_2"},
      {"DOOR_WOOD", {"DOOR_WOOD", "DOOR_WOOD_2"}, "DOOR_WOOD_3"},
      {"DOOR_IRON_GATE_2", {"DOOR_IRON_GATE", "DOOR_IRON_GATE_2"}, "DOOR_IRON_GATE_2_2"},
      {"DOOR_OAK_2", {"DOOR_OAK_2", "DOOR_OAK_2_2"}, "DOOR_OAK_2_3"},
      {"DOOR_ASH_", {"DOOR_ASH_"}, "DOOR_ASH__2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wanted);
    for (const std::string& id : c.taken) Id(id.c_str());
    char catalogue[64] = {};
    // The same wanted text goes through the converter directly, through the editor's wrapper and
    // through the dialog, and all three must agree.
    convert->SuggestUniqueID(c.wanted, catalogue, sizeof catalogue);
    EXPECT_STREQ(catalogue, c.suggested);
    EXPECT_EQ(VyrEditCommon::SuggestUniqueID(c.wanted), c.suggested);
    CDlgEditUniqueID dialog;
    dialog.suggestion = c.wanted;
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.suggestion, c.suggested);
    EXPECT_EQ(dialog.idToUse, c.suggested);
  }
}

TEST_F(TextDialogsTest, NewUniqueIdRefusesEmptyAndUnreadableIds) {
  // "NULL" is what a text box shows for no reference, so an ID of that name could not be told
  // apart from none. The others are empty, a lone dash, or hold a separator or a tab.
  const Texts refused = {"", "NULL", "-", "A,B", "A(B", "A)B", "A:B", "A=B", "A\tB"};
  for (const std::string& id : refused) {
    // Emptied on each turn so that the count of one message belongs to this ID alone.
    prompt.shown.clear();
    CDlgEditUniqueID dialog;
    dialog.suggestion = "BITMAP_X";
    dialog.OnInitDialog();
    dialog.idToUse = id;
    EXPECT_FALSE(dialog.OnOK()) << id;
    ASSERT_EQ(prompt.shown.size(), 1u) << id;
    EXPECT_EQ(prompt.shown[0].caption, "Select New Unique ID");
    if (id.empty()) {
      EXPECT_EQ(prompt.shown[0].text, "You must specify a new Unique ID.");
    }
    // Cancel puts the suggestion back in place of the refused text.
    dialog.OnCancel();
    EXPECT_EQ(dialog.idToUse, "BITMAP_X");
  }
  CDlgEditUniqueID lower;
  lower.suggestion = "BITMAP_X";
  lower.OnInitDialog();
  // Lower case is no reason to refuse an ID.
  lower.idToUse = "bitmap_x";
  EXPECT_TRUE(lower.OnOK());
}

TEST_F(TextDialogsTest, ReferencesShowTheirNames) {
  BitmapDefinition* named = Bitmap(Picture(4, 4, red), "BITMAP_NAMED");
  // A bitmap made without an ID shows the same text as no bitmap.
  BitmapDefinition* anonymous = Bitmap(Picture(4, 4, red));
  std::string text;
  SetEditBoxValueBitmap(text, named);
  EXPECT_EQ(text, "BITMAP_NAMED");
  SetEditBoxValueBitmap(text, anonymous);
  EXPECT_EQ(text, "NULL");
  SetEditBoxValueBitmap(text, nullptr);
  EXPECT_EQ(text, "NULL");

  ObjectDefinition* rock = MakeObject(ObjectKindStandard);
  rock->uniqueId = Id("ROCK");
  ItemRecord item{};
  // The item has neither object nor identifier at first; the identifier is added and then the
  // object, so each of the three forms of the text is seen.
  item.object = -1;
  SetEditBoxValueItem(text, &item);
  EXPECT_EQ(text, "NULL");
  char identifier[] = "rock_1";
  item.identifier = identifier;
  SetEditBoxValueItem(text, &item);
  EXPECT_EQ(text, "rock_1");
  item.object = data->GetObjectNo(rock);
  SetEditBoxValueItem(text, &item);
  EXPECT_EQ(text, "rock_1 (ROCK)");
}

TEST_F(TextDialogsTest, LabelsAndLevelNames) {
  struct Case {
    const char* text;
    const char* label;
  };
  // Only a capital directly after a capital is lowered: in "aBC1DE" the C and E change, while the
  // digit ends the run and D stays.
  const Case cases[] = {{"FIGHTER", "Fighter:"}, {"ANTI-MAGIC", "Anti-Magic:"}, {"", ":"},
                        {"TWO WORDS", "Two Words:"}, {"aBC1DE", "aBc1De:"}};
  for (const Case& c : cases) {
    std::string label;
    MakeLabelText(label, c.text);
    EXPECT_EQ(label, c.label) << c.text;
  }
  // The level names are read from the module's text strings, which have to exist before level 15,
  // the last valid one, can be compared.
  module->DungeonIONewTextStrings();
  std::string level;
  GetExperienceLevelText(level, 16);
  EXPECT_EQ(level, "*** INVALID ***");
  GetExperienceLevelText(level, -1);
  EXPECT_EQ(level, "*** INVALID ***");
  GetExperienceLevelText(level, 15);
  EXPECT_EQ(level, module->textStrings[TextLevel0 + 15]);
}

TEST_F(TextDialogsTest, IntegerFieldsRefuseWhatIsNotAWholeNumber) {
  int32_t value = 7;
  // Blanks around the number are accepted.
  EXPECT_TRUE(EditCheckInteger("Door", " -12 ", false, &value));
  EXPECT_EQ(value, -12);
  EXPECT_FALSE(EditCheckInteger("Door", "12a", false, &value));
  EXPECT_FALSE(EditCheckInteger("Door", "", false, &value));
  EXPECT_FALSE(EditCheckInteger("Door", "-1", true, &value));
  // Eleven digits are more than an int32_t can hold, and this gets the same answer as text that is
  // no number.
  EXPECT_FALSE(EditCheckInteger("Door", "99999999999", false, &value));
  // An unsigned box answers any text that is no number of its sign alike.
  EXPECT_FALSE(EditCheckInteger("Door", "12a", true, &value));
  EXPECT_FALSE(EditCheckInteger("Door", "", true, &value));
  // Still the value from the one accepted text: the refused ones did not write to it.
  EXPECT_EQ(value, -12);
  EXPECT_EQ(prompt.Texts(), (Texts{"Please enter an integer.", "Please enter an integer.",
                                   "Please enter a positive integer.", "Please enter an integer.",
                                   "Please enter a positive integer.", "Please enter a positive integer."}));
  EXPECT_EQ(prompt.shown[0].caption, "Door");
  EXPECT_EQ(prompt.shown[0].icon, EditPromptIcon::Warning);
}

}  // namespace
