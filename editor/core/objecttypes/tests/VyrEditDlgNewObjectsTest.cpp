// New Objects: selection and buttons, Clone with its unique-ID proposal,
// Edit keeping the catalogue entry in step, the capacity of placed
// containers, and the reference check of Delete.
#include <gtest/gtest.h>

#include "data/UniqueIDTable.h"
#include "editor/core/objecttypes/tests/NewObjectsFixture.h"
#include "module/tests/NewTestRecord.h"

namespace {

using Strings = std::vector<std::string>;

// The manager is initialised once and its methods are called directly, without running it as a
// dialog. Only the dialogs it opens itself need a prepared answer, and each must be queued before
// the call that opens it.
class NewObjectsManagerTest : public NewObjectsFixture {
 protected:
  NewObjectsManagerTest() {
    manager.data = data.get();
    manager.module = module.get();
    manager.OnInitDialog();
  }

  // The editor's answer: the name typed, then OK (or Cancel).
  void Name(const std::string& name, bool ok = true) {
    // Both values are captured by copy because the answer runs only when the editor opens, after
    // this method has returned.
    Answer<CDlgNewObject>([name, ok](CDlgNewObject& editor) {
      editor.own.Field(editor.displayName).text = name;
      return ok ? EditDialogResult::Ok : EditDialogResult::Cancel;
    });
  }
  // The unique-ID dialog's answer: what it offered noted, then OK.
  void AcceptId() {
    Answer<CDlgEditUniqueID>([this](CDlgEditUniqueID& dialog) {
      // The dialog is closed without typing, so the ID it offered becomes the ID of the clone.
      offered.push_back(dialog.suggestion);
      return EditDialogResult::Ok;
    });
  }
  // Clones the type of the unique ID under the name; the new type.
  ObjectDefinition* Clone(const std::string& source, const std::string& name) {
    // Selecting comes first because it sets choice and ends the wait that an earlier clone left
    // behind.
    EXPECT_TRUE(manager.Choose(source)) << source;
    Name(name);
    AcceptId();
    manager.OnButtonClone();
    // A new type goes to the end of the catalogue. Had the clone been refused, this would be an
    // older type, so callers check the result through its ID or name.
    return data->objects.records[data->objects.count - 1];
  }
  std::string ObjectsSection() {
    std::string out;
    // The text that saving writes for the module's object types.
    SMTObjects(*module, out);
    return out;
  }

