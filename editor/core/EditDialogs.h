// The seam through which the editor's core runs its pickers and sub-dialogs.
// Every dialog is a window-free model (EditDialogModel); the window shell
// sets a runner that shows the model's view modally, tests set a scripted
// one. While none is set, every dialog is cancelled.
#pragma once

#include <cstdint>
#include <string>

#include "editor/core/EditPrompt.h"

enum class EditDialogResult { Ok, Cancel };

// The interval of the preview timer of dialogs with a preview, in ms.
constexpr int EditPreviewTickMs = 166;

class EditDialogModel {
 public:
  virtual ~EditDialogModel() = default;
  // The name of the view that shows the model (the dialog's class name).
  virtual const char* ViewName() const = 0;
  // The window title.
  virtual std::string Caption() const = 0;
  // Before the window shows: fields from the record, lists filled.
  virtual void OnInitDialog() {}
  // OK pressed: true when every check passed and the values were taken.
  virtual bool OnOK() { return true; }
  // Escape or the close box.
  virtual void OnCancel() {}
  // One tick of the preview timer; true when a preview is to be redrawn.
  virtual bool OnTimer() { return false; }

  // A list's double click asks the dialog to close as OK does; the runner
  // looks here after each user action.
  bool OkRequested() const { return okRequested_; }
  void RequestOk() { okRequested_ = true; }
  void ClearOkRequest() { okRequested_ = false; }

 protected:
  // A failed rule: a warning under the dialog's short title.
  static void Warn(const std::string& caption, const std::string& text);

 private:
  bool okRequested_ = false;
};

class EditDialogs {
 public:
  virtual ~EditDialogs() = default;
  // Runs the dialog modally: OnInitDialog, then the user, then OK (only
  // once OnOK agreed) or Cancel (after OnCancel).
  virtual EditDialogResult Run(EditDialogModel& model) = 0;
};

// The runner used from now on; null goes back to cancelling everything.
// The caller keeps the runner alive while it is set.
void EditSetDialogs(EditDialogs* dialogs);
EditDialogs& EditCurrentDialogs();

// What a numeric box takes: what its member holds as the box shows it and
// what the dungeon text reader takes back, so that a value the box accepts
// is the value stored, saved and compiled. A gap is one value inside the
// bounds that the reader refuses all the same (none when it is outside).
struct EditNumberRange {
  int32_t least = INT32_MIN;
  int32_t most = INT32_MAX;
  int64_t gap = INT64_MIN;

  bool Holds(int32_t value) const { return value >= least && value <= most && value != gap; }
};

// The whole of a 32-bit member (a signed box), or its values from 0 (an
// unsigned box, or a member the reader takes from 0).
constexpr EditNumberRange EditRangeWhole{};
constexpr EditNumberRange EditRangePositive{0, INT32_MAX};
// A 16-bit member as the reader takes it: a sign and 32767 at most (it
// refuses -32768), or from 0 only.
constexpr EditNumberRange EditRangeShort{-32767, 32767};
constexpr EditNumberRange EditRangeShortPositive{0, 32767};
constexpr EditNumberRange EditRangeByte{0, 255};
// A 32-bit member kept at ten times the shown value (health, damage).
constexpr EditNumberRange EditRangeTenths{INT32_MIN / 10, INT32_MAX / 10};
constexpr EditNumberRange EditRangeTenthsPositive{0, INT32_MAX / 10};

// The editor's one message for a number outside its box's range, in the
// words of the framework's range check: "Please enter an integer between
// 1 and 15." (a gap names the two ranges either side of it).
std::string EditRangeText(const EditNumberRange& range);

// Numeric edit fields. The text read as a whole integer into value; a text
// that is no whole number of the box's sign gives "Please enter an
// integer." (or "Please enter a positive integer." in a box where positive
// is set), a number outside the range the range's text, as one warning
// under the caption, value unchanged, and false.
bool EditCheckInteger(const std::string& caption, const std::string& text, bool positive, int32_t* value);
bool EditCheckInteger(const std::string& caption, const std::string& text, bool positive,
                      const EditNumberRange& range, int32_t* value);
// The same reading without a message: false, value unchanged, when the
// text is no whole integer.
bool EditReadInteger(const std::string& text, int32_t* value);
// The lenient reading of a number kept as text: the decimal number the text
// begins with (blanks and a sign before it allowed), 0 when it begins with
// none, whatever follows. A number beyond 32 bits gives "Please enter an
// integer." under the caption, value unchanged, and false.
bool EditCheckLeadingInteger(const std::string& caption, const std::string& text, int32_t* value);
