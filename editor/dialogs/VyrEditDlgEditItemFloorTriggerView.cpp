/*
 * Builds the view that edits a floor trigger through its model. Radio groups, check boxes and
 * number boxes hold pointers into the model and write a user's change there at once; the reference
 * boxes and target rows are read-only and change through the model's own handlers. After such a
 * handler runs, ShowModel copies the model's texts, indices and button states back into the
 * controls. The actions of the "...", A and D buttons are also stored in the base's buttons_, so
 * the test hook runs the same code as a click.
 */
#include "editor/dialogs/VyrEditItemViews.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <cstdio>
#include <memory>

#include "editor/core/itemdialogs/VyrEditDlgEditItemFloorTrigger.h"
#include "editor/dialogs/VyrEditRadioGroup.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemFloorTriggerView")

namespace {

// A radio group bound to an index of the model; -1 shows no button checked.
struct RadioGroup {
  std::string caption;
  // Held by pointer, so the group keeps its address when radios_ grows and moves its entries.
  std::unique_ptr<VyrEditRadioGroup> group;
  // Points into the model, not owned; the model has to outlive the view.
  int32_t* index;
};

// A check box and the model's flag behind it. The window tree owns the box and the model owns the
// flag.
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

    AddRadio(left, "State", {"Active", "Inactive"}, &model.state, 0);
    operatedBy_ = AddReference(left, "Operated By", "Operated By:", [this] { trigger_.OnOperatedBy(); });
    AddRadio(left, "Operated", {"On trigger only", "Over trigger only", "On and over trigger"}, &model.onOver, 1);
    // Six buttons at three across take two lines.
    AddRadio(left, "Action", {"None", "Activate", "Deactivate", "Toggle", "Release", "Destroy"}, &model.action, 3);
    sound_ = AddReference(left, "Sound", "Sound:", [this] { trigger_.OnSound(); });
    AddRadio(left, "Operated Bys Direction", {"North", "East", "South", "West", "Any"}, &model.direction, 5);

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
    // Has to come last: it dereferences the reference boxes and every target row's controls, which
    // are null until the calls above have made them.
    ShowModel();
  }

  // Radio groups by caption and check boxes by label; edit boxes as the base.
  bool ScriptSet(const std::string& label, const std::string& value) override {
    // Captions are looked up among the radio groups first, then the check boxes, then the base's
    // edit boxes, so a name used twice reaches the first of these.
    for (RadioGroup& group : radios_) {
      if (group.caption != label) continue;
      // A negative index means the group has no such button: the call fails with the model and the
      // buttons as they were.
      const int button = group.group->Find(value);
      if (button < 0) return false;
      group.group->Show(button);
      *group.index = button;
      return true;
    }
    for (CheckBox& check : checks_) {
      if (check.label != label) continue;
      // wxCheckBox::SetValue sends no wxEVT_CHECKBOX, so AddCheck's handler does not run and the
      // flag is written by hand below. Only "1" checks the box; other text, even "true", clears
      // it.
      check.box->SetValue(value == "1");
      *check.value = value == "1";
      return true;
    }
    // The base's SetValue does send wxEVT_TEXT, so a number set here reaches the model through
    // AddNumber's handler.
    return VyrEditDialogView::ScriptSet(label, value);
  }

  void ScriptState() const override {
    VyrEditDialogView::ScriptState();
    for (const RadioGroup& group : radios_) {
      // As the buttons show it.
      const int shown = group.group->Shown();
      printf("radio %s %s\n", group.caption.c_str(), shown < 0 ? "none" : group.group->Label(shown).c_str());
    }
    // The model's flag is printed here, while the radio lines above print what the buttons show.
    for (const CheckBox& check : checks_) printf("check %s %d\n", check.label.c_str(), *check.value ? 1 : 0);
    for (int row = 0; row < TriggerTargetCount; ++row) {
      // Rows count from 0 in the code and from 1 on screen: row 0 with the label E and its delete
      // button enabled prints "target 1 E D".
      printf("target %d %s%s\n", row + 1, trigger_.targets.AddLabel(row),
             trigger_.targets.DeleteEnabled(row) ? " D" : "");
    }
    // The base flushed only its own lines; these need a flush of their own to reach a reader on a
    // pipe at once.
    fflush(stdout);
  }

 private:
  // So many buttons across; 0: all on one line.
  void AddRadio(wxSizer* sizer, const std::string& caption, const std::vector<std::string>& buttons, int32_t* index,
                int across) {
    // An across of 0 becomes the number of buttons: State's two buttons ask for 2. The callback
    // captures the model's pointer rather than the entry in radios_, which moves as the vector
    // grows.
    auto group = std::make_unique<VyrEditRadioGroup>(this, caption, buttons,
                                                     across > 0 ? across : static_cast<int>(buttons.size()),
                                                     [index](int chosen) { *index = chosen; });
    sizer->Add(group->Sizer(), 0, wxEXPAND | wxALL, 4);
    radios_.push_back({caption, std::move(group), index});
  }

  // A read-only text with a "..." button that runs pick. The box is returned because ShowModel has
  // to refill it after each pick.
  wxTextCtrl* AddReference(wxSizer* sizer, const std::string& caption, const std::string& label,
                           std::function<void()> pick) {
    wxStaticBoxSizer* group = new wxStaticBoxSizer(wxHORIZONTAL, this, VyrEditWx(caption));
    wxTextCtrl* box = AddField(group->GetStaticBox(), group, label, true);
    wxButton* button = new wxButton(group->GetStaticBox(), wxID_ANY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    // Copied into both the click handler and buttons_, so it holds its own copy of pick and
    // outlives this call. The handler changes the model only; ShowModel then brings the new text
    // to the screen.
    auto pressed = [this, pick] {
      pick();
      ShowModel();
    };
    button->Bind(wxEVT_BUTTON, [pressed](wxCommandEvent&) { pressed(); });
    // The key joins the box's label and the button's text, as in "Sound: ...", since several
    // buttons read just "...".
    buttons_[label + " ..."] = pressed;
    group->Add(button, 0, wxALL, 2);
    sizer->Add(group, 0, wxEXPAND | wxALL, 4);
    return box;
  }

  void AddNumber(wxSizer* sizer, const std::string& caption, const std::string& label, std::string* value) {
    wxStaticBoxSizer* group = new wxStaticBoxSizer(wxHORIZONTAL, this, VyrEditWx(caption));
    wxTextCtrl* box = AddField(group->GetStaticBox(), group, label, false);
    // The one time the model's text is copied to the box: ShowModel leaves number boxes alone.
    box->ChangeValue(VyrEditWx(*value));
    // Stores the text as it stands after each edit, unparsed, so the model may hold an empty or
    // half-typed number in between.
    box->Bind(wxEVT_TEXT, [box, value](wxCommandEvent&) { *value = box->GetValue().utf8_string(); });
    sizer->Add(group, 0, wxEXPAND | wxALL, 4);
  }

  void AddCheck(wxSizer* sizer, const std::string& label, bool* value) {
    wxCheckBox* box = new wxCheckBox(this, wxID_ANY, VyrEditWx(label));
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
    // Replaces the default width of 170 that AddField asks for.
    targetBoxes_[row]->SetMinSize(wxSize(260, -1));
    // "A" is only the starting label; ShowModel sets the one that fits the row's state.
    addButtons_[row] = new wxButton(group->GetStaticBox(), wxID_ANY, "A", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    deleteButtons_[row] = new wxButton(group->GetStaticBox(), wxID_ANY, "D", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    // The item is dereferenced on each press, so the model must have one by then.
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
    // The script's names stay "A 1" and "D 1" for row 0, even while the button on screen reads E.
    buttons_["A " + std::to_string(row + 1)] = add;
    buttons_["D " + std::to_string(row + 1)] = remove;
    line->Add(addButtons_[row], 0, wxALL, 2);
    line->Add(deleteButtons_[row], 0, wxALL, 2);
    group->Add(line, 0, wxEXPAND);
  }

  // Copies from the model to the screen only. ChangeValue sends no wxEVT_TEXT, so refilling a box
  // sets off no handler. Call it after whatever changes a reference, a target or a radio index in
  // the model.
  void ShowModel() {
    operatedBy_->ChangeValue(VyrEditWx(trigger_.operatedByText));
    sound_->ChangeValue(VyrEditWx(trigger_.soundText));
    for (const RadioGroup& group : radios_) group.group->Show(*group.index);
    for (int row = 0; row < TriggerTargetCount; ++row) {
      targetBoxes_[row]->ChangeValue(VyrEditWx(trigger_.targets.texts[row]));
      addButtons_[row]->SetLabel(trigger_.targets.AddLabel(row));
      deleteButtons_[row]->Enable(trigger_.targets.DeleteEnabled(row));
    }
  }

  // The same object as the base's model_, under its own type.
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

// The cast throws std::bad_cast for a model of another class, so the registry has to pair this
// maker with the floor trigger's name. The caller gets the view to show and delete.
VyrEditDialogView* VyrEditMakeFloorTriggerView(wxWindow* parent, EditDialogModel& model) {
  VYR_TRACE(model.ViewName());
  return new FloorTriggerView(parent, dynamic_cast<CDlgEditItemFloorTrigger&>(model));
}
