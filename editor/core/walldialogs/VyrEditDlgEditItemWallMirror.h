// The mirror dialog: the character the mirror holds (chosen among the free
// ones), its position and visibility, and its optional trigger.
#pragma once

#include <memory>
#include <string>

#include "editor/core/walldialogs/EditWallTrigger.h"

struct CharacterRecord;

class CDlgEditItemWallMirror : public CDlgEditItemPage {
 public:
  explicit CDlgEditItemWallMirror(const EditItemDialogSetup& setup);
  static std::unique_ptr<EditDialogModel> Make(const EditItemDialogSetup& setup);

  void OnInitDialog() override;
  bool OnOK() override;

  // Holds "...": Select Unused Character, with the mirror's own character
  // counted free while the picker is open.
  void OnEditItemHoldsBrowse();

  bool AddEnabled(int /*row*/) const { return isTrigger; }
  bool DeleteEnabled(int row) const { return isTrigger && trigger.targets.DeleteEnabled(row); }

  int32_t position = -1;  // TilePosition
  int32_t state = -1;     // 0 "Visible", 1 "Invisible"
  CharacterRecord* holds = nullptr;
  std::string holdsText;
  bool isTrigger = false;
  bool alternateState = false;
  EditWallTrigger trigger{EditShowsSound | EditShowsConstantWeight};
};
