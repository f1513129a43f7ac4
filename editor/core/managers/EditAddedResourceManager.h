// What the graphics and the audio managers share. The module adds a
// catalogue entry of two kinds, which share one record type: a single
// resource read from a file (a bitmap, a sound) or a list of the
// catalogue's own (an animation, a playlist). A selected entry is the
// module's own when one of the kind's records bears its unique ID; adding
// one runs the kind's editor on a fresh record as if it were selected, and
// keeps the record only when the editor left it whole.
#pragma once

#include <cstdint>
#include <string>

#include "editor/core/EditDialogs.h"
#include "editor/core/managers/EditResourceManager.h"
#include "support/utilMemory.h"

class VyrData;
class VyrModule;

// One kind: its Replace button, and the module's list of its records with
// the call that adds one to the catalogue.
template <typename Record>
struct EditAddedKind {
  const char* replaceButton;
  Record** VyrModule::*records;
  int16_t VyrModule::*count;
  void (VyrModule::*add)(Record* record);
};

template <typename Definition, typename Record>
class EditAddedResourceManager : public EditResourceManager {
 public:
  // Edit: the editor of the selected list, else of the selected single
  // resource.
  void OnButtonEdit();

  VyrData& data;
  VyrModule& module;
  Definition* current = nullptr;

 protected:
  // singlePrefix begins the unique ID proposed from a single's file.
  EditAddedResourceManager(VyrData& data, VyrModule& module, const EditAddedKind<Record>& single,
                           const EditAddedKind<Record>& list, const char* singlePrefix,
                           utilMemoryCategory category);

  // The selected entry's records of each kind, null when the module added none.
  virtual Record*& SelectedSingle() = 0;
  virtual Record*& SelectedList() = 0;
  virtual bool IsList(const Record& record) const = 0;
  virtual void EditSingle() = 0;
  virtual void EditList() = 0;
  // A record for the kind's editor, in place of replaced when not null.
  virtual Record* FreshRecord(const Definition* replaced, bool list) = 0;
  // Whether the list editor left the record whole (not cancelled).
  virtual bool ListWhole(const Record& record) const = 0;
  // The unique ID proposed for a new list.
  virtual std::string ListIDProposal(const Record& record) const = 0;
  // Before an action that changes the selection or runs an editor.
  virtual void BeforeChange() {}

  // No entry selected, and every button that needs one disabled.
  void ForgetSelection();
  // The entry selected: the module's records of its unique ID found, and
  // Replace offered for the catalogue's own, Edit and Delete for the
  // module's.
  void SelectEntry(Definition* entry);
  // A new single resource or list (replaced none), or one in place of the
  // replaced catalogue entry.
  void AddSingle(Definition* replaced);
  void AddList(Definition* replaced);
  // The kind's editor on the record, given the catalogue and the module;
  // setup fills in the rest. True when it was closed with OK on a record
  // with a unique ID while an entry is selected.
  template <typename Editor, typename Setup>
  bool RunEditor(Record& record, Setup setup) {
    Editor editor(record);
    editor.data = &data;
    editor.module = &module;
    setup(editor);
    return EditCurrentDialogs().Run(editor) == EditDialogResult::Ok && record.uniqueId != -1 && current != nullptr;
  }
  template <typename Editor>
  bool RunEditor(Record& record) {
    return RunEditor<Editor>(record, [](Editor&) {});
  }

 private:
  // The kind's editor on a fresh record, made the selection's for the time
  // of the edit; null when no record could be made.
  Record* EditFresh(Definition* replaced, bool list);
  void EditAsSelection(Record* record);
  void FreeRecord(Record* record);
  void Keep(Record* record, const EditAddedKind<Record>& kind, int32_t uniqueId);

  EditAddedKind<Record> single_;
  EditAddedKind<Record> list_;
  const char* singlePrefix_;
  utilMemoryCategory category_;
};
