// The counter dialog: the count and the trigger it fires, without sound,
// operated-by or wall options.
#pragma once

#include <memory>

#include "editor/core/walldialogs/EditWallTrigger.h"

class CDlgEditItemWallCounter : public CDlgEditItemPage {
 public:
  explicit CDlgEditItemWallCounter(const EditItemDialogSetup& setup);
  static std::unique_ptr<EditDialogModel> Make(const EditItemDialogSetup& setup);

  void OnInitDialog() override;
  bool OnOK() override;

  std::string count;  // signed edit box
  EditWallTrigger trigger{0};
};
