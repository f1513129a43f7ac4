// Tile Contents: the items of one tile in chain order, with Add, Edit,
// Delete and the two moves. Every change is made in the module at once;
// the opener reads the changed flag when the dialog ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/core/EditDialogNames.h"
#include "editor/core/forms/EditFormBindings.h"
#include "editor/core/pickers/VyrEditDlgSelectLocation.h"

class VyrData;
class VyrModule;

class CDlgEdit : public EditDialogModel, public EditPageOwner {
 public:
  // The list of the tile's items and the buttons that change them; its
  // view draws them.
  CDlgEdit();
  const char* ViewName() const override { return EditDialogName::CDlgEdit; }
  EditFormPage& Page() override { return page; }
  bool HasCancel() const override { return false; }
  std::string Caption() const override { return "Tile Contents"; }
  void OnInitDialog() override;
  // Closing and Escape keep every change: the dialog has no Cancel.
  void OnCancel() override {}

  void DoListCtrl(int32_t row);
  void OnItemchangedEditList(int32_t row);
  void OnButtonAdd();
  void OnButtonEdit();
  void OnButtonDelete();
  void OnButtonUp();
  void OnButtonDown();

  VyrData* data = nullptr;
  VyrModule* module = nullptr;
  int32_t x = 0;
  int32_t y = 0;
  int32_t level = 0;
  int16_t currentItem = -1;
  int32_t currentRow = 0;
  int32_t rowCount = 0;
  bool changed = false;
  std::vector<EditItemRow> rows;
  bool editEnabled = false;  // "Edit" and "Delete"
  bool upEnabled = false;
  bool downEnabled = false;

  EditFormPage page;
  EditFormBindings bindings{page};

 private:
  void Select(int32_t row);
};

// Runs Tile Contents on the tile, the item preselected (-1 for none);
// whether anything was changed.
bool EditRunTileContents(VyrData& data, VyrModule& module, int32_t x, int32_t y, int32_t level, int32_t item);
