// Edit Characters: the module's characters on the tabs Unplaced, In
// Mirrors and In Party, the chosen one shown beside them, with Add, Edit
// and Delete. Deleting asks about every mirror and relay that names the
// character and about the party; the dialog has no Cancel and ends by OK.
#pragma once

#include "editor/core/EditDialogNames.h"
#include "editor/core/map/EditCommandDialogs.h"
#include "editor/core/pickers/VyrEditDlgSelectCharacter.h"

class CDlgEditCharacters : public CDlgSelectCharacter {
 public:
  CDlgEditCharacters();
  const char* ViewName() const override { return EditDialogName::CDlgEditCharacters; }
  std::string Caption() const override { return "Edit Characters"; }
  std::vector<std::string> Buttons() const override { return {"Add", "Edit", "Delete"}; }
  void OnButton(const std::string& label) override;
  // Edit and Delete wait for a chosen character.
  bool ButtonEnabled(const std::string& label) const override { return label == "Add" || choice != nullptr; }
  std::string ButtonsCaption() const override { return "Characters"; }
  void OnDblclk() override { OnButtonEdit(); }

  void OnButtonAdd();
  void OnButtonEdit();
  void OnButtonDelete();

 protected:
  void OnSelchange(const std::string& text) override;

 private:
  // The sheet filled again with the unique ID selected ("NULL" for none).
  void Refill(const std::string& name);
  // Asks about every mirror and relay that names the pool index; false
  // when one was kept.
  bool ClearItemsNaming(int16_t poolIndex);
};

bool EditRunCharacters(VyrData& data, VyrModule& module, const EditModuleDialog& dialog);
