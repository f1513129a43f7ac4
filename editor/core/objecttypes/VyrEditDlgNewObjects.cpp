/*
 * Clones, edits and deletes object types while two copies of each added type are kept in step: the
 * module's ModuleObjectRecord and the catalogue's ObjectDefinition, each with its own texts. A
 * selection sets choice to the catalogue entry and added to the module's record with the same
 * unique ID, and the buttons work on these two. Clone makes a record with unique ID -1, sends it
 * through the same path as Edit, and enters it in module and catalogue only after OK. Delete frees
 * both copies but leaves their slots empty, so other types keep their numbers.
 */
#include "editor/core/objecttypes/VyrEditDlgNewObjects.h"

#include <cctype>
#include <cstring>

#include "editor/core/EditTextChange.h"
#include "data/UniqueIDTable.h"
#include "data/VyrData.h"
#include "editor/core/itemdialogs/EditContainerCapacity.h"
#include "editor/core/forms/EditDialogTexts.h"
#include "editor/core/media/EditPreviewCaption.h"
#include "editor/core/checks/EditObjectTypeDelete.h"
#include "editor/core/EditPrompt.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/moduledialogs/VyrEditDlgEditUniqueID.h"
#include "editor/core/objecttypes/VyrEditDlgNewObject.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/core/map/VyrEditUsedMarks.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgNewObjects")

namespace {

const char* const captionManager = "New Objects";
const char* const textObjectsFull =
    "There is no room for another object type (the most there can be is %i).\n\nThis object has not been cloned.";
const char* const textIdsFull =
    "There is no room for another unique ID (the most there can be is %i).\n\nThis object has not been cloned.";

// Meant to run after a struct copy, when the pointers in to still point at the texts of from. They
// are therefore cleared, not freed, and each text present is allocated anew; texts that to owned
// before the struct copy must be freed first.
void CopyTexts(ObjectDefinition& to, const ObjectDefinition& from) {
  to.name = nullptr;
  to.firstInfoText = nullptr;
  to.secondInfoText = nullptr;
  if (from.name != nullptr) VYR_STRALLOC(to.name, from.name, VyrCategoryObject);
  if (from.firstInfoText != nullptr) VYR_STRALLOC(to.firstInfoText, from.firstInfoText, VyrCategoryObject);
  if (from.secondInfoText != nullptr) VYR_STRALLOC(to.secondInfoText, from.secondInfoText, VyrCategoryObject);
}

void FreeTexts(ObjectDefinition& definition) {
  VYR_FREE(definition.name, VyrCategoryObject);
  VYR_FREE(definition.firstInfoText, VyrCategoryObject);
  VYR_FREE(definition.secondInfoText, VyrCategoryObject);
}

void FreeObjectRecord(ModuleObjectRecord*& record) {
  FreeTexts(record->definition);
  FreeObjectRefTexts(&record->texts);
  VYR_FREE(record, VyrCategoryObject);
}

bool RefuseNewObject(const char* format, int limit) {
  EditCurrentPrompt().Message(captionManager, utilFormat(format, limit), EditPromptIcon::Warning,
                              EditPromptButtons::Ok);
  return false;
}

// A clone needs a new catalogue entry and a new unique ID.
bool RoomForClone(const VyrData& data) {
  // Delete does not lower the count, so the empty slot of a deleted type still takes up room here.
  if (data.objects.count >= data.objects.capacity) return RefuseNewObject(textObjectsFull, data.objects.capacity);
  if (data.uniqueIds.count >= UniqueIDCapacity) return RefuseNewObject(textIdsFull, UniqueIDCapacity);
  return true;
}

}  // namespace

