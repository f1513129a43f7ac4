// The module dialogs the Setup, Resources and Add Random commands can open,
// each entered once by its class.
#pragma once

#include <vector>

#include "editor/core/map/EditCommandDialogs.h"

// Runs the dialog on the module; true unless it was cancelled.
using EditModuleDialogRunner = bool (*)(VyrData& data, VyrModule& module, const EditModuleDialog& dialog);

struct EditModuleDialogEntry {
  const char* dialog;
  EditModuleDialogRunner run;
};

const std::vector<EditModuleDialogEntry>& EditModuleDialogTable();

// The runner entered for a class, or null.
EditModuleDialogRunner EditFindModuleDialog(const char* dialog);
