// The standard item dialogs: the plain one, the scroll and the container.
// All three edit the item's tile position and runes.
#pragma once

#include "editor/core/itemdialogs/EditItemFieldTable.h"
#include "editor/core/itemdialogs/EditItemSlots.h"

// The tile position and the 24 rune boxes, four lines of six: box n is bit n.
int32_t EditAddStandardRows(EditItemFieldTable& table, const bool* allowed);

class CDlgEditItemStandard : public CDlgEditItemTable {
 public:
  explicit CDlgEditItemStandard(const EditItemDialogSetup& setup);
  int32_t runes;
  int32_t text;
};

class CDlgEditItemStandardScroll : public CDlgEditItemTable {
 public:
  explicit CDlgEditItemStandardScroll(const EditItemDialogSetup& setup);
  int32_t text;
};

// The container's first eight places, as many as its type holds; the
// slots beyond its capacity are disabled.
class CDlgEditItemStandardChest : public CDlgEditItemTable {
 public:
  explicit CDlgEditItemStandardChest(const EditItemDialogSetup& setup);
  void OnCancel() override;

  EditItemSlots slots;

 protected:
  void SetValues() override;
  void Write() override;
};

// The object picker's mode for the contents of a container kind, 0 for
// a kind that has none.
int32_t EditContainerPickerMode(int32_t containerKind);
