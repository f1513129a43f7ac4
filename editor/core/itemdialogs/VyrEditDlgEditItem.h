// What every item dialog shares: the catalogue, the module and the item it
// edits, the tile for the dialogs told it, the tile positions it may offer,
// and its class and window title, from its row of the item dialogs' table.
// The eight target rows and the rebuilding of a trigger serve every trigger
// dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "editor/core/forms/EditFormBindings.h"
#include "editor/core/itemdialogs/EditItemDispatch.h"
#include "module/VyrModuleTriggerRecords.h"

struct ItemRecord;

// The title of an item dialog: the title text, then " - " and the item's
// identifier when it has one, then its object type's unique ID in brackets
// when it has a type.
std::string EditItemTitle(const VyrModule& module, const ItemRecord& item, const char* title);

class CDlgEditItem : public EditDialogModel {
 public:
  explicit CDlgEditItem(const EditItemDialogSetup& setup);
  const char* ViewName() const override;
  // The row's title text, extended by the item's identifier and its object
  // type's unique ID.
  std::string Caption() const override;

  VyrData* data;
  VyrModule* module;
  ItemRecord* item;
  uint8_t x;
  uint8_t y;
  uint8_t level;
  bool allowed[EditTilePositionCount] = {};

 protected:
  const EditItemDialogRow& row_;
};

// An item dialog of rules of its own whose controls stand on one page,
// bound to the members those rules work on.
class CDlgEditItemPage : public CDlgEditItem, public EditPageOwner {
 public:
  using CDlgEditItem::CDlgEditItem;
  EditFormPage& Page() override { return page; }

  EditFormPage page;
  EditFormBindings bindings{page};
};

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
  // The rows on a page in a box under the caption: each its box ("Target N"
  // to scripts), its A / E button ("A N") and its D button ("D N"), usable
  // as the dialog says.
  void AddTo(EditFormPage& page, EditFormBindings& bindings, const std::string& caption, const ItemRecord& own,
             std::function<bool(int)> addEnabled, std::function<bool(int)> deleteEnabled);

  ItemRecord* targets[TriggerTargetCount] = {};
  std::string texts[TriggerTargetCount];

 private:
  void Show(int row);
};

// Select Location at the tile of the item (or of own when there is none),
// then Select Item there with the item as the current choice; true when
// both were confirmed and the choice stored.
bool EditPickItemNear(ItemRecord*& item, const ItemRecord& own);

// A new trigger record for a dialog to fill: a copy of the old one, so that
// what the dialog does not show survives, or of start without one (by
// default the start of EditStartTrigger: the condition that always holds,
// as the reader gives). The caller frees the old record when it stores the
// new one.
TriggerRecord* EditRebuildTrigger(const TriggerRecord* old);
TriggerRecord* EditRebuildTrigger(const TriggerRecord* old, const TriggerRecord& start);
