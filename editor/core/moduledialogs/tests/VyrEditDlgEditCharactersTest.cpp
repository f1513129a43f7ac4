// Edit Characters and Edit Character on the sample dungeon: adding, the
// value rules, experience levels typed as real numbers, and deleting a
// character a mirror or the party holds.
#include <gtest/gtest.h>

#include "editor/core/app/VyrEditCommands.h"
#include "editor/core/moduledialogs/VyrEditDlgEditCharacter.h"
#include "editor/core/moduledialogs/VyrEditDlgEditCharacters.h"
#include "editor/core/moduledialogs/VyrEditDlgEditUniqueID.h"
#include "editor/core/pickers/VyrEditDlgSelectBitmap.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/core/tests/EditModuleDialogsFixture.h"

namespace {

using CharactersDialogsTest = EditModuleDialogsTest;

// First each bad value is typed alone, so that its message is the one expected and the saved text
// must stay as it was. Then all the passing values go into one dialog together and are looked for
// in the saved line.
TEST_F(CharactersDialogsTest, ValuesAtTheirLimitsPassAndBeyondThemGetTheirMessages) {
  const std::string before = Saved();
  // Each case: the box, a value that passes, one that does not, its message.
  const struct {
    const char* box;
    const char* passes;
    const char* fails;
    const char* message;
  } cases[] = {
      {"Health:", "999", "1000", "Character stats must be\nbetween 0 and 999 inclusive."},
      {"Strength:", "255", "256", "Character attributes must be\nbetween 0 and 255 inclusive."},
      {"Food:", "-1", "-2",
       "Character food and water attributes must be\nbetween 0 and 30000 inclusive, or -1 for a random value."},
      {"Injuries:", "63", "64", "Character injuries attribute must be\nbetween 0 and 63 inclusive."},
      {"Fighter:", "3.0", "3", "Character experience levels must be\nbetween 0.0 and 15.0 inclusive."},
  };
  for (const auto& test : cases) {
    // Cleared for each case, since the check below compares the whole list of prompts.
    prompt.shown.clear();
    // Two dialogs are nested here: pressing Edit in the list opens the character's own dialog,
    // which the next answer handles. Both answers have to be queued before the command runs.
    Answer<CDlgEditCharacters>([](CDlgEditCharacters& dialog) {
      EXPECT_TRUE(dialog.Choose("CHARACTER_ARDEN"));
      dialog.OnButton("Edit");
      return EditDialogResult::Ok;
    });
    Answer<CDlgEditCharacter>([&test](CDlgEditCharacter& dialog) {
      // The Fighter case fails on its form, not its size: "3" lies between 0.0 and 15.0 but lacks
      // the decimal part that "3.0" has.
      Type(dialog, test.box, test.fails);
      if (std::string(test.box) == "Fighter:") {
        // The level's name turns invalid as soon as the value is typed, before OK is pressed.
        EXPECT_EQ(dialog.own.Field(dialog.levelNames[0]).text, "*** INVALID ***");
      }
      return EditDialogResult::Ok;
    });
    view->OnModuleDialog(EditCmdSetupCharacters);
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{test.message})) << test.box;
    EXPECT_EQ(Saved(), before) << test.box;
  }
  Answer<CDlgEditCharacters>([](CDlgEditCharacters& dialog) {
    dialog.Choose("CHARACTER_ARDEN");
    dialog.OnButton("Edit");
    return EditDialogResult::Ok;
  });
  Answer<CDlgEditCharacter>([&cases](CDlgEditCharacter& dialog) {
    // All five limits are typed into the same dialog, so one refused value would show up as a
    // prompt below.
    for (const auto& test : cases) Type(dialog, test.box, test.passes);
    Type(dialog, "Priest:", "2.5");
    EXPECT_EQ(dialog.Caption(), "Edit Character - CHARACTER_ARDEN");
    return EditDialogResult::Ok;
  });
  prompt.shown.clear();
  view->OnModuleDialog(EditCmdSetupCharacters);
  EXPECT_TRUE(prompt.shown.empty());
  // The tab in the search text limits it to lines where the identifier is directly followed by
  // one; exactly one is expected.
  const std::vector<std::string> arden = SavedLines("CHARACTER_ARDEN\t");
  ASSERT_EQ(arden.size(), 1u);
  // The experience list runs fighter, ninja, priest: 3.0 and 2.5 were typed, while the 1.0 between
  // them was not touched and has to survive the edit.
  for (const char* part : {"STATS=(999,", "EXP=(3.0,1.0,2.5,", "ATTRS=(255,", "OTHER=(-1,", ",63)"}) {
    EXPECT_NE(arden[0].find(part), std::string::npos) << part << " in " << arden[0];
  }
}

