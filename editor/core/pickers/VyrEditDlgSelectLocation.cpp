/*
 * Shows a level as a picture on which an inner tile is picked, and lists a tile's items for
 * picking one. SelectLocation and SelectItem copy the caller's values into a dialog and back out
 * unless it is cancelled. UpdateLevelView renders the level and records the picture and tile sizes
 * that painting and mouse handling rely on, so it has to run first, and again when the frame size
 * or the shown level changes. Stored coordinates count the level's border; the columns and rows of
 * clicks do not.
 */
#include "editor/core/pickers/VyrEditDlgSelectLocation.h"

#include <algorithm>
#include <iterator>

#include "editor/core/VyrEditCommon.h"
#include "editor/core/moduledialogs/VyrEditDlgLevelSelect.h"
#include "editor/core/map/VyrEditItemText.h"
#include "editor/core/map/VyrEditLevelMap.h"
#include "editor/core/media/EditPalette.h"
#include "module/VyrModule.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgSelectLocation")

namespace {

const char* const positionNames[] = {"North West", "North East", "South East", "South West", "North",
                                     "East",       "South",      "West",       "Centre"};

// The closed outline through the four corners, as a pen draws it.
void Outline(EditPixmap& target, int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour) {
  EditDrawLine(target, left, top, right, top, colour);
  EditDrawLine(target, right, top, right, bottom, colour);
  EditDrawLine(target, right, bottom, left, bottom, colour);
  EditDrawLine(target, left, bottom, left, top, colour);
}

}  // namespace

CDlgSelectLocation::CDlgSelectLocation() {
  // The frame has no caption: the picture alone shows the level.
  const int32_t frame = page.AddPicture(0, 0);
  page.Field(frame).label.clear();
  page.Field(frame).name = "Tile";
  page.AddButton("Change Level", [this] { OnSelectLocationLevel(); });
}

void CDlgSelectLocation::OnInitDialog() {
  VYR_TRACE(x, y, level);
  shownLevel = level;
}

void CDlgSelectLocation::UpdateLevelView(int32_t width, int32_t height) {
  VYR_TRACE(width, height, shownLevel);
  frameWidth = width;
  frameHeight = height;
  // Zeroed before the early return, as PaintFrame and OnLButtonDown take zero sizes to mean that
  // there is no picture.
  pictureWidth = pictureHeight = tileSize = 0;
  const LevelRecord* shown = EditLevelRecord(shownLevel);
  const int32_t columns = shown != nullptr ? shown->width - 2 * LevelBorder : 0;
  const int32_t rows = shown != nullptr ? shown->height - 2 * LevelBorder : 0;
  if (columns <= 0 || rows <= 0) {
    picture.Make(0, 0);
    return;
  }
  const int32_t margins = 2 * EditMapMargin;
  // The tighter direction decides, in whole pixels. With 36-pixel margins, a frame of 552 by 552
  // and 10 columns by 12 rows, 480 / 10 = 48 and 480 / 12 = 40, so tiles of 40 are asked for.
  const int32_t tiles = std::min((width - margins) / columns, (height - margins) / rows);
  bool tooLarge = false;
  // The scale is the wanted tile size over 48, so 40 gives about 0.83. The tile size reported
  // back, not the wanted one, is what the hit test and the outline use.
  DrawScreenBitmap(picture, shownLevel, tiles * (1.0 / 48), false, EditCommonContext.drawIcons,
                   EditCommonContext.highlightItems, &pictureWidth, &pictureHeight, &tileSize, &tooLarge);
}

