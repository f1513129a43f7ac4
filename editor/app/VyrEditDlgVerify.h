// The modeless "Verify Dungeon" dialog: the findings of a verification, one
// row each, copied when the list is filled; a double click shows the
// finding's tile on the map.
#pragma once

#include <wx/dialog.h>

#include <memory>

#include "editor/core/EditVerifyRows.h"

class wxImageList;
class CCheckListCtrl;
class EditMapModel;

class CDlgVerify : public wxDialog {
 public:
  CDlgVerify(wxWindow* parent, EditMapModel* view);
  ~CDlgVerify() override;

  // Fills the title and the list from the findings.
  void Populate(const EditVerifyList& findings);
  const EditVerifyList& Findings() const { return findings_; }
  // A double click on the row.
  void OnDblclkVerifyList(int32_t row);
  CCheckListCtrl& List() { return *list_; }

 private:
  EditMapModel* view_;
  CCheckListCtrl* list_;
  std::unique_ptr<wxImageList> images_;
  EditVerifyList findings_;
};
