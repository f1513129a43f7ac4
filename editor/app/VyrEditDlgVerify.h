// The modeless "Verify Dungeon" dialog: the findings of a verification, one
// row each, copied when the list is filled; a double click shows the
// finding's tile on the map.
#pragma once

#include <memory>

#include "editor/app/VyrEditListDialog.h"
#include "editor/core/checks/EditVerifyRows.h"

class wxImageList;
class EditMapModel;

class CDlgVerify : public VyrEditListDialog {
 public:
  CDlgVerify(wxWindow* parent, EditMapModel* view);
  ~CDlgVerify() override;

  // Fills the title and the list from the findings.
  void Populate(const EditVerifyList& findings);
  const EditVerifyList& Findings() const { return findings_; }
  // A double click on the row.
  void OnDblclkVerifyList(int32_t row);

 private:
  EditMapModel* view_;
  std::unique_ptr<wxImageList> images_;
  EditVerifyList findings_;
};
