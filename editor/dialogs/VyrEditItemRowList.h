// The list of a tile's items that Tile Contents and Select Item show: the
// item reference with its type's icon, its type's unique ID, its tile
// position and its summary. The editor's item list: the whole row
// highlighted, no column dragged, a text while the tile is empty.
#pragma once

#include <wx/imaglist.h>

#include <memory>
#include <vector>

#include "editor/app/VyrEditCheckList.h"
#include "editor/core/pickers/VyrEditDlgSelectLocation.h"

class VyrEditItemRowList : public CCheckListCtrl {
 public:
  explicit VyrEditItemRowList(wxWindow* parent);
  // The rows shown again, the one given selected (-1 none).
  void ShowRows(const std::vector<EditItemRow>& rows, int32_t selected);
  // For the test hook: how the list highlights, whether a column may be
  // dragged, and the text it shows while empty.
  void PrintSettings() const;

 private:
  std::unique_ptr<wxImageList> icons_;
};

// The row of the item reference, -1 when there is none.
int32_t VyrEditFindItemRow(const std::vector<EditItemRow>& rows, const std::string& reference);
// The rows on stdout for the test hook, the selected one marked.
void VyrEditPrintItemRows(const std::vector<EditItemRow>& rows, int32_t selected);