  CDlgNewObjects manager;
  Strings offered;
};

TEST_F(NewObjectsManagerTest, SelectionDecidesTheButtons) {
  // Nothing is selected when the dialog opens, so there is nothing to clone.
  EXPECT_FALSE(manager.ButtonEnabled("Clone"));
  ASSERT_TRUE(manager.Choose("DOOR_WOODEN"));
  EXPECT_EQ(manager.fields[0].value, "Wooden door");
  EXPECT_EQ(manager.fields[1].value, "Door");
  EXPECT_TRUE(manager.ButtonEnabled("Clone"));
  // The wooden door is built in and has no record in the module, which leaves only Clone.
  EXPECT_FALSE(manager.ButtonEnabled("Edit"));
  EXPECT_FALSE(manager.ButtonEnabled("Delete"));
  Clone("DOOR_WOODEN", "Iron gate");
  // Clone has already selected the new type in the lists, but the buttons come back only with a
  // selection made by the user.
  ASSERT_TRUE(manager.Choose("DOOR_IRON_GATE"));
  EXPECT_TRUE(manager.ButtonEnabled("Edit"));
  EXPECT_TRUE(manager.ButtonEnabled("Delete"));
  // The null line clears the selection, and the fields fall back to n/a.
  ASSERT_TRUE(manager.Choose("--- NULL ---"));
  EXPECT_EQ(manager.fields[0].value, "n/a");
  EXPECT_FALSE(manager.ButtonEnabled("Clone"));
}

TEST_F(NewObjectsManagerTest, CloneProposesAnIdFromSourceAndNameAndIsSaved) {
  const int16_t objects = data->objects.count;
  ObjectDefinition* gate = Clone("DOOR_WOODEN", "Iron gate");
  EXPECT_EQ(offered, Strings{"DOOR_IRON_GATE"});
  ASSERT_EQ(data->objects.count, objects + 1);
  ASSERT_EQ(module->addedObjectCount, 1);
  const ModuleObjectRecord& added = *module->addedObjects[0];
  // The module's record names the type it came from by its catalogue number.
  EXPECT_EQ(added.baseObject, Number(door));
  EXPECT_EQ(EditUniqueIDName(added.definition.uniqueId), "DOOR_IRON_GATE");
  EXPECT_EQ(gate->uniqueId, added.definition.uniqueId);
  EXPECT_STREQ(gate->name, "Iron gate");
  // With a shared pointer, an edit or a delete would free the same text twice.
  EXPECT_NE(gate->name, added.definition.name) << "the catalogue keeps its own copy";
  const std::string section = ObjectsSection();
  EXPECT_NE(section.find("DOOR_IRON_GATE"), std::string::npos) << section;
  // The section names the base as well as the clone, so that loading can start from it.
  EXPECT_NE(section.find("DOOR_WOODEN"), std::string::npos) << section;
  EXPECT_NE(section.find("NAME=(Iron gate)"), std::string::npos) << section;
}

TEST_F(NewObjectsManagerTest, CancelledCloneChangesNothing) {
  const int16_t objects = data->objects.count;
  // The ID count is watched too, because the unique ID is made only after the editor was closed
  // with OK.
  const int16_t ids = data->uniqueIds.count;
  ASSERT_TRUE(manager.Choose("DOOR_WOODEN"));
  Name("Iron gate", false);
  manager.OnButtonClone();
  EXPECT_EQ(data->objects.count, objects);
  EXPECT_EQ(data->uniqueIds.count, ids);
  EXPECT_EQ(module->addedObjectCount, 0);
  // Only the editor was opened; the unique-ID dialog never came up.
  EXPECT_EQ(dialogs.opened, Strings{"CDlgNewObjectDoor"});
}

// The prefix ends at the first underscore, so DOOR_IRON_GATE gives DOOR, and "Rusty gate" becomes
// DOOR_RUSTY_GATE.
TEST_F(NewObjectsManagerTest, CloneOfAnAddedTypeKeepsItsBase) {
  Clone("DOOR_WOODEN", "Iron gate");
  Clone("DOOR_IRON_GATE", "Rusty gate");
  EXPECT_EQ(offered.back(), "DOOR_RUSTY_GATE");
  ASSERT_EQ(module->addedObjectCount, 2);
  // The base is the wooden door and not the first clone, so deleting that clone would not take the
  // base away.
  EXPECT_EQ(module->addedObjects[1]->baseObject, Number(door));
}

TEST_F(NewObjectsManagerTest, FullTablesRefuseTheClone) {
  const int16_t objects = data->objects.count;
  // The table is made to look full by its count alone, which is put back straight after the call
  // because the slots in between were not filled.
  data->objects.count = static_cast<int16_t>(data->objects.capacity);
  ASSERT_TRUE(manager.Choose("DOOR_WOODEN"));
  manager.OnButtonClone();
  data->objects.count = objects;
  const int16_t ids = data->uniqueIds.count;
  data->uniqueIds.count = UniqueIDCapacity;
  // The refusal left the selection as it was, so the door need not be chosen again.
  manager.OnButtonClone();
  data->uniqueIds.count = ids;
  // Room is checked before the editor opens, so the user does not fill in a type that cannot be
  // added.
  EXPECT_TRUE(dialogs.opened.empty());
  ASSERT_EQ(prompt.Texts().size(), 2u);
  EXPECT_NE(prompt.Texts()[0].find("object type"), std::string::npos);
  EXPECT_NE(prompt.Texts()[1].find("unique ID"), std::string::npos);
  EXPECT_EQ(module->addedObjectCount, 0);
  EXPECT_EQ(data->objects.count, objects);
}

TEST_F(NewObjectsManagerTest, EditCopiesTheRecordOverTheCatalogueEntry) {
  // The entry is overwritten in place, so this pointer remains valid through the edit and the
  // checks below can read the new values from it.
  ObjectDefinition* gate = Clone("DOOR_WOODEN", "Iron gate");
  ASSERT_TRUE(manager.Choose("DOOR_IRON_GATE"));
  Answer<CDlgNewObject>([](CDlgNewObject& editor) {
    EXPECT_EQ(editor.Caption(), "Edit Door Object - DOOR_IRON_GATE");
    editor.own.Field(editor.displayName).text = "Steel gate";
    Control(Page(editor, "Other"), "Fire:").text = "90";
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(manager.OnButtonEditEx());
  EXPECT_STREQ(gate->name, "Steel gate");
  EXPECT_EQ(gate->fireStrength, 90);
  EXPECT_STREQ(module->addedObjects[0]->definition.name, "Steel gate");
  // The field is refreshed by the edit itself; the test does not select the type again.
  EXPECT_EQ(manager.fields[0].value, "Steel gate");
}

TEST_F(NewObjectsManagerTest, CapacityResizesPlacedContentsAndRefusesDroppingAHeldItem) {
  // The clone takes over the chest's four places and gets the ID MISC_BOX from the prefix and the
  // name.
  ObjectDefinition* box = Clone("MISC_CHEST", "Box");
  const int16_t placed = Place(box, 7, 7);
  const int16_t held = Place(key, 8, 8);
  // Index 2 is the third place, which exists for a capacity of 3 or more.
  module->items[placed].Standard()->contents[2] = held;
  // Placed items are given names so that messages about them can be compared word for word.
  utilStralloc(&module->items[placed].identifier, "box_1", VyrCategoryItemData, "test", __func__, __LINE__);
  utilStralloc(&module->items[held].identifier, "key_1", VyrCategoryItemData, "test", __func__, __LINE__);
  ASSERT_TRUE(manager.Choose("MISC_BOX"));
  Answer<CDlgNewObject>([](CDlgNewObject& editor) {
    Control(Page(editor, "Shape"), "Capacity:").text = "6";
    return EditDialogResult::Ok;
  });
  ASSERT_TRUE(manager.OnButtonEditEx());
  EXPECT_EQ(box->capacity, 6);
  int count = 0;
  // Asked for again after each resize, since the contents may have moved.
  const int16_t* contents = module->ItemHoldings(placed, count);
  ASSERT_EQ(count, 6);
  EXPECT_EQ(contents[2], held);
  // Places gained by the larger capacity start empty, which is 0 here.
  EXPECT_EQ(contents[5], 0);
  // Down to 2 would drop the key in the third place.
  Answer<CDlgNewObject>([](CDlgNewObject& editor) {
    Control(Page(editor, "Shape"), "Capacity:").text = "2";
    return EditDialogResult::Ok;
  });
  EXPECT_FALSE(manager.OnButtonEditEx());
  EXPECT_EQ(box->capacity, 6);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0],
            "The item box_1 (MISC_BOX) holds key_1 (MISC_KEY) in a place the new capacity does not have.\n\n"
            "Please take it out before lowering the capacity.");
  // Down to 3 keeps it.
  Answer<CDlgNewObject>([](CDlgNewObject& editor) {
    // Three places have the indexes 0 to 2, so the key at index 2 just fits.
    Control(Page(editor, "Shape"), "Capacity:").text = "3";
    return EditDialogResult::Ok;
  });
  ASSERT_TRUE(manager.OnButtonEditEx());
  contents = module->ItemHoldings(placed, count);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(contents[2], held);
  // A capacity is never negative.
  prompt.shown.clear();
  Answer<CDlgNewObject>([](CDlgNewObject& editor) {
    // Stopped by the check in the editor, before any contents are resized.
    Control(Page(editor, "Shape"), "Capacity:").text = "-4";
    return EditDialogResult::Ok;
  });
  EXPECT_FALSE(manager.OnButtonEditEx());
  EXPECT_EQ(prompt.Texts(), Strings{"Please enter a positive integer."});
}

TEST_F(NewObjectsManagerTest, DeleteShowsEveryReferenceThenRefuses) {
  ObjectDefinition* gate = Clone("DOOR_WOODEN", "Iron gate");
  const int16_t number = Number(gate);
  // Three uses in all, two placed doors and a monster's body part, to show that the search goes on
  // after the first find.
  Place(gate, 5, 6);
  Place(gate, 7, 8);
  monster->bodyParts[2] = number;
  ASSERT_TRUE(manager.Choose("DOOR_IRON_GATE"));
  manager.OnButtonDelete();
  const Strings texts = prompt.Texts();
  // One message for each use and one closing message.
  ASSERT_EQ(texts.size(), 4u);
  // Item slots are handed out from the top, and checked from the bottom.
  EXPECT_NE(texts[0].find("Item location: 2,3,0"), std::string::npos) << texts[0];
  EXPECT_NE(texts[1].find("Item location: 0,1,0"), std::string::npos) << texts[1];
  EXPECT_EQ(texts[2].substr(0, 19), "Object MONSTER_RAT ");
  EXPECT_EQ(texts[3], "This object has not been deleted.");
  EXPECT_EQ(prompt.shown[3].icon, EditPromptIcon::Information);
  EXPECT_EQ(prompt.shown[0].caption, "Delete Object");
  // A refused delete must leave both the catalogue entry and the module's record in place.
  EXPECT_EQ(data->objects.records[number], gate);
  EXPECT_NE(module->addedObjects[0], nullptr);
}

// A character left with no bones would make the dungeon fail its compile
// (a pool character) or drop nothing when it dies (a party member): the
// bones of both keep the type, each named once, and nothing is deleted.
TEST_F(NewObjectsManagerTest, ACharactersBonesKeepTheType) {
  ObjectDefinition* bones = Clone("MISC_KEY", "Old bones");
  const int16_t number = Number(bones);
  CharacterRecord* pooled = NewTestCharacter();
  pooled->uniqueId = Id("CHARACTER_HERO");
  pooled->bones = number;
  Allocate(module->characters, sizeof(CharacterRecord*), VyrCategoryCharacter);
  // Pool characters and party members are kept in separate places, so one of each is needed to
  // cover both searches.
  module->characters[0] = pooled;
  module->characterCount = 1;
  CharacterRecord* member = NewTestCharacter();
  member->uniqueId = Id("CHARACTER_GUIDE");
  member->bones = number;
  module->party.members[1] = member;
  ASSERT_TRUE(manager.Choose("MISC_OLD_BONES"));
  manager.OnButtonDelete();
  const Strings texts = prompt.Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0],
            "Character CHARACTER_HERO uses the object type you are\ntrying to delete as its bones.\n\n"
            "Please give this character other bones before attempting\nto delete this object.");
  EXPECT_EQ(texts[1].substr(0, 26), "Character CHARACTER_GUIDE ");
  EXPECT_EQ(texts[2], "This object has not been deleted.");
  EXPECT_EQ(data->objects.records[number], bones);
  ASSERT_NE(module->addedObjects[0], nullptr);

  // With other bones the type goes.
  pooled->bones = member->bones = Number(key);
  prompt.shown.clear();
  ASSERT_TRUE(manager.Choose("MISC_OLD_BONES"));
  manager.OnButtonDelete();
  // An unused type is deleted without any message or question.
  EXPECT_EQ(prompt.Texts(), Strings{});
  EXPECT_EQ(data->objects.records[number], nullptr);
}

