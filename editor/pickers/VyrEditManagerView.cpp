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
    std::map<std::string, wxStaticBoxSizer*> groups;
    for (const EditManagerButton& button : manager_.managerButtons) {
      wxStaticBoxSizer*& group = groups[button.group];
      if (group == nullptr) {
        group = new wxStaticBoxSizer(wxHORIZONTAL, this, wxString::FromUTF8(button.group));
        // Wide enough for its caption, which two buttons may not be.
        const int captionWidth = group->GetStaticBox()->GetTextExtent(wxString::FromUTF8(button.group)).x;
        group->SetMinSize(wxSize(captionWidth + 24, -1));
        side->Add(group, 0, wxEXPAND | wxALL, 4);
      }
      wxButton* control = new wxButton(group->GetStaticBox(), wxID_ANY, wxString::FromUTF8(button.label));
      const std::string name = button.name;
      control->Bind(wxEVT_BUTTON, [this, name](wxCommandEvent&) { Press(name); });
      buttons_[name] = [this, name] { Press(name); };
      group->Add(control, 0, wxALL, 4);
      controls_[name] = control;
    }
    side->AddStretchSpacer();
    side->Add(MakeButtons(false), 0, wxALIGN_RIGHT);
    buttons_.erase("Cancel");
  }
  void RefillMore() override {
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
