// What the resource managers share: the catalogue's entries on a selection
// sheet, buttons in groups (Add, Replace, Clone, Edit, Delete...) enabled by
// what is selected, a new entry selected by its unique ID, an ID proposed
// from a file name or a name, files stored relative to the current folder,
// and delete checks that show every use before refusing. A manager has no
// Cancel: closing it is OK, and Escape runs its Edit button.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/core/EditPrompt.h"
#include "editor/core/pickers/VyrEditDlgSelect.h"
#include "support/utilMemory.h"

struct EditManagerButton {
  std::string group;  // the caption of its group box
  std::string name;   // unique within the manager; what scripts press
  std::string label;  // what the button shows
  bool enabled = false;
  std::function<void()> run;
};

class EditResourceManager : public CDlgSelect {
 public:
  // Escape runs Edit, the close box confirms, and there is no Cancel.
  EditResourceManager();
  // Closing the manager: OnClose, then always OK.
  bool OnOK() override;
  void OnCancel() override {}
  // Escape runs the escape button's action, enabled or not.
  virtual void OnEscape();
  // Before the manager closes (a preview stops).
  virtual void OnClose() {}
  // A double click on an entry does nothing: only OK closes a manager.
  void OnDblclk() override {}

  // Runs the named button when it is enabled; false when it is not.
  bool Press(const std::string& name);
  bool ButtonEnabled(const std::string& name) const override;
  const EditManagerButton* FindButton(const std::string& name) const;

  // Refills the sheet and selects the entry of the unique ID ("NULL" for
  // -1), which the selection callback then makes the current one.
  void SelectUniqueID(int32_t uniqueId);
  // The selection callback again on the name now selected.
  void Reselect();

  std::vector<EditManagerButton> managerButtons;

 protected:
  void AddButton(const std::string& group, const std::string& name, const std::string& label,
                 std::function<void()> run, bool enabled = false);
  void EnableButton(const std::string& name, bool enabled);
};

// "PREFIX_NAME": the file name after its folder, upper-cased, cut at its
// first full stop, with blanks as underscores ("my wall.png" gives
// BITMAP_MY_WALL for "BITMAP_").
std::string EditProposeIDFromFile(const std::string& prefix, const std::string& path);
// The name upper-cased with tabs and blanks as underscores, after the prefix.
std::string EditProposeIDFromName(const std::string& prefix, const std::string& name);
// A chosen file as the module stores it: relative to the current folder when
// it lies inside it, else absolute; '/' between folders.
std::string EditStoredFilePath(const std::string& chosen);
// Runs the file-open dialog through the prompt; the stored form of the
// chosen file, empty when cancelled.
std::string EditChooseFile(const EditFileRequest& request);
// An editor's title: "Edit Bitmap - <New Bitmap>" for a record without a
// unique ID yet (-1), else "Edit Bitmap - " and the ID.
std::string EditRecordCaption(const std::string& title, const std::string& newRecord, int32_t uniqueId);
// Whether the file can be read and holds at least one byte.
bool EditFileHasBytes(const std::string& path);

// The delete checks: each use as a warning under the caption, then, when
// there was any, the summary as information. True when nothing uses it.
bool EditCheckUses(const std::string& caption, const std::vector<std::string>& uses, const std::string& summary);

// A module list grown by one: a new array one slot longer with the record
// appended, the old array freed.
template <typename Record>
void EditAppendRecord(Record**& list, int16_t& count, Record* record, utilMemoryCategory category) {
  Record** grown = nullptr;
  utilMallocTyped(grown, sizeof(Record*) * (count + 1), category, "EditResourceManager", __func__, __LINE__);
  if (grown == nullptr) return;
  for (int16_t i = 0; i < count; ++i) grown[i] = list[i];
  grown[count] = record;
  VYR_FREE(list, category);
  list = grown;
  ++count;
}

// The last record of the list that passes the test, null when none does.
template <typename Record, typename Test>
Record* EditLastRecord(Record* const* list, int16_t count, Test test) {
  for (int32_t i = count - 1; i >= 0; --i) {
    if (list[i] != nullptr && test(*list[i])) return list[i];
  }
  return nullptr;
}

// Empties the list's entries that point at the record; the count stays.
template <typename Record>
void EditForgetRecord(Record** list, int16_t count, const Record* record) {
  for (int16_t i = 0; list != nullptr && i < count; ++i) {
    if (list[i] == record) list[i] = nullptr;
  }
}