// After a clone the lists show it selected, but nothing is taken up until
// the user selects an entry again.
TEST_F(NewObjectsManagerTest, AfterACloneNoButtonActsUntilAnEntryIsSelected) {
  ObjectDefinition* gate = Clone("DOOR_WOODEN", "Iron gate");
  // choice alone would enable Clone, so the disabled buttons below come from the waiting state and
  // not from a missing selection.
  EXPECT_EQ(manager.choice, gate);
  EXPECT_EQ(manager.added, nullptr);
  EXPECT_EQ(manager.fields[0].value, "n/a");
  EXPECT_EQ(manager.fields[1].value, "n/a");
  EXPECT_EQ(manager.previews[0].caption, "Preview");
  for (const char* button : {"Clone", "Edit", "Delete"}) EXPECT_FALSE(manager.ButtonEnabled(button)) << button;
  // Selecting the very entry already shown as selected is enough to end the wait.
  ASSERT_TRUE(manager.Choose("DOOR_IRON_GATE"));
  EXPECT_EQ(manager.fields[0].value, "Iron gate");
  EXPECT_NE(manager.added, nullptr);
  for (const char* button : {"Clone", "Edit", "Delete"}) EXPECT_TRUE(manager.ButtonEnabled(button)) << button;
}

TEST_F(NewObjectsManagerTest, DeleteOfAnUnusedTypeLeavesAnEmptySlotThatSaveSkips) {
  ObjectDefinition* gate = Clone("DOOR_WOODEN", "Iron gate");
  // A second clone behind the first shows that emptying a slot does not move the types after it.
  Clone("DOOR_WOODEN", "Oak door");
  const int16_t number = Number(gate);
  const int16_t objects = data->objects.count;
  ASSERT_TRUE(manager.Choose("DOOR_IRON_GATE"));
  manager.OnButtonDelete();
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(data->objects.records[number], nullptr);
  // The count stays, because lowering it would cut off or renumber later types, and placed items
  // refer to types by number.
  EXPECT_EQ(data->objects.count, objects);
  ASSERT_EQ(module->addedObjectCount, 2);
  // The module's list keeps its gap in the same way: two places, the first of them empty.
  EXPECT_EQ(module->addedObjects[0], nullptr);
  // The unique ID is gone as well, so the name can no longer be looked up.
  EXPECT_EQ(VyrEditCommon::GetObjectFromUniqueID("DOOR_IRON_GATE"), -1);
  const std::string section = ObjectsSection();
  EXPECT_EQ(section.find("DOOR_IRON_GATE"), std::string::npos) << section;
  EXPECT_NE(section.find("DOOR_OAK_DOOR"), std::string::npos) << section;
  // The deleted type must not remain selected, since its record has been freed.
  EXPECT_FALSE(manager.ButtonEnabled("Delete"));
}

