// The twelve floor item dialogs that are not triggers, and the door dialog:
// each is a table of rows and rules on the item frame.
#pragma once

#include "editor/core/itemdialogs/EditItemFieldTable.h"

// The floor state byte as two buttons: zero for 0, other for any other value.
int32_t EditAddFloorState(EditItemFieldTable& table, const char* caption, const char* zero, const char* other);

#define VYR_ITEM_TABLE_DIALOG(Class)                                  \
  class Class : public CDlgEditItemTable {                           \
   public:                                                           \
    explicit Class(const EditItemDialogSetup& setup);                \
  }

VYR_ITEM_TABLE_DIALOG(CDlgEditItemFloor);
VYR_ITEM_TABLE_DIALOG(CDlgEditItemFloorPit);
VYR_ITEM_TABLE_DIALOG(CDlgEditItemFloorDamage);
VYR_ITEM_TABLE_DIALOG(CDlgEditItemFloorLight);
VYR_ITEM_TABLE_DIALOG(CDlgEditItemFloorMonsterAttractor);
VYR_ITEM_TABLE_DIALOG(CDlgEditItemFloorSecret);
VYR_ITEM_TABLE_DIALOG(CDlgEditItemFloorShopCounter);
VYR_ITEM_TABLE_DIALOG(CDlgEditItemFloorSound);
VYR_ITEM_TABLE_DIALOG(CDlgEditItemFloorText);
VYR_ITEM_TABLE_DIALOG(CDlgEditItemFloorWallset);
VYR_ITEM_TABLE_DIALOG(CDlgEditItemDoor);

#undef VYR_ITEM_TABLE_DIALOG

// The monster generator: the four "Numbers" boxes follow the chosen
// monster type's number per tile.
class CDlgEditItemFloorMonGen : public CDlgEditItemTable {
 public:
  explicit CDlgEditItemFloorMonGen(const EditItemDialogSetup& setup);
  void SetEnabledWindows();

  int32_t monster;
  int32_t numbers;
};

// The teleporter: OK replaces its teleporter record by a new one; without
// a record it starts on its own tile, probability 100, no rotation.
class CDlgEditItemFloorTeleporter : public CDlgEditItemTable {
 public:
  explicit CDlgEditItemFloorTeleporter(const EditItemDialogSetup& setup);

  int32_t destination;

 protected:
  void Write() override;
};
