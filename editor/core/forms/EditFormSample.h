// A small dialog of the form frame that the test hook opens ("form"): its
// own controls above a sheet of two pages, with numeric boxes of both
// signs, rules on both pages, a radio group that may have none checked, a
// check box that enables a box, a reference row, a list and an Edit button
// that Escape may run. It edits a record of its own and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "editor/core/forms/EditForm.h"

struct ObjectDefinition;

struct EditFormSampleRecord {
  std::string name = "Sample";
  int32_t count = 1;   // never negative
  int32_t offset = 0;  // -10 to 10
  int32_t kind = -1;   // the radio's button, -1 none
  bool limited = false;
  int32_t line = -1;   // the list's line, -1 none
  ObjectDefinition* object = nullptr;
};

class CDlgFormSampleGeneral : public EditRecordPage<EditFormSampleRecord> {
 public:
  CDlgFormSampleGeneral();
  void SetValues(EditFormSampleRecord& record) override;
  bool CheckValues() override;
  void GetValues(EditFormSampleRecord& record) override;

  int32_t name;
  int32_t count;
  int32_t lines;
};

class CDlgFormSampleMore : public EditRecordPage<EditFormSampleRecord> {
 public:
  CDlgFormSampleMore();
  void SetValues(EditFormSampleRecord& record) override;
  bool CheckValues() override;
  void GetValues(EditFormSampleRecord& record) override;

  int32_t limited;
  int32_t offset;
  int32_t kind;
  int32_t object;
  ObjectDefinition* objectChosen = nullptr;
};

class CDlgFormSampleSheet : public EditRecordSheet<EditFormSampleRecord> {
 public:
  CDlgFormSampleSheet();
  CDlgFormSampleGeneral general;
  CDlgFormSampleMore more;
};

class CDlgFormSample : public EditFormDialog {
 public:
  // editButton: the dialog has an Edit button that Escape runs, and its
  // close box confirms, as the managers do.
  CDlgFormSample(EditFormSampleRecord& record, bool editButton);
  int32_t edits = 0;  // times Edit ran
  CDlgFormSampleSheet pages;

 protected:
  void SetValues() override;
  void GetValues() override;

 private:
  EditFormSampleRecord& record_;
};
