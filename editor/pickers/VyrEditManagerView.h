// The view of every resource manager: the picker's sheet, boxes and preview
// with the manager's buttons in their groups, enabled as the model says,
// and OK. Escape runs the manager's Edit; the close box is OK.
#pragma once

#include "editor/dialogs/VyrEditDialogView.h"

VyrEditDialogView* VyrEditMakeManagerView(wxWindow* parent, EditDialogModel& model);