void CDlgSelectLocation::PaintFrame(EditPixmap& frame) const {
  VYR_TRACE(frameWidth, frameHeight);
  if (!frame.Make(frameWidth, frameHeight)) return;
  frame.Fill(EditPaletteColour(EditBrushBlack));
  if (pictureWidth <= 0 || pictureHeight <= 0) return;
  const int32_t left = PictureLeft();
  const int32_t top = PictureTop();
  EditStretchCopy(picture, frame, left, top, pictureWidth, pictureHeight);
  const LevelRecord* shown = EditLevelRecord(shownLevel);
  if (level != shownLevel || shown == nullptr || x < LevelBorder || y < LevelBorder || x >= shown->width ||
      y >= shown->height) {
    return;
  }
  const int32_t d = tileSize;
  const int32_t px = left + (x - LevelBorder) * d + EditMapMargin;
  const int32_t py = top + (y - LevelBorder) * d + EditMapMargin;
  const uint32_t white = EditPaletteColour(EditPenWhite);
  // Both outlines lie outside the tile with a pixel between them: for px 100 and d 40 the tile
  // covers 100 to 139, the inner lines fall on 99 and 140 and the outer ones on 97 and 142.
  Outline(frame, px - 1, py - 1, px + d, py + d, white);
  Outline(frame, px - 3, py - 3, px + d + 2, py + d + 2, white);
}

bool CDlgSelectLocation::OnLButtonDown(int32_t frameX, int32_t frameY) {
  VYR_TRACE(frameX, frameY);
  if (frameX <= 0 || frameY <= 0 || frameX >= frameWidth || frameY >= frameHeight || tileSize <= 0) return false;
  const int32_t intoX = frameX - PictureLeft() - EditMapMargin;
  const int32_t intoY = frameY - PictureTop() - EditMapMargin;
  // Tested before dividing, because integer division cuts toward zero: -5 / 40 is 0, and a press
  // in the margin would count as the first tile.
  if (intoX < 0 || intoY < 0) return false;
  return OnTileClicked(intoX / tileSize, intoY / tileSize);
}

// The reverse of the sum in OnLButtonDown: with tiles of 40, column 2 has its centre 100 pixels
// past the margin, and 100 / 40 gives column 2 again. The column and row are not checked.
void CDlgSelectLocation::TileCentre(int32_t column, int32_t row, int32_t* frameX, int32_t* frameY) const {
  *frameX = PictureLeft() + EditMapMargin + column * tileSize + tileSize / 2;
  *frameY = PictureTop() + EditMapMargin + row * tileSize + tileSize / 2;
}

bool CDlgSelectLocation::OnTileClicked(int32_t column, int32_t row) {
  VYR_TRACE(column, row);
  const LevelRecord* shown = EditLevelRecord(shownLevel);
  if (shown == nullptr || column < 0 || row < 0) return false;
  if (column >= shown->width - 2 * LevelBorder || row >= shown->height - 2 * LevelBorder) return false;
  x = static_cast<uint8_t>(column + LevelBorder);
  y = static_cast<uint8_t>(row + LevelBorder);
  // The selection moves to the shown level here and not on a change of level, so until a tile is
  // clicked it stays where it was.
  level = shownLevel;
  return true;
}

bool CDlgSelectLocation::OnArrowKey(int32_t dx, int32_t dy) {
  VYR_TRACE(dx, dy);
  const LevelRecord* record = EditLevelRecord(level);
  if (record == nullptr) return false;
  // Worked out in 32 bits and checked before narrowing: in a uint8_t, 0 - 1 would turn into 255.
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
    // The picture and its sizes still belong to the former level until UpdateLevelView is called
    // again.
    shownLevel = static_cast<uint8_t>(chosen);
  }
}

const char* const EditItemRowHeadings[EditItemRowColumnCount] = {"Item Reference", "Unique ID", "Tile Position",
                                                                 "Description"};
const char* const EditItemRowsEmptyText = "There are no items on this tile";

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
  // The first row replaces the choice passed in by the opener; on a tile without items that choice
  // stays and is what an OK hands back.
  if (!rows.empty()) OnItemchangedEditList(0);
}

void CDlgSelectItem::OnItemchangedEditList(int32_t row) {
  VYR_TRACE(row);
  if (row < 0 || row >= static_cast<int32_t>(rows.size())) return;
  selectedRow = row;
  // Points into the module's own item table, so the caller of SelectItem gets the live record and
  // not a copy.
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
