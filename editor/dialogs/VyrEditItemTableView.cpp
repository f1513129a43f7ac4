/*
 * Shows an item table dialog in the shared page view, with Cancel; a model that is no
 * CDlgEditItemTable throws std::bad_cast.
 */
#include "editor/core/itemdialogs/EditItemFieldTable.h"
#include "editor/dialogs/VyrEditFormView.h"
#include "editor/dialogs/VyrEditItemViews.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditItemTableView")

VyrEditDialogView* VyrEditMakeItemTableView(wxWindow* parent, EditDialogModel& model) {
  VYR_TRACE(model.ViewName());
  return VyrEditMakePageView(parent, model, dynamic_cast<CDlgEditItemTable&>(model).page);
}
