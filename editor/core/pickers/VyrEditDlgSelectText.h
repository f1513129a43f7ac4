// Select Text: a text the game shows in the view, edited line by line (its
// lines joined by backslashes in the module), each line's shown length
// counted with its placeholders at their longest; a line too long is
// refused. Texts of any length are handled.
#pragma once

#include <cstdint>
#include <string>

#include "editor/core/EditDialogNames.h"
#include "editor/core/EditDialogs.h"
#include "editor/core/forms/EditFormBindings.h"

class VyrData;
class VyrModule;

constexpr int SelectTextLineCount = 12;

class CDlgSelectText : public EditDialogModel, public EditPageOwner {
 public:
  // The lines in the "Raw Text" box, each unlabelled with its length
  // beside it ("Line N" and "Length N" to scripts), and the notes.
  CDlgSelectText();
  const char* ViewName() const override { return EditDialogName::CDlgSelectText; }
  EditFormPage& Page() override { return page; }
  std::string Caption() const override;
  void OnInitDialog() override;
  bool OnOK() override;

  // Whether the line box (0 to 11) may be edited.
  bool LineEnabled(int32_t line) const;
  // A change of a line box: its new text and shown length.
  void OnChangeSelectString(int32_t line, const std::string& value);
  // The line as the game would show it at its longest.
  std::string DisplayedLine(const std::string& line) const;

  VyrData* data = nullptr;
  VyrModule* module = nullptr;
  std::string text;
  uint32_t maxLines = 1;
  int32_t maxChars = 0;

  std::string lines[SelectTextLineCount];
  std::string lengths[SelectTextLineCount];

  EditFormPage page;
  EditFormBindings bindings{page};
};
