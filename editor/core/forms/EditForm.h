// The frame every property dialog is built on, without a window: a page is
// a list of controls by role (edit boxes, numeric boxes, check boxes, radio
// groups, reference rows, lists, combo boxes, buttons, framed pictures) that
// its view builds
// and keeps in step; a sheet is the pages a dialog embeds as tabs; a form
// dialog is its own controls above an optional sheet, and runs the three
// value steps: SetValues when it opens, CheckValues on OK (every page, every
// failure shown) and GetValues only when every check passed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/core/EditDialogs.h"
#include "support/utilMemory.h"

struct BitmapDefinition;
class VyrData;
class VyrModule;
class EditFormSheet;

enum class EditFieldKind { Text, Number, Check, Radio, Reference, List, Combo, Button, Label, Picture };

// A box of a radio group's buttons: its caption and how many of the
// buttons, in order, stand in it.
struct EditRadioSection {
  std::string caption;
  int32_t buttons = 0;
};

// One control. The view writes what the user does into it before calling
// its handler, and shows it again afterwards.
struct EditField {
  EditFieldKind kind = EditFieldKind::Text;
  // The label beside the control; the text of a check box or button.
  std::string label;
  // Text, Number, Reference: the box's text. Number: an unsigned box
  // refuses negative values ("Please enter a positive integer."), every box
  // a value outside its range; a read-only box only shows.
  std::string text;
  bool positive = false;
  // Number: the box takes digits only (a signed box also one minus sign in
  // front of them), a key or paste that would type anything else refused as
  // it is pressed; what comes in another way is read by the box's sign.
  bool digitsOnly = false;
  EditNumberRange range;
  bool readOnly = false;
  int32_t lines = 1;  // Text: more than one makes a box of several lines
  int32_t number = 0;  // Number: the value last read
  bool checked = false;
  // Radio: the checked button, -1 when none is; List, Combo: the selected line.
  int32_t choice = -1;
  // Radio: the buttons; List, Combo: the lines.
  std::vector<std::string> items;
  bool enabled = true;
  // Reference: its "..." button may be pressed. The read-only box beside
  // it, which no one types into, follows enabled alone.
  bool pickEnabled = true;
  // The user changed it, pressed it (a reference row's "..." button).
  std::function<void()> changed;
  // List: a double click on a line.
  std::function<void()> doubleClicked;
  // Laid out on the line of the control before it (a box with its buttons).
  bool beside = false;
  // Radio: buttons per line, 0 for one column; which buttons may be
  // chosen, empty for all.
  int32_t across = 0;
  std::vector<bool> buttonsEnabled;
  // Radio: the boxes its buttons stand in, one choice across them all;
  // empty: one box under the label, or none for an empty label.
  std::vector<EditRadioSection> sections;
  // Radio: each button opens the line of one of the controls that follow,
  // in order, which its words name.
  bool buttonRows = false;
  // The test hook's name of a control whose label repeats; empty: the label.
  std::string name;
  // The caption of the box the control is drawn in, with the controls next
  // to it of the same group; empty for none.
  std::string group;
  // The control opens a new column to the right of the controls before it,
  // so that a page too tall for the screen stands in columns side by side.
  bool newColumn = false;
  // Picture: the bitmap drawn fitted into a frame of this size (none: an
  // empty frame); the label is the frame's caption.
  BitmapDefinition* picture = nullptr;
  int32_t pictureWidth = 0;
  int32_t pictureHeight = 0;
};

class EditFormPage {
 public:
  explicit EditFormPage(std::string caption = std::string()) : caption(std::move(caption)) {}
  virtual ~EditFormPage() = default;

  // Controls by role, in the order the view lays them out; each gives the
  // index by which the page reaches it.
  int32_t AddText(const std::string& label, int32_t lines = 1);
  // A number box takes the whole 32-bit range of its sign unless a range
  // is given.
  int32_t AddNumber(const std::string& label, bool positive);
  int32_t AddNumber(const std::string& label, bool positive, const EditNumberRange& range);
  // An unsigned number box that takes digits only.
  int32_t AddDigits(const std::string& label);
  // A signed one within the range: digits, and a minus sign in front.
  int32_t AddSignedDigits(const std::string& label, const EditNumberRange& range);
  int32_t AddCheck(const std::string& label);
  int32_t AddRadio(const std::string& label, std::vector<std::string> buttons);
  // A read-only box showing a reference ("NULL" for none) beside a "..."
  // button that runs the picker.
  int32_t AddReference(const std::string& label, std::function<void()> pick);
  int32_t AddList(const std::string& label);
  int32_t AddCombo(const std::string& label, std::vector<std::string> lines);
  int32_t AddButton(const std::string& label, std::function<void()> pressed);
  int32_t AddLabel(const std::string& text);
  // A frame of width x height that shows a bitmap shrunk to fit it.
  int32_t AddPicture(int32_t width, int32_t height);
  // The controls added from here on, until the next group or its end, are
  // boxed together under the caption.
  void BeginGroup(const std::string& caption) { group_ = caption; }
  void EndGroup() { group_.clear(); }
  // The next control added opens a new column beside the ones before.
  void NextColumn() { columnPending_ = true; }
  // The control stands unlabelled in a box the caption titles; scripts
  // reach it by the caption. Returns the index.
  int32_t Boxed(int32_t index, const std::string& caption);

  EditField& Field(int32_t index) { return fields[static_cast<size_t>(index)]; }
  const EditField& Field(int32_t index) const { return fields[static_cast<size_t>(index)]; }
  // The control of the label (a button's or check box's text) or of the
  // name, or -1.
  int32_t FindField(const std::string& label) const;
  void Enable(int32_t index, bool enabled) { Field(index).enabled = enabled; }

