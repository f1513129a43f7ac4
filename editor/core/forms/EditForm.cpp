/*
 * Keeps a dialog's controls as plain data and moves values through them. Pages append fields and
 * hand back indices; OnInitDialog passes the context down before SetValues fills the fields. On
 * OK, an EditFormPress opens one reading of the pages, the numeric boxes are parsed, the dialog's
 * rules and the sheet's pages are checked, and GetValues runs if nothing failed. Each page's
 * reading_ state, shared by the press and TakeNumbers, stops a page from being parsed twice in one
 * press.
 */
#include "editor/core/forms/EditForm.h"

#include "editor/core/media/EditPreviewCaption.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditForm")

namespace {

const char* const referenceNone = "NULL";

}  // namespace

// One press of OK: every page of the dialog, the notebooks inside them
// included, reads its numbers once. A dialog whose own rules need a page's
// numbers reads them first; the sheet's pass then keeps that reading, so
// one mistake gives one message.
class EditFormPress {
 public:
  EditFormPress(EditFormPage& own, EditFormSheet* sheet) {
    Add(own);
    if (sheet != nullptr) AddAll(*sheet);
    // Open tells TakeNumbers to remember its next result as Passed or Failed. The pages are
    // collected first, so inner notebooks take part as well.
    for (EditFormPage* page : pages_) page->reading_ = EditFormPage::Reading::Open;
  }
  ~EditFormPress() {
    // The destructor resets the pages on each way out of OnOK, so the next press parses the boxes
    // again instead of repeating an old result.
    for (EditFormPage* page : pages_) page->reading_ = EditFormPage::Reading::Any;
  }
  EditFormPress(const EditFormPress&) = delete;
  EditFormPress& operator=(const EditFormPress&) = delete;

 private:
  void Add(EditFormPage& page) {
    pages_.push_back(&page);
    // This recurses through Add and AddAll, so a notebook must not contain the page that holds it.
    if (page.innerSheet != nullptr) AddAll(*page.innerSheet);
  }
  void AddAll(EditFormSheet& sheet) {
    for (EditFormPage* page : sheet.pages) Add(*page);
  }
  std::vector<EditFormPage*> pages_;
};

int32_t EditFormPage::Add(EditFieldKind kind, const std::string& label) {
  EditField field;
  field.kind = kind;
  field.label = label;
  field.group = group_;
  field.newColumn = columnPending_;
  // The column request is used up by one control; the ones after it stay in that column.
  columnPending_ = false;
  fields.push_back(std::move(field));
  // The index stays good as more controls are appended, but a reference from Field may not,
  // because the vector can move its elements.
  return static_cast<int32_t>(fields.size()) - 1;
}

int32_t EditFormPage::AddText(const std::string& label, int32_t lines) {
  const int32_t index = Add(EditFieldKind::Text, label);
  Field(index).lines = lines;
  return index;
}

int32_t EditFormPage::AddNumber(const std::string& label, bool positive) {
  return AddNumber(label, positive, positive ? EditRangePositive : EditRangeWhole);
}

int32_t EditFormPage::AddNumber(const std::string& label, bool positive, const EditNumberRange& range) {
  const int32_t index = Add(EditFieldKind::Number, label);
  Field(index).positive = positive;
  Field(index).range = range;
  Field(index).text = "0";
  return index;
}

int32_t EditFormPage::AddDigits(const std::string& label) {
  const int32_t index = AddNumber(label, true);
  Field(index).digitsOnly = true;
  return index;
}

int32_t EditFormPage::AddSignedDigits(const std::string& label, const EditNumberRange& range) {
  const int32_t index = AddNumber(label, false, range);
  Field(index).digitsOnly = true;
  return index;
}

int32_t EditFormPage::AddCheck(const std::string& label) { return Add(EditFieldKind::Check, label); }

int32_t EditFormPage::AddRadio(const std::string& label, std::vector<std::string> buttons) {
  const int32_t index = Add(EditFieldKind::Radio, label);
  Field(index).items = std::move(buttons);
  return index;
}

int32_t EditFormPage::AddReference(const std::string& label, std::function<void()> pick) {
  const int32_t index = Add(EditFieldKind::Reference, label);
  Field(index).text = referenceNone;
  Field(index).readOnly = true;
  Field(index).changed = std::move(pick);
  return index;
}

int32_t EditFormPage::AddList(const std::string& label) { return Add(EditFieldKind::List, label); }

int32_t EditFormPage::AddCombo(const std::string& label, std::vector<std::string> lines) {
  const int32_t index = Add(EditFieldKind::Combo, label);
  Field(index).items = std::move(lines);
  return index;
}

int32_t EditFormPage::AddButton(const std::string& label, std::function<void()> pressed) {
  const int32_t index = Add(EditFieldKind::Button, label);
  Field(index).changed = std::move(pressed);
  return index;
}

int32_t EditFormPage::AddLabel(const std::string& text) { return Add(EditFieldKind::Label, text); }

int32_t EditFormPage::AddPicture(int32_t width, int32_t height) {
  const int32_t index = Add(EditFieldKind::Picture, std::string());
  Field(index).pictureWidth = width;
  Field(index).pictureHeight = height;
  // The size must be set before this call, which works out the empty frame's caption from it.
  ShowPicture(index, nullptr);
  return index;
}

