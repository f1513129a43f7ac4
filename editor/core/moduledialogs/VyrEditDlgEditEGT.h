// Edit End Game Text: the pages of one of the four end-game texts as a
// list, each page edited through Select Text (4 lines of 53 characters).
// OK writes the list into the module; Cancel keeps the module's pages.
#pragma once

#include "editor/core/map/EditCommandDialogs.h"
#include "editor/core/forms/EditForm.h"

struct EndGameText;

class CDlgEditEGT : public EditFormDialog {
 public:
  CDlgEditEGT(EndGameText& text, bool firstTime);

  void OnSelchange();
  void OnAddPage();
  void OnDeletePage();
  void OnEditPage();

  int32_t list, add, remove, edit;

 protected:
  void SetValues() override;
  void GetValues() override;

 private:
  EndGameText& text_;
  bool firstTime_;
};

bool EditRunEndGameText(VyrData& data, VyrModule& module, const EditModuleDialog& dialog);
