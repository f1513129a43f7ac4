#include "editor/dialogs/VyrEditItemViews.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <cstdio>

#include "editor/core/VyrEditDlgEditItemFloorTrigger.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemFloorTriggerView")

namespace {

wxString Wx(const std::string& text) { return wxString::FromUTF8(text); }

// A radio group bound to an index of the model; -1 shows the first button
// but leaves the index alone until the user picks one.
struct RadioGroup {
  std::string caption;
  wxRadioBox* box;
  int32_t* index;
};

struct CheckBox {
  std::string label;
  wxCheckBox* box;
  bool* value;
};

class FloorTriggerView : public VyrEditDialogView {
 public:
  FloorTriggerView(wxWindow* parent, CDlgEditItemFloorTrigger& model)
      : VyrEditDialogView(parent, model), trigger_(model) {
    wxBoxSizer* outer = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* columns = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* left = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* right = new wxBoxSizer(wxVERTICAL);

    AddRadio(left, "State", {"Active", "Inactive"}, &model.state, wxRA_SPECIFY_COLS);
    operatedBy_ = AddReference(left, "Operated By", "Operated By:", [this] { trigger_.OnOperatedBy(); });
    AddRadio(left, "Operated", {"On trigger only", "Over trigger only", "On and over trigger"}, &model.onOver,
             wxRA_SPECIFY_ROWS);
    AddRadio(left, "Action", {"None", "Activate", "Deactivate", "Toggle", "Release", "Destroy"}, &model.action,
             wxRA_SPECIFY_COLS, 3);
    sound_ = AddReference(left, "Sound", "Sound:", [this] { trigger_.OnSound(); });
    AddRadio(left, "Operated Bys Direction", {"North", "East", "South", "West", "Any"}, &model.direction,
             wxRA_SPECIFY_COLS, 5);

    wxStaticBoxSizer* targets = new wxStaticBoxSizer(wxVERTICAL, this, "Targets");
    for (int row = 0; row < TriggerTargetCount; ++row) AddTargetRow(targets, row);
    right->Add(targets, 0, wxEXPAND | wxALL, 4);
    AddNumber(right, "Probability (%)", "Probability (%):", &model.probability);
    AddNumber(right, "Delay (1/6s)", "Delay (1/6s):", &model.delay);
    wxStaticBoxSizer* other = new wxStaticBoxSizer(wxVERTICAL, this, "Other Options");
    AddCheck(other, "Disable Self", &model.disableSelf);
    AddCheck(other, "Constant Weight", &model.constantWeight);
    right->Add(other, 0, wxEXPAND | wxALL, 4);

    columns->Add(left, 0, wxEXPAND | wxALL, 4);
    columns->Add(right, 0, wxEXPAND | wxALL, 4);
    outer->Add(columns, 0, wxEXPAND);
    outer->Add(MakeButtons(true), 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizerAndFit(outer);
    ShowModel();
  }

  // Radio groups by caption and check boxes by label; edit boxes as the base.
  bool ScriptSet(const std::string& label, const std::string& value) override {
    for (RadioGroup& group : radios_) {
      if (group.caption != label) continue;
      const int button = group.box->FindString(Wx(value), true);
      if (button == wxNOT_FOUND) return false;
      group.box->SetSelection(button);
      *group.index = button;
      return true;
    }
    for (CheckBox& check : checks_) {
      if (check.label != label) continue;
      check.box->SetValue(value == "1");
      *check.value = value == "1";
      return true;
    }
    return VyrEditDialogView::ScriptSet(label, value);
  }

  void ScriptState() const override {
    VyrEditDialogView::ScriptState();
    for (const RadioGroup& group : radios_) {
      printf("radio %s %s\n", group.caption.c_str(),
             *group.index < 0 ? "none" : group.box->GetString(*group.index).utf8_str().data());
    }
    for (const CheckBox& check : checks_) printf("check %s %d\n", check.label.c_str(), *check.value ? 1 : 0);
    for (int row = 0; row < TriggerTargetCount; ++row) {
      printf("target %d %s%s\n", row + 1, trigger_.targets.AddLabel(row),
             trigger_.targets.DeleteEnabled(row) ? " D" : "");
    }
    fflush(stdout);
  }

 private:
  void AddRadio(wxSizer* sizer, const std::string& caption, const std::vector<std::string>& buttons, int32_t* index,
                long style, int across = 0) {
    wxArrayString labels;
    for (const std::string& button : buttons) labels.Add(Wx(button));
    wxRadioBox* box = new wxRadioBox(this, wxID_ANY, Wx(caption), wxDefaultPosition, wxDefaultSize, labels,
                                     across, style);
    box->Bind(wxEVT_RADIOBOX, [index](wxCommandEvent& event) { *index = event.GetSelection(); });
    sizer->Add(box, 0, wxEXPAND | wxALL, 4);
    radios_.push_back({caption, box, index});
  }

  wxTextCtrl* AddReference(wxSizer* sizer, const std::string& caption, const std::string& label,
                           std::function<void()> pick) {
    wxStaticBoxSizer* group = new wxStaticBoxSizer(wxHORIZONTAL, this, Wx(caption));
    wxTextCtrl* box = AddField(group->GetStaticBox(), group, label, true);
    wxButton* button = new wxButton(group->GetStaticBox(), wxID_ANY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    auto pressed = [this, pick] {
      pick();
      ShowModel();
    };
    button->Bind(wxEVT_BUTTON, [pressed](wxCommandEvent&) { pressed(); });
    buttons_[label + " ..."] = pressed;
    group->Add(button, 0, wxALL, 2);
    sizer->Add(group, 0, wxEXPAND | wxALL, 4);
    return box;
  }

  void AddNumber(wxSizer* sizer, const std::string& caption, const std::string& label, std::string* value) {
    wxStaticBoxSizer* group = new wxStaticBoxSizer(wxHORIZONTAL, this, Wx(caption));
    wxTextCtrl* box = AddField(group->GetStaticBox(), group, label, false);
    box->ChangeValue(Wx(*value));
    box->Bind(wxEVT_TEXT, [box, value](wxCommandEvent&) { *value = box->GetValue().utf8_string(); });
    sizer->Add(group, 0, wxEXPAND | wxALL, 4);
  }

  void AddCheck(wxSizer* sizer, const std::string& label, bool* value) {
    wxCheckBox* box = new wxCheckBox(this, wxID_ANY, Wx(label));
    box->SetValue(*value);
    box->Bind(wxEVT_CHECKBOX, [box, value](wxCommandEvent&) { *value = box->GetValue(); });
    sizer->Add(box, 0, wxALL, 4);
    checks_.push_back({label, box, value});
  }

  // A target row: its item, A (E while it holds one) and D.
  void AddTargetRow(wxStaticBoxSizer* group, int row) {
    wxBoxSizer* line = new wxBoxSizer(wxHORIZONTAL);
    const std::string label = "Target " + std::to_string(row + 1) + ":";
    targetBoxes_[row] = AddField(group->GetStaticBox(), line, label, true);
    targetBoxes_[row]->SetMinSize(wxSize(260, -1));
    addButtons_[row] = new wxButton(group->GetStaticBox(), wxID_ANY, "A", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    deleteButtons_[row] = new wxButton(group->GetStaticBox(), wxID_ANY, "D", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    auto add = [this, row] {
      trigger_.targets.OnEditItemAdd(row, *trigger_.item);
      ShowModel();
    };
    auto remove = [this, row] {
      trigger_.targets.OnEditItemDelete(row);
      ShowModel();
    };
    addButtons_[row]->Bind(wxEVT_BUTTON, [add](wxCommandEvent&) { add(); });
    deleteButtons_[row]->Bind(wxEVT_BUTTON, [remove](wxCommandEvent&) { remove(); });
    buttons_["A " + std::to_string(row + 1)] = add;
    buttons_["D " + std::to_string(row + 1)] = remove;
    line->Add(addButtons_[row], 0, wxALL, 2);
    line->Add(deleteButtons_[row], 0, wxALL, 2);
    group->Add(line, 0, wxEXPAND);
  }

  void ShowModel() {
    operatedBy_->ChangeValue(Wx(trigger_.operatedByText));
    sound_->ChangeValue(Wx(trigger_.soundText));
    for (const RadioGroup& group : radios_) {
      if (*group.index >= 0 && *group.index < static_cast<int32_t>(group.box->GetCount())) {
        group.box->SetSelection(*group.index);
      }
    }
    for (int row = 0; row < TriggerTargetCount; ++row) {
      targetBoxes_[row]->ChangeValue(Wx(trigger_.targets.texts[row]));
      addButtons_[row]->SetLabel(trigger_.targets.AddLabel(row));
      deleteButtons_[row]->Enable(trigger_.targets.DeleteEnabled(row));
    }
  }

  CDlgEditItemFloorTrigger& trigger_;
  wxTextCtrl* operatedBy_ = nullptr;
  wxTextCtrl* sound_ = nullptr;
  wxTextCtrl* targetBoxes_[TriggerTargetCount] = {};
  wxButton* addButtons_[TriggerTargetCount] = {};
  wxButton* deleteButtons_[TriggerTargetCount] = {};
  std::vector<RadioGroup> radios_;
  std::vector<CheckBox> checks_;
};

}  // namespace

VyrEditDialogView* VyrEditMakeFloorTriggerView(wxWindow* parent, EditDialogModel& model) {
  VYR_TRACE(model.ViewName());
  return new FloorTriggerView(parent, dynamic_cast<CDlgEditItemFloorTrigger&>(model));
}
