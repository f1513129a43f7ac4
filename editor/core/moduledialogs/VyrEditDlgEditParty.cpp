#include "editor/core/moduledialogs/VyrEditDlgEditParty.h"

#include "editor/core/EditDialogNames.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditParty")

CDlgEditParty::CDlgEditParty() : EditFormDialog(EditDialogName::CDlgEditParty, "Edit Party", "Edit Party") {
  for (int32_t slot = 0; slot < PartySlotCount; ++slot) {
    // The slots stand in the party's order, unlabelled; scripts name them.
    members[slot] = own.AddReference(std::string(), [this, slot] { SelectCharacter(slot); });
    own.Field(members[slot]).name = "Member " + std::to_string(slot + 1);
  }
}

void CDlgEditParty::SetValues() {
  VYR_TRACE();
  for (int32_t slot = 0; slot < PartySlotCount; ++slot) {
    openedParty_[slot] = module->party.members[slot];
    ShowSlot(slot);
  }
  openedPool_.assign(module->characters, module->characters + module->characterCount);
  opened_ = true;
}

void CDlgEditParty::ShowSlot(int32_t slot) {
  SetEditBoxValueCharacter(own.Field(members[slot]).text, module->party.members[slot]);
}

CharacterRecord** CDlgEditParty::EmptyPoolEntry() {
  for (int16_t entry = 0; entry < module->characterCount; ++entry) {
    if (module->characters[entry] == nullptr) return &module->characters[entry];
  }
  const int16_t count = module->characterCount;
  CharacterRecord** grown = nullptr;
  VYR_MALLOC(grown, sizeof(CharacterRecord*) * (count + 1), VyrCategoryCharacter);
  for (int16_t entry = 0; entry < count; ++entry) grown[entry] = module->characters[entry];
  grown[count] = nullptr;
  VYR_FREE(module->characters, VyrCategoryCharacter);
  module->characters = grown;
  module->characterCount = static_cast<int16_t>(count + 1);
  return &module->characters[count];
}

void CDlgEditParty::SelectCharacter(int32_t slot) {
  VYR_TRACE(slot);
  CharacterRecord*& member = module->party.members[slot];
  CharacterRecord* former = member;
  if (former != nullptr) *EmptyPoolEntry() = former;
  member = nullptr;
  CharacterRecord* chosen = former;
  member = SelectUnusedCharacter(nullptr, chosen) ? chosen : former;
  for (int16_t entry = 0; member != nullptr && entry < module->characterCount; ++entry) {
    if (module->characters[entry] == member) module->characters[entry] = nullptr;
  }
  ShowSlot(slot);
}

bool CDlgEditParty::OnOK() {
  VYR_TRACE();
  if (!EditFormDialog::OnOK()) return false;
  CharacterRecord** party = module->party.members;
  // Each pass moves every member one empty slot forward.
  for (int32_t pass = 0; pass < PartySlotCount; ++pass) {
    for (int32_t slot = 1; slot < PartySlotCount; ++slot) {
      if (party[slot - 1] != nullptr || party[slot] == nullptr) continue;
      party[slot - 1] = party[slot];
      party[slot] = nullptr;
    }
  }
  module->party.hasLeader = party[0] != nullptr ? 1 : 0;
  return true;
}

void CDlgEditParty::GetValues() {}

// A pick changes the party and the pool at once; Cancel puts both back as
// they were when the dialog opened. Kept, the changes the author cancelled
// would stay in the dungeon without the modified mark, saved with the next
// change or lost without a question.
void CDlgEditParty::OnCancel() {
  VYR_TRACE();
  if (!opened_) return;
  for (int32_t slot = 0; slot < PartySlotCount; ++slot) module->party.members[slot] = openedParty_[slot];
  // A pool grown for a former member keeps its longer array; the entries
  // past the old count are dropped with the count.
  for (size_t entry = 0; entry < openedPool_.size(); ++entry) module->characters[entry] = openedPool_[entry];
  for (int16_t entry = static_cast<int16_t>(openedPool_.size()); entry < module->characterCount; ++entry) {
    module->characters[entry] = nullptr;
  }
  module->characterCount = static_cast<int16_t>(openedPool_.size());
}

bool EditRunParty(VyrData& data, VyrModule& module, const EditModuleDialog&) {
  VYR_TRACE();
  CDlgEditParty dialog;
  dialog.data = &data;
  dialog.module = &module;
  return EditCurrentDialogs().Run(dialog) == EditDialogResult::Ok;
}