// Add is run twice: cancelled, it must leave the character count and the saved text alone;
// confirmed, it appends one character whose unique ID is proposed from the name typed.
TEST_F(CharactersDialogsTest, AddingKiraProposesHerUniqueIdAndCancelKeepsThePool) {
  VyrModule& module = *view->module;
  const int16_t count = module.characterCount;
  const std::string before = Saved();
  Answer<CDlgEditCharacters>([](CDlgEditCharacters& dialog) {
    dialog.OnButton("Add");
    return EditDialogResult::Ok;
  });
  Answer<CDlgEditCharacter>([](CDlgEditCharacter& dialog) {
    EXPECT_EQ(dialog.Caption(), "Edit Character - <New Character>");
    return EditDialogResult::Cancel;
  });
  view->OnModuleDialog(EditCmdSetupCharacters);
  EXPECT_EQ(module.characterCount, count);
  EXPECT_EQ(Saved(), before);

  // Any existing bitmap would do for the two pictures; this one is checked first because the
  // picker answers below hand it on.
  BitmapDefinition* portrait = EditBitmapRecord(VyrEditCommon::GetBitmapFromUniqueID("BITMAP_PORTRAIT_ARDEN"));
  ASSERT_NE(portrait, nullptr);
  std::string proposed;
  Answer<CDlgEditCharacters>([](CDlgEditCharacters& dialog) {
    dialog.OnButton("Add");
    // After Add returns, the new character is the chosen one in the list.
    EXPECT_NE(dialog.choice, nullptr);
    return EditDialogResult::Ok;
  });
  Answer<CDlgEditCharacter>([](CDlgEditCharacter& dialog) {
    // Each press opens a further dialog: the name asks for a text, and the mirror and party
    // pictures each open a bitmap picker. Hence one text answer and two picker answers are queued
    // below.
    Press(dialog, "Name:");
    Press(dialog, "Mirror:");
    Press(dialog, "Party:");
    return EditDialogResult::Ok;
  });
  AnswerText("Kira");
  for (int n = 0; n < 2; ++n) {
    Answer<CDlgSelectBitmap>([portrait](CDlgSelectBitmap& picker) {
      EXPECT_EQ(picker.recommendedWidth, 64);
      picker.choice = portrait;
      return EditDialogResult::Ok;
    });
  }
  // OK without typing accepts the suggestion as it stands, so "Kira" ends up saved under
  // CHARACTER_KIRA.
  Answer<CDlgEditUniqueID>([&proposed](CDlgEditUniqueID& dialog) {
    proposed = dialog.suggestion;
    return EditDialogResult::Ok;
  });
  view->OnModuleDialog(EditCmdSetupCharacters);
  EXPECT_EQ(proposed, "CHARACTER_KIRA");
  ASSERT_EQ(module.characterCount, count + 1);
  // The new character takes the index that was the old count, and its poolIndex has to agree with
  // its place in the array.
  EXPECT_EQ(module.characters[count]->poolIndex, count);
  const std::vector<std::string> kira = SavedLines("CHARACTER_KIRA");
  ASSERT_EQ(kira.size(), 1u);
  EXPECT_NE(kira[0].find("NAME=(Kira)"), std::string::npos) << kira[0];
  // Nothing in this test sets these six values; 100 each is what a new character starts with.
  EXPECT_NE(kira[0].find("HIDDEN=(100,100,100,100,100,100)"), std::string::npos) << kira[0];
}

