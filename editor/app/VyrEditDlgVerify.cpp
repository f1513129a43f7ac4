#include "editor/app/VyrEditDlgVerify.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "editor/app/VyrEditCheckList.h"
#include "editor/core/EditMapModel.h"
#include "editor/resources/VyrEditVerifyArt.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgVerify")

namespace {

const char* const emptyText = "No errors or warnings have been found.";
const char* const titleText = "Verify Dungeon";
const wxSize dialogSize(720, 320);
// What each column gets beyond its widest text: the Type column's image, a margin.
constexpr int typeExtra = 32;
constexpr int otherExtra = 12;
constexpr int imageError = 0;
constexpr int imageWarning = 1;

}  // namespace

CDlgVerify::CDlgVerify(wxWindow* parent, EditMapModel* view)
    : wxDialog(parent, wxID_ANY, titleText, wxDefaultPosition, dialogSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      view_(view) {
  VYR_TRACE();
  list_ = new CCheckListCtrl(this, wxID_ANY);
  list_->SetRowHighlight(2);
  list_->EnableColumnDrag(false);
  list_->emptyText = emptyText;
  images_.reset(VyrEditVerifyImages());
  list_->SetSmallImages(images_.get());
  list_->onActivate = [this](int32_t row) { OnDblclkVerifyList(row); };
  wxButton* ok = new wxButton(this, wxID_OK, "OK");
  ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Hide(); });
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Hide(); });
  wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(list_, 1, wxEXPAND | wxALL, 7);
  sizer->Add(ok, 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 7);
  SetSizer(sizer);
}

CDlgVerify::~CDlgVerify() = default;

void CDlgVerify::Populate(const EditVerifyList& findings) {
  VYR_TRACE(findings.rows.size());
  findings_ = findings;
  SetTitle(wxString::FromUTF8(findings_.title));
  EditListColumns& list = list_->List();
  list.Clear();
  wxClientDC dc(list_);
  dc.SetFont(list_->GetFont());
  auto width = [&dc](const std::string& text) { return dc.GetTextExtent(wxString::FromUTF8(text)).GetWidth(); };
  std::vector<int32_t> widest;
  for (const char* heading : EditVerifyHeadings) {
    list.AddColumn(EditListColumn{heading, 0, EditColumnAlign::Left});
    widest.push_back(width(heading));
  }
  for (const EditVerifyRow& row : findings_.rows) {
    const std::vector<std::string> texts = EditVerifyRowTexts(row);
    for (size_t column = 0; column < texts.size(); ++column) {
      widest[column] = std::max(widest[column], width(texts[column]));
    }
    list.AddRow(texts, row.error ? imageError : imageWarning);
  }
  // The list keeps twice a blank clear on each side of a text; where the
  // font's blank is wider than the margin allows, the margin grows with it.
  const int32_t margins = std::max(otherExtra, 4 * dc.GetTextExtent(" ").GetWidth());
  for (size_t column = 0; column < widest.size(); ++column) {
    list.Columns()[column].width = widest[column] + (column == 0 ? typeExtra : margins);
  }
  list_->Rebuild();
}

void CDlgVerify::OnDblclkVerifyList(int32_t row) {
  VYR_TRACE(row);
  if (row < 0 || row >= static_cast<int32_t>(findings_.rows.size())) return;
  view_->OnVerifyRowOpen(findings_.rows[row]);
}
