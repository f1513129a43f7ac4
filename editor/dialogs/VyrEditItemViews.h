// The views of Tile Contents, Select Location, Select Item, Select Level
// and the item property dialogs, built in code over their models.
#pragma once

#include "editor/pickers/VyrEditDialogView.h"

VyrEditDialogView* VyrEditMakeFloorTriggerView(wxWindow* parent, EditDialogModel& model);
VyrEditDialogView* VyrEditMakeTileContentsView(wxWindow* parent, EditDialogModel& model);
VyrEditDialogView* VyrEditMakeSelectItemView(wxWindow* parent, EditDialogModel& model);
VyrEditDialogView* VyrEditMakeSelectLocationView(wxWindow* parent, EditDialogModel& model);
VyrEditDialogView* VyrEditMakeLevelSelectView(wxWindow* parent, EditDialogModel& model);
