// The modeless "Find..." dialog of the map view: every item of one object
// type with its location; a double click shows the item's tile on the map.
#pragma once

#include <wx/dialog.h>

#include "editor/core/EditFindList.h"

class CCheckListCtrl;
class EditMapModel;
class VyrModule;

class CDlgFind : public wxDialog {
 public:
  CDlgFind(wxWindow* parent, EditMapModel* view);

  // Asks for an object type and lists its items.
  void Populate(VyrModule& module);
  const EditFindList& Found() const { return found_; }
  CCheckListCtrl& List() { return *list_; }

 private:
  EditMapModel* view_;
  CCheckListCtrl* list_;
  EditFindList found_;
};