TEST_F(NewObjectsManagerTest, InfoScreenButtonObjectRefuses) {
  ObjectDefinition* gate = Clone("DOOR_WOODEN", "Iron gate");
  ObjectDefinition* screen = Named("WALL_SCREEN", ObjectKindWall, "Screen");
  screen->flags[FlagInformationScreen] = 1;
  const int16_t item = Place(screen, 6, 6);
  // An information screen stores object numbers in this array, so the type is in use although no
  // gate has been placed.
  module->items[item].Wall()->actionObjectsB[5] = Number(gate);
  ASSERT_TRUE(manager.Choose("DOOR_IRON_GATE"));
  manager.OnButtonDelete();
  ASSERT_EQ(prompt.Texts().size(), 2u);
  // The screen at 6,6 is shown as 1,1, again 5 lower.
  EXPECT_NE(prompt.Texts()[0].find("Item location: 1,1,0"), std::string::npos) << prompt.Texts()[0];
}

TEST_F(NewObjectsManagerTest, TypeWhoseConversionMakesItselfRefusesItsOwnDelete) {
  ObjectDefinition* gate = Clone("DOOR_WOODEN", "Iron gate");
  // Set on the catalogue entry only, and the delete is still refused, so the check reads the
  // catalogue and not the module's record.
  gate->conversions[ConvertBash].newObject = Number(gate);
  ASSERT_TRUE(manager.Choose("DOOR_IRON_GATE"));
  manager.OnButtonDelete();
  EXPECT_EQ(prompt.Texts().size(), 2u);
  // The type under deletion is searched like the others, so a reference to itself counts as a use.
  EXPECT_EQ(prompt.Texts()[0].substr(0, 22), "Object DOOR_IRON_GATE ");
}

