/*
 * Holds the dialog runner in use and the checks that turn the text of numeric boxes into 32-bit
 * values. The runner pointer starts at a built-in one that cancels everything and returns to it on
 * null, so EditCurrentDialogs can dereference it without a test. The checks write the caller's
 * value only on success; on failure they send one warning through the current prompt.
 */
#include "editor/core/EditDialogs.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditDialogs")

namespace {

const char* const messageInteger = "Please enter an integer.";
const char* const messagePositive = "Please enter a positive integer.";

// Without a window nobody answers: every dialog is cancelled.
class CancellingDialogs : public EditDialogs {
 public:
  // Initialises the model before cancelling it, so it sees the same order of calls as under a
  // runner with a window.
  EditDialogResult Run(EditDialogModel& model) override {
    model.OnInitDialog();
    model.OnCancel();
    return EditDialogResult::Cancel;
  }
};

CancellingDialogs cancelling;
EditDialogs* current = &cancelling;

}  // namespace

void EditDialogModel::Warn(const std::string& caption, const std::string& text) {
  EditCurrentPrompt().Message(caption, text, EditPromptIcon::Warning, EditPromptButtons::Ok);
}

void EditSetDialogs(EditDialogs* dialogs) {
  VYR_TRACE(dialogs);
  current = dialogs != nullptr ? dialogs : &cancelling;
}

EditDialogs& EditCurrentDialogs() { return *current; }

bool EditReadInteger(const std::string& text, int32_t* value) {
  const char* start = text.c_str();
  while (*start == ' ' || *start == '\t') ++start;
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it, so an old error would spoil the test
  // below.
  errno = 0;
  const long parsed = strtol(start, &end, 10);
  while (end != nullptr && (*end == ' ' || *end == '\t')) ++end;
  // Digits must be present and nothing but blanks may follow: " 12 " gives 12, while "12a" and an
  // empty text fail. The bounds matter where long is wider than 32 bits.
  const bool whole = end != start && end != nullptr && *end == '\0' && errno == 0 && parsed >= INT32_MIN &&
                     parsed <= INT32_MAX;
  if (whole) *value = static_cast<int32_t>(parsed);
  return whole;
}

std::string EditRangeText(const EditNumberRange& range) {
  if (range.gap <= range.least || range.gap >= range.most) {
    return utilFormat("Please enter an integer between %i and %i.", range.least, range.most);
  }
  // The gap lies strictly between two 32-bit bounds here, so neither the cast nor the steps to
  // either side overflow: 0 to 255 with gap 10 reads as 0 to 9 or 11 to 255.
  const int32_t gap = static_cast<int32_t>(range.gap);
  return utilFormat("Please enter an integer between %i and %i or between %i and %i.", range.least, gap - 1, gap + 1,
                    range.most);
}

bool EditCheckInteger(const std::string& caption, const std::string& text, bool positive, int32_t* value) {
  return EditCheckInteger(caption, text, positive, positive ? EditRangePositive : EditRangeWhole, value);
}

bool EditCheckInteger(const std::string& caption, const std::string& text, bool positive,
                      const EditNumberRange& range, int32_t* value) {
  VYR_TRACE(caption, text, positive);
  int32_t parsed = 0;
  // The box's sign chooses the message, whatever the text holds.
  if (!EditReadInteger(text, &parsed) || (positive && parsed < 0)) {
    EditCurrentPrompt().Message(caption, positive ? messagePositive : messageInteger, EditPromptIcon::Warning,
                                EditPromptButtons::Ok);
    return false;
  }
  if (!range.Holds(parsed)) {
    EditCurrentPrompt().Message(caption, EditRangeText(range), EditPromptIcon::Warning, EditPromptButtons::Ok);
    return false;
  }
  *value = parsed;
  return true;
}

bool EditCheckLeadingInteger(const std::string& caption, const std::string& text, int32_t* value) {
  VYR_TRACE(caption, text);
  errno = 0;
  // No end pointer is asked for, as trailing text is allowed. The 64-bit reading lets 3000000000
  // arrive intact and fail the 32-bit bounds.
  const long long parsed = strtoll(text.c_str(), nullptr, 10);
  if (errno == ERANGE || parsed < INT32_MIN || parsed > INT32_MAX) {
    EditCurrentPrompt().Message(caption, messageInteger, EditPromptIcon::Warning, EditPromptButtons::Ok);
    return false;
  }
  *value = static_cast<int32_t>(parsed);
  return true;
}
