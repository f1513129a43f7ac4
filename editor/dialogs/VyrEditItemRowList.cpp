#include "editor/dialogs/VyrEditItemRowList.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "editor/app/VyrEditWxPixmap.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/map/VyrEditLevelMap.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditItemRowList")

namespace {

// Object type icons are 32 pixels square.
constexpr int iconSide = 32;
// The first column's room for the icon beyond its widest text.
constexpr int32_t iconColumnExtra = 48;
const std::vector<std::string> headings(std::begin(EditItemRowHeadings), std::end(EditItemRowHeadings));
// Four rows and the header at least, wide enough for the columns of a few items.
const wxSize listSize(560, 220);

}  // namespace

VyrEditItemRowList::VyrEditItemRowList(wxWindow* parent) : CCheckListCtrl(parent, wxID_ANY) {
  SetMinSize(listSize);
  alwaysShowSelection = true;
  SetRowHighlight(2);
  EnableColumnDrag(false);
  emptyText = EditItemRowsEmptyText;
}

void VyrEditItemRowList::ShowRows(const std::vector<EditItemRow>& rows, int32_t selected) {
  VYR_TRACE(rows.size(), selected);
  // Each row's object type icon; magenta is their transparent colour.
  auto images = std::make_unique<wxImageList>(iconSide, iconSide, true, static_cast<int>(rows.size()));
  std::vector<EditListRow> lines;
  for (const EditItemRow& line : rows) {
    EditImageList icon;
    DrawImageListObjectBitmap(icon, EditCommonContext.module->ItemObject(line.item));
    // A picture that could not be made leaves its row without an icon.
    const int image = icon.images.empty()
                          ? -1
                          : images->Add(wxBitmap(EditPixmapImage(*icon.images[0])), EditWxColour(EditMagenta));
    EditListRow row;
    row.texts = {line.reference, line.uniqueId, line.position, line.description};
    row.image = image;
    lines.push_back(row);
  }
  SetSmallImages(images.get());
  icons_ = std::move(images);
  Fill(headings, lines, iconColumnExtra);
  Select(selected);
}

void VyrEditItemRowList::PrintSettings() const {
  printf("list highlight %d drag %d\n", RowHighlight(), ColumnDragEnabled() ? 1 : 0);
  if (List().Rows().empty()) printf("empty %s\n", emptyText.utf8_str().data());
  fflush(stdout);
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