std::string NewObjectProposal(const std::string& sourceId, const std::string& name) {
  // Without an underscore find gives npos and substr keeps the whole ID, so "CHEST" becomes
  // "CHEST_".
  std::string proposal = sourceId.substr(0, sourceId.find('_')) + "_";
  for (const char c : name) {
    // toupper is undefined for negative values, which a plain char above 127 can have, hence the
    // cast to unsigned char.
    proposal += c == ' ' || c == '\t' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return proposal;
}

CDlgNewObjects::CDlgNewObjects() {
  mode = ObjectPickerAllButOpBys;
  fields = {{"Name:", "", -1, "Properties"}, {"Type:", "", -1, "Properties"}};
  escapeButton = "Edit";
  closeConfirms = true;
  hasCancel = false;
}

// Clone needs only a catalogue entry, while Edit and Delete need the module's own record, so a
// built-in type can only be cloned. The wait after a clone overrides both, because choice is
// already set to the new entry then.
bool CDlgNewObjects::ButtonEnabled(const std::string& label) const {
  if (awaitingSelection_) return false;
  return label == "Clone" ? choice != nullptr : added != nullptr;
}

void CDlgNewObjects::OnButton(const std::string& label) {
  VYR_TRACE(label);
  if (label == "Clone") {
    OnButtonClone();
  } else if (label == "Edit") {
    OnButtonEditEx();
  } else if (label == "Delete") {
    OnButtonDelete();
  }
}

void CDlgNewObjects::OnSelchange(const std::string& text) {
  VYR_TRACE(text);
  awaitingSelection_ = false;
  CDlgSelectObject::OnSelchange(text);
  // The picker shows the kind first; here the name comes first.
  std::swap(fields[0].value, fields[1].value);
  added = nullptr;
  // Records are matched by unique ID, so an entry whose ID is -1 cannot be looked up and added
  // stays null, as it does for a built-in type.
  if (choice == nullptr || choice->uniqueId == -1 || module == nullptr) return;
  for (int32_t n = 0; module->addedObjects != nullptr && n < module->addedObjectCount; ++n) {
    ModuleObjectRecord* record = module->addedObjects[n];
    // Deleted types leave null entries in the list.
    if (record != nullptr && record->definition.uniqueId == choice->uniqueId) added = record;
  }
}

// The editor works on the module's record itself, so after OK only the catalogue entry has to
// follow. OnButtonClone also comes through here, with added set to a record whose unique ID is -1
// and which has no catalogue entry yet.
bool CDlgNewObjects::OnButtonEditEx() {
  VYR_TRACE();
  if (added == nullptr || data == nullptr || module == nullptr) return false;
  const NewObjectKindInfo* kind = NewObjectKindOf(added->definition.kind);
  if (kind == nullptr) return false;
  bool confirmed = false;
  {
    // The block ends the editor, which refers to the record, before the record is copied or, for a
    // cancelled clone, freed.
    CDlgNewObject editor(*kind, *added);
    editor.data = data;
    editor.module = module;
    confirmed = EditCurrentDialogs().Run(editor) == EditDialogResult::Ok;
  }
  if (!confirmed) return false;
  if (added->definition.uniqueId == -1) {
    // A clone being made: the caller adds it.
    OnSelchange(SelectLineNull);
    return true;
  }
  ObjectDefinition* entry = choice;
  const int16_t number = data->GetObjectNo(entry);
  // Placed items hold as many places as the capacity the catalogue gives.
  if (!EditResizeContents(*module, number, entry->capacity, added->definition.capacity)) {
    added->definition.capacity = entry->capacity;
  }
  // The entry's texts must go before the struct copy overwrites their pointers. The copy then
  // shares the record's texts until CopyTexts gives the entry its own; otherwise both would free
  // the same memory.
  FreeTexts(*entry);
  *entry = added->definition;
  CopyTexts(*entry, added->definition);
  // Selecting the type again shows its new name in the fields.
  OnSelchange(EditUniqueIDName(entry->uniqueId));
  return true;
}

void CDlgNewObjects::OnButtonClone() {
  VYR_TRACE();
  if (choice == nullptr || data == nullptr || module == nullptr || !RoomForClone(*data)) return;
  ModuleObjectRecord* record = nullptr;
  VYR_MALLOC(record, sizeof(ModuleObjectRecord), VyrCategoryObject);
  if (record == nullptr) return;
  memset(record, 0, sizeof(ModuleObjectRecord));
  const ObjectDefinition& source = *choice;
  // A clone of an added type takes over that type's base: a gate cloned from a door and a second
  // gate cloned from the first both name the door.
  record->baseObject = added != nullptr ? added->baseObject : data->GetObjectNo(&source);
  record->definition = source;
  record->definition.uniqueId = -1;
  CopyTexts(record->definition, source);
  // Taken now because a confirmed edit selects the null line, which clears choice.
  const std::string sourceId = EditUniqueIDName(source.uniqueId);

  // A cancelled clone must leave the earlier selection usable, so its record is put back after the
  // new one is freed.
  ModuleObjectRecord* remembered = added;
  added = record;
  if (!OnButtonEditEx()) {
    FreeObjectRecord(record);
    added = remembered;
    return;
  }
  // The longer list is allocated before the old one is freed, so a failed allocation leaves the
  // module's list as it was.
  ModuleObjectRecord** list = nullptr;
  const size_t count = module->addedObjects != nullptr ? static_cast<size_t>(module->addedObjectCount) : 0;
  VYR_MALLOC(list, sizeof(ModuleObjectRecord*) * (count + 1), VyrCategoryObject);
  if (list == nullptr) {
    FreeObjectRecord(record);
    return;
  }
  if (count > 0) memcpy(list, module->addedObjects, sizeof(ModuleObjectRecord*) * count);
  list[count] = record;
  const std::string name = utilTextOrEmpty(record->definition.name);
  // The proposal needs the name typed in the editor, and AddModuleObject needs the finished ID for
  // the catalogue entry, so the ID is made between the two.
  record->definition.uniqueId = static_cast<int16_t>(EditNewUniqueID(NewObjectProposal(sourceId, name), nullptr));
  VYR_FREE(module->addedObjects, VyrCategoryObject);
  module->addedObjects = list;
  module->addedObjectCount = static_cast<int16_t>(count + 1);
  module->AddModuleObject(record);
  choice = data->objects.records[data->objects.count - 1];
  ObjectUsed(choice, true);
  RePopulate(EditUniqueIDName(choice->uniqueId));
  // The lists show the clone selected, but it is not taken up as the
  // selection: the texts stay as the edit left them and no button acts
  // until the user selects an entry again.
  added = nullptr;
  fields[0].value = EditTextNotApplicable;
  fields[1].value = EditTextNotApplicable;
  previews[0].caption = EditPreviewCaption(nullptr, previews[0].frame, 0);
  awaitingSelection_ = true;
}

void CDlgNewObjects::OnButtonDelete() {
  VYR_TRACE();
  if (added == nullptr || data == nullptr || module == nullptr) return;
  const std::string id = EditUniqueIDName(added->definition.uniqueId);
  const int32_t number = VyrEditCommon::GetObjectFromUniqueID(id);
  if (number < 0 || !OnDeleteCheckObjectType(*data, *module, static_cast<int16_t>(number))) return;
  // A reference to the slot itself, so that freeing the entry also empties its place in the
  // catalogue.
  ObjectDefinition*& entry = data->objects.records[number];
  FreeTexts(*entry);
  VYR_FREE(entry, VyrCategoryObject);
  for (int32_t n = 0; module->addedObjects != nullptr && n < module->addedObjectCount; ++n) {
    // The place is emptied and not closed up; addedObjectCount stays, and loops over the list have
    // to skip nulls.
    if (module->addedObjects[n] == added) module->addedObjects[n] = nullptr;
  }
  VyrEditCommon::RemoveUniqueID(id);
  FreeObjectRecord(added);
  // choice still points at the entry just freed.
  choice = nullptr;
  RePopulate(SelectLineNull);
}

void CDlgNewObjects::RePopulate(const std::string& name) {
  // The sheet is the object sheet this dialog made.
  static_cast<CDlgSelectFilledSheet*>(Sheet())->RePopulate(name);
}

// The last parameter is not used but belongs to the signature that the table of module dialogs
// expects.
bool RunNewObjects(VyrData& data, VyrModule& module, const EditModuleDialog&) {
  VYR_TRACE();
  CDlgNewObjects dialog;
  dialog.data = &data;
  dialog.module = &module;
  // Whatever ends the dialog, the changes made in it stay: OK marks the
  // dungeon, any other end only a change.
  return EditRunChangesText(module, [&dialog] { return EditCurrentDialogs().Run(dialog); });
}
