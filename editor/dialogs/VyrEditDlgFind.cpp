/*
 * Links a list of found items to the map: Populate collects the rows and copies them to the list,
 * whose callbacks hand the chosen row to found_. Row numbers fit both sides because the rows are
 * copied in order.
 */
#include "editor/dialogs/VyrEditDlgFind.h"

#include <iterator>
#include <string>
#include <vector>

#include "editor/app/VyrEditCheckList.h"
#include "editor/core/map/EditMapModel.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgFind")

namespace {

const char* const findTitle = "Find...";
const wxSize findDialogSize(360, 320);

}  // namespace

CDlgFind::CDlgFind(wxWindow* parent, EditMapModel* view)
    : VyrEditListDialog(parent, findTitle, findDialogSize, EditFindEmptyText), view_(view) {
  VYR_TRACE();
  list_->onSelect = [this](int32_t row) { found_.OnRowSelected(row); };
  list_->onActivate = [this](int32_t row) {
    // Selected first, since OnDblclk takes no row; view_ must not be null here.
    found_.OnRowSelected(row);
    found_.OnDblclk(*view_);
  };
}

void CDlgFind::Populate(VyrModule& module) {
  VYR_TRACE();
  found_.Populate(module);
  std::vector<EditListRow> rows;
  for (const EditFindRow& row : found_.rows) rows.push_back(EditListRow{{row.begin(), row.end()}});
  list_->Fill(std::vector<std::string>(std::begin(EditFindHeadings), std::end(EditFindHeadings)), rows, 0);
}
