/*
 * Shows a dialog that owns its page in the shared page view; the model decides about Cancel and
 * must also be an EditPageOwner.
 */
#include "editor/core/forms/EditForm.h"
#include "editor/dialogs/VyrEditFormView.h"
#include "editor/dialogs/VyrEditItemViews.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditPageOwnerView")

VyrEditDialogView* VyrEditMakePageOwnerView(wxWindow* parent, EditDialogModel& model) {
  VYR_TRACE(model.ViewName());
  EditPageOwner& owner = dynamic_cast<EditPageOwner&>(model);
  return VyrEditMakePageView(parent, model, owner.Page(), owner.HasCancel());
}
