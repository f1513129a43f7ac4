// Edit Party: the four members of the starting party, each chosen from the
// module's pool of characters. A slot's former member goes back into the
// pool and the new one leaves it the moment it is chosen; Cancel puts the
// party and the pool back as they were when the dialog opened. OK moves the
// members to the front slots and says whether the dungeon has a party.
#pragma once

#include <vector>

#include "editor/core/map/EditCommandDialogs.h"
#include "editor/core/forms/EditForm.h"
#include "module/VyrModuleRecords.h"

class CDlgEditParty : public EditFormDialog {
 public:
  CDlgEditParty();
  bool OnOK() override;
  void OnCancel() override;

  // The button of slot 0 to 3.
  void SelectCharacter(int32_t slot);

  int32_t members[PartySlotCount];

 protected:
  void SetValues() override;
  void GetValues() override;

 private:
  void ShowSlot(int32_t slot);
  // A pool entry for a former member: the first empty one, or a new one
  // at the end when none is empty.
  CharacterRecord** EmptyPoolEntry();

  CharacterRecord* openedParty_[PartySlotCount] = {};
  std::vector<CharacterRecord*> openedPool_;
  bool opened_ = false;
};

bool EditRunParty(VyrData& data, VyrModule& module, const EditModuleDialog& dialog);
