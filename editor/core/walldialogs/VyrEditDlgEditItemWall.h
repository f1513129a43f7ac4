// The plain wall item dialog: position, visibility and, when "Item Is A
// Trigger?" is checked, the trigger the item fires with its wall options.
#pragma once

#include <memory>

#include "editor/core/walldialogs/EditWallTrigger.h"

class CDlgEditItemWall : public CDlgEditItemPage {
 public:
  explicit CDlgEditItemWall(const EditItemDialogSetup& setup);
  static std::unique_ptr<EditDialogModel> Make(const EditItemDialogSetup& setup);

  void OnInitDialog() override;
  bool OnOK() override;

  // The trigger controls (and the A / D buttons) are usable only while the
  // item is a trigger; Store Item stays usable.
  bool TriggerControlsEnabled() const { return isTrigger; }
  bool AddEnabled(int /*row*/) const { return isTrigger; }
  bool DeleteEnabled(int row) const { return isTrigger && trigger.targets.DeleteEnabled(row); }

  int32_t position = -1;  // TilePosition
  int32_t state = -1;     // 0 "Visible", 1 "Invisible"
  bool isTrigger = false;
  bool alternateState = false;
  EditWallTrigger trigger;
};
