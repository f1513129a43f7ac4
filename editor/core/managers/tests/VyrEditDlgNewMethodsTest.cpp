// The attack method manager and Edit Method on a small catalogue.
#include "editor/core/managers/VyrEditDlgNewMethods.h"

#include <gtest/gtest.h>

#include "data/VyrData.h"
#include "data/VyrDataActionFlags.h"
#include "editor/core/managers/VyrEditDlgNewMethod.h"
#include "editor/core/managers/tests/EditResourceFixture.h"
#include "module/VyrModule.h"
#include "module/tests/NewTestRecord.h"

namespace {

// Drives the attack method manager without a screen. A test chooses a catalogue method, queues
// answers for the dialogs to come, then presses a button, which opens those dialogs and uses up
// the answers. Results are read from the module's record, the catalogue's definition and the
// recorded messages, which have to agree. Answers must be queued before the press and in the order
// the dialogs open: Edit Method first, then the unique ID.
class NewMethodsTest : public EditResourceFixture {
 protected:
  NewMethodsTest() {
    // Made ahead of the method, which names its action by number 0 rather than by ID.
    data->CreateNewAction(Id("ACTION_HIT"))->flags[ActionFlagParty] = 1;
    MethodDefinition* punch = data->CreateNewMethod(Id("ATTACK_METHOD_PUNCH"));
    utilStralloc(&punch->name, "PUNCH", VyrCategoryMethod, "NewMethodsTest", __func__, __LINE__);
    punch->action = 0;
    // -1 names no object and no sound, so the method depends on nothing but its action.
    punch->actionObject1 = punch->actionObject2 = -1;
    punch->successSound = punch->failureSound = -1;
    // Level, type, strength and mana all differ, so a value copied into the wrong field shows up
    // in the clone.
    punch->level = 2;
    punch->type = 1;
    punch->strength = 7;
    punch->manaUsed = 3;
    data->DataDefinitionFix();
  }
  // The next Edit Method gets the name (and more) and answers OK.
  void Named(const std::string& name, std::function<void(CDlgNewMethod&)> more = nullptr) {
    // Name and extra step are captured by value because the answer runs later, inside Press, when
    // Named has already returned. The extra step comes after the name, so it can still change any
    // field.
    Answer<CDlgNewMethod>([name, more](CDlgNewMethod& editor) {
      editor.own.Field(editor.name).text = name;
      if (more) more(editor);
      return EditDialogResult::Ok;
    });
  }
  MethodDefinition* Clone(CDlgNewMethods& manager, const char* of, const std::string& name) {
    // Clone copies the selected method, so the choice comes first. EXPECT is used because ASSERT
    // cannot stand in a function that returns a value.
    EXPECT_TRUE(manager.Choose(of));
    Named(name);
    AcceptID();
    manager.Press("Clone");
    return manager.current;
  }
};

TEST_F(NewMethodsTest, ACloneProposesItsNameAndCopiesTheMethod) {
  CDlgNewMethods manager(*data, *module);
  manager.OnInitDialog();
  const MethodDefinition* clone = Clone(manager, "ATTACK_METHOD_PUNCH", "Big Hit");
  // "Big Hit" becomes BIG_HIT, upper case with an underscore for the space, behind the prefix
  // ATTACK_METHOD_.
  ASSERT_EQ(proposals, std::vector<std::string>{"ATTACK_METHOD_BIG_HIT"});
  EXPECT_EQ(dialogs.captions.front(), "Edit Method - <New Method>");
  ASSERT_EQ(module->addedMethodCount, 1);
  const ModuleMethodRecord* record = module->addedMethods[0];
  EXPECT_STREQ(record->name, "Big Hit");
  // The editor changed the name alone, so these are still the values of PUNCH.
  EXPECT_EQ(record->level, 2);
  EXPECT_EQ(record->manaUsed, 3);
  EXPECT_EQ(record->strength, 7);
  ASSERT_NE(clone, nullptr);
  EXPECT_STREQ(EditUniqueIDText(clone->uniqueId), "ATTACK_METHOD_BIG_HIT");
  EXPECT_STREQ(clone->name, "Big Hit");
  EXPECT_EQ(manager.currentRecord, record);
  // A method of the module can be edited but is not itself a source for Clone.
  EXPECT_TRUE(manager.ButtonEnabled("Edit"));
  EXPECT_FALSE(manager.ButtonEnabled("Clone"));

  // Editing its mana changes record and catalogue alike.
  Answer<CDlgNewMethod>([](CDlgNewMethod& editor) {
    editor.own.Field(editor.mana).text = "9";
    return EditDialogResult::Ok;
  });
  // Escape acts as Edit here, and no ID answer is queued because the method keeps its ID.
  manager.OnEscape();
  EXPECT_EQ(record->manaUsed, 9);
  EXPECT_EQ(clone->manaUsed, 9);
}

TEST_F(NewMethodsTest, ACancelledCloneLeavesModuleAndCatalogue) {
  CDlgNewMethods manager(*data, *module);
  manager.OnInitDialog();
  ASSERT_TRUE(manager.Choose("ATTACK_METHOD_PUNCH"));
  // Both counts are taken before the press, to show that cancelling leaves neither a method nor a
  // unique ID behind.
  const int16_t methods = data->methods.count;
  const int32_t ids = data->uniqueIds.count;
  CancelNext();
  manager.Press("Clone");
  EXPECT_EQ(module->addedMethodCount, 0);
  EXPECT_EQ(data->methods.count, methods);
  EXPECT_EQ(data->uniqueIds.count, ids);
  EXPECT_STREQ(EditUniqueIDText(manager.current->uniqueId), "ATTACK_METHOD_PUNCH");
}

TEST_F(NewMethodsTest, EditMethodChecksNameLevelAndAction) {
  CDlgNewMethods manager(*data, *module);
  manager.OnInitDialog();
  ASSERT_TRUE(manager.Choose("ATTACK_METHOD_PUNCH"));
  const auto level = [](const char* minimum) {
    return [minimum](CDlgNewMethod& editor) { editor.own.Field(editor.minimum).text = minimum; };
  };
  // 16 is the first level too high, and 15 further down the last one accepted. The refusal comes
  // before the ID dialog, so no ID is queued.
  Named("High", level("16"));
  manager.Press("Clone");
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Level must be between 0 and 15."});
  // Messages pile up over the whole test, so they are cleared before the next list is compared.
  prompt.shown.clear();
  // An empty name and no action: both messages, the name's first.
  Named("", [](CDlgNewMethod& editor) { editor.actions.action = nullptr; });
  manager.Press("Clone");
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"Please enter a name for this method.",
                                                       "An action is required for this method."}));
  EXPECT_EQ(prompt.shown[0].caption, "Edit Method");
  EXPECT_EQ(module->addedMethodCount, 0);
  // PUNCH is still selected after the two refusals, so Clone needs no new choice.
  Named("High", level("15"));
  AcceptID();
  manager.Press("Clone");
  ASSERT_EQ(module->addedMethodCount, 1);
  EXPECT_EQ(module->addedMethods[0]->level, 15);
}

