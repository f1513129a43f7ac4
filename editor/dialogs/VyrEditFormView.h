// The shared view of the form dialogs: built in code from the model's
// controls, its own above a notebook whose pages all exist from the start.
// Every user action is written into the model before its handler runs, and
// the whole dialog is shown again afterwards, so handlers change enabling,
// texts and lists in the model alone.
#pragma once

#include "editor/dialogs/VyrEditDialogView.h"

class EditFormDialog;
class EditFormPage;

VyrEditDialogView* VyrEditMakeFormView(wxWindow* parent, EditFormDialog& model);
// The same view over a dialog that keeps all its controls on one page.
VyrEditDialogView* VyrEditMakePageView(wxWindow* parent, EditDialogModel& model, EditFormPage& page,
                                       bool hasCancel = true);
