/*
 * Puts a resource manager's own buttons beside the picker that the base class builds. The model
 * supplies the buttons with their groups and enabled flags; a press goes to the model by name and
 * the view is then refilled from it. Clicks and scripted presses share that one path.
 */
#include "editor/pickers/VyrEditManagerView.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <cstdio>
#include <map>

#include "editor/core/managers/EditResourceManager.h"
#include "editor/pickers/VyrEditSelectView.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditManagerView")

namespace {

class VyrEditManagerView : public CDlgSelectView {
 public:
  VyrEditManagerView(wxWindow* parent, EditResourceManager& model)
      : CDlgSelectView(parent, model, false), manager_(model) {
    // Called from this constructor because virtual calls made during the base constructor would
    // not reach the overrides below.
    Build();
  }

  void ScriptState() const override {
    CDlgSelectView::ScriptState();
    for (const EditManagerButton& button : manager_.managerButtons) {
      printf("button %s%s\n", button.name.c_str(), button.enabled ? "" : " (disabled)");
    }
    fflush(stdout);
  }

 protected:
  void AddSideButtons(wxSizer* side) override {
    // The buttons of a group in a box under its caption; those of no
    // group in a row of their own.
    std::map<std::string, std::pair<wxSizer*, wxWindow*>> groups;
    // The map entry starts with a null sizer, which marks a group not yet made. Buttons grouped A,
    // B, A therefore give box A with two buttons and box B with one.
    for (const EditManagerButton& button : manager_.managerButtons) {
      std::pair<wxSizer*, wxWindow*>& group = groups[button.group];
      if (group.first == nullptr && button.group.empty()) {
        group = {new wxBoxSizer(wxHORIZONTAL), this};
        side->Add(group.first, 0, wxEXPAND | wxALL, 4);
      } else if (group.first == nullptr) {
        wxStaticBoxSizer* box = new wxStaticBoxSizer(wxHORIZONTAL, this, wxString::FromUTF8(button.group));
        // Wide enough for its caption, which two buttons may not be.
        const int captionWidth = box->GetStaticBox()->GetTextExtent(wxString::FromUTF8(button.group)).x;
        box->SetMinSize(wxSize(captionWidth + 24, -1));
        side->Add(box, 0, wxEXPAND | wxALL, 4);
        group = {box, box->GetStaticBox()};
      }
      wxButton* control = new wxButton(group.second, wxID_ANY, wxString::FromUTF8(button.label));
      // Copied so that the handlers do not depend on the model's button entry.
      const std::string name = button.name;
      control->Bind(wxEVT_BUTTON, [this, name](wxCommandEvent&) { Press(name); });
      buttons_[name] = [this, name] { Press(name); };
      group.first->Add(control, 0, wxALL, 4);
      controls_[name] = control;
    }
    side->AddStretchSpacer();
    side->Add(MakeButtons(false), 0, wxALIGN_RIGHT);
    // Leaves no Cancel to be pressed by name, in line with the close box, which confirms.
    buttons_.erase("Cancel");
  }
  void RefillMore() override {
    // Relies on AddSideButtons having made a control for each name; a name added to the model
    // later would find a null pointer here.
    for (const EditManagerButton& button : manager_.managerButtons) controls_[button.name]->Enable(button.enabled);
  }
  void OnEscapeKey() override {
    manager_.OnEscape();
    Refill();
  }
  void OnCloseBox() override { Confirm(); }

 private:
  void Press(const std::string& name) {
    VYR_TRACE(name);
    manager_.Press(name);
    Refill();
  }

  EditResourceManager& manager_;
  std::map<std::string, wxButton*> controls_;
};

}  // namespace

VyrEditDialogView* VyrEditMakeManagerView(wxWindow* parent, EditDialogModel& model) {
  return new VyrEditManagerView(parent, dynamic_cast<EditResourceManager&>(model));
}