// Deleting a character that a mirror refers to asks first and names the mirror and its place. No
// must keep both; Yes must remove the character together with that mirror and leave other mirrors
// alone.
TEST_F(CharactersDialogsTest, AMirrorKeptWithNoKeepsTheCharacterAndYesDeletesBoth) {
  const std::string before = Saved();
  // The one answer goes to the question; the second prompt merely reports that nothing was
  // deleted.
  prompt.answers = {EditPromptAnswer::No};
  Answer<CDlgEditCharacters>([](CDlgEditCharacters& dialog) {
    dialog.Choose("CHARACTER_BRYN");
    dialog.OnButton("Delete");
    return EditDialogResult::Ok;
  });
  view->OnModuleDialog(EditCmdSetupCharacters);
  ASSERT_EQ(prompt.shown.size(), 2u);
  EXPECT_EQ(prompt.shown[0].caption, "Delete Character");
  EXPECT_NE(prompt.shown[0].text.find("Item reference: mirror_bryn\n\tItem location: 2,0,0"), std::string::npos)
      << prompt.shown[0].text;
  EXPECT_EQ(prompt.shown[1].text, "This character has not been deleted.");
  EXPECT_EQ(Saved(), before);
  // Closed with OK, the dungeon is marked though the delete was refused.
  EXPECT_EQ(view->modified, 1);

  prompt.shown.clear();
  prompt.answers = {EditPromptAnswer::Yes};
  Answer<CDlgEditCharacters>([](CDlgEditCharacters& dialog) {
    dialog.Choose("CHARACTER_BRYN");
    dialog.OnButton("Delete");
    // The deleted character must not stay chosen, or the dialog would go on pointing at a record
    // that is gone.
    EXPECT_EQ(dialog.choice, nullptr);
    return EditDialogResult::Ok;
  });
  view->OnModuleDialog(EditCmdSetupCharacters);
  EXPECT_TRUE(SavedLines("CHARACTER_BRYN").empty());
  EXPECT_TRUE(SavedLines("mirror_bryn").empty());
  // Another character's mirror shows that the deletion went by reference and did not take every
  // mirror.
  EXPECT_FALSE(SavedLines("mirror_calla").empty());
}

// Escape and the close box run Edit: the dialog ends through OK alone, and
// OK marks the dungeon whether or not anything changed. Ended any other
// way (the editor ending over it), it marks only a change.
TEST_F(CharactersDialogsTest, EscapeAndTheCloseBoxRunEditAndOkMarksTheDungeon) {
  Answer<CDlgEditCharacters>([](CDlgEditCharacters& dialog) {
    EXPECT_EQ(dialog.escapeButton, "Edit");
    EXPECT_TRUE(dialog.closeRunsEscape);
    EXPECT_FALSE(dialog.closeConfirms);
    EXPECT_FALSE(dialog.hasCancel);
    // Cancel stands for the editor ending over the dialog, as the dialog itself offers no such
    // button.
    return EditDialogResult::Cancel;
  });
  view->OnModuleDialog(EditCmdSetupCharacters);
  EXPECT_EQ(view->modified, 0);
  Answer<CDlgEditCharacters>([](CDlgEditCharacters&) { return EditDialogResult::Ok; });
  view->OnModuleDialog(EditCmdSetupCharacters);
  EXPECT_EQ(view->modified, 1);
}

