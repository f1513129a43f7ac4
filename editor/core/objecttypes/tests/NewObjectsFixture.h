// The object type manager and editors over a small catalogue: a wooden
// door, a chest that holds up to four keys, a key, a monster, and editors
// run with scripted answers.
#pragma once

#include <functional>
#include <string>

#include "data/VyrDataActionFlags.h"
#include "data/VyrDataRecords.h"
#include "editor/core/moduledialogs/VyrEditDlgEditUniqueID.h"
#include "editor/core/objecttypes/VyrEditDlgNewObject.h"
#include "editor/core/objecttypes/VyrEditDlgNewObjectConvert.h"
#include "editor/core/objecttypes/VyrEditDlgNewObjects.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/core/tests/EditDialogsFixture.h"
#include "editor/textwriter/VyrTextWriter.h"

// The four types are entries of the catalogue, while record stands outside the module's list; its
// texts therefore belong to the fixture, which frees them.
class NewObjectsFixture : public EditDialogsFixture {
 protected:
  NewObjectsFixture() {
    door = Named("DOOR_WOODEN", ObjectKindDoor, "Wooden door");
    // These values let a test see that an edit leaves alone what it does not touch.
    door->doorDefaultState = 255;
    door->bashStrength = 100;
    door->fireStrength = 50;
    chest = Named("MISC_CHEST", ObjectKindStandard, "Chest");
    chest->containerKind = 1;
    chest->capacity = 4;
    key = Named("MISC_KEY", ObjectKindStandard, "Key");
    monster = Named("MONSTER_RAT", ObjectKindMonster, "Rat");
    // A body part holds an object number and 0 is a valid one, so -1 is needed to make the rat
    // refer to no type.
    for (int16_t& part : monster->bodyParts) part = -1;
    AddLevel(20, 20);
  }
  ~NewObjectsFixture() override { FreeRecordTexts(); }

  // Runs before each refill and again at the end; the pointers are nulled so that a later call
  // finds nothing to free twice.
  void FreeRecordTexts() {
    for (char* text : {record.definition.name, record.definition.firstInfoText, record.definition.secondInfoText}) {
      if (text != nullptr) utilFree(text, VyrCategoryObject);
    }
    record.definition.name = record.definition.firstInfoText = record.definition.secondInfoText = nullptr;
  }

  ObjectDefinition* Named(const char* id, ObjectKind kind, const char* name) {
    ObjectDefinition* object = MakeObject(kind);
    object->uniqueId = Id(id);
    object->icon = object->alternateIcon = object->inventoryView = object->alternateInventoryView = -1;
    for (int16_t& icon : object->mapIcons) icon = -1;
    for (int16_t& sound : object->sounds) sound = -1;
    object->ceilingObject = -1;
    utilStralloc(&object->name, name, VyrCategoryObject, "NewObjectsFixture", __func__, __LINE__);
    return object;
  }
  using EditDialogsFixture::Number;
  // Declaring this overload would hide those of the base class, which the using line above brings
  // back.
  int16_t Number(const ObjectDefinition* object) const { return data->GetObjectNo(object); }

  // The test's own record of an added type: a copy of the base under a new unique ID.
  ModuleObjectRecord& Record(const ObjectDefinition* base, const char* id) {
    // Has to come before the memset, which would lose the pointers to the earlier texts.
    FreeRecordTexts();
    memset(&record, 0, sizeof record);
    record.baseObject = Number(base);
    record.definition = *base;
    // Without an ID the record looks like a clone still being made, with unique ID -1.
    record.definition.uniqueId = id != nullptr ? Id(id) : -1;
    // The struct copy shares the base's texts. They are dropped here, and only the name is then
    // copied, so the catalogue's texts are never freed through record.
    record.definition.name = record.definition.firstInfoText = record.definition.secondInfoText = nullptr;
    if (base->name != nullptr) {
      utilStralloc(&record.definition.name, base->name, VyrCategoryObject, "NewObjectsFixture", __func__, __LINE__);
    }
    return record;
  }

  // Runs the kind's editor on the record; act works the controls before OK.
  EditDialogResult Edit(ModuleObjectRecord& edited, std::function<void(CDlgNewObject&)> act) {
    CDlgNewObject editor(*NewObjectKindOf(edited.definition.kind), edited);
    editor.data = data.get();
    editor.module = module.get();
    // The answer must be waiting before Run opens the editor. Its OK still passes the editor's
    // checks, so Run can return Cancel when a page refuses.
    Answer<CDlgNewObject>([&act](CDlgNewObject& open) {
      act(open);
      return EditDialogResult::Ok;
    });
    return EditCurrentDialogs().Run(editor);
  }

  // The kind's editor on the record, opened; the test presses OK itself.
  utilTrackedPtr<CDlgNewObject> Open(ModuleObjectRecord& edited) {
    utilTrackedPtr<CDlgNewObject> editor(utilNewTracked<CDlgNewObject>(
        "NewObjectsFixture", "Open", __LINE__, *NewObjectKindOf(edited.definition.kind), edited));
    editor->data = data.get();
    editor->module = module.get();
    // Initialised by hand and not run, so a test can press OK several times and look at the
    // controls in between.
    editor->OnInitDialog();
    return editor;
  }
  // The next picker's answer: the entry of the unique ID, then OK.
  void Pick(const std::string& name) {
    // The name is captured by value because the answer runs later, when the picker opens.
    Answer<CDlgSelect>([name](CDlgSelect& picker) {
      EXPECT_TRUE(picker.Choose(name)) << name;
      return EditDialogResult::Ok;
    });
  }

  static EditFormPage& Page(CDlgNewObject& editor, const std::string& caption) {
    for (EditFormPage* page : editor.pages.pages) {
      if (page->caption == caption) return *page;
    }
    ADD_FAILURE() << "no page " << caption;
    // After the reported failure the first page stands in, so the test can go on without a null
    // reference.
    return *editor.pages.pages.front();
  }
  static CDlgNewObjectConvert& Convert(CDlgNewObject& editor) {
    // A cast to a reference throws std::bad_cast if the page is of another class.
    return dynamic_cast<CDlgNewObjectConvert&>(Page(editor, "Convert"));
  }
  static EditField& Control(EditFormPage& page, const std::string& label) {
    const int32_t field = page.FindField(label);
    EXPECT_GE(field, 0) << label;
    // A missing label is reported above; field 0 then keeps the index in range.
    return page.Field(field < 0 ? 0 : field);
  }
  static std::vector<std::string> Captions(const EditFormSheet& sheet) {
    std::vector<std::string> captions;
    for (const EditFormPage* page : sheet.pages) captions.push_back(page->caption);
    return captions;
  }

  ObjectDefinition* door = nullptr;
  ObjectDefinition* chest = nullptr;
  ObjectDefinition* key = nullptr;
  ObjectDefinition* monster = nullptr;
  ModuleObjectRecord record{};
};
