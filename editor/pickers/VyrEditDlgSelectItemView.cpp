/*
 * Shows item rows and lets one be chosen, with the selection held in the model and not in the
 * view. A user's click and a script's choice both go through OnItemchangedEditList; the script's
 * path then fills the list again from the model so that the highlight follows. Activating a row
 * confirms the dialog with the selection the model has by then.
 */
#include <wx/sizer.h>

#include "editor/core/pickers/VyrEditDlgSelectLocation.h"
#include "editor/dialogs/VyrEditItemRowList.h"
#include "editor/pickers/VyrEditDlgSelectLocationView.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgSelectItemView")

namespace {

// Select Item: the tile's items; the selected one is the choice, a double
// click chooses it and confirms.
class SelectItemView : public VyrEditDialogView {
 public:
  SelectItemView(wxWindow* parent, CDlgSelectItem& model) : VyrEditDialogView(parent, model), select_(model) {
    wxBoxSizer* outer = new wxBoxSizer(wxVERTICAL);
    list_ = new VyrEditItemRowList(this);
    list_->ShowRows(model.rows, model.selectedRow);
    list_->onSelect = [this](int32_t row) { select_.OnItemchangedEditList(row); };
    list_->onActivate = [this](int32_t) { Confirm(); };
    outer->Add(list_, 1, wxEXPAND | wxALL, 6);
    outer->Add(MakeButtons(true), 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizerAndFit(outer);
  }

  // The row of the item reference.
  bool ScriptChoose(const std::string& reference) override {
    const int32_t row = VyrEditFindItemRow(select_.rows, reference);
    // A reference that matches no row leaves the selection as it was and reports failure to the
    // script.
    if (row < 0) return false;
    select_.OnItemchangedEditList(row);
    list_->ShowRows(select_.rows, select_.selectedRow);
    return true;
  }

  void ScriptState() const override {
    VyrEditDialogView::ScriptState();
    list_->PrintSettings();
    VyrEditPrintItemRows(select_.rows, select_.selectedRow);
  }

 private:
  CDlgSelectItem& select_;
  VyrEditItemRowList* list_ = nullptr;
};

}  // namespace

VyrEditDialogView* VyrEditMakeSelectItemView(wxWindow* parent, EditDialogModel& model) {
  VYR_TRACE(model.ViewName());
  return new SelectItemView(parent, dynamic_cast<CDlgSelectItem&>(model));
}
