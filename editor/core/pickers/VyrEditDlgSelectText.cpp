/*
 * Splits a text at its line breaks into twelve edit boxes, shows each line's length after
 * substitution, and joins the lines again on OK. OnInitDialog fills lines and lengths,
 * OnChangeSelectString keeps them current while the user types, and OnOK checks the editable lines
 * before it writes text.
 */
#include "editor/core/pickers/VyrEditDlgSelectText.h"

#include <vector>

#include "module/VyrModule.h"
#include "module/VyrModuleTextSizes.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgSelectText")

namespace {

const char* const captionTooLong = "Select Text - Line too long";

}  // namespace

CDlgSelectText::CDlgSelectText() {
  page.BeginGroup("Raw Text");
  for (int32_t line = 0; line < SelectTextLineCount; ++line) {
    const std::string number = std::to_string(line + 1);
    const int32_t box = bindings.Shows(page.AddText(std::string()), &lines[line]);
    page.Field(box).name = "Line " + number;
    // The callback holds this object's address, so the dialog must stay where it was built. Show
    // follows the change to bring the new length into its box.
    page.Field(box).changed = [this, line, box] {
      OnChangeSelectString(line, page.Field(box).text);
      bindings.Show();
    };
    bindings.Enabling(box, [this, line] { return LineEnabled(line); });
    const int32_t length = bindings.Shows(page.AddText(std::string()), &lengths[line]);
    page.Field(length).readOnly = true;
    page.Field(length).beside = true;
    page.Field(length).name = "Length " + number;
  }
  page.BeginGroup("Notes");
  page.AddLabel("Placeholders count at the longest text they stand for:");
  page.AddLabel("%MEMBER_LEADER% counts 7 characters, the longest party member name.");
  page.EndGroup();
}

std::string CDlgSelectText::Caption() const {
  if (maxLines == 1) return utilFormat("Select Text: 1 Line Only Of %i Characters Or Fewer", maxChars);
  return utilFormat("Select Text: Up To %i Lines, Each Of %i Characters Or Fewer", static_cast<int>(maxLines),
                    maxChars);
}

bool CDlgSelectText::LineEnabled(int32_t line) const {
  // The sign is tested before the cast, which would turn -1 into a huge number. A maxLines above
  // twelve simply enables every box.
  return line >= 0 && static_cast<uint32_t>(line) < maxLines;
}

std::string CDlgSelectText::DisplayedLine(const std::string& line) const {
  if (module == nullptr) return line;
  // The buffer starts zeroed and grows with the line, leaving TextSubstituteCapacity as room for
  // the substitution.
  std::vector<char> shown(TextSubstituteCapacity + line.size());
  module->TextSubstitute(shown.data(), line.c_str(), -1, true, shown.size());
  return shown.data();
}

void CDlgSelectText::OnInitDialog() {
  VYR_TRACE(text, static_cast<int>(maxLines), maxChars);
  // Every part goes to its line, disabled or not; past the twelfth, dropped.
  size_t start = 0;
  for (int32_t line = 0; line < SelectTextLineCount; ++line) {
    lines[line].clear();
    if (start > text.size()) continue;
    const size_t end = text.find(TextLineBreak, start);
    lines[line] = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    start = end == std::string::npos ? text.size() + 1 : end + 1;
  }
  for (int32_t line = 0; line < SelectTextLineCount; ++line) {
    lengths[line].clear();
    // A disabled line keeps its text but shows no length.
    if (LineEnabled(line)) OnChangeSelectString(line, lines[line]);
  }
  bindings.Show();
}

void CDlgSelectText::OnChangeSelectString(int32_t line, const std::string& value) {
  if (line < 0 || line >= SelectTextLineCount) return;
  lines[line] = value;
  lengths[line] = utilFormat("%i", static_cast<int>(DisplayedLine(value).size()));
}

bool CDlgSelectText::OnOK() {
  VYR_TRACE();
  for (int32_t line = 0; line < SelectTextLineCount; ++line) {
    // A disabled line cannot be corrected, so only the editable ones count.
    if (!LineEnabled(line)) continue;
    const std::string shown = DisplayedLine(lines[line]);
    // Measures the substituted line, not the typed one. The cast makes the comparison signed, so a
    // negative maxChars is not taken for a huge limit.
    if (static_cast<int64_t>(shown.size()) <= maxChars) continue;
    EditCurrentPrompt().Message(captionTooLong,
                                utilFormat("The line\n\n\"%s\"\n\nis too long. At most, each line of\ntext must be %i "
                                           "characters long.",
                                           shown.c_str(), maxChars),
                                EditPromptIcon::Error, EditPromptButtons::Ok);
    return false;
  }
  // Disabled lines are joined too, so their text survives an edit. Empty lines between others are
  // kept, while the breaks left by empty lines at the end are stripped: A, an empty line and B
  // give "A\\B".
  std::string joined = lines[0];
  for (int32_t line = 1; line < SelectTextLineCount; ++line) joined += TextLineBreak + lines[line];
  while (!joined.empty() && joined.back() == TextLineBreak) joined.pop_back();
  text = joined;
  return true;
}
