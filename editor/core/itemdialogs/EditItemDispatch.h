// Which property dialog edits an item: chosen by the object type's kind and
// then by the first of its type flags that is set, with the tile positions
// the dialog may offer. EditItem (VyrEditCommon.h) runs the choice.
#pragma once

#include <cstdint>
#include <memory>

#include "editor/core/EditDialogs.h"

class VyrData;
class VyrModule;

constexpr int EditTilePositionCount = 9;

struct EditItemDialogChoice {
  const char* dialog = nullptr;  // the dialog's class; null for spells, clouds and unknown types
  int32_t resource = 0;
  const char* caption = "";
  bool givesTile = false;  // monster and container dialogs are told x, y and level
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
};

using EditItemDialogFactory = std::unique_ptr<EditDialogModel> (*)(const EditItemDialogSetup& setup);

// The factory of the item dialog of that class; null while it is not built.
EditItemDialogFactory EditFindItemDialog(const char* dialog);
