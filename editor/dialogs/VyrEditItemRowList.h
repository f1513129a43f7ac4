// The list of a tile's items that Tile Contents and Select Item show: the
// item reference, its type's unique ID, its tile position and its summary.
#pragma once

#include <wx/listctrl.h>

#include <vector>

#include "editor/core/VyrEditDlgSelectLocation.h"

class VyrEditItemRowList : public wxListCtrl {
 public:
  explicit VyrEditItemRowList(wxWindow* parent);
  // The rows shown again, the one given selected (-1 none).
  void ShowRows(const std::vector<EditItemRow>& rows, int32_t selected);
};

// The row of the item reference, -1 when there is none.
int32_t VyrEditFindItemRow(const std::vector<EditItemRow>& rows, const std::string& reference);
// The rows on stdout for the test hook, the selected one marked.
void VyrEditPrintItemRows(const std::vector<EditItemRow>& rows, int32_t selected);
