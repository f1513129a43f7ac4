// The frame of the map view's modeless list dialogs: a resizable window
// holding one item list (whole rows highlighted, columns fixed, a text while
// it is empty) over an OK button; OK and the close box hide it.
#pragma once

#include <wx/dialog.h>

class CCheckListCtrl;

class VyrEditListDialog : public wxDialog {
 public:
  CCheckListCtrl& List() { return *list_; }

 protected:
  VyrEditListDialog(wxWindow* parent, const char* title, const wxSize& size, const char* emptyText);

  CCheckListCtrl* list_;
};