TEST_F(NewMethodsTest, AMethodAMonsterOrAPartyMemberUsesIsKept) {
  CDlgNewMethods manager(*data, *module);
  manager.OnInitDialog();
  const MethodDefinition* clone = Clone(manager, "ATTACK_METHOD_PUNCH", "Spit");
  // Monsters and characters refer to a method by its catalogue number, not by its unique ID.
  const int16_t number = static_cast<int16_t>(VyrEditCommon::GetMethodFromUniqueID("ATTACK_METHOD_SPIT"));
  ObjectDefinition* worm = MakeObject(ObjectKindMonster);
  worm->uniqueId = Id("MONSTER_WORM");
  // A monster's movement methods lie past its close and ranged ones.
  worm->methods[7] = number;
  CharacterRecord* hero = NewTestCharacter();
  hero->uniqueId = Id("HERO");
  // With the other two places naming no method, the message about HERO can only come from place 1.
  hero->methods[0] = hero->methods[2] = -1;
  hero->methods[1] = number;
  module->party.members[3] = hero;
  prompt.shown.clear();

  manager.Press("Delete");
  // The search does not stop at the first use: the object is told, then the character, and the
  // closing message comes last.
  EXPECT_EQ(prompt.Texts(),
            (std::vector<std::string>{
                "The object MONSTER_WORM uses the method you are\ntrying to delete.\n\nPlease delete this object "
                "before attempting to delete\nthis method.",
                "Character HERO uses the method you are\ntrying to delete.\n\nPlease delete this character before "
                "attempting to delete\nthis method.",
                "This method has not been deleted."}));
  EXPECT_EQ(manager.current, clone);

  worm->methods[7] = -1;
  hero->methods[1] = -1;
  // Looked up before the press, as the catalogue no longer holds the clone afterwards.
  const int16_t slot = data->GetMethodNo(clone);
  manager.Press("Delete");
  EXPECT_EQ(data->methods.records[slot], nullptr);
  EXPECT_EQ(module->addedMethods[0], nullptr);
  EXPECT_EQ(VyrEditCommon::GetUIDFromString("ATTACK_METHOD_SPIT"), -1);
  EXPECT_EQ(manager.current, nullptr);
}

}  // namespace
