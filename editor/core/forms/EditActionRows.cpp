/*
 * Holds an action and its two objects as record pointers while three reference rows show them as
 * text. AddTo must run first, because it stores the page and the row indices that the other
 * methods use. SetValues then turns catalogue numbers into records and row texts, the pickers are
 * handed both, CheckValues judges the records, and GetValues turns them back into numbers.
 */
#include "editor/core/forms/EditActionRows.h"

#include <string>

#include "data/VyrData.h"
#include "editor/core/forms/EditForm.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditActionRows")

namespace {

const char* const textNoAction = "An action is required for this method.";

}  // namespace

void EditActionRows::AddTo(EditFormPage& page) {
  page_ = &page;
  // The handler looks the row up by index at each press, since a pointer into the page's field
  // vector would dangle once a later row makes it grow. It captures this, so these rows must stay
  // at their address while the page can call it.
  actionBox_ = page.AddReference("Action:", [this] { SelectAction(&page_->Field(actionBox_).text, action, ActionPickerAll); });
  object1Box_ =
      page.AddReference("Object 1:", [this] { SelectObject(&page_->Field(object1Box_).text, object1, ObjectPickerAll); });
  object2Box_ =
      page.AddReference("Object 2:", [this] { SelectObject(&page_->Field(object2Box_).text, object2, ObjectPickerAll); });
}

void EditActionRows::SetValues(int16_t actionNumber, int16_t object1Number, int16_t object2Number) {
  VYR_TRACE(actionNumber, object1Number, object2Number);
  action = EditActionRecord(actionNumber);
  object1 = EditObjectRecord(object1Number);
  object2 = EditObjectRecord(object2Number);
  SetEditBoxValueAction(page_->Field(actionBox_).text, action);
  SetEditBoxValueObject(page_->Field(object1Box_).text, object1);
  SetEditBoxValueObject(page_->Field(object2Box_).text, object2);
}

bool EditActionRows::CheckValues() const {
  VYR_TRACE();
  if (action == nullptr) {
    page_->Warn(textNoAction);
    return false;
  }
  VyrModule* module = EditCommonContext.module;
  // With no module there is nothing to verify against, so having an action is enough.
  if (module == nullptr) return true;
  char problem[1024];
  module->VerifyActionObject(problem, sizeof problem, -1, action, object1, object2);
  // An empty buffer means the verifier found nothing; any text in it becomes the warning.
  if (problem[0] == '\0') return true;
  page_->Warn(problem);
  return false;
}

void EditActionRows::GetValues(int16_t& actionNumber, int16_t& object1Number, int16_t& object2Number) const {
  // Without data all three numbers come back as -1, whatever the rows show.
  const VyrData* data = EditCommonContext.data;
  actionNumber = data != nullptr ? data->GetActionNo(action) : -1;
  object1Number = data != nullptr ? data->GetObjectNo(object1) : -1;
  object2Number = data != nullptr ? data->GetObjectNo(object2) : -1;
}
