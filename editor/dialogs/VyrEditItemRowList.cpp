#include "editor/dialogs/VyrEditItemRowList.h"

#include <wx/imaglist.h>

#include <cstdio>

#include "editor/app/VyrEditWxPixmap.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/VyrEditLevelMap.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditItemRowList")

namespace {

// Object type icons are 32 pixels square; the first column makes room for one.
constexpr int iconSide = 32;

}  // namespace

VyrEditItemRowList::VyrEditItemRowList(wxWindow* parent)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxSize(560, 220), wxLC_REPORT | wxLC_SINGLE_SEL) {
  const char* headings[] = {"Item Reference", "Unique ID", "Tile Position", "Description"};
  const int widths[] = {130 + iconSide + 16, 150, 90, 180};
  for (int column = 0; column < 4; ++column) AppendColumn(headings[column], wxLIST_FORMAT_LEFT, widths[column]);
}

void VyrEditItemRowList::ShowRows(const std::vector<EditItemRow>& rows, int32_t selected) {
  VYR_TRACE(rows.size(), selected);
  DeleteAllItems();
  // Each row's object type icon; magenta is their transparent colour.
  wxImageList* images = new wxImageList(iconSide, iconSide, true, static_cast<int>(rows.size()));
  for (const EditItemRow& line : rows) {
    EditImageList icon;
    DrawImageListObjectBitmap(icon, EditCommonContext.module->ItemObject(line.item));
    // A picture that could not be made leaves its row without an icon.
    images->Add(icon.images.empty() ? wxBitmap(iconSide, iconSide) : wxBitmap(EditPixmapImage(*icon.images[0])),
                EditWxColour(EditMagenta));
  }
  AssignImageList(images, wxIMAGE_LIST_SMALL);
  for (size_t row = 0; row < rows.size(); ++row) {
    const EditItemRow& line = rows[row];
    const long index = InsertItem(static_cast<long>(row), wxString::FromUTF8(line.reference), static_cast<int>(row));
    SetItem(index, 1, wxString::FromUTF8(line.uniqueId));
    SetItem(index, 2, wxString::FromUTF8(line.position));
    SetItem(index, 3, wxString::FromUTF8(line.description));
  }
  if (selected >= 0 && selected < GetItemCount()) {
    const long both = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
    SetItemState(selected, both, both);
  }
}

int32_t VyrEditFindItemRow(const std::vector<EditItemRow>& rows, const std::string& reference) {
  for (size_t row = 0; row < rows.size(); ++row) {
    if (rows[row].reference == reference) return static_cast<int32_t>(row);
  }
  return -1;
}

void VyrEditPrintItemRows(const std::vector<EditItemRow>& rows, int32_t selected) {
  for (size_t row = 0; row < rows.size(); ++row) {
    const EditItemRow& line = rows[row];
    printf("row%s %s | %s | %s | %s\n", static_cast<int32_t>(row) == selected ? "*" : "", line.reference.c_str(),
           line.uniqueId.c_str(), line.position.c_str(), line.description.c_str());
  }
  fflush(stdout);
}
