// Select New Unique ID: turns the opener's proposal into a free unique ID,
// lets the author type another, and refuses an empty or used one, and one
// the dungeon text could not read back. However it ends, the ID to use is
// free or was accepted by OK.
#pragma once

#include <string>

#include "editor/core/EditDialogNames.h"
#include "editor/core/EditDialogs.h"
#include "editor/core/forms/EditFormBindings.h"

class CDlgEditUniqueID : public EditDialogModel, public EditPageOwner {
 public:
  // The suggestion and the ID to use, each unlabelled in its box.
  CDlgEditUniqueID();
  const char* ViewName() const override { return EditDialogName::CDlgEditUniqueID; }
  EditFormPage& Page() override { return page; }
  bool HasCancel() const override { return false; }
  std::string Caption() const override { return "Select New Unique ID"; }
  void OnInitDialog() override;
  bool OnOK() override;
  void OnCancel() override;

  std::string suggestion;  // the opener's proposal, then the free suggestion
  std::string idToUse;

  EditFormPage page;
  EditFormBindings bindings{page};
};

// Whether the dungeon text can read the ID back as one unique ID.
bool EditUniqueIDWritable(const std::string& id);

// Runs the dialog on the proposal and registers the ID it ends with; the
// new unique-ID number, and the ID in chosen when given.
int32_t EditNewUniqueID(const std::string& proposal, std::string* chosen);
