// The character lists: the module's pool of characters on the tabs
// Unplaced, In Mirrors and In Party (mode 1, for the characters dialog), or
// Unplaced alone (mode 2); and Select Unused Character, which shows the
// chosen character's statistics and portrait. Nothing in the module changes.
#pragma once

#include "editor/core/EditDialogNames.h"
#include "editor/core/pickers/VyrEditDlgSelect.h"

class VyrData;
class VyrModule;
struct CharacterRecord;

enum SelectCharacterTab {
  SelectCharacterUnplaced,
  SelectCharacterInMirrors,
  SelectCharacterInParty,
  SelectCharacterTabCount,
};

class CDlgSelectCharacterSheet : public CDlgSelectFilledSheet {
 public:
  explicit CDlgSelectCharacterSheet(int32_t mode);
  void AddControlPages(int32_t mode);
  void RePopulate(const std::string& name) override;
  int32_t mode = 1;
};

class CDlgSelectCharacter : public CDlgSelect {
 public:
  CDlgSelectCharacter();
  const char* ViewName() const override { return EditDialogName::CDlgSelectCharacter; }
  std::string Caption() const override { return "Select Unused Character"; }
  void OnInitDialog() override;
  bool OnTimer() override;

  VyrData* data = nullptr;
  VyrModule* module = nullptr;
  CharacterRecord* choice = nullptr;
  int32_t mode = 2;

 protected:
  utilTrackedPtr<CDlgSelectFilledSheet> MakeSheet() override;
  std::string CurrentName() const override;
  void OnSelchange(const std::string& text) override;
  // The property boxes and the portrait from the choice (cleared for none).
  void ShowChoice();
};