void EditFormPage::ShowPicture(int32_t index, BitmapDefinition* bitmap, uint32_t time) {
  EditField& field = Field(index);
  field.picture = bitmap;
  // The caption replaces the label, so a picture cannot be found by a fixed label unless it also
  // has a name.
  field.label = EditPreviewCaption(bitmap, PlatformRect{0, 0, field.pictureWidth, field.pictureHeight}, time);
}

int32_t EditFormPage::Boxed(int32_t index, const std::string& caption) {
  EditField& field = Field(index);
  field.group = caption;
  // With the label cleared, the name is what lets FindField still reach the control.
  field.name = caption;
  field.label.clear();
  return index;
}

int32_t EditFormPage::FindField(const std::string& label) const {
  for (size_t n = 0; n < fields.size(); ++n) {
    // The first match wins, so a repeated label hides the later controls unless they have names of
    // their own. An empty string matches the first control that lacks a label or a name.
    if (fields[n].label == label || fields[n].name == label) return static_cast<int32_t>(n);
  }
  return -1;
}

bool EditFormPage::TakeNumbers() {
  VYR_TRACE(caption);
  // Within a press the first result stands, even if a box's text has changed since.
  if (reading_ == Reading::Passed || reading_ == Reading::Failed) return reading_ == Reading::Passed;
  bool passed = true;
  for (EditField& field : fields) {
    if (field.kind != EditFieldKind::Number || field.readOnly) continue;
    // A box that holds no number keeps the dialog open with nothing
    // written: going on to OK with the box's old value would throw away
    // what the author typed without a word.
    if (!EditCheckInteger(messageCaption, field.text, field.positive, field.range, &field.number)) {
      passed = false;
      // Stopping here gives one message per page. Boxes before the bad one already hold their new
      // numbers and those after it keep their old ones, so Number is not a consistent set after a
      // failure.
      break;
    }
  }
  // Outside a press the state is Any and stays so, which makes each call parse the boxes anew.
  if (reading_ == Reading::Open) reading_ = passed ? Reading::Passed : Reading::Failed;
  return passed;
}

bool EditFormPage::Check() {
  VYR_TRACE(caption);
  // The page's rules are skipped when a number failed, as they would judge stale values.
  return TakeNumbers() && CheckValues();
}

void EditFormPage::Warn(const std::string& text) const {
  EditCurrentPrompt().Message(messageCaption, text, EditPromptIcon::Warning, EditPromptButtons::Ok);
}

void EditFormSheet::SetContext(VyrData* data, VyrModule* module, const std::string& messageCaption) {
  VYR_TRACE(messageCaption);
  for (EditFormPage* page : pages) {
    page->data = data;
    page->module = module;
    page->messageCaption = messageCaption;
  }
}

bool EditFormSheet::CheckValues() {
  VYR_TRACE();
  bool passed = true;
  for (EditFormPage* page : pages) {
    // Check is called whatever passed holds, so a bad first page does not silence the warnings of
    // the later ones.
    if (!page->Check()) passed = false;
  }
  return passed;
}

// The view name is kept as a bare pointer, so its text must outlive the dialog; the two captions
// are owned.
EditFormDialog::EditFormDialog(const char* viewName, std::string caption, std::string shortTitle)
    : caption(std::move(caption)), shortTitle(std::move(shortTitle)), viewName_(viewName) {}

void EditFormDialog::OnInitDialog() {
  VYR_TRACE(viewName_);
  // The dialog's own page is not in the sheet's list, so it gets its context here. SetValues comes
  // last because it may need that context.
  own.data = data;
  own.module = module;
  own.messageCaption = shortTitle;
  if (sheet != nullptr) sheet->SetContext(data, module, shortTitle);
  SetValues();
}

bool EditFormDialog::OnOK() {
  VYR_TRACE(viewName_);
  // The press must exist before the first reading. For example, if CheckValues reads a sheet page
  // whose number box holds "abc", one message appears and the page becomes Failed; the sheet's
  // pass then gets false from it without a second message.
  const EditFormPress press(own, sheet);
  bool passed = own.TakeNumbers() && CheckValues();
  // The sheet is checked even when the dialog's own part has failed, so one press shows the
  // messages of both.
  if (sheet != nullptr && !sheet->CheckValues()) passed = false;
  if (!passed) return false;
  GetValues();
  return true;
}

bool EditFormDialog::OnEscape() {
  VYR_TRACE(escapeButton);
  // The empty label is kept away from FindField, which could match it to an unnamed control.
  const int32_t button = escapeButton.empty() ? -1 : own.FindField(escapeButton);
  if (button < 0) return false;
  EditField& field = own.Field(button);
  if (field.enabled && field.changed) field.changed();
  // A button that is disabled or has no handler still gives true, so Escape then does nothing
  // instead of cancelling.
  return true;
}

bool EditFormDialog::OnTimer() {
  ++tick;
  return previewTimer;
}

void EditReplaceText(char*& field, const std::string& text, utilMemoryCategory category, const char* module,
                     const char* function, int line) {
  VYR_TRACE(text);
  // The old text is freed under the given category, so it must have been allocated under that same
  // one. Passing the field's own non-null pointer as the text works, because the std::string copy
  // is made before this call frees it.
  if (field != nullptr) utilFree(field, category);
  field = nullptr;
  utilStralloc(&field, text.c_str(), category, module, function, line);
}
