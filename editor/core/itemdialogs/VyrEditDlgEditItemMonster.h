// The monster item dialog: its health, its place on the tile and the eight
// items it carries.
#pragma once

#include "editor/core/itemdialogs/EditItemFieldTable.h"
#include "editor/core/itemdialogs/EditItemSlots.h"

class CDlgEditItemMonster : public CDlgEditItemTable {
 public:
  explicit CDlgEditItemMonster(const EditItemDialogSetup& setup);
  void OnCancel() override;

  int32_t health;
  EditItemSlots slots;

 protected:
  void SetValues() override;
  void Write() override;
};
