/*
 * Builds the dialog's controls once, in the constructor, and ties both OK and the close box to
 * hiding, so the window and its list outlive each closing.
 */
#include "editor/app/VyrEditListDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "editor/app/VyrEditCheckList.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditListDialog")

VyrEditListDialog::VyrEditListDialog(wxWindow* parent, const char* title, const wxSize& size, const char* emptyText)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, size, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
  VYR_TRACE(title);
  list_ = new CCheckListCtrl(this, wxID_ANY);
  list_->SetRowHighlight(2);
  list_->EnableColumnDrag(false);
  list_->emptyText = emptyText;
  wxButton* ok = new wxButton(this, wxID_OK, "OK");
  ok->SetDefault();
  ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Hide(); });
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Hide(); });
  wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
  // Proportion 1 gives the list all the height a resize adds; the button, at 0, keeps its own.
  sizer->Add(list_, 1, wxEXPAND | wxALL, 7);
  sizer->Add(ok, 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 7);
  SetSizer(sizer);
}
