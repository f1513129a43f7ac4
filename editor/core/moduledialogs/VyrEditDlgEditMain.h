// Edit Main Data: the module's name, author and date, end condition,
// entrance and import places, rule switches, party size, time limit and
// reincarnation changes, on a copy the opener writes back after OK. A
// radio button or check box changes its value the moment it is clicked.
#pragma once

#include <functional>
#include <string>

#include "editor/core/map/EditCommandDialogs.h"
#include "editor/core/forms/EditForm.h"

class CDlgEditMain : public EditFormDialog {
 public:
  explicit CDlgEditMain(EditMainData& values);

  // "Select Location" of the entrance and of the import place.
  void OnEntranceLocation();
  void OnImportLocation();

  int32_t name, author, date;
  int32_t endCondition;
  int32_t entranceFacing, importFacing;
  int32_t restrictRunes, restrictSaves, autoEquip;
  int32_t partySize;
  int32_t maxTime;
  int32_t reincarnateStats, reincarnateAttrs;

 protected:
  void SetValues() override;
  void GetValues() override;

 private:
  // The place's group: its "Select Location" button and facing buttons;
  // gives the facing's control.
  int32_t AddLocationGroup(const std::string& place, std::function<void()> select);

  EditMainData& values_;
};

// Edit Description: the title, body and credit of the module, on a copy.
class CDlgEditDescription : public EditFormDialog {
 public:
  explicit CDlgEditDescription(EditDescriptionData& values);
  int32_t title, body, credit;

 protected:
  void SetValues() override;
  void GetValues() override {}

 private:
  EditDescriptionData& values_;
};

// Both as the Setup commands open them, on the opener's copy, which they
// change as the user works; true on OK (the opener writes back only then).
bool EditRunMainData(VyrData& data, VyrModule& module, EditMainData& values);
bool EditRunDescription(VyrData& data, VyrModule& module, EditDescriptionData& values);
