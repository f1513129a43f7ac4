// The spell manager, its sheet of rune combinations and Edit Spell.
#include "editor/core/managers/VyrEditDlgNewSpells.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/VyrData.h"
#include "editor/core/managers/VyrEditDlgNewSpell.h"
#include "editor/core/pickers/VyrEditDlgSelectSpell.h"
#include "editor/core/managers/tests/EditResourceFixture.h"
#include "module/VyrModule.h"

namespace {

// Each test starts from a catalogue of two spells: a fireball that belongs on a class tab and an
// odd one whose type has no tab. The constructor finishes the data before a test makes its
// manager, because the sheet is filled from it in OnInitDialog.
class NewSpellsTest : public EditResourceFixture {
 protected:
  NewSpellsTest() {
    data->actionSlots[0] = data->CreateNewAction(Id("ACTION_NONE"));
    data->CreateNewAction(Id("ACTION_FIRE"));
    // KE,HOV is the fireball; DU a wizard's spell without an action.
    SpellDefinition* fireball = data->CreateNewSpell(Id("SPELL_FIREBALL"));
    utilStralloc(&fireball->name, "FIREBALL", VyrCategorySpell, "NewSpellsTest", __func__, __LINE__);
    // A rune code holds one rune per hex digit, the first rune lowest. Here 1 + 16 * 1 = 17 gives
    // KE in the first place and HOV in the second, with no third rune.
    fireball->runes = 1 + 16 * 1;
    fireball->type = 4;
    fireball->action = 1;
    fireball->actionObject1 = fireball->actionObject2 = -1;
    SpellDefinition* odd = data->CreateNewSpell(Id("SPELL_ODD"));
    // Code 3 is the single rune SY. The spell uses up that combination although its type 5 keeps
    // it off the class tabs.
    odd->runes = 3;
    odd->type = 5;
    odd->action = 1;
    data->DataDefinitionFix();
  }
  const CDlgSelectPage& Tab(const CDlgNewSpells& manager, int32_t tab) const { return manager.Sheet()->pages[tab]; }
  // The space after the name stops a prefix match on a longer combination: without it SPELL_KE
  // would also be found in the line of SPELL_KE_NI_PY.
  static bool Lists(const CDlgSelectPage& page, const std::string& name) { return page.FindPrefix(name + " ") >= 0; }
  std::vector<std::string> Enabled(const CDlgNewSpells& manager) const {
    std::vector<std::string> names;
    // The buttons are asked in this fixed order, so expected lists must name them in the same
    // order.
    for (const char* name : {"Add", "Replace", "Edit", "Delete"}) {
      if (manager.ButtonEnabled(name)) names.push_back(name);
    }
    return names;
  }
};

TEST_F(NewSpellsTest, TheSheetListsEveryCombinationOnce) {
  EXPECT_EQ(SpellRuneCodes().size(), 258u);
  // 1 + 32 + 256 = 289, or 121 in hex: digit 1 is KE in the first place, 2 is NI in the second and
  // 1 is PY in the third.
  EXPECT_EQ(SpellRuneName(1 + 16 * 2 + 256 * 1), "SPELL_KE_NI_PY");
  EXPECT_EQ(SpellRunesText(2 + 16 * 2 + 256 * 2), "DU,NI,NEM");
  EXPECT_EQ(SpellRunesText(0), "");
  CDlgNewSpells manager(*data, *module);
  manager.OnInitDialog();
  const CDlgSelectPage& unused = Tab(manager, SelectSpellUnused);
  for (const char* name : {"SPELL_KE", "SPELL_KE_NI_PY", "SPELL_BU_TUV_KIV"}) EXPECT_TRUE(Lists(unused, name)) << name;
  // A third rune needs a second one before it, so KE followed directly by PY is no combination.
  EXPECT_FALSE(Lists(unused, "SPELL_KE_PY"));
  EXPECT_FALSE(Lists(unused, "SPELL_KE_HOV"));
  // A spell of another class than the four stands on no tab.
  EXPECT_FALSE(Lists(unused, "SPELL_SY"));
  // The 258 combinations less the two taken by the fireball (17) and the odd spell (3).
  EXPECT_EQ(unused.lines.size(), 256u);
  EXPECT_TRUE(Lists(Tab(manager, SelectSpellWizard), "SPELL_FIREBALL"));
  for (int32_t tab = SelectSpellFighter; tab <= SelectSpellWizard; ++tab) {
    EXPECT_FALSE(Lists(Tab(manager, tab), "SPELL_ODD"));
  }
}

TEST_F(NewSpellsTest, AFreeCombinationShowsItsRunesAndOffersAdd) {
  CDlgNewSpells manager(*data, *module);
  manager.OnInitDialog();
  ASSERT_TRUE(manager.Choose("SPELL_DU_NI_NEM"));
  // No spell exists for a free combination, so the name reads n/a while the runes come from the
  // combination itself.
  EXPECT_EQ(manager.fields[0].value, "n/a");
  EXPECT_EQ(manager.fields[1].value, "DU,NI,NEM");
  EXPECT_EQ(Enabled(manager), std::vector<std::string>{"Add"});
  ASSERT_TRUE(manager.Choose("SPELL_FIREBALL"));
  EXPECT_EQ(manager.fields[0].value, "FIREBALL");
  EXPECT_EQ(manager.fields[1].value, "KE,HOV");
  // The fireball comes from the catalogue and the module has no record for it yet, so it can be
  // replaced but not edited or deleted.
  EXPECT_EQ(Enabled(manager), std::vector<std::string>{"Replace"});
}

TEST_F(NewSpellsTest, ANewSpellKeepsNoActionAndStaysUnderItsCombination) {
  CDlgNewSpells manager(*data, *module);
  manager.OnInitDialog();
  ASSERT_TRUE(manager.Choose("SPELL_KE"));
  // The answer has to be queued before Press, which runs the dialog and takes it.
  Answer<CDlgNewSpell>([](CDlgNewSpell& editor) {
    editor.own.Field(editor.name).text = "Spark";
    // The largest signed 16-bit value, to show that it reaches the record unchanged.
    editor.own.Field(editor.times[5]).text = "32767";
    return EditDialogResult::Ok;
  });
  manager.Press("Add");
  EXPECT_EQ(dialogs.captions.front(), "Edit Spell - <New Method>");
  ASSERT_EQ(module->addedSpellCount, 1);
  const ModuleSpellRecord* record = module->addedSpells[0];
  EXPECT_STREQ(EditUniqueIDText(record->uniqueId), "SPELL_KE");
  EXPECT_EQ(record->runes, 1);
  // The answer set only the name and times[5], so this type, the action, the first time and the
  // sound are the values a new spell starts with.
  EXPECT_EQ(record->type, 4);
  EXPECT_EQ(record->action, VyrEditCommon::GetActionFromUniqueID("ACTION_NONE"));
  EXPECT_EQ(record->times[0], 30);
  EXPECT_EQ(record->times[5], 32767);
  EXPECT_EQ(record->castSounds[2], -1);
  // Selected by its ID on the Unused tab, where Edit and Delete apply.
  ASSERT_NE(manager.current, nullptr);
  EXPECT_EQ(manager.currentRecord, record);
  EXPECT_EQ(Enabled(manager), (std::vector<std::string>{"Edit", "Delete"}));
  EXPECT_EQ(manager.Sheet()->activePage, SelectSpellUnused);

  // With an action of its own it moves to its class's tab.
  Answer<CDlgNewSpell>([](CDlgNewSpell& editor) {
    editor.actions.action = EditActionRecord(VyrEditCommon::GetActionFromUniqueID("ACTION_FIRE"));
    // Choices count from 0 and types from 1, so choice 1 is stored as type 2.
    editor.own.Field(editor.type).choice = 1;
    return EditDialogResult::Ok;
  });
  // On the selected module spell this opens the editor again, which takes the answer queued above
  // and changes the same record.
  manager.OnEscape();
  EXPECT_EQ(record->type, 2);
  EXPECT_EQ(manager.Sheet()->activePage, SelectSpellNinja);
  EXPECT_STREQ(manager.current->name, "Spark");
}

TEST_F(NewSpellsTest, EditSpellWantsANameAndAnAction) {
  CDlgNewSpells manager(*data, *module);
  manager.OnInitDialog();
  ASSERT_TRUE(manager.Choose("SPELL_SY_UG"));
  Answer<CDlgNewSpell>([](CDlgNewSpell& editor) {
    // The name is left empty as well, so one OK breaks both rules and both messages are expected,
    // the name's first.
    editor.actions.action = nullptr;
    return EditDialogResult::Ok;
  });
  manager.Press("Add");
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"Please enter a name for this spell.",
                                                       "An action is required for this method."}));
  EXPECT_EQ(prompt.shown[1].caption, "Edit Spell");
  EXPECT_EQ(module->addedSpellCount, 0);
}