// Edit Character labels its boxes from the module's texts as Edit
// Characters does: an empty text gives a colon alone in both. The boxes
// keep fixed names by which they are found whatever the texts say.
TEST_F(CharactersDialogsTest, EditCharacterLabelsAsEditCharactersDoesEvenFromEmptyTexts) {
  VyrModule& module = *view->module;
  // Thirteen texts in all: nine in a row from TextStatHealth, for three stats and six attributes,
  // then four for the skills.
  const int32_t texts[] = {TextStatHealth,     TextStatHealth + 1, TextStatHealth + 2, TextStatHealth + 3,
                           TextStatHealth + 4, TextStatHealth + 5, TextStatHealth + 6, TextStatHealth + 7,
                           TextStatHealth + 8, TextSkillFighter,   TextSkillFighter + 1, TextSkillFighter + 2,
                           TextSkillFighter + 3};
  // The untouched texts have to come first: the second pass empties them in the module and nothing
  // puts them back.
  for (const bool emptied : {false, true}) {
    if (emptied) {
      for (const int32_t text : texts) {
        EditReplaceText(module.textStrings[text], "", VyrCategoryModuleText, "CharactersDialogsTest", __func__,
                        __LINE__);
      }
    }
    std::vector<std::string> shown;
    std::vector<std::string> edited;
    Answer<CDlgEditCharacters>([&shown](CDlgEditCharacters& dialog) {
      EXPECT_TRUE(dialog.Choose("CHARACTER_ARDEN"));
      // Name and title, then the labels made from the texts.
      for (const SelectField& field : dialog.fields) {
        // Fields without a label are skipped, so that the list lines up with the one gathered from
        // Edit Character.
        if (!field.label.empty()) shown.push_back(field.label);
      }
      dialog.OnButton("Edit");
      return EditDialogResult::Ok;
    });
    Answer<CDlgEditCharacter>([&edited](CDlgEditCharacter& dialog) {
      // Name and title are written out because their labels do not come from the module's texts;
      // the others are read from the boxes in the order Edit Characters shows them.
      edited = {"Name:", "Title:"};
      for (const int32_t box : dialog.stats) edited.push_back(dialog.own.Field(box).label);
      for (const int32_t box : dialog.attributes) edited.push_back(dialog.own.Field(box).label);
      for (const int32_t box : dialog.levels) edited.push_back(dialog.own.Field(box).label);
      const std::pair<const char*, int32_t> named[] = {
          {"Health:", dialog.stats[0]},          {"Mana:", dialog.stats[2]},
          {"Strength:", dialog.attributes[0]},   {"Anti-Fire:", dialog.attributes[5]},
          {"Fighter:", dialog.levels[0]},        {"Wizard:", dialog.levels[3]},
          {"Fighter Level", dialog.levelNames[0]}, {"Ninja Level", dialog.levelNames[1]},
          {"Priest Level", dialog.levelNames[2]},  {"Wizard Level", dialog.levelNames[3]},
      };
      // In the second pass every one of these labels is a bare colon, so a search by label could
      // not tell the boxes apart; the fixed names still must.
      for (const auto& name : named) EXPECT_EQ(dialog.own.FindField(name.first), name.second) << name.first;
      // 16.0 is beyond the limit of 15.0, which shows that the level name still follows its box
      // when the labels are empty. Cancel then drops the value.
      Type(dialog, "Wizard:", "16.0");
      EXPECT_EQ(dialog.own.Field(dialog.own.FindField("Wizard Level")).text, "*** INVALID ***");
      return EditDialogResult::Cancel;
    });
    view->OnModuleDialog(EditCmdSetupCharacters);
    EXPECT_EQ(edited, shown) << emptied;
    // Two fixed labels and thirteen from the texts; asserted before the indexing below relies on
    // it.
    ASSERT_EQ(edited.size(), 15u);
    if (emptied) {
      EXPECT_EQ(std::vector<std::string>(edited.begin() + 2, edited.end()), std::vector<std::string>(13, ":"));
    } else {
      EXPECT_EQ(edited[2], "Health:");
      // Index 11 is the first skill: two fixed labels, three stats and six attributes come before
      // it.
      EXPECT_EQ(edited[11], "Fighter:");
    }
  }
}

// Deleting a party member takes one question, answered Yes here, and must also clear the member's
// place in the party, which would otherwise still point at the deleted character.
TEST_F(CharactersDialogsTest, APartyMemberIsChosenEditedAndRemovedFromTheParty) {
  prompt.answers = {EditPromptAnswer::Yes};
  Answer<CDlgEditCharacters>([](CDlgEditCharacters& dialog) {
    // Only Add while nothing is chosen.
    EXPECT_TRUE(dialog.ButtonEnabled("Add"));
    EXPECT_FALSE(dialog.ButtonEnabled("Edit"));
    EXPECT_FALSE(dialog.ButtonEnabled("Delete"));
    EXPECT_TRUE(dialog.Choose("CHARACTER_ARDEN"));
    EXPECT_NE(dialog.choice, nullptr);
    EXPECT_TRUE(dialog.ButtonEnabled("Edit"));
    EXPECT_TRUE(dialog.ButtonEnabled("Delete"));
    EXPECT_EQ(dialog.fields[0].value, "ARDEN");
    dialog.OnButton("Delete");
    // The deletion clears the choice, so the buttons that need one go off again while the dialog
    // is still open.
    EXPECT_FALSE(dialog.ButtonEnabled("Edit"));
    return EditDialogResult::Ok;
  });
  view->OnModuleDialog(EditCmdSetupCharacters);
  EXPECT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(view->module->party.members[0], nullptr);
  EXPECT_TRUE(SavedLines("CHARACTER_ARDEN").empty());
  EXPECT_EQ(view->modified, 1);
}

}  // namespace
