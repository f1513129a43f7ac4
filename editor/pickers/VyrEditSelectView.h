// The view of a picker: a notebook of lists beside the model's property
// boxes and previews, kept in step with the model after every click. The
// resource managers' view builds on it with their buttons in place of the
// picker's.
#pragma once

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include <map>
#include <string>
#include <vector>

#include "editor/core/pickers/VyrEditDlgSelect.h"
#include "editor/dialogs/VyrEditDialogView.h"

class VyrEditPreviewPanel;
class wxButton;
class wxListBox;
class wxStaticBox;

class CDlgSelectView : public VyrEditDialogView {
 public:
  // Unless build is false (a view built on it builds itself), the controls
  // are made at once.
  CDlgSelectView(wxWindow* parent, CDlgSelect& model, bool build = true);

  bool ScriptChoose(const std::string& name) override;
  bool ScriptDoubleClick() override;
  bool ScriptTab(const std::string& caption) override;
  void ScriptState() const override;

 protected:
  void Build();
  // The foot of the side column: the picker's own buttons, OK and Cancel
  // (unless the picker has none).
  virtual void AddSideButtons(wxSizer* side);
  // Escape runs the picker's escape button when it names one, else cancels;
  // the close box runs its close button, or confirms when the picker says so.
  void OnEscapeKey() override;
  void OnCloseBox() override;
  // The model's lists, selections, tab and texts into the controls.
  void Refill();
  // What a view built on it shows more after a refill.
  virtual void RefillMore() {}

  CDlgSelect& picker_;

 private:
  // A button beyond OK and Cancel, when the selection allows it.
  void PressExtra(const std::string& label);

  wxNotebook* notebook_ = nullptr;
  std::vector<wxListBox*> lists_;
  std::vector<wxTextCtrl*> boxes_;
  std::vector<wxStaticBox*> groups_;
  std::vector<VyrEditPreviewPanel*> panels_;
  std::map<std::string, wxButton*> extraButtons_;
  wxTimer timer_;
  bool syncing_ = false;
};
