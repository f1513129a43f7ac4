// The small wall item dialogs: shops, shop currency, fronts and stock,
// action, shooter, ambient sound, speech, wall text and alternate wallset;
// each is a table of rows and rules on the item frame.
#pragma once

#include "editor/core/itemdialogs/EditItemFieldTable.h"

struct ActionDefinition;

// The wall state byte as two buttons: zero for 0, other for any other value.
int32_t EditAddWallState(EditItemFieldTable& table, const char* zero, const char* other);

#define VYR_WALL_TABLE_DIALOG(Class)                         \
  class Class : public CDlgEditItemTable {                   \
   public:                                                   \
    explicit Class(const EditItemDialogSetup& setup);        \
  }

VYR_WALL_TABLE_DIALOG(CDlgEditItemWallShop);
VYR_WALL_TABLE_DIALOG(CDlgEditItemWallShopCurrency);
VYR_WALL_TABLE_DIALOG(CDlgEditItemWallShopFront);
VYR_WALL_TABLE_DIALOG(CDlgEditItemWallShopStock);
VYR_WALL_TABLE_DIALOG(CDlgEditItemWallShooter);
VYR_WALL_TABLE_DIALOG(CDlgEditItemWallSound);
VYR_WALL_TABLE_DIALOG(CDlgEditItemWallSpeech);
VYR_WALL_TABLE_DIALOG(CDlgEditItemWallText);
VYR_WALL_TABLE_DIALOG(CDlgEditItemWallWallset);

#undef VYR_WALL_TABLE_DIALOG

// The action wall item: its action (a reference of the page beside the
// table's rows), two objects and a strength; the objects must fit the action.
class CDlgEditItemWallAction : public CDlgEditItemTable {
 public:
  explicit CDlgEditItemWallAction(const EditItemDialogSetup& setup);
  void OnAction();

  ActionDefinition* action = nullptr;
  int32_t actionField;
  int32_t objects[2];

 protected:
  void SetValues() override;
  bool CheckValues() override;
  void Write() override;
};
