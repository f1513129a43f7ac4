/*
 * Ties form fields to a dialog's own variables with two kinds of closure: a field's changed
 * handler that stores the user's input, and a refresher kept in shows_ that writes the variable
 * back to the field. A user edit runs the handler, which ends in Show, and Show runs the
 * refreshers in the order they were registered. The closures hold raw pointers to the variables
 * and to this object, so both must stay in place while the page can still call them.
 */
#include "editor/core/forms/EditFormBindings.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditFormBindings")

int32_t EditFormBindings::Text(int32_t control, std::string* member) {
  page_.Field(control).changed = [this, control, member] {
    *member = page_.Field(control).text;
    Show();
  };
  return Shows(control, member);
}

int32_t EditFormBindings::Shows(int32_t control, const std::string* member) {
  shows_.push_back([this, control, member] { page_.Field(control).text = *member; });
  return control;
}

int32_t EditFormBindings::Choice(int32_t control, int32_t* member) {
  return Choice(
      control, [member] { return *member; }, [member](int32_t choice) { *member = choice; });
}

int32_t EditFormBindings::Choice(int32_t control, std::function<int32_t()> get, std::function<void(int32_t)> set) {
  // Assigning changed replaces a handler the control already had, so the binding made last is the
  // one that runs.
  page_.Field(control).changed = [this, control, set] {
    set(page_.Field(control).choice);
    Show();
  };
  shows_.push_back([this, control, get] { page_.Field(control).choice = get(); });
  return control;
}

int32_t EditFormBindings::Check(int32_t control, bool* member) {
  page_.Field(control).changed = [this, control, member] {
    *member = page_.Field(control).checked;
    Show();
  };
  shows_.push_back([this, control, member] { page_.Field(control).checked = *member; });
  return control;
}

void EditFormBindings::Lines(int32_t control, const std::vector<std::string>* lines) {
  shows_.push_back([this, control, lines] { page_.Field(control).items = *lines; });
}

int32_t EditFormBindings::Press(int32_t control, std::function<void()> handler) {
  page_.Field(control).changed = [this, handler] {
    // The handler goes first so that Show displays what it altered.
    handler();
    Show();
  };
  return control;
}

void EditFormBindings::Words(int32_t control, std::function<std::string()> words) {
  shows_.push_back([this, control, words] { page_.Field(control).label = words(); });
}

void EditFormBindings::Enabling(int32_t control, std::function<bool()> enabled) {
  shows_.push_back([this, control, enabled] { page_.Field(control).enabled = enabled(); });
}

void EditFormBindings::PickEnabling(int32_t control, std::function<bool()> enabled) {
  shows_.push_back([this, control, enabled] { page_.Field(control).pickEnabled = enabled(); });
}

void EditFormBindings::Show() {
  VYR_TRACE(page_.caption);
  for (const std::function<void()>& show : shows_) show();
}
