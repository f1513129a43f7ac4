// A group of radio buttons that can show that none is chosen: the buttons
// stand in a box under the group's caption, so many to a line, and a
// hidden button of the group is checked in their place when none is (the
// toolkit keeps one button of a group checked).
#pragma once

#include <wx/radiobut.h>
#include <wx/sizer.h>

#include <functional>
#include <string>
#include <vector>

class VyrEditRadioGroup {
 public:
  // clicked receives the index of the button the user checked.
  VyrEditRadioGroup(wxWindow* parent, const std::string& caption, const std::vector<std::string>& labels,
                    int columns, std::function<void(int)> clicked);

  wxStaticBoxSizer* Sizer() const { return sizer_; }
  // Checks the button of the index; none for -1 or an index out of range.
  void Show(int index);
  // The index of the checked button; -1 when none is.
  int Shown() const;
  // The button of the label; -1 when none has it.
  int Find(const std::string& label) const;
  std::string Label(int index) const;
  void Enable(bool on);
  void EnableButton(int index, bool on);
  bool IsEnabled() const;
  // The buttons the user sees, in order.
  const std::vector<wxRadioButton*>& Buttons() const { return buttons_; }
  // The hidden button that stands for no choice.
  wxRadioButton* NoneButton() const { return none_; }

 private:
  wxStaticBoxSizer* sizer_;
  std::vector<wxRadioButton*> buttons_;
  wxRadioButton* none_;
};
