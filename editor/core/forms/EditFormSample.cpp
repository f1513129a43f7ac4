/*
 * Fills the fields of two pages from one record and writes them back through three steps that both
 * pages implement: SetValues loads, CheckValues warns about bad input and refuses it, and
 * GetValues stores. The dialog hands its record to the sheet that holds both pages. SetValues has
 * to run before GetValues, because the chosen object is kept in objectChosen and a page that was
 * not loaded would store null over the record's object.
 */
#include "editor/core/forms/EditFormSample.h"

#include "editor/core/EditDialogNames.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditFormSample")

namespace {

constexpr int32_t offsetLimit = 10;

}  // namespace

CDlgFormSampleGeneral::CDlgFormSampleGeneral() : EditRecordPage("General") {
  name = AddText("Name:");
  count = AddNumber("Count:", true);
  lines = AddList("Line:");
  Field(lines).items = {"First", "Second", "Third"};
}

void CDlgFormSampleGeneral::SetValues(EditFormSampleRecord& record) {
  VYR_TRACE();
  Field(name).text = record.name;
  SetNumber(count, record.count);
  Field(lines).choice = record.line;
}

bool CDlgFormSampleGeneral::CheckValues() {
  VYR_TRACE();
  if (!Field(name).text.empty()) return true;
  Warn("Please enter a name.");
  return false;
}

void CDlgFormSampleGeneral::GetValues(EditFormSampleRecord& record) {
  VYR_TRACE();
  record.name = Field(name).text;
  record.count = Number(count);
  record.line = Field(lines).choice;
}

CDlgFormSampleMore::CDlgFormSampleMore() : EditRecordPage("More") {
  limited = AddCheck("Limited");
  offset = AddNumber("Offset:", false);
  kind = AddRadio("Kind", {"Flat", "Short", "Tall"});
  object = AddReference("Object:", [this] { SelectObject(&Field(object).text, objectChosen, ObjectPickerAll); });
  // Only a limited record has an offset.
  Field(limited).changed = [this] { Enable(offset, Field(limited).checked); };
}

void CDlgFormSampleMore::SetValues(EditFormSampleRecord& record) {
  VYR_TRACE();
  Field(limited).checked = record.limited;
  // Setting checked in code does not run the handler, so it is called here to bring the offset
  // box's enabling into line with the record.
  Field(limited).changed();
  SetNumber(offset, record.offset);
  Field(kind).choice = record.kind;
  objectChosen = record.object;
  // The box holds only words; objectChosen keeps the pointer that GetValues stores.
  SetEditBoxValueObject(Field(object).text, objectChosen);
}

bool CDlgFormSampleMore::CheckValues() {
  VYR_TRACE();
  // Both limits are accepted: 10 passes and 11 is refused. The warning spells the numbers out, so
  // it has to change together with offsetLimit.
  if (Number(offset) >= -offsetLimit && Number(offset) <= offsetLimit) return true;
  Warn("The offset must lie between -10 and 10.");
  return false;
}

void CDlgFormSampleMore::GetValues(EditFormSampleRecord& record) {
  VYR_TRACE();
  record.limited = Field(limited).checked;
  record.offset = Number(offset);
  // No button checked leaves the value as it was.
  if (Field(kind).choice >= 0) record.kind = Field(kind).choice;
  record.object = objectChosen;
}

CDlgFormSampleSheet::CDlgFormSampleSheet() {
  AddPage(general);
  AddPage(more);
}

CDlgFormSample::CDlgFormSample(EditFormSampleRecord& record, bool editButton)
    : EditFormDialog(EditDialogName::CDlgFormSample, "Sample Form", "Sample"), record_(record) {
  own.AddLabel("A record of the test hook.");
  if (editButton) {
    own.AddButton("Edit", [this] { ++edits; });
    escapeButton = "Edit";
    closeConfirms = true;
    hasCancel = false;
  }
  sheet = &pages;
}

void CDlgFormSample::SetValues() {
  VYR_TRACE();
  pages.SetValues(record_);
}

void CDlgFormSample::GetValues() {
  VYR_TRACE();
  pages.GetValues(record_);
}
