// What every item dialog shares: the catalogue, the module and the item it
// edits, the tile for the dialogs told it, the tile positions it may offer,
// and its window title. The eight target rows and the rebuilding of a
// trigger serve every trigger dialog.
#pragma once

#include <cstdint>
#include <string>

#include "editor/core/EditItemDispatch.h"
#include "module/VyrModuleTriggerRecords.h"

struct ItemRecord;

// The title of an item dialog: the title text, then " - " and the item's
// identifier when it has one, then its object type's unique ID in brackets
// when it has a type.
std::string EditItemTitle(const VyrModule& module, const ItemRecord& item, const char* title);

class CDlgEditItem : public EditDialogModel {
 public:
  // title: the dialog's title text, which the title extends by the item's
  // identifier and its object type's unique ID.
  CDlgEditItem(const EditItemDialogSetup& setup, const char* title);
  std::string Caption() const override;

  VyrData* data;
  VyrModule* module;
  ItemRecord* item;
  uint8_t x;
  uint8_t y;
  uint8_t level;
  bool allowed[EditTilePositionCount] = {};

 private:
  const char* title_;
};

// Picks an item by Select Location, started at the tile of the current
// choice (or of the own item when there is none), then Select Item on the
// tile chosen. True when a choice (none included) was stored.
bool EditPickItem(ItemRecord*& choice, const ItemRecord& own);

// The eight target rows: each shows its item ("NULL" for none); its A
// button reads "E" while it holds one, and its D button empties it.
class EditTargetRows {
 public:
  // From the stored item numbers; one outside the item table or naming a
  // free slot shows as none.
  void Load(const TriggerRecord* trigger);
  // The item numbers in row order, 0 for an empty row.
  void Store(TriggerRecord& trigger) const;

  const char* AddLabel(int row) const { return targets[row] != nullptr ? "E" : "A"; }
  bool DeleteEnabled(int row) const { return targets[row] != nullptr; }
  // A / E: Select Location at the target's tile (or the own item's), then
  // Select Item there.
  void OnEditItemAdd(int row, const ItemRecord& own);
  void OnEditItemDelete(int row);

  ItemRecord* targets[TriggerTargetCount] = {};
  std::string texts[TriggerTargetCount];

 private:
  void Show(int row);
};

// A new trigger record for a dialog to fill: a copy of the old one, so that
// what the dialog does not show survives, or the defaults of a trigger
// without one (the condition that always holds, as the reader gives). The caller frees the old record when it stores the new one.
TriggerRecord* EditRebuildTrigger(const TriggerRecord* old);
