// The views of the module dialogs that the shared form view cannot show:
// Add Random Level with its maze preview.
#pragma once

#include "editor/dialogs/VyrEditDialogView.h"

VyrEditDialogView* VyrEditMakeLevelRandomView(wxWindow* parent, EditDialogModel& model);
