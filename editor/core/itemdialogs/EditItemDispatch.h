// Which property dialog edits an item: chosen by the object type's kind and
// then by the first of the kind's rows (EditItemDialogTable.h) whose type
// flags match, with the tile positions the dialog may offer. EditItem
// (VyrEditCommon.h) runs the choice.
#pragma once

#include <cstdint>
#include <memory>

#include "editor/core/EditDialogs.h"

class VyrData;
class VyrModule;
struct EditItemDialogRow;

constexpr int EditTilePositionCount = 9;

struct EditItemDialogChoice {
  const EditItemDialogRow* row = nullptr;  // the dialog's row; null for spells, clouds and unknown types
  bool allowed[EditTilePositionCount] = {};
};

// The dialog for the item lying on the tile, or nested in a monster or a
// container there.
EditItemDialogChoice EditChooseItemDialog(const VyrModule& module, int16_t item, uint8_t x, uint8_t y,
                                          uint8_t level, bool nested);

// What an item dialog is given by the dispatcher.
struct EditItemDialogSetup {
  VyrData* data;
  VyrModule* module;
  int16_t item;
  uint8_t x;  // the tile, for the dialogs told it
  uint8_t y;
  uint8_t level;
  const bool* allowed;  // EditTilePositionCount flags
  const EditItemDialogRow* row;  // the dialog's own: its class and title
};

using EditItemDialogFactory = std::unique_ptr<EditDialogModel> (*)(const EditItemDialogSetup& setup);
