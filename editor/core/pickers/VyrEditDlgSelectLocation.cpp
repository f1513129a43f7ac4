#include "editor/core/pickers/VyrEditDlgSelectLocation.h"

#include <iterator>

#include "editor/core/VyrEditCommon.h"
#include "editor/core/moduledialogs/VyrEditDlgLevelSelect.h"
#include "editor/core/map/VyrEditItemText.h"
#include "module/VyrModule.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgSelectLocation")

namespace {

const char* const positionNames[] = {"North West", "North East", "South East", "South West", "North",
                                     "East",       "South",      "West",       "Centre"};

}  // namespace

void CDlgSelectLocation::OnInitDialog() {
  VYR_TRACE(x, y, level);
  shownLevel = level;
}

bool CDlgSelectLocation::OnTileClicked(int32_t column, int32_t row) {
  VYR_TRACE(column, row);
  const LevelRecord* shown = EditLevelRecord(shownLevel);
  if (shown == nullptr || column < 0 || row < 0) return false;
  if (column >= shown->width - 2 * LevelBorder || row >= shown->height - 2 * LevelBorder) return false;
  x = static_cast<uint8_t>(column + LevelBorder);
  y = static_cast<uint8_t>(row + LevelBorder);
  level = shownLevel;
  return true;
}

bool CDlgSelectLocation::OnArrowKey(int32_t dx, int32_t dy) {
  VYR_TRACE(dx, dy);
  const LevelRecord* record = EditLevelRecord(level);
  if (record == nullptr) return false;
  const int32_t newX = x + dx;
  const int32_t newY = y + dy;
  if (newX < LevelBorder || newY < LevelBorder || newX > record->width - LevelBorder - 1 ||
      newY > record->height - LevelBorder - 1) {
    return false;
  }
  x = static_cast<uint8_t>(newX);
  y = static_cast<uint8_t>(newY);
  return true;
}

void CDlgSelectLocation::OnSelectLocationLevel() {
  VYR_TRACE(shownLevel);
  VyrModule* module = EditCommonContext.module;
  if (module == nullptr || EditCommonContext.data == nullptr) return;
  int32_t chosen = shownLevel;
  if (SelectLevel(*EditCommonContext.data, *module, shownLevel, &chosen) &&
      EditLevelRecord(chosen) != nullptr) {
    shownLevel = static_cast<uint8_t>(chosen);
  }
}

const char* EditTilePositionName(int32_t position) {
  return position >= 0 && position < static_cast<int32_t>(std::size(positionNames)) ? positionNames[position]
                                                                                      : "-";
}

std::vector<EditItemRow> EditTileRows(int32_t x, int32_t y, int32_t level) {
  VYR_TRACE(x, y, level);
  std::vector<EditItemRow> rows;
  const VyrModule* module = EditCommonContext.module;
  for (int16_t item : EditCellItems(x, y, level)) {
    const ItemRecord& record = module->items[item];
    const ObjectDefinition* object = module->ItemObject(item);
    const char* uniqueId = object != nullptr ? EditUniqueIDText(object->uniqueId) : "";
    std::string description;
    GetItemText(item, object, description, true);
    rows.push_back({item, utilTextOrEmpty(record.identifier), *uniqueId != 0 ? uniqueId : "-",
                    EditTilePositionName(record.position), description});
  }
  return rows;
}

void CDlgSelectItem::OnInitDialog() {
  VYR_TRACE(x, y, level);
  rows = EditTileRows(x, y, level);
  if (!rows.empty()) OnItemchangedEditList(0);
}

void CDlgSelectItem::OnItemchangedEditList(int32_t row) {
  VYR_TRACE(row);
  if (row < 0 || row >= static_cast<int32_t>(rows.size())) return;
  selectedRow = row;
  chosen = &EditCommonContext.module->items[rows[row].item];
}

bool SelectLocation(uint8_t& x, uint8_t& y, uint8_t& level) {
  VYR_TRACE(x, y, level);
  CDlgSelectLocation dialog;
  dialog.x = x;
  dialog.y = y;
  dialog.level = level;
  if (EditCurrentDialogs().Run(dialog) == EditDialogResult::Cancel) return false;
  x = dialog.x;
  y = dialog.y;
  level = dialog.level;
  return true;
}

bool SelectItem(uint8_t x, uint8_t y, uint8_t level, ItemRecord*& item) {
  VYR_TRACE(x, y, level);
  CDlgSelectItem dialog;
  dialog.x = x;
  dialog.y = y;
  dialog.level = level;
  dialog.chosen = item;
  if (EditCurrentDialogs().Run(dialog) == EditDialogResult::Cancel) return false;
  item = dialog.chosen;
  return true;
}
