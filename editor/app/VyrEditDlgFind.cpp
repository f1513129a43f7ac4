/*
 * Builds the Find window and fills its list. The search and its rows live in found_, while list_
 * shows their texts and reports clicks by row number, so both must keep the same order. OK and the
 * close box only hide the window, which keeps its rows until Populate runs again.
 */
#include "editor/app/VyrEditDlgFind.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include <iterator>
#include <string>
#include <vector>

#include "editor/app/VyrEditCheckList.h"
#include "editor/core/EditMapModel.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgFind")

namespace {

const char* const titleText = "Find...";
const wxSize dialogSize(360, 320);

}  // namespace

CDlgFind::CDlgFind(wxWindow* parent, EditMapModel* view)
    : wxDialog(parent, wxID_ANY, titleText, wxDefaultPosition, dialogSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      view_(view) {
  VYR_TRACE();
  list_ = new CCheckListCtrl(this, wxID_ANY);
  list_->SetRowHighlight(2);
  list_->EnableColumnDrag(false);
  list_->emptyText = EditFindEmptyText;
  list_->onSelect = [this](int32_t row) { found_.OnRowSelected(row); };
  list_->onActivate = [this](int32_t row) {
    // OnDblclk is given only the view, so the row has to be set in found_ first.
    found_.OnRowSelected(row);
    found_.OnDblclk(*view_);
  };
  wxButton* ok = new wxButton(this, wxID_OK, "OK");
  ok->SetDefault();
  ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Hide(); });
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Hide(); });
  wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(list_, 1, wxEXPAND | wxALL, 7);
  sizer->Add(ok, 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 7);
  SetSizer(sizer);
}

void CDlgFind::Populate(VyrModule& module) {
  VYR_TRACE();
  found_.Populate(module);
  std::vector<EditListRow> rows;
  for (const EditFindRow& row : found_.rows) rows.push_back(EditListRow{{row.begin(), row.end()}});
  // With 0 as the extra, the first column gets the ordinary margin, as these rows have no image.
  list_->Fill(std::vector<std::string>(std::begin(EditFindHeadings), std::end(EditFindHeadings)), rows, 0);
}
