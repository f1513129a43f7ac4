/*
 * Binds wx controls to members of a dialog's model and keeps the two in step. Each Add method
 * creates a control, gives it a handler and records the pair in a list; Finish then adds the
 * dialog buttons and shows the model for the first time. An action on these controls other than
 * typing goes through Acting, which changes the model and then calls ShowModel to refresh the
 * recorded controls. The bound pointers and references are kept, so the model must outlive the
 * view. ScriptSet and ScriptState walk the same lists for the test hook.
 */
#include "editor/dialogs/VyrEditItemFormView.h"

#include <wx/statbox.h>
#include <wx/stattext.h>

#include <cstdio>

#include "editor/core/itemdialogs/VyrEditDlgEditItem.h"
#include "module/VyrModuleRecords.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditItemFormView")

std::function<void()> VyrEditItemFormView::Acting(std::function<void()> handler) {
  return [this, handler] {
    if (showing_) return;
    if (handler) handler();
    ShowModel();
  };
}

void VyrEditItemFormView::AddRadio(wxWindow* parent, wxSizer* sizer, const std::string& caption,
                                   const std::vector<std::string>& buttons, int32_t* index, int across,
                                   Enabled enabled) {
  // With five buttons, an across of 2 gives two columns, and 0 gives five columns, so a single
  // line.
  const int columns = across > 0 ? across : static_cast<int>(buttons.size());
  // The handler captures the model's index and not the Radio record, because the records move when
  // radios_ grows.
  auto group = std::make_unique<VyrEditRadioGroup>(parent, caption, buttons, columns, [this, index](int chosen) {
    Acting([index, chosen] { *index = chosen; })();
  });
  sizer->Add(group->Sizer(), 0, wxEXPAND | wxALL, 3);
  radios_.push_back({caption, std::move(group), index, std::move(enabled)});
}

