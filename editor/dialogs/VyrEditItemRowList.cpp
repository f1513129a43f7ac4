#include "editor/dialogs/VyrEditItemRowList.h"

#include <wx/imaglist.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "editor/app/VyrEditWxPixmap.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/VyrEditLevelMap.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditItemRowList")

namespace {

// Object type icons are 32 pixels square.
constexpr int iconSide = 32;
// What a column gets beyond its widest text; the first one room for the icon.
constexpr int iconColumnExtra = 48;
constexpr int columnExtra = 12;
const char* const headings[] = {"Item Reference", "Unique ID", "Tile Position", "Description"};
const int emptyWidths[] = {130 + iconColumnExtra, 150, 90, 180};
constexpr int columnCount = 4;

}  // namespace

VyrEditItemRowList::VyrEditItemRowList(wxWindow* parent)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxSize(560, 220), wxLC_REPORT | wxLC_SINGLE_SEL) {
  for (int column = 0; column < columnCount; ++column) {
    AppendColumn(headings[column], wxLIST_FORMAT_LEFT, emptyWidths[column]);
  }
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
  int widest[columnCount] = {};
  auto widen = [this, &widest](int column, const std::string& text) {
    widest[column] = std::max(widest[column], GetTextExtent(wxString::FromUTF8(text)).GetWidth());
  };
  for (int column = 0; column < columnCount; ++column) widen(column, headings[column]);
  for (size_t row = 0; row < rows.size(); ++row) {
    const EditItemRow& line = rows[row];
    const std::string texts[columnCount] = {line.reference, line.uniqueId, line.position, line.description};
    const long index = InsertItem(static_cast<long>(row), wxString::FromUTF8(texts[0]), static_cast<int>(row));
    for (int column = 0; column < columnCount; ++column) {
      if (column > 0) SetItem(index, column, wxString::FromUTF8(texts[column]));
      widen(column, texts[column]);
    }
  }
  // Without rows the columns keep widths that fill the list.
  for (int column = 0; column < columnCount && !rows.empty(); ++column) {
    SetColumnWidth(column, widest[column] + (column == 0 ? iconColumnExtra : columnExtra));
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
