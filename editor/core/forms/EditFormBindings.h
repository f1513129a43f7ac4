// Controls of a page bound to members that a dialog's rules work on: what
// the user does goes into its member at once, and Show puts every member
// into its control again, with the words and enabling that follow them.
// So a dialog keeps the members its rules and tests use and is shown in
// the shared form view.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/core/forms/EditForm.h"

class EditFormBindings {
 public:
  explicit EditFormBindings(EditFormPage& page) : page_(page) {}

  // Each binds the control of the index and returns the index.
  // A box the user types into.
  int32_t Text(int32_t control, std::string* member);
  // A box that shows a member the user does not type (a reference's name).
  int32_t Shows(int32_t control, const std::string* member);
  // The checked button of a radio group or the chosen line of a list.
  int32_t Choice(int32_t control, int32_t* member);
  // The same through a conversion between the member and the choice.
  int32_t Choice(int32_t control, std::function<int32_t()> get, std::function<void(int32_t)> set);
  int32_t Check(int32_t control, bool* member);
  // The lines of a list or drop-down list.
  void Lines(int32_t control, const std::vector<std::string>* lines);
  // A button, or a reference's "...": the handler, then Show.
  int32_t Press(int32_t control, std::function<void()> handler);
  // The control's words, or whether it may be used, as the model says.
  void Words(int32_t control, std::function<std::string()> words);
  void Enabling(int32_t control, std::function<bool()> enabled);
  // Whether a reference's "..." may be pressed, its box left as it is.
  void PickEnabling(int32_t control, std::function<bool()> enabled);

  // Every member into its control.
  void Show();

 private:
  EditFormPage& page_;
  std::vector<std::function<void()>> shows_;
};
