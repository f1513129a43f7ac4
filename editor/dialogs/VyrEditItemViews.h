// The views of Tile Contents and Select Level, built in code over their
// models, and of every dialog whose controls stand on one page of its own.
#pragma once

#include "editor/dialogs/VyrEditDialogView.h"

VyrEditDialogView* VyrEditMakeTileContentsView(wxWindow* parent, EditDialogModel& model);
VyrEditDialogView* VyrEditMakeLevelSelectView(wxWindow* parent, EditDialogModel& model);
// A model that is an EditPageOwner, in the shared form view.
VyrEditDialogView* VyrEditMakePageOwnerView(wxWindow* parent, EditDialogModel& model);
