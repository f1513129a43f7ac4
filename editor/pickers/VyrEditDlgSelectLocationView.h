// The views of Select Location and Select Item, built in code over their
// models (editor/core/pickers/VyrEditDlgSelectLocation.h holds both).
#pragma once

#include "editor/dialogs/VyrEditDialogView.h"

VyrEditDialogView* VyrEditMakeSelectItemView(wxWindow* parent, EditDialogModel& model);
VyrEditDialogView* VyrEditMakeSelectLocationView(wxWindow* parent, EditDialogModel& model);
