// The modeless "Find..." dialog of the map view: every item of one object
// type with its location; a double click shows the item's tile on the map.
#pragma once

#include "editor/app/VyrEditListDialog.h"
#include "editor/core/moduledialogs/EditFindList.h"

class EditMapModel;
class VyrModule;

class CDlgFind : public VyrEditListDialog {
 public:
  CDlgFind(wxWindow* parent, EditMapModel* view);

  // Asks for an object type and lists its items.
  void Populate(VyrModule& module);
  const EditFindList& Found() const { return found_; }

 private:
  EditMapModel* view_;
  EditFindList found_;
};
