// The thin windows over the core's dialog models: a base that ends the
// dialog the model's way (OK only once the model agrees; Escape and the
// close box as Cancel) and lets the test hook reach its controls by label;
// the runner that shows a model's view modally; and the registry of views.
#pragma once

#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "editor/core/EditDialogs.h"

// The model's texts are UTF-8.
inline wxString VyrEditWx(const std::string& text) { return wxString::FromUTF8(text); }

// The width a vertical scroll bar takes beside a scrolled panel.
constexpr int VyrEditScrollBarRoom = 24;

// The room a dialog lays itself out in: the work area of the screen it
// shows on, no larger than a laptop's screen of 1366 x 768, so that a
// dialog is the same on every screen at least that large.
wxSize VyrEditDialogRoom(const wxWindow& window);
// The width of a notebook's tab row that shows each caption whole.
int VyrEditTabRowWidth(const wxWindow& notebook, const std::vector<wxString>& captions);

class VyrEditDialogView : public wxDialog {
 public:
  VyrEditDialogView(wxWindow* parent, EditDialogModel& model);

  // The test hook's handles: set an edit box by its label, choose a list
  // entry by its unique ID, press a button by its label, double-click the
  // selected entry; false when there is no such control. State prints what
  // the dialog shows.
  virtual bool ScriptSet(const std::string& label, const std::string& value);
  virtual bool ScriptChoose(const std::string&) { return false; }
  virtual bool ScriptDoubleClick() { return false; }
  // Brings the embedded sheet's tab of the caption to the front.
  virtual bool ScriptTab(const std::string&) { return false; }
  virtual bool ScriptPress(const std::string& label);
  // The edit box of the label, as ScriptSet finds it; null when none.
  virtual wxTextCtrl* ScriptBox(const std::string& label);
  virtual void ScriptState() const;
  // The dialog's title and its size on screen, on stdout.
  void PrintHeading() const;
  // The class name of the dialog it shows.
  const char* ModelName() const { return model_.ViewName(); }
  // Ends the dialog as its Cancel button does, the model's OnCancel first.
  void Cancel();

 protected:
  // The OK (and Cancel) buttons in a row.
  wxSizer* MakeButtons(bool withCancel);
  void Confirm();
  // Escape and the close box; both cancel unless the dialog says otherwise.
  virtual void OnEscapeKey() { Cancel(); }
  virtual void OnCloseBox() { Cancel(); }
  // After a user action: a double click may have asked for OK.
  void FollowOkRequest();
  // The tab's title is the caption, but for the blanks around it.
  static bool TabTitled(const std::string& title, const std::string& caption);
  wxTextCtrl* AddField(wxWindow* parent, wxSizer* sizer, const std::string& label, bool readOnly);
  // A box's label: one width for all, or wider where its text needs it.
  static wxStaticText* MakeLabel(wxWindow* parent, const std::string& label);
  // The same at the end of a line of boxes.
  wxTextCtrl* AddFieldTo(wxWindow* parent, wxSizer* row, const std::string& label, bool readOnly);

  EditDialogModel& model_;
  std::vector<std::pair<std::string, wxTextCtrl*>> fields_;
  std::map<std::string, std::function<void()>> buttons_;
};

class VyrEditWxDialogs : public EditDialogs {
 public:
  EditDialogResult Run(EditDialogModel& model) override;
};

// The view open now (innermost), null when none.
VyrEditDialogView* VyrEditOpenDialogView();

// The views by the name of their model.
using VyrEditViewFactory = std::function<VyrEditDialogView*(wxWindow*, EditDialogModel&)>;
const std::map<std::string, VyrEditViewFactory>& VyrEditDialogViews();
