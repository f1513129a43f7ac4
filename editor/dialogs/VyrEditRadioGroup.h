// A group of radio buttons that can show that none is chosen: the buttons
// stand in a box under the group's caption (or in no box when it has
// none), or in several boxes of their own captions, so many to a line; one
// choice runs across them all. A hidden button of each box is checked in
// its buttons' place when none of them is (the toolkit keeps one button of
// a box checked).
#pragma once

#include <wx/radiobut.h>
#include <wx/sizer.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class VyrEditRadioGroup {
 public:
  // A box of the buttons: its caption and how many of them, in order,
  // stand in it.
  using Box = std::pair<std::string, size_t>;

  // clicked receives the index of the button the user checked. No boxes:
  // all the buttons in one under the caption. Columns below 0: no box and
  // no sizer, the caller places the buttons.
  VyrEditRadioGroup(wxWindow* parent, const std::string& caption, const std::vector<std::string>& labels,
                    int columns, std::function<void(int)> clicked, std::vector<Box> boxes = {});

  wxSizer* Sizer() const { return sizer_; }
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

 private:
  // The buttons of one box, from first on, and the hidden one of the box.
  struct Frame {
    wxWindow* box;  // null: no box
    size_t first;
    size_t count;
    wxRadioButton* none;
  };

  wxSizer* sizer_;
  std::vector<wxRadioButton*> buttons_;
  std::vector<Frame> frames_;
  bool enabled_ = true;
};