// One mistake, one message: the times read before the rules are not read
// again for the message to show twice, nor are the rules' messages shown.
TEST_F(NewSpellsTest, ATimeThatIsNoNumberIsToldOnce) {
  CDlgNewSpells manager(*data, *module);
  manager.OnInitDialog();
  ASSERT_TRUE(manager.Choose("SPELL_SY_UG"));
  Answer<CDlgNewSpell>([](CDlgNewSpell& editor) {
    // The name is still empty here, so checking the rules after the failed number would add the
    // name's message to the list.
    editor.own.Field(editor.times[2]).text = "soon";
    return EditDialogResult::Ok;
  });
  manager.Press("Add");
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"Please enter an integer."}));
  EXPECT_EQ(prompt.shown[0].caption, "Edit Spell");
  EXPECT_EQ(module->addedSpellCount, 0);
}

TEST_F(NewSpellsTest, AReplacedSpellComesBackUnderItsOwnName) {
  CDlgNewSpells manager(*data, *module);
  manager.OnInitDialog();
  ASSERT_TRUE(manager.Choose("SPELL_FIREBALL"));
  // Kept to show that Replace and Delete change this same definition in place and do not swap in
  // another.
  SpellDefinition* fireball = manager.current;
  Answer<CDlgNewSpell>([](CDlgNewSpell& editor) {
    EXPECT_EQ(editor.own.Field(editor.name).text, "FIREBALL");
    editor.own.Field(editor.name).text = "Big Fire";
    return EditDialogResult::Ok;
  });
  manager.Press("Replace");
  ASSERT_EQ(module->addedSpellCount, 1);
  // An add of 0 marks a record that replaces a catalogue spell.
  EXPECT_EQ(module->addedSpells[0]->add, 0);
  EXPECT_EQ(manager.current, fireball);
  EXPECT_STREQ(fireball->name, "Big Fire");
  // Deleting a replacement only drops the module's record: the catalogue name returns, the
  // record's slot becomes null and no question is asked.
  manager.Press("Delete");
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_STREQ(fireball->name, "FIREBALL");
  EXPECT_EQ(module->addedSpells[0], nullptr);
  EXPECT_EQ(manager.currentRecord, nullptr);
}

}  // namespace
