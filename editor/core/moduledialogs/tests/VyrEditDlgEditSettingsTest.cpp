// Main Data, Description, Party, the row-table dialogs (audio, graphics,
// text strings) and the end-game texts, run through the Setup commands on
// the sample dungeon; what they accept is found in the saved text, what
// they refuse or cancel leaves it as it was.
#include <gtest/gtest.h>

#include "editor/core/app/VyrEditCommands.h"
#include "editor/core/moduledialogs/VyrEditDlgEditEGT.h"
#include "editor/core/moduledialogs/VyrEditDlgEditParty.h"
#include "editor/core/moduledialogs/VyrEditDlgEditSlots.h"
#include "editor/core/pickers/VyrEditDlgSelectBitmap.h"
#include "editor/core/pickers/VyrEditDlgSelectCharacter.h"
#include "editor/core/pickers/VyrEditDlgSelectLocation.h"
#include "editor/core/pickers/VyrEditDlgSelectSound.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/core/tests/EditModuleDialogsFixture.h"

namespace {

using Counts = std::vector<size_t>;

// One count for each tab, in tab order, so a row moved to another tab shows up even when the total
// stays the same.
Counts RowCounts(const std::vector<EditSlotTab>& tabs) {
  Counts counts;
  for (const EditSlotTab& tab : tabs) counts.push_back(tab.rows.size());
  return counts;
}

// The page of the tab caption.
CDlgEditSlotPage& Tab(CDlgEditSlots& dialog, const std::string& caption) {
  // Captions are compared whole, padding spaces included: "  Misc  " is found, "Misc" is not.
  for (CDlgEditSlotPage& page : dialog.pages) {
    if (page.caption == caption) return page;
  }
  // ADD_FAILURE marks the test failed but lets it run on, so a page must still be returned. The
  // first page stands in, which needs a dialog with at least one page.
  ADD_FAILURE() << caption;
  return dialog.pages.front();
}

// Looks a character up by its saved identifier among the pool entries, skipping the empty ones.
// Null means that the character is not in the pool, which the party tests use to show that a
// record has moved into the party.
CharacterRecord* PoolCharacter(VyrModule& module, const char* id) {
  for (int16_t n = 0; n < module.characterCount; ++n) {
    CharacterRecord* character = module.characters[n];
    if (character != nullptr && EditUniqueIDName(character->uniqueId) == id) return character;
  }
  return nullptr;
}

using SettingsDialogsTest = EditModuleDialogsTest;

// Every slot has one row. The graphics rows are tied to their keys, so a
// key without a label, or a label whose key is gone (slot -1), fails here;
// the counts of the other tables are their pages' own.
TEST(EditSlotTables, TabsShowTheirRowsOverDistinctSlots) {
  // The sums are bound as well: every slot must turn up exactly once below, so 9 + 25 + 14 = 48
  // has to equal the three audio counts together, and 13 + 16 + 10 = 39 has to equal
  // TextStringCount.
  EXPECT_EQ(RowCounts(EditAudioTabs()), (Counts{9, 25, 14}));
  EXPECT_EQ(RowCounts(EditTextStringTabs()), (Counts{13, 16, 10}));
  const struct {
    const std::vector<EditSlotTab>& tabs;
    int32_t slots;
  } tables[] = {{EditAudioTabs(), AudioPartyCount + AudioRuneCount + AudioMiscCount},
                {EditGraphicsTabs(), GraphicsCount},
                {EditTextStringTabs(), TextStringCount}};
  for (const auto& table : tables) {
    // One counter per slot, filled across all tabs of the table, so a slot shown on two different
    // tabs is noticed too.
    std::vector<int> seen(static_cast<size_t>(table.slots), 0);
    for (const EditSlotTab& tab : table.tabs) {
      for (const EditSlotRow& row : tab.rows) {
        // The range is checked before the slot is used as an index. ASSERT leaves the test at
        // once, so a slot of -1 never reaches the counter array.
        ASSERT_TRUE(row.slot >= 0 && row.slot < table.slots) << tab.caption << row.label << " " << row.slot;
        ++seen[static_cast<size_t>(row.slot)];
      }
    }
    // A slot without a row leaves a 0 here and a slot with two rows a 2; either one differs from
    // the vector of ones.
    EXPECT_EQ(seen, std::vector<int>(static_cast<size_t>(table.slots), 1));
  }
}

TEST_F(SettingsDialogsTest, AGraphicsSlotIsSavedInItsSectionAndCancelChangesNothing) {
  // The bitmap to choose is one the module already holds, taken from a menu slot, so its
  // identifier can be searched for in the saved text after it lands in another slot.
  BitmapDefinition* picked = view->module->graphics[GraphicsMenusStart];
  ASSERT_NE(picked, nullptr);
  const std::string before = Saved();
  std::vector<int32_t> modes;
  std::vector<int32_t> widths;
  // Used for every picker in this test. Besides choosing the bitmap it notes the mode and width
  // the slot dialog handed over, in the order the buttons were pressed.
  const auto pick = [&](CDlgSelectBitmap& picker) {
    modes.push_back(picker.mode);
    widths.push_back(picker.recommendedWidth);
    picker.choice = picked;
    return EditDialogResult::Ok;
  };
  // The three presses each open a bitmap picker, so three picker answers are registered below
  // before the command runs.
  Answer<CDlgEditSlots>([](CDlgEditSlots& dialog) {
    Press(Tab(dialog, "  Entrance  "), "Background:");
    Press(Tab(dialog, "  Misc  "), "DU Altar Explosion:");
    Press(Tab(dialog, "  Misc  "), "Mouse Pointer:");
    return EditDialogResult::Cancel;
  });
  Answer<CDlgSelectBitmap>(pick);
  Answer<CDlgSelectBitmap>(pick);
  Answer<CDlgSelectBitmap>(pick);
  view->OnModuleDialog(EditCmdSetupGraphics);
  // Read down both lists by press: the entrance background opens with mode 3 and width 640, the
  // altar explosion with mode 1 and width -1, the mouse pointer with mode 3 and width 32.
  EXPECT_EQ(modes, (std::vector<int32_t>{3, 1, 3}));
  EXPECT_EQ(widths, (std::vector<int32_t>{640, -1, 32}));
  // All three pickers were left with Ok, yet the Cancel of the outer dialog decides: the picks
  // must have stayed in the dialog.
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(view->modified, 0);

  Answer<CDlgEditSlots>([](CDlgEditSlots& dialog) {
    Press(Tab(dialog, "  Entrance  "), "Background:");
    return EditDialogResult::Ok;
  });
  Answer<CDlgSelectBitmap>(pick);
  view->OnModuleDialog(EditCmdSetupGraphics);
  EXPECT_EQ(view->module->graphics[GraphicsEntranceStart], picked);
  // The first utility slot must not have received the bitmap, which would show the row writing
  // outside its own section.
  EXPECT_NE(view->module->graphics[GraphicsUtilityStart], picked);
  const std::string id = EditUniqueIDName(picked->uniqueId);
  const std::vector<std::string> entrance = Section("Graphics - Entrance");
  ASSERT_FALSE(entrance.empty());
  // With a start position of 0, rfind can only match at the beginning, so this tests that the line
  // starts with BACKGROUND.
  EXPECT_EQ(entrance[0].rfind("BACKGROUND", 0), 0u);
  EXPECT_NE(entrance[0].find(id), std::string::npos) << entrance[0];
  // The count was still 0 after the cancelled run, so this 1 comes from the accepted run alone.
  EXPECT_EQ(view->modified, 1);
}

TEST_F(SettingsDialogsTest, AudioAndTextStringsWriteTheirRowsOnOkOnly) {
  // Any existing record will do as the choice; the first one is taken and checked, because its
  // identifier is read further down.
  SoundDefinition* sound = EditSoundRecord(0);
  ASSERT_NE(sound, nullptr);
  const std::string before = Saved();
  Answer<CDlgEditSlots>([](CDlgEditSlots& dialog) {
    Press(Tab(dialog, "  Runes  "), "SOLM:");
    return EditDialogResult::Cancel;
  });
  Answer<CDlgSelectSound>([sound](CDlgSelectSound& picker) {
    picker.choice = sound;
    return EditDialogResult::Ok;
  });
  view->OnModuleDialog(EditCmdSetupAudio);
  // The sound picker itself was accepted; only the slot dialog was cancelled, and that is enough
  // to keep the rune's old sound.
  EXPECT_EQ(Saved(), before);

  Answer<CDlgEditSlots>([](CDlgEditSlots& dialog) {
    Press(Tab(dialog, "  Runes  "), "SOLM:");
    return EditDialogResult::Ok;
  });
  Answer<CDlgSelectSound>([sound](CDlgSelectSound& picker) {
    picker.choice = sound;
    return EditDialogResult::Ok;
  });
  view->OnModuleDialog(EditCmdSetupAudio);
  // The index counts within the rune array alone, from 0, not across the party and misc sounds.
  EXPECT_EQ(view->module->audioRunes[14], sound);
  const std::vector<std::string> solm = SavedLines("SOLM");
  // Exactly one saved line may match, and the size is asserted first because the next check reads
  // element 0.
  ASSERT_EQ(solm.size(), 1u);
  EXPECT_NE(solm[0].find(EditUniqueIDName(sound->uniqueId)), std::string::npos);

  Answer<CDlgEditSlots>([](CDlgEditSlots& dialog) {
    Press(Tab(dialog, "  Levels  "), "Level 9:");
    return EditDialogResult::Ok;
  });
  // The row's button asks for its text in a further dialog, which this answers.
  AnswerText("GRAND MASTER");
  view->OnModuleDialog(EditCmdSetupTextStrings);
  // The whole line is compared, so the key, the parentheses and the absence of any leftover of the
  // old text are checked together.
  EXPECT_EQ(SavedLines("LEVEL_9="), (std::vector<std::string>{"LEVEL_9=(GRAND MASTER)"}));
}

TEST_F(SettingsDialogsTest, MainDataSetsTheEntranceThroughSelectLocation) {
  const std::string before = Saved();
  // Radio clicks and a chosen place, then Cancel: nothing changes.
  Answer<CDlgEditMain>([](CDlgEditMain& dialog) {
    // Setting the choice does not run the dialog's handler. A click is therefore played in two
    // steps, the new choice first and then changed(), which must see the new value.
    dialog.own.Field(dialog.endCondition).choice = 2;
    dialog.own.Field(dialog.endCondition).changed();
    Press(dialog.own, "Select Entrance Location");
    return EditDialogResult::Cancel;
  });
  Answer<CDlgSelectLocation>([](CDlgSelectLocation& picker) {
    picker.x = 9;
    picker.y = 7;
    return EditDialogResult::Ok;
  });
  view->OnSetupMain();
  // Both the radio choice and the place accepted in the picker are dropped by the outer Cancel.
  EXPECT_EQ(Saved(), before);

  // The picker cancelled keeps the old entrance.
  Answer<CDlgEditMain>([](CDlgEditMain& dialog) {
    Press(dialog.own, "Select Entrance Location");
    return EditDialogResult::Ok;
  });
  Answer<CDlgSelectLocation>([](CDlgSelectLocation&) { return EditDialogResult::Cancel; });
  view->OnSetupMain();
  // This is also the entrance the sample starts with; the next run changes its place, level and
  // facing, so each part of the later line is a visible change.
  EXPECT_EQ(SavedLines("ENTRANCE=").front(), "ENTRANCE=(3,2,0,EAST)");

  Answer<CDlgEditMain>([](CDlgEditMain& dialog) {
    // The choice of 2 made in the cancelled run must not have survived, and the accepted run in
    // between must not have altered it either.
    EXPECT_EQ(dialog.own.Field(dialog.endCondition).choice, 0);
    EXPECT_EQ(dialog.own.Field(dialog.partySize).choice, 3);
    dialog.own.Field(dialog.endCondition).choice = 2;
    dialog.own.Field(dialog.endCondition).changed();
    dialog.own.Field(dialog.entranceFacing).choice = 2;
    dialog.own.Field(dialog.entranceFacing).changed();
    Press(dialog.own, "Select Entrance Location");
    // No changed() follows here: the typed text is picked up when the dialog is accepted, as the
    // MAX_TIME line shows.
    dialog.own.Field(dialog.maxTime).text = "3600";
    return EditDialogResult::Ok;
  });
  Answer<CDlgSelectLocation>([](CDlgSelectLocation& picker) {
    // The picker's coordinates include the border around the level while the saved ones do not. An
    // x of 9 + LevelBorder is therefore written as 9, and a y of 7 + LevelBorder as 7.
    picker.x = 9 + LevelBorder;
    picker.y = 7 + LevelBorder;
    picker.level = 1;
    return EditDialogResult::Ok;
  });
  view->OnSetupMain();
  // Place and level come from the picker and the facing from the radio choice 2, which was set
  // before the picker opened and must outlast it.
  EXPECT_EQ(SavedLines("ENTRANCE=").front(), "ENTRANCE=(9,7,1,SOUTH)");
  EXPECT_EQ(SavedLines("END_OF_GAME="), (std::vector<std::string>{"END_OF_GAME=(ESCAPE)"}));
  EXPECT_EQ(SavedLines("MAX_TIME="), (std::vector<std::string>{"MAX_TIME=(3600)"}));
  // Reopened, the escape shows as such.
  Answer<CDlgEditMain>([](CDlgEditMain& dialog) {
    EXPECT_EQ(dialog.own.Field(dialog.endCondition).choice, 2);
    return EditDialogResult::Cancel;
  });
  view->OnSetupMain();
}

TEST_F(SettingsDialogsTest, DescriptionEditsEachTextWithItsLimits) {
  std::vector<uint32_t> lines;
  Answer<CDlgEditDescription>([](CDlgEditDescription& dialog) {
    Press(dialog.own, "Title:");
    Press(dialog.own, "Body:");
    Press(dialog.own, "Credit:");
    return EditDialogResult::Ok;
  });
  // The answers are registered in the order of the presses above, so each text meets its own
  // field. The lambda copies the text pointer, since it runs only after this loop has ended.
  for (const char* text : {"NEW TITLE", "NEW BODY", "NEW CREDIT"}) {
    Answer<CDlgSelectText>([&lines, text](CDlgSelectText& dialog) {
      // The line limit is noted rather than checked here because it differs from text to text,
      // while the limit of 44 characters is common to the three.
      lines.push_back(dialog.maxLines);
      EXPECT_EQ(dialog.maxChars, 44);
      for (int32_t line = 0; line < SelectTextLineCount; ++line) {
        // Only the lines within the text's limit are enabled. The first takes the new text and the
        // others are emptied, or the remaining lines of the old text would be saved along with it.
        if (dialog.LineEnabled(line)) dialog.OnChangeSelectString(line, line == 0 ? text : "");
      }
      return EditDialogResult::Ok;
    });
  }
  view->OnSetupDescription();
  EXPECT_EQ(lines, (std::vector<uint32_t>{4, 10, 2}));
  EXPECT_EQ(Section("Description"),
            (std::vector<std::string>{"TITLE=(NEW TITLE)", "BODY=(NEW BODY)", "CREDIT=(NEW CREDIT)"}));
}

TEST_F(SettingsDialogsTest, PartyMembersMoveToTheFrontAndCancelRestoresPartyAndPool) {
  VyrModule& module = *view->module;
  CharacterRecord* arden = module.party.members[0];
  CharacterRecord* bryn = PoolCharacter(module, "CHARACTER_BRYN");
  CharacterRecord* dorek = PoolCharacter(module, "CHARACTER_DOREK");
  ASSERT_NE(arden, nullptr);
  ASSERT_NE(bryn, nullptr);
  ASSERT_NE(dorek, nullptr);
  const std::string before = Saved();
  // A copy of the pointers with their positions, empty entries included, so that Cancel has to
  // restore the order of the pool and not just its members.
  const std::vector<CharacterRecord*> pool(module.characters, module.characters + module.characterCount);
  // Registers one answer of the character picker. A null choice empties the slot whose button
  // opened it.
  const auto choose = [this](CharacterRecord* character) {
    Answer<CDlgSelectCharacter>([character](CDlgSelectCharacter& picker) {
      EXPECT_EQ(picker.mode, 2);
      picker.choice = character;
      return EditDialogResult::Ok;
    });
  };
  // Arden out, Bryn in slot 2 and Dorek in slot 4, then Cancel.
  const auto fill = [](CDlgEditParty& dialog) {
    Press(dialog.own, "Member 1");
    Press(dialog.own, "Member 2");
    Press(dialog.own, "Member 4");
  };
  Answer<CDlgEditParty>([fill](CDlgEditParty& dialog) {
    fill(dialog);
    return EditDialogResult::Cancel;
  });
  // One choice for each press in fill, in the same order: member 1 is emptied, member 2 becomes
  // Bryn, member 4 becomes Dorek.
  choose(nullptr);
  choose(bryn);
  choose(dorek);
  view->OnModuleDialog(EditCmdEditParty);
  EXPECT_EQ(module.party.members[0], arden);
  // The moves between party and pool have to be undone entry by entry.
  EXPECT_EQ(std::vector<CharacterRecord*>(module.characters, module.characters + module.characterCount), pool);
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(view->modified, 0);

  Answer<CDlgEditParty>([fill](CDlgEditParty& dialog) {
    fill(dialog);
    return EditDialogResult::Ok;
  });
  choose(nullptr);
  choose(bryn);
  choose(dorek);
  view->OnModuleDialog(EditCmdEditParty);
  // The slots were left as empty, Bryn, empty, Dorek. On Ok the gaps close and the order is kept,
  // so Bryn comes first, Dorek second and the third slot is empty.
  EXPECT_EQ(module.party.members[0], bryn);
  EXPECT_EQ(module.party.members[1], dorek);
  EXPECT_EQ(module.party.members[2], nullptr);
  // The same record must come back to the pool, not a copy of it, while Bryn's must have left: a
  // character is held either by the party or by the pool.
  EXPECT_EQ(PoolCharacter(module, "CHARACTER_ARDEN"), arden);
  EXPECT_EQ(PoolCharacter(module, "CHARACTER_BRYN"), nullptr);
  EXPECT_EQ(Section("Party"), (std::vector<std::string>{"CHARACTER_BRYN", "CHARACTER_DOREK"}));

  // Every slot emptied: no party is written.
  Answer<CDlgEditParty>([](CDlgEditParty& dialog) {
    Press(dialog.own, "Member 1");
    Press(dialog.own, "Member 2");
    return EditDialogResult::Ok;
  });
  // Bryn and Dorek now stand in slots 1 and 2, so two empty choices clear the whole party.
  choose(nullptr);
  choose(nullptr);
  view->OnModuleDialog(EditCmdEditParty);
  // Without members even the section heading is left out, not just its lines.
  EXPECT_EQ(Saved().find("[Party]"), std::string::npos);
  EXPECT_NE(PoolCharacter(module, "CHARACTER_DOREK"), nullptr);
}

TEST_F(SettingsDialogsTest, AFullPoolGrowsSoNoFormerMemberIsLost) {
  VyrModule& module = *view->module;
  CharacterRecord* arden = module.party.members[0];
  // Every empty pool entry taken.
  CharacterRecord* spare = PoolCharacter(module, "CHARACTER_CALLA");
  // Calla's own entry is remembered so that the clean-up at the end can tell it from the copies.
  // The search has no bound and relies on her being in the pool.
  int16_t spareEntry = 0;
  while (module.characters[spareEntry] != spare) ++spareEntry;
  // The empty entries are filled with the same pointer, which leaves no room for a member who
  // returns.
  for (int16_t n = 0; n < module.characterCount; ++n) {
    if (module.characters[n] == nullptr) module.characters[n] = spare;
  }
  const int16_t count = module.characterCount;
  Answer<CDlgEditParty>([](CDlgEditParty& dialog) {
    Press(dialog.own, "Member 1");
    return EditDialogResult::Ok;
  });
  Answer<CDlgSelectCharacter>([](CDlgSelectCharacter& picker) {
    picker.choice = nullptr;
    return EditDialogResult::Ok;
  });
  view->OnModuleDialog(EditCmdEditParty);
  // Exactly one entry is added for the one member removed. It is asserted because the next line
  // reads the entry at the old count.
  ASSERT_EQ(module.characterCount, count + 1);
  EXPECT_EQ(module.characters[count], arden);
  // Each character once in the pool again, as the module frees it.
  for (int16_t n = 0; n < count; ++n) {
    // The loop stops at the old count and passes over Calla's own entry, so Arden in the added
    // entry and Calla each stay in the pool once.
    if (module.characters[n] == spare && n != spareEntry) module.characters[n] = nullptr;
  }
}

TEST_F(SettingsDialogsTest, EndGamePagesAreEditedByPlaceAndWrittenOnOk) {
  const std::string before = Saved();
  std::vector<std::string> titles;
  Answer<CDlgEditEGT>([&titles](CDlgEditEGT& dialog) {
    // The caption is collected outside the lambda, so the comparison below also shows that the
    // dialog opened exactly once.
    titles.push_back(dialog.Caption());
    Press(dialog.own, "Delete Page");
    return EditDialogResult::Cancel;
  });
  view->OnModuleDialog(EditCmdSetupEgtLoseDead);
  EXPECT_EQ(titles, (std::vector<std::string>{"Edit End Game (Repeat) Pages"}));
  EXPECT_EQ(Saved(), before);

  // The second page edited to the start of the first, then deleted: the
  // first page stays.
  Answer<CDlgEditEGT>([](CDlgEditEGT& dialog) {
    EXPECT_EQ(dialog.Caption(), "Edit End Game (First Time) Pages");
    // The list counts from 0, so this selects the second page.
    dialog.own.Field(dialog.list).choice = 1;
    dialog.own.Field(dialog.list).changed();
    // The edit asks for a text and gets THE RIVER, with which the first page also begins. A
    // deletion that looked the page up by its text could hit the first page; one that goes by the
    // selected place removes the second.
    Press(dialog.own, "Edit Page");
    Press(dialog.own, "Delete Page");
    Press(dialog.own, "Add Page");
    return EditDialogResult::Ok;
  });
  // The first text goes to Edit Page and the second to Add Page, in the order of the presses.
  AnswerText("THE RIVER");
  AnswerText("ONE MORE");
  view->OnModuleDialog(EditCmdSetupEgtFt);
  // The first page is whole, the edited one is gone and the added one follows. The doubled
  // backslash is a single one in the saved text.
  EXPECT_EQ(Section("End Game Text - Win First Time"),
            (std::vector<std::string>{"TEXT=(THE RIVER GATE OPENS\\ONTO THE MORNING.)", "TEXT=(ONE MORE)"}));

  Answer<CDlgEditEGT>([](CDlgEditEGT& dialog) {
    Press(dialog.own, "Delete Page");
    Press(dialog.own, "Delete Page");
    // Two pages were left by the previous run, so after two deletions the list is empty and its
    // delete button must be off.
    EXPECT_FALSE(dialog.own.Field(dialog.remove).enabled);
    return EditDialogResult::Ok;
  });
  view->OnModuleDialog(EditCmdSetupEgtFt);
  // As with the party, an empty list of pages leaves no section heading behind.
  EXPECT_EQ(Saved().find("[End Game Text - Win First Time]"), std::string::npos);
}

}  // namespace