  // A number box's value, as last read by TakeNumbers.
  int32_t Number(int32_t index) const { return Field(index).number; }
  void SetNumber(int32_t index, int32_t value) { Field(index).text = std::to_string(value); }
  // The bitmap a picture shows (none: an empty frame), as fitted at the
  // time, and its caption with the shrink: "Preview (n%)", or "Preview".
  void ShowPicture(int32_t index, BitmapDefinition* bitmap, uint32_t time = 0);

  // The numeric boxes read, in order; the first that does not hold a
  // whole number of the right sign within its range shows its one message
  // and fails the page. Within one press of OK a page is read once: a later
  // call gives the first one's result without a message.
  bool TakeNumbers();
  // TakeNumbers, then the page's rules.
  bool Check();
  // The page's rules; each failing one calls Warn. True when all passed.
  virtual bool CheckValues() { return true; }

  // A failed rule: the text under the dialog's short title, warning icon.
  void Warn(const std::string& text) const;

  std::string caption;            // the tab's caption
  std::string messageCaption;     // the dialog's short title
  VyrData* data = nullptr;        // given by the sheet
  VyrModule* module = nullptr;
  std::vector<EditField> fields;
  // The controls stand in this many columns, filled row by row.
  int32_t columns = 1;
  // A notebook of further pages shown below the controls, or none; the
  // page runs its values and checks.
  EditFormSheet* innerSheet = nullptr;

 private:
  friend class EditFormPress;
  enum class Reading { Any, Open, Passed, Failed };

  int32_t Add(EditFieldKind kind, const std::string& label);
  std::string group_;
  bool columnPending_ = false;
  Reading reading_ = Reading::Any;
};

// A dialog of behaviour of its own whose controls all stand on one page,
// shown in the shared form view, or in a view of its own that draws what
// the page lists (a list of rows or a picture where the page has one).
class EditPageOwner {
 public:
  virtual ~EditPageOwner() = default;
  virtual EditFormPage& Page() = 0;
  // Whether the dialog has a Cancel button beside OK.
  virtual bool HasCancel() const { return true; }
};

// A page that edits one record.
template <typename Record>
class EditRecordPage : public EditFormPage {
 public:
  using EditFormPage::EditFormPage;
  virtual void SetValues(Record& record) = 0;
  virtual void GetValues(Record& record) = 0;
};

// The pages a dialog embeds. Every page exists from the start, so values
// pass through pages the user never opened.
class EditFormSheet {
 public:
  virtual ~EditFormSheet() = default;
  // Hands the context and the short title to every page.
  void SetContext(VyrData* data, VyrModule* module, const std::string& messageCaption);
  // Every page's check in page order, not stopping at a failure, so the
  // messages of every failing page are shown; true when all passed.
  bool CheckValues();

  std::vector<EditFormPage*> pages;  // in tab order
  int32_t activePage = 0;
};

template <typename Record>
class EditRecordSheet : public EditFormSheet {
 public:
  // Adds a page to those shown, in tab order (the sheet's AddControlPages).
  void AddPage(EditRecordPage<Record>& page) {
    pages.push_back(&page);
    typed_.push_back(&page);
  }
  void SetValues(Record& record) {
    for (EditRecordPage<Record>* page : typed_) page->SetValues(record);
  }
  void GetValues(Record& record) {
    for (EditRecordPage<Record>* page : typed_) page->GetValues(record);
  }

 private:
  std::vector<EditRecordPage<Record>*> typed_;
};

// A dialog of the frame. Its view is the shared form view unless one is
// registered under its name.
class EditFormDialog : public EditDialogModel {
 public:
  EditFormDialog(const char* viewName, std::string caption, std::string shortTitle);
  const char* ViewName() const override { return viewName_; }
  std::string Caption() const override { return caption; }
  // The own page's short title set, the sheet given its context, then
  // SetValues.
  void OnInitDialog() override;
  // The own page's numbers and rules and the sheet's CheckValues, every
  // message shown; only when all passed GetValues, and true.
  bool OnOK() override;

  // Escape: runs the button that carries the cancel command when the
  // dialog has one (true), else cancels (false).
  bool OnEscape();

  std::string caption;
  std::string shortTitle;
  VyrData* data = nullptr;
  VyrModule* module = nullptr;
  EditFormPage own;                 // the dialog's controls above its sheet
  EditFormSheet* sheet = nullptr;   // the embedded sheet, or none
  // The label of the button Escape runs ("Edit" in the managers); empty:
  // Escape cancels.
  std::string escapeButton;
  // Closing the window confirms as OK does (dialogs that change the module
  // while open).
  bool closeConfirms = false;
  bool hasCancel = true;
  // The 166 ms preview tick runs while the dialog is open.
  bool previewTimer = false;
  uint32_t tick = 0;
  bool OnTimer() override;

 protected:
  virtual void SetValues() = 0;
  virtual bool CheckValues() { return true; }
  virtual void GetValues() = 0;

 private:
  const char* viewName_;
};

// A text a dialog writes into a record: the old one freed, a copy of the
// new one kept under the record's category, noted as the caller's.
void EditReplaceText(char*& field, const std::string& text, utilMemoryCategory category, const char* module,
                     const char* function, int line);
#define VYR_REPLACE_TEXT(field, text, category) \
  EditReplaceText(field, text, category, vyrTraceModuleName, __func__, __LINE__)
