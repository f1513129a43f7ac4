// The hint oracle's lists: Edit Hints manages one list (locations,
// monsters with the monster introduction, or objects), sorted by name, and
// opens one dialog per hint: a location or object hint with a title and
// pages, a monster hint with one text, the introduction with a title and a
// text. The list dialog changes the module as it goes and has no Cancel.
#pragma once

#include <string>

#include "editor/core/map/EditCommandDialogs.h"
#include "editor/core/forms/EditForm.h"
#include "module/VyrModuleRecords.h"

enum EditHintKind { EditHintLocation = 0, EditHintMonster = 1, EditHintObject = 2 };

class CDlgEditHints : public EditFormDialog {
 public:
  CDlgEditHints(int32_t kind, HintRecord**& hints, int32_t& count, HintRecord* intro);

  void OnSelchangeEditHintsList();
  void OnButtonAdd();
  // True when the hint's dialog ended with OK.
  bool OnButtonEdit(bool adding);
  void OnButtonDelete();
  // The hint's name in the list.
  std::string GetHintString(const HintRecord& hint) const;

  int32_t list, shown;
  HintRecord* current = nullptr;

 protected:
  void SetValues() override;
  void GetValues() override {}

 private:
  // The hint's name added to the sorted list and selected.
  void ShowName(const HintRecord& hint);

  int32_t kind_;
  HintRecord**& hints_;
  int32_t& count_;
  HintRecord* intro_;
  int32_t editButton_, deleteButton_;
};

// Edit Location Hint and Edit Object Hint: one hint with its pages.
class CDlgEditHintPaged : public EditFormDialog {
 public:
  CDlgEditHintPaged(bool objectHint, HintRecord& hint);
  bool OnOK() override;

  void OnSelchange();
  void OnAdd();
  void OnEdit();
  void OnDelete();

  bool objectHint;
  int32_t location = -1, object = -1, radius, title, pages;
  int32_t addButton, editButton, deleteButton;
  uint8_t x = 0, y = 0, level = 0;
  ObjectDefinition* type = nullptr;
  std::string titleText;

 protected:
  void SetValues() override;
  void GetValues() override {}

 private:
  HintRecord& hint_;
};

// Edit Monster Hint: a monster type, a radius and one text. Edit Monster
// Hint Introduction: a title and a text. Their openers write the values.
class CDlgEditHintMonster : public EditFormDialog {
 public:
  CDlgEditHintMonster();
  int32_t type, radius, text;
  ObjectDefinition* monster = nullptr;
  std::string pageText;

 protected:
  void SetValues() override;
  bool CheckValues() override;
  void GetValues() override {}
};

class CDlgEditHintMonsterX : public EditFormDialog {
 public:
  CDlgEditHintMonsterX();
  int32_t title, text;
  std::string titleText, pageText;

 protected:
  void SetValues() override;
  bool CheckValues() override;
  void GetValues() override {}
};

bool EditRunHints(VyrData& data, VyrModule& module, const EditModuleDialog& dialog);