TEST_F(NewObjectsManagerTest, ContainerButtonsAreSavedByTheirNames) {
  Clone("MISC_KEY", "Pouch");
  ASSERT_TRUE(manager.Choose("MISC_POUCH"));
  Answer<CDlgNewObject>([](CDlgNewObject& editor) {
    // The button at index 8 must be saved as ROCKS and the one at index 9 as STARS, which guards
    // the step from button to stored kind to saved name.
    Control(Page(editor, "Shape"), "Object Can Contain Other Objects?").choice = 8;
    return EditDialogResult::Ok;
  });
  ASSERT_TRUE(manager.OnButtonEditEx());
  EXPECT_NE(ObjectsSection().find("CONTAINER:ROCKS"), std::string::npos) << ObjectsSection();
  Answer<CDlgNewObject>([](CDlgNewObject& editor) {
    Control(Page(editor, "Shape"), "Object Can Contain Other Objects?").choice = 9;
    return EditDialogResult::Ok;
  });
  // The type is still selected after the first edit, so Edit works again without another choice.
  ASSERT_TRUE(manager.OnButtonEditEx());
  EXPECT_NE(ObjectsSection().find("CONTAINER:STARS"), std::string::npos) << ObjectsSection();
}

TEST_F(NewObjectsManagerTest, EscapeRunsEditAndTheCloseBoxConfirms) {
  EXPECT_EQ(manager.escapeButton, "Edit");
  EXPECT_TRUE(manager.closeConfirms);
  EXPECT_FALSE(manager.hasCancel);
  // Closed with OK it marks the dungeon, changed or not, as every dialog's
  // OK does. Ended any other way (the editor ending over it) it marks only
  // a change: a change made in it stays however it ends.
  Answer<CDlgNewObjects>([](CDlgNewObjects&) { return EditDialogResult::Ok; });
  EXPECT_TRUE(RunNewObjects(*data, *module, EditModuleDialog{}));
  // No answer is queued for this run, so the dialog ends without OK and without a change, which
  // gives false.
  EXPECT_FALSE(RunNewObjects(*data, *module, EditModuleDialog{}));
  // The runner opens a manager of its own, so the selection is made on that one and not on the
  // fixture's manager; the answers for the dialogs inside it are queued while it is open.
  Answer<CDlgNewObjects>([this](CDlgNewObjects& opened) {
    EXPECT_TRUE(opened.Choose("DOOR_WOODEN"));
    Name("Iron gate");
    AcceptId();
    opened.OnButtonClone();
    // Ended with Cancel, yet the result is true because the clone made before remains in the
    // module.
    return EditDialogResult::Cancel;
  });
  EXPECT_TRUE(RunNewObjects(*data, *module, EditModuleDialog{}));
  // The table of module dialogs must lead to this same function under the dialog's name.
  EXPECT_EQ(EditFindModuleDialog("CDlgNewObjects"), &RunNewObjects);
}

// Needs no catalogue, since the proposal depends on its two strings alone. The second case has no
// underscore in the source ID and a tab in the name, which becomes an underscore as a space does.
TEST(NewObjectProposal, SourcePrefixAndUpperCaseName) {
  EXPECT_EQ(NewObjectProposal("DOOR_WOODEN", "Iron gate"), "DOOR_IRON_GATE");
  EXPECT_EQ(NewObjectProposal("CHEST", "big\tbox"), "CHEST_BIG_BOX");
}

}  // namespace
