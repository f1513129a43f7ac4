// The views of Tile Contents, Select Level and the item property dialogs,
// built in code over their models.
#pragma once

#include "editor/dialogs/VyrEditDialogView.h"

VyrEditDialogView* VyrEditMakeFloorTriggerView(wxWindow* parent, EditDialogModel& model);
VyrEditDialogView* VyrEditMakeTileContentsView(wxWindow* parent, EditDialogModel& model);
VyrEditDialogView* VyrEditMakeLevelSelectView(wxWindow* parent, EditDialogModel& model);
// Every item dialog that keeps its controls on one page (CDlgEditItemTable).
VyrEditDialogView* VyrEditMakeItemTableView(wxWindow* parent, EditDialogModel& model);
VyrEditDialogView* VyrEditMakeWallView(wxWindow* parent, EditDialogModel& model);
VyrEditDialogView* VyrEditMakeWallRelayView(wxWindow* parent, EditDialogModel& model);
VyrEditDialogView* VyrEditMakeWallCounterView(wxWindow* parent, EditDialogModel& model);
VyrEditDialogView* VyrEditMakeWallMirrorView(wxWindow* parent, EditDialogModel& model);
