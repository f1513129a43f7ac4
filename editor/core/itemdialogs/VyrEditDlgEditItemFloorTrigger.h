// The floor trigger dialog: the item's state and its trigger's operated-by
// type, on / over, action, sound, targets, probability, delay, options and
// the direction it is operated from. OK rebuilds the trigger from a copy,
// so what the dialog does not show is kept.
#pragma once

#include <memory>
#include <string>

#include "editor/core/itemdialogs/VyrEditDlgEditItem.h"

struct ObjectDefinition;
struct SoundDefinition;

class CDlgEditItemFloorTrigger : public CDlgEditItemPage {
 public:
  explicit CDlgEditItemFloorTrigger(const EditItemDialogSetup& setup);
  static std::unique_ptr<EditDialogModel> Make(const EditItemDialogSetup& setup);

  void OnInitDialog() override;
  bool OnOK() override;

  // The "..." buttons.
  void OnOperatedBy();
  void OnSound();

  int32_t state = -1;  // 0 "Active", 1 "Inactive"
  ObjectDefinition* operatedBy = nullptr;
  std::string operatedByText;
  int32_t onOver = -1;  // 0 on only, 1 over only, 2 on and over
  int32_t action = -1;  // TriggerOperation
  SoundDefinition* sound = nullptr;
  std::string soundText;
  EditTargetRows targets;
  std::string probability;  // unsigned edit boxes
  std::string delay;
  bool disableSelf = false;
  bool constantWeight = false;
  int32_t direction = -1;  // 0 to 3 north to west, 4 any
};
