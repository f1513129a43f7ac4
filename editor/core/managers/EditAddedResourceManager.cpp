/*
 * Links the selected catalogue entry with the module records that bear its ID, and turns new or
 * replacing entries into stored records. SelectEntry and ForgetSelection set the shared state:
 * current, the two selected-record pointers and the button states. OnButtonEdit picks an editor
 * from those pointers, so the add path lends them a fresh record, edits it, and puts them back.
 * The record is then either freed or passed to Keep, which stores it and selects it by its ID.
 */
#include "editor/core/managers/EditAddedResourceManager.h"

#include "data/VyrDataRecords.h"
#include "editor/core/forms/EditDialogTexts.h"
#include "editor/core/moduledialogs/VyrEditDlgEditUniqueID.h"
#include "module/VyrModule.h"
#include "module/VyrModuleResourceRecords.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditAddedResourceManager")

template <typename Definition, typename Record>
EditAddedResourceManager<Definition, Record>::EditAddedResourceManager(VyrData& data, VyrModule& module,
                                                                       const EditAddedKind<Record>& single,
                                                                       const EditAddedKind<Record>& list,
                                                                       const char* singlePrefix,
                                                                       utilMemoryCategory category)
    : data(data), module(module), single_(single), list_(list), singlePrefix_(singlePrefix), category_(category) {}

template <typename Definition, typename Record>
void EditAddedResourceManager<Definition, Record>::ForgetSelection() {
  current = nullptr;
  SelectedSingle() = SelectedList() = nullptr;
  for (const char* name : {single_.replaceButton, list_.replaceButton, EditButtonEdit, EditButtonDelete}) {
    EnableButton(name, false);
  }
}

// A null entry returns with buttons and selected records untouched, and an ID of -1 skips the
// search, so old pointers survive both. ForgetSelection has to come first when a blank state is
// needed.
template <typename Definition, typename Record>
void EditAddedResourceManager<Definition, Record>::SelectEntry(Definition* entry) {
  VYR_TRACE(entry);
  current = entry;
  if (current == nullptr) return;
  const int16_t id = current->uniqueId;
  // Without this test an entry with no ID would match a module record that also holds -1.
  if (id != -1) {
    const auto same = [id](const Record& record) { return record.uniqueId == id; };
    // When several records share the ID, the one added last wins; an empty list gives null.
    SelectedSingle() = EditLastRecord(module.*single_.records, module.*single_.count, same);
    SelectedList() = EditLastRecord(module.*list_.records, module.*list_.count, same);
  }
  const bool moduleResource = SelectedSingle() != nullptr || SelectedList() != nullptr;
  EnableButton(single_.replaceButton, !moduleResource);
  EnableButton(list_.replaceButton, !moduleResource);
  EnableButton(EditButtonEdit, moduleResource);
  EnableButton(EditButtonDelete, moduleResource);
}

template <typename Definition, typename Record>
void EditAddedResourceManager<Definition, Record>::OnButtonEdit() {
  VYR_TRACE();
  BeforeChange();
  // The list is tested first, so a single is edited only while the list pointer is null.
  if (SelectedList() != nullptr) {
    EditList();
  } else if (SelectedSingle() != nullptr) {
    EditSingle();
  }
}

// Clears the pointer of the other kind, since a list left selected would send OnButtonEdit to the
// wrong editor. The old pointers come back afterwards because the caller may free this record.
template <typename Definition, typename Record>
void EditAddedResourceManager<Definition, Record>::EditAsSelection(Record* record) {
  Record* const keptSingle = SelectedSingle();
  Record* const keptList = SelectedList();
  const bool list = IsList(*record);
  SelectedSingle() = list ? nullptr : record;
  SelectedList() = list ? record : nullptr;
  OnButtonEdit();
  SelectedSingle() = keptSingle;
  SelectedList() = keptList;
}

// Returns the record whatever the editor's outcome, so the caller must check it and then keep or
// free it. BeforeChange runs here ahead of FreshRecord and again in OnButtonEdit, so an override
// must bear two calls for one add.
template <typename Definition, typename Record>
Record* EditAddedResourceManager<Definition, Record>::EditFresh(Definition* replaced, bool list) {
  BeforeChange();
  Record* record = FreshRecord(replaced, list);
  if (record != nullptr) EditAsSelection(record);
  return record;
}

template <typename Definition, typename Record>
void EditAddedResourceManager<Definition, Record>::AddSingle(Definition* replaced) {
  VYR_TRACE(replaced);
  Record* record = EditFresh(replaced, false);
  if (record == nullptr) return;
  // A file that went missing or empty since it was chosen is no file.
  if (record->path != nullptr && !EditFileHasBytes(record->path)) VYR_FREE(record->path, category_);
  // Covers a record that never got a path and one whose path was just freed, which counts on
  // VYR_FREE setting the pointer to null.
  if (record->path == nullptr) {
    FreeRecord(record);
    return;
  }
  // A replacement takes over the ID of the catalogue entry, so SelectEntry later finds this record
  // for it; only a new entry asks for an ID.
  Keep(record, single_,
       replaced != nullptr ? replaced->uniqueId
                           : EditNewUniqueID(EditProposeIDFromFile(singlePrefix_, record->path), nullptr));
}

template <typename Definition, typename Record>
void EditAddedResourceManager<Definition, Record>::AddList(Definition* replaced) {
  VYR_TRACE(replaced);
  Record* record = EditFresh(replaced, true);
  if (record == nullptr) return;
  if (!ListWhole(*record)) {
    FreeRecord(record);
    return;
  }
  Keep(record, list_, replaced != nullptr ? replaced->uniqueId : EditNewUniqueID(ListIDProposal(*record), nullptr));
}

// The order matters: the ID is set before the record is listed and added, and the selection comes
// last because SelectEntry finds the record by searching the module's list for that ID. From here
// the record belongs to the list and must not go to FreeRecord.
template <typename Definition, typename Record>
void EditAddedResourceManager<Definition, Record>::Keep(Record* record, const EditAddedKind<Record>& kind,
                                                        int32_t uniqueId) {
  VYR_TRACE(record, uniqueId);
  record->uniqueId = static_cast<int16_t>(uniqueId);
  EditAppendRecord(module.*kind.records, module.*kind.count, record, category_);
  (module.*kind.add)(record);
  SelectUniqueID(record->uniqueId);
}

// Only for a record that Keep has not taken. The path and bytes go first, as they are reached
// through the record.
template <typename Definition, typename Record>
void EditAddedResourceManager<Definition, Record>::FreeRecord(Record* record) {
  VYR_FREE(record->path, category_);
  VYR_FREE(record->bytes, category_);
  VYR_FREE(record, category_);
}

// The member bodies live in this source file, so another pair of types needs its own line here or
// its users will not link.
template class EditAddedResourceManager<BitmapDefinition, ModuleBitmapRecord>;
template class EditAddedResourceManager<SoundDefinition, ModuleSoundRecord>;
