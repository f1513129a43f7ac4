/*
 * Builds a list of level pictures and hands back the number of the row picked. SelectLevel fills
 * in the dialog and runs it, OnInitDialog draws the pictures at one shared tile size, and
 * OnItemchangedLevelList keeps currentLevel in step with the list.
 */
#include "editor/core/moduledialogs/VyrEditDlgLevelSelect.h"

#include <algorithm>

#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgLevelSelect")

namespace {

const char* const rowFormat = "Level: %i";

}  // namespace

int32_t EditThumbnailTileSize(const VyrModule& module) {
  // Starts at the upper limit and only shrinks: an inner area of 32 x 20 gives min(200 / 32, 200 /
  // 20) = 6.
  int32_t size = EditThumbnailSide;
  for (int32_t level = 0; level < module.levelCount; ++level) {
    const LevelRecord* record = module.levels[level];
    if (record == nullptr) continue;
    // A level without inner tiles asks for nothing (and would divide by 0).
    const int32_t innerWidth = record->width - 2 * LevelBorder;
    const int32_t innerHeight = record->height - 2 * LevelBorder;
    if (innerWidth > 0) size = std::min(size, EditThumbnailSide / innerWidth);
    if (innerHeight > 0) size = std::min(size, EditThumbnailSide / innerHeight);
  }
  // An inner side above 200 makes the division give 0, which is raised to 1 here.
  return std::max(size, 1);
}

void CDlgLevelSelect::OnInitDialog() {
  VYR_TRACE(currentLevel);
  thumbnails.images.clear();
  rows.clear();
  if (module == nullptr) return;
  tileSize = EditThumbnailTileSize(*module);
  // A level without a record gets its row too, because OnItemchangedLevelList takes the row index
  // as the level number.
  for (int32_t level = 0; level < module->levelCount; ++level) {
    utilTrackedPtr<EditPixmap> picture(VYR_NEW(EditPixmap));
    DrawMiniBitmap(*picture, level, tileSize);
    thumbnails.images.push_back(std::move(picture));
    rows.push_back(utilFormat(rowFormat, level));
  }
}

void CDlgLevelSelect::OnItemchangedLevelList(int32_t row) {
  VYR_TRACE(row);
  if (row < 0 || row >= static_cast<int32_t>(rows.size())) return;
  currentLevel = row;
}

bool SelectLevel(VyrData& data, VyrModule& module, int32_t current, int32_t* chosen) {
  VYR_TRACE(current);
  CDlgLevelSelect dialog;
  dialog.data = &data;
  dialog.module = &module;
  dialog.currentLevel = current;
  // On Cancel, chosen is left unwritten.
  if (EditCurrentDialogs().Run(dialog) == EditDialogResult::Cancel) return false;
  *chosen = dialog.currentLevel;
  return true;
}
