/*
 * Shows a set of findings and opens the one double-clicked. Populate keeps its own copy and adds
 * one list row for each finding in the same order, so a row number from the list is also the index
 * into findings_. The view is borrowed and must outlive the dialog.
 */
#include "editor/app/VyrEditDlgVerify.h"

#include <wx/utils.h>

#include <iterator>

#include "editor/app/VyrEditCheckList.h"
#include "editor/core/map/EditMapModel.h"
#include "editor/resources/VyrEditVerifyArt.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgVerify")

namespace {

const char* const emptyText = "No errors or warnings have been found.";
const char* const verifyTitle = "Verify Dungeon";
const wxSize verifyDialogSize(720, 320);
// What the Type column gets beyond its widest text: room for its image.
constexpr int typeExtra = 32;
// Positions in the list from VyrEditVerifyImages, whose order these two numbers must match.
constexpr int imageError = 0;
constexpr int imageWarning = 1;

}  // namespace

CDlgVerify::CDlgVerify(wxWindow* parent, EditMapModel* view)
    : VyrEditListDialog(parent, verifyTitle, verifyDialogSize, emptyText), view_(view) {
  VYR_TRACE();
  // The dialog owns the images, because the list control only borrows them.
  images_.reset(VyrEditVerifyImages());
  list_->SetSmallImages(images_.get());
  list_->onActivate = [this](int32_t row) { OnDblclkVerifyList(row); };
}

// Defaulted here rather than in the header, where wxImageList is only declared and the unique_ptr
// could not delete it.
CDlgVerify::~CDlgVerify() = default;

void CDlgVerify::Populate(const EditVerifyList& findings) {
  VYR_TRACE(findings.rows.size());
  findings_ = findings;
  SetTitle(wxString::FromUTF8(findings_.title));
  std::vector<EditListRow> rows;
  for (const EditVerifyRow& row : findings_.rows) {
    rows.push_back(EditListRow{EditVerifyRowTexts(row), row.error ? imageError : imageWarning});
  }
  list_->Fill(std::vector<std::string>(std::begin(EditVerifyHeadings), std::end(EditVerifyHeadings)), rows,
              typeExtra);
}

void CDlgVerify::OnDblclkVerifyList(int32_t row) {
  VYR_TRACE(row);
  if (row < 0 || row >= static_cast<int32_t>(findings_.rows.size())) return;
  view_->OnVerifyRowOpen(findings_.rows[row]);
}
