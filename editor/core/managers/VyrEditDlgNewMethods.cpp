/*
 * Lets the user pick an attack method and clone, edit or delete it, writing each change to both
 * the module's records and the loaded catalogue. The choice in the list sets current, the
 * catalogue's method, and currentRecord, the module record with the same ID; the buttons work on
 * these two. Cloning reuses the edit handler by putting a fresh record into currentRecord while
 * the editor runs. An ID of -1 marks a record that has not entered the module yet, and editing
 * such a record leaves the catalogue alone.
 */
#include "editor/core/managers/VyrEditDlgNewMethods.h"

#include <cstring>

#include "editor/core/EditTextChange.h"
#include "data/VyrData.h"
#include "editor/core/map/EditCommandDialogs.h"
#include "editor/core/forms/EditDialogTexts.h"
#include "editor/core/checks/EditResourceUses.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/moduledialogs/VyrEditDlgEditUniqueID.h"
#include "editor/core/managers/VyrEditDlgNewMethod.h"
#include "editor/core/pickers/VyrEditDlgSelectAction.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgNewMethods")

namespace {

const char* const captionDeleteMethod = "Delete Method";
const char* const textMethodKept = "This method has not been deleted.";

// The texts go before the record that points to them. The record must not be in the module's list
// at this point, or the list would keep a pointer to freed memory.
void FreeMethodRecord(ModuleMethodRecord* record) {
  VYR_FREE(record->name, VyrCategoryMethod);
  VYR_FREE(record->actionObject1Id, VyrCategoryObject);
  VYR_FREE(record->actionObject2Id, VyrCategoryObject);
  VYR_FREE(record, VyrCategoryMethod);
}

// What an edit changes, from the module's record into the catalogue's method.
void CopyValues(const ModuleMethodRecord& record, MethodDefinition& method) {
  // Record and method each own their name, so the method gets a copy of its own and either side
  // can be freed without the other.
  VYR_FREE(method.name, VyrCategoryMethod);
  if (record.name != nullptr) VYR_STRALLOC(method.name, record.name, VyrCategoryMethod);
  static_cast<MethodValues&>(method) = record;
}

}  // namespace

CDlgNewMethods::CDlgNewMethods(VyrData& data, VyrModule& module) : data(data), module(module) {
  AddButton(std::string(), EditButtonClone, "Clone", [this] { OnButtonClone(); });
  AddButton(std::string(), EditButtonEdit, "Edit", [this] { OnButtonEdit(); });
  AddButton(std::string(), EditButtonDelete, "Delete", [this] { OnButtonDelete(); });
}

utilTrackedPtr<CDlgSelectFilledSheet> CDlgNewMethods::MakeSheet() {
  return utilTrackedPtr<CDlgSelectFilledSheet>(VYR_NEW(CDlgSelectActionSheet, 1, true));
}

std::string CDlgNewMethods::CurrentName() const { return EditUniqueIDName(current != nullptr ? current->uniqueId : -1); }

void CDlgNewMethods::OnSelchange(const std::string& text) {
  VYR_TRACE(text);
  // Cleared first, so that the early return below leaves no pointer from the previous choice and
  // all three buttons off.
  current = nullptr;
  currentRecord = nullptr;
  for (const char* name : {EditButtonClone, EditButtonEdit, EditButtonDelete}) EnableButton(name, false);
  if (!SelectLineIsNone(text)) current = EditMethodRecord(VyrEditCommon::GetMethodFromUniqueID(text));
  if (current == nullptr) return;
  const int16_t id = current->uniqueId;
  if (id != -1) {
    currentRecord = EditLastRecord(module.addedMethods, module.addedMethodCount,
                                   [id](const ModuleMethodRecord& record) { return record.uniqueId == id; });
  }
  // A method with a module record can be edited and deleted; one without can only be cloned.
  EnableButton(EditButtonClone, currentRecord == nullptr);
  EnableButton(EditButtonEdit, currentRecord != nullptr);
  EnableButton(EditButtonDelete, currentRecord != nullptr);
}

void CDlgNewMethods::OnButtonClone() {
  VYR_TRACE();
  if (current == nullptr) return;
  ModuleMethodRecord* record = nullptr;
  VYR_MALLOC(record, sizeof(ModuleMethodRecord), VyrCategoryMethod);
  if (record == nullptr) return;
  memset(record, 0, sizeof(ModuleMethodRecord));
  // While the ID is -1, OnButtonEdit returns before CopyValues, so editing the clone cannot
  // overwrite its source, which is still in current.
  record->uniqueId = -1;
  static_cast<MethodValues&>(*record) = *current;
  // OnButtonEdit takes its record from currentRecord, so the clone stands in there for the run and
  // the former pointer comes back afterwards.
  ModuleMethodRecord* kept = currentRecord;
  currentRecord = record;
  OnButtonEdit();
  currentRecord = kept;
  // A cancelled editor leaves the clone without a name.
  if (record->name == nullptr) {
    FreeMethodRecord(record);
    return;
  }
  EditAppendRecord(module.addedMethods, module.addedMethodCount, record, VyrCategoryMethod);
  // The ID is proposed from the name entered in the editor, so it cannot be made earlier. It is
  // set before AddModuleMethod gets the record and before the new line is selected by it.
  record->uniqueId =
      static_cast<int16_t>(EditNewUniqueID(EditProposeIDFromName("ATTACK_METHOD_", record->name), nullptr));
  module.AddModuleMethod(record);
  SelectUniqueID(record->uniqueId);
}

void CDlgNewMethods::OnButtonEdit() {
  VYR_TRACE();
  if (currentRecord == nullptr) return;
  ModuleMethodRecord& record = *currentRecord;
  CDlgNewMethod dialog(record);
  dialog.data = &data;
  dialog.module = &module;
  if (EditCurrentDialogs().Run(dialog) != EditDialogResult::Ok || record.uniqueId == -1 || current == nullptr) return;
  CopyValues(record, *current);
  Reselect();
}

void CDlgNewMethods::OnButtonDelete() {
  VYR_TRACE();
  if (currentRecord == nullptr) return;
  // Copied as text while the record exists, because it is needed to find the table number and
  // again to remove the ID.
  const std::string name = EditUniqueIDText(currentRecord->uniqueId);
  const int16_t number = static_cast<int16_t>(VyrEditCommon::GetMethodFromUniqueID(name));
  // Nothing has been freed yet, so a refusal here leaves module and catalogue as they were.
  if (!EditCheckUses(captionDeleteMethod, EditMethodUses(number), textMethodKept)) return;
  MethodDefinition* method = TableRecord(data.methods, number);
  if (method != nullptr) {
    VYR_FREE(method->name, VyrCategoryMethod);
    VYR_FREE(data.methods.records[number], VyrCategoryMethod);
  }
  // The record leaves the list before it is freed below.
  EditForgetRecord(module.addedMethods, module.addedMethodCount, currentRecord);
  VyrEditCommon::RemoveUniqueID(name);
  FreeMethodRecord(currentRecord);
  current = nullptr;
  currentRecord = nullptr;
  SelectUniqueID(-1);
}

bool EditRunNewMethods(VyrData& data, VyrModule& module, const EditModuleDialog&) {
  VYR_TRACE();
  // The manager keeps references to data and module, so both must outlive the run.
  CDlgNewMethods manager(data, module);
  return EditRunChangesText(module, [&manager] { return EditCurrentDialogs().Run(manager); });
}