// The box is read-only, so the text changes only through the model: pick may change the string,
// and the refresh that Acting runs afterwards brings it into the box.
void VyrEditItemFormView::AddReference(wxWindow* parent, wxSizer* sizer, const std::string& label,
                                       const std::string* text, std::function<void()> pick, Enabled enabled) {
  wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
  wxTextCtrl* box = AddField(parent, row, label, true);
  wxButton* button = new wxButton(parent, wxID_ANY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
  const std::function<void()> pressed = Acting(pick);
  button->Bind(wxEVT_BUTTON, [pressed](wxCommandEvent&) { pressed(); });
  // A script press calls the function directly and not through a click event, so the button's
  // enabling has to be tested here. A label "Item:" is reached as "Item: ...".
  buttons_[label + " ..."] = [button, pressed] {
    if (button->IsEnabled()) pressed();
  };
  row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
  sizer->Add(row, 0, wxEXPAND);
  texts_.push_back({box, text, false});
  if (enabled) enablings_.push_back({button, std::move(enabled)});
}

void VyrEditItemFormView::AddEdit(wxWindow* parent, wxSizer* sizer, const std::string& label, std::string* value,
                                  Enabled enabled) {
  wxTextCtrl* box = AddField(parent, sizer, label, false);
  // Typing stores the text without a ShowModel, so enabling that depends on it changes only at the
  // next action that refreshes. The showing_ test keeps a refresh from being stored as input.
  box->Bind(wxEVT_TEXT, [this, box, value](wxCommandEvent&) {
    if (!showing_) *value = box->GetValue().utf8_string();
  });
  texts_.push_back({box, value, true});
  if (enabled) enablings_.push_back({box, std::move(enabled)});
}

void VyrEditItemFormView::AddCheck(wxWindow* parent, wxSizer* sizer, const std::string& label, bool* value,
                                   Enabled enabled) {
  wxCheckBox* box = new wxCheckBox(parent, wxID_ANY, VyrEditWx(label));
  box->Bind(wxEVT_CHECKBOX, [this, box, value](wxCommandEvent&) {
    const bool checked = box->GetValue();
    Acting([value, checked] { *value = checked; })();
  });
  sizer->Add(box, 0, wxALL, 3);
  // This record takes a copy of enabled, because the next line moves it away. ShowModel enables
  // the check box through enablings_.
  checks_.push_back({label, box, value, enabled});
  if (enabled) enablings_.push_back({box, std::move(enabled)});
}

void VyrEditItemFormView::AddChoice(wxWindow* parent, wxSizer* sizer, const std::string& label,
                                    const std::vector<std::string>* lines, int32_t* choice) {
  wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(MakeLabel(parent, label), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  wxChoice* box = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxSize(170, -1));
  // The lines are copied into the box once. ShowModel only sets the selection, so the list must be
  // complete by now and keep its order, or the chosen number would point at another line.
  for (const std::string& line : *lines) box->Append(VyrEditWx(line));
  box->Bind(wxEVT_CHOICE, [this, box, choice](wxCommandEvent&) {
    const int chosen = box->GetSelection();
    Acting([choice, chosen] { *choice = chosen; })();
  });
  row->Add(box, 1, wxEXPAND);
  sizer->Add(row, 0, wxEXPAND | wxALL, 2);
  choices_.push_back({label, box, lines, choice});
}

// rows and own are captured by reference and must live as long as the view. Both enabling
// functions are required, as ShowModel calls them for each row without testing for an empty one.
void VyrEditItemFormView::AddTargetRows(wxWindow* parent, wxSizer* sizer, EditTargetRows& rows, const ItemRecord& own,
                                        std::function<bool(int)> addEnabled, std::function<bool(int)> deleteEnabled) {
  wxStaticBoxSizer* group = new wxStaticBoxSizer(wxVERTICAL, parent, "Targets");
  wxWindow* inside = group->GetStaticBox();
  TargetRows bound{&rows, {}, {}, {}, std::move(addEnabled), std::move(deleteEnabled)};
  for (int row = 0; row < TriggerTargetCount; ++row) {
    wxBoxSizer* line = new wxBoxSizer(wxHORIZONTAL);
    wxTextCtrl* box = AddField(inside, line, "Target " + std::to_string(row + 1) + ":", true);
    box->SetMinSize(wxSize(200, -1));
    wxButton* add = new wxButton(inside, wxID_ANY, "A", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    wxButton* remove = new wxButton(inside, wxID_ANY, "D", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    // row is captured by value, so each button keeps its own. Rows count from 0, while labels and
    // script names count from 1: "D 3" deletes row 2.
    const std::function<void()> adding = Acting([&rows, &own, row] { rows.OnEditItemAdd(row, own); });
    const std::function<void()> removing = Acting([&rows, row] { rows.OnEditItemDelete(row); });
    add->Bind(wxEVT_BUTTON, [adding](wxCommandEvent&) { adding(); });
    remove->Bind(wxEVT_BUTTON, [removing](wxCommandEvent&) { removing(); });
    // The script name keeps its "A" even when ShowModel puts another label on the button.
    buttons_["A " + std::to_string(row + 1)] = [add, adding] {
      if (add->IsEnabled()) adding();
    };
    buttons_["D " + std::to_string(row + 1)] = [remove, removing] {
      if (remove->IsEnabled()) removing();
    };
    line->Add(add, 0, wxALL, 1);
    line->Add(remove, 0, wxALL, 1);
    group->Add(line, 0, wxEXPAND);
    bound.boxes.push_back(box);
    bound.adds.push_back(add);
    bound.deletes.push_back(remove);
  }
  sizer->Add(group, 0, wxEXPAND | wxALL, 3);
  targets_.push_back(std::move(bound));
}

// The place in the grid and the position number are two different indexes, and picture turns the
// first into the second. Place 1, the top middle, writes TilePositionNorth to the model.
void VyrEditItemFormView::AddTilePosition(wxWindow* parent, wxSizer* sizer, int32_t* position, const bool* allowed) {
  // The buttons by place in the picture, row by row, named by position.
  static const int picture[9] = {TilePositionNorthwest, TilePositionNorth,  TilePositionNortheast,
                                 TilePositionWest,      TilePositionCentre, TilePositionEast,
                                 TilePositionSouthwest, TilePositionSouth,  TilePositionSoutheast};
  static const char* const labels[9] = {"NW", "N", "NE", "W", "C", "E", "SW", "S", "SE"};
  wxStaticBoxSizer* group = new wxStaticBoxSizer(wxVERTICAL, parent, "Tile Position");
  wxGridSizer* grid = new wxGridSizer(3, 3, 2, 2);
  // The buttons are stored by position, so that ShowModel finds them from the model's value. The
  // entries start as null, so picture has to name each position once.
  PositionPicture bound{std::vector<wxRadioButton*>(EditTilePositionCount, nullptr), position};
  for (int place = 0; place < EditTilePositionCount; ++place) {
    const int at = picture[place];
    // wxRB_GROUP on the first button starts a new group and the others join it, so one choice
    // clears the last.
    wxRadioButton* button = new wxRadioButton(group->GetStaticBox(), wxID_ANY, labels[place], wxDefaultPosition,
                                              wxDefaultSize, place == 0 ? wxRB_GROUP : 0);
    // allowed is read here only, by position and not by place; a later change to it does not reach
    // the buttons.
    button->Enable(allowed[at]);
    button->Bind(wxEVT_RADIOBUTTON,
                 [this, position, at](wxCommandEvent&) { Acting([position, at] { *position = at; })(); });
    grid->Add(button, 0, wxALIGN_LEFT);
    bound.buttons[static_cast<size_t>(at)] = button;
  }
  group->Add(grid, 0, wxALL, 4);
  sizer->Add(group, 0, wxALL, 3);
  positions_.push_back(std::move(bound));
}

// Call this last, after the Add methods: the fit measures the columns as they stand, and the model
// is shown only in controls already recorded.
void VyrEditItemFormView::Finish(wxSizer* columns) {
  wxBoxSizer* outer = new wxBoxSizer(wxVERTICAL);
  outer->Add(columns, 0, wxEXPAND);
  outer->Add(MakeButtons(true), 0, wxALIGN_RIGHT | wxALL, 4);
  SetSizerAndFit(outer);
  ShowModel();
}

void VyrEditItemFormView::ShowModel() {
  showing_ = true;
  for (const Text& text : texts_) {
    // Setting an equal text again could move the caret, so only a changed one is written.
    // ChangeValue sends no wxEVT_TEXT, unlike SetValue.
    if (text.box->GetValue().utf8_string() != *text.text) text.box->ChangeValue(VyrEditWx(*text.text));
  }
  for (const Radio& radio : radios_) {
    radio.group->Show(*radio.index);
    if (radio.enabled) radio.group->Enable(radio.enabled());
  }
  for (const Check& check : checks_) check.box->SetValue(*check.value);
  for (const Choice& choice : choices_) {
    // A number outside the list shows as no selection and stays as it is in the model: with three
    // lines, both -1 and 3 give wxNOT_FOUND.
    choice.box->SetSelection(*choice.choice >= 0 && *choice.choice < static_cast<int32_t>(choice.lines->size())
                                 ? *choice.choice
                                 : wxNOT_FOUND);
  }
  for (const TargetRows& bound : targets_) {
    for (int row = 0; row < TriggerTargetCount; ++row) {
      bound.boxes[row]->ChangeValue(VyrEditWx(bound.rows->texts[row]));
      bound.adds[row]->SetLabel(bound.rows->AddLabel(row));
      bound.adds[row]->Enable(bound.addEnabled(row));
      bound.deletes[row]->Enable(bound.deleteEnabled(row));
    }
  }
  for (const PositionPicture& bound : positions_) {
    // A position out of range leaves the buttons as they were, since this picture has no hidden
    // button to stand for none, as VyrEditRadioGroup has.
    if (*bound.position >= 0 && *bound.position < EditTilePositionCount) {
      bound.buttons[static_cast<size_t>(*bound.position)]->SetValue(true);
    }
  }
  for (const Enabling& enabling : enablings_) enabling.window->Enable(enabling.enabled());
  showing_ = false;
}

// Looks among the radio groups, then the check boxes, then the lists, and takes the first match,
// so a name used by two kinds reaches the earlier one. A value that cannot be found or a control
// found disabled gives false; a label unknown here goes to the base class.
bool VyrEditItemFormView::ScriptSet(const std::string& label, const std::string& value) {
  for (Radio& radio : radios_) {
    if (radio.caption != label) continue;
    const int button = radio.group->Find(value);
    if (button < 0 || !radio.group->IsEnabled()) return false;
    // Checking a button from code sends no event, so the model is written by the Acting call
    // below.
    radio.group->Show(button);
    Acting([&radio, button] { *radio.index = button; })();
    return true;
  }
  for (Check& check : checks_) {
    if (check.label != label) continue;
    if (!check.box->IsEnabled()) return false;
    // Only "1" checks the box; any other value clears it.
    Acting([&check, value] { *check.value = value == "1"; })();
    return true;
  }
  for (Choice& choice : choices_) {
    if (choice.label != label) continue;
    // The second argument makes the search case-sensitive.
    const int line = choice.box->FindString(VyrEditWx(value), true);
    if (line == wxNOT_FOUND) return false;
    Acting([&choice, line] { *choice.choice = line; })();
    return true;
  }
  if (label == "Tile Position") {
    for (PositionPicture& bound : positions_) {
      // The value is the position number and not a button's label such as "NW".
      const int at = std::atoi(value.c_str());
      if (at < 0 || at >= EditTilePositionCount || !bound.buttons[static_cast<size_t>(at)]->IsEnabled()) return false;
      Acting([&bound, at] { *bound.position = at; })();
      return true;
    }
  }
  return VyrEditDialogView::ScriptSet(label, value);
}

void VyrEditItemFormView::ScriptState() const {
  VyrEditDialogView::ScriptState();
  for (const Radio& radio : radios_) {
    // As the buttons show it.
    const int shown = radio.group->Shown();
    printf("radio %s %s%s\n", radio.caption.c_str(), shown < 0 ? "none" : radio.group->Label(shown).c_str(),
           radio.group->IsEnabled() ? "" : " (disabled)");
  }
  for (const Check& check : checks_) {
    // The value comes from the model, the enabling from the control.
    printf("check %s %d%s\n", check.label.c_str(), *check.value ? 1 : 0, check.box->IsEnabled() ? "" : " (disabled)");
  }
  for (const Choice& choice : choices_) {
    printf("choice %s %s\n", choice.label.c_str(),
           *choice.choice < 0 ? "none" : (*choice.lines)[static_cast<size_t>(*choice.choice)].c_str());
  }
  for (const TargetRows& bound : targets_) {
    for (int row = 0; row < TriggerTargetCount; ++row) {
      // For a row labelled A, "target 1 A D" means that both buttons can be pressed, and "target 1
      // A-" that neither can.
      printf("target %d %s%s%s\n", row + 1, bound.rows->AddLabel(row), bound.adds[row]->IsEnabled() ? "" : "-",
             bound.deletes[row]->IsEnabled() ? " D" : "");
    }
  }
  for (const PositionPicture& bound : positions_) {
    printf("position %d", *bound.position);
    for (int at = 0; at < EditTilePositionCount; ++at) {
      // The dash marks a disabled position and is no minus sign: position 4 with 0 and 2 disabled
      // prints "position 4 -0 -2".
      if (!bound.buttons[static_cast<size_t>(at)]->IsEnabled()) printf(" -%d", at);
    }
    printf("\n");
  }
  // Output to a pipe is usually buffered, so the flush lets a waiting reader see the state at
  // once.
  fflush(stdout);
}
