// The item dialogs the dispatcher can open, each entered once by its class.
#pragma once

#include <vector>

#include "editor/core/itemdialogs/EditItemDispatch.h"

struct EditItemDialogEntry {
  const char* dialog;
  EditItemDialogFactory factory;
};

const std::vector<EditItemDialogEntry>& EditItemDialogTable();
