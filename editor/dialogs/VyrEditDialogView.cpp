#include "editor/dialogs/VyrEditDialogView.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cstdio>

#include "editor/core/forms/EditForm.h"
#include "editor/dialogs/VyrEditFormView.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDialogView")

namespace {

std::vector<VyrEditDialogView*> openViews;
constexpr int dialogLabelWidth = 90;
// What a tab takes beside its caption's text (32 pixels in the toolkit's
// default theme), and the tab row beside its tabs.
constexpr int tabPadding = 34;
constexpr int tabRowEnds = 8;
// A laptop's screen, the smallest the dialogs are laid out for.
constexpr int smallScreenWidth = 1366;
constexpr int smallScreenHeight = 768;

}  // namespace

wxSize VyrEditDialogRoom(const wxWindow& window) {
  // A window not yet shown has no screen of its own: the first one's.
  const int shown = wxDisplay::GetFromWindow(&window);
  const wxRect area = wxDisplay(shown == wxNOT_FOUND ? 0U : static_cast<unsigned>(shown)).GetClientArea();
  return wxSize(std::min(area.width, smallScreenWidth), std::min(area.height, smallScreenHeight));
}

int VyrEditTabRowWidth(const wxWindow& notebook, const std::vector<wxString>& captions) {
  int width = tabRowEnds;
  for (const wxString& caption : captions) width += notebook.GetTextExtent(caption).GetWidth() + tabPadding;
  return width;
}

VyrEditDialogView::VyrEditDialogView(wxWindow* parent, EditDialogModel& model)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(model.Caption()), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      model_(model) {
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCloseBox(); });
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE) {
      OnEscapeKey();
    } else {
      event.Skip();
    }
  });
}

wxSizer* VyrEditDialogView::MakeButtons(bool withCancel) {
  wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
  wxButton* ok = new wxButton(this, wxID_OK, "OK");
  ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Confirm(); });
  // The Return key in an edit box presses OK.
  ok->SetDefault();
  buttons_["OK"] = [this] { Confirm(); };
  row->Add(ok, 0, wxALL, 4);
  if (withCancel) {
    wxButton* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Cancel(); });
    row->Add(cancel, 0, wxALL, 4);
  }
  buttons_["Cancel"] = [this] { Cancel(); };
  return row;
}

void VyrEditDialogView::Confirm() {
  VYR_TRACE();
  model_.ClearOkRequest();
  if (model_.OnOK()) EndModal(wxID_OK);
}

void VyrEditDialogView::Cancel() {
  VYR_TRACE();
  model_.OnCancel();
  EndModal(wxID_CANCEL);
}

void VyrEditDialogView::FollowOkRequest() {
  if (model_.OkRequested()) Confirm();
}

bool VyrEditDialogView::TabTitled(const std::string& title, const std::string& caption) {
  const size_t first = title.find_first_not_of(' ');
  if (first == std::string::npos) return caption.empty();
  return title.compare(first, title.find_last_not_of(' ') + 1 - first, caption) == 0;
}

wxStaticText* VyrEditDialogView::MakeLabel(wxWindow* parent, const std::string& label) {
  // Labels line up at one width; a longer one takes the room it needs.
  wxStaticText* text = new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(label));
  text->SetMinSize(wxSize(std::max(dialogLabelWidth, text->GetBestSize().GetWidth()), -1));
  return text;
}

wxTextCtrl* VyrEditDialogView::AddField(wxWindow* parent, wxSizer* sizer, const std::string& label,
                                        bool readOnly) {
  wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(row, 0, wxEXPAND | wxALL, 2);
  return AddFieldTo(parent, row, label, readOnly);
}

wxTextCtrl* VyrEditDialogView::AddFieldTo(wxWindow* parent, wxSizer* row, const std::string& label, bool readOnly) {
  // A box beside another may go without a label of its own.
  if (!label.empty() || row->IsEmpty()) row->Add(MakeLabel(parent, label), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
  wxTextCtrl* box = new wxTextCtrl(parent, wxID_ANY, "", wxDefaultPosition, wxSize(170, -1),
                                   readOnly ? wxTE_READONLY : 0);
  row->Add(box, 1, wxEXPAND | wxRIGHT, 2);
  fields_.emplace_back(label, box);
  return box;
}

bool VyrEditDialogView::ScriptSet(const std::string& label, const std::string& value) {
  for (auto& field : fields_) {
    if (field.first != label) continue;
    // SetValue sends the change notification, as typing would.
    field.second->SetValue(wxString::FromUTF8(value));
    return true;
  }
  return false;
}

wxTextCtrl* VyrEditDialogView::ScriptBox(const std::string& label) {
  for (auto& field : fields_) {
    if (field.first == label) return field.second;
  }
  return nullptr;
}

bool VyrEditDialogView::ScriptPress(const std::string& label) {
  auto button = buttons_.find(label);
  if (button == buttons_.end()) return false;
  button->second();
  return true;
}

void VyrEditDialogView::PrintHeading() const {
  printf("dialog %s\n", GetTitle().utf8_str().data());
  const wxSize size = GetSize();
  printf("size %d %d\n", size.x, size.y);
  // The button that the Return key in an edit box presses.
  const wxButton* pressedByReturn = dynamic_cast<const wxButton*>(GetDefaultItem());
  if (pressedByReturn != nullptr) printf("return %s\n", pressedByReturn->GetLabel().utf8_str().data());
}

void VyrEditDialogView::ScriptState() const {
  PrintHeading();
  for (const auto& field : fields_) {
    printf("field %s %s%s\n", field.first.c_str(), field.second->GetValue().utf8_str().data(),
           field.second->IsEnabled() ? "" : " (disabled)");
  }
  fflush(stdout);
}

EditDialogResult VyrEditWxDialogs::Run(EditDialogModel& model) {
  VYR_TRACE(model.ViewName());
  model.OnInitDialog();
  wxWindow* parent = wxTheApp->GetTopWindow();
  auto factory = VyrEditDialogViews().find(model.ViewName());
  EditFormDialog* form = dynamic_cast<EditFormDialog*>(&model);
  VyrEditDialogView* view = nullptr;
  if (factory != VyrEditDialogViews().end()) {
    view = factory->second(parent, model);
  } else if (form != nullptr) {
    // A form dialog without a view of its own has the shared one.
    view = VyrEditMakeFormView(parent, *form);
  } else {
    model.OnCancel();
    return EditDialogResult::Cancel;
  }
  openViews.push_back(view);
  // A main window closed while the dialog is up takes its child along.
  wxWeakRef<VyrEditDialogView> alive(view);
  const int result = view->ShowModal();
  openViews.pop_back();
  // At once, not later: its preview timer must not tick into a model that
  // is gone while the opener runs the next dialog.
  if (alive) delete view;
  return result == wxID_OK ? EditDialogResult::Ok : EditDialogResult::Cancel;
}

VyrEditDialogView* VyrEditOpenDialogView() { return openViews.empty() ? nullptr : openViews.back(); }
