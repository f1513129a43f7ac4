/*
 * Paints a level into one pixmap, one square per inner cell. DrawMagicMapBitmap sizes the pixmap,
 * clears it to black and calls DrawCell for each cell, which lays down the wallset's picture first
 * and the item icons over it. ItemRotation and its helpers answer two questions with one number:
 * whether an item's icon appears, and how far it is turned. DrawMagicMapGetWallset settles the
 * wallset of a cell by letting the items on it override the level's. Columns and rows are stored
 * coordinates, border included, and the module is reached through EditCommonContext.
 */
#include "editor/core/map/VyrEditMagicMap.h"

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "editor/core/media/EditPalette.h"
#include "editor/core/media/VyrEditBlit.h"
#include "editor/core/VyrEditCommon.h"
#include "module/VyrModule.h"

VYR_TRACE_MODULE("VyrEditMagicMap")

namespace {

// Lies outside the angles the rotation functions give (0, 90, 180 and 270), so one return value
// can carry either meaning.
constexpr int32_t noPicture = -1;

// The index is row by row and not checked against the record, so callers must stay inside it.
// StairsRotation looks one cell further, which the border around the inner cells allows.
bool Open(const LevelRecord& record, int32_t column, int32_t row) {
  return record.solid[row * record.width + column] == 0;
}

// Positions 0 to 3 give 0, 90, 180 and 270 degrees; the remainder folds higher ones back, so 6
// gives 180.
int32_t Quarter(uint8_t position) { return (position % 4) * 90; }

// A door lies across the tile when its axis byte is 0.
int32_t DoorRotation(const ItemRecord& door) {
  return door.Door() != nullptr && door.Door()->axis == 0 ? 90 : 0;
}

// Stairs face the last open neighbour of east, south and west.
int32_t StairsRotation(const LevelRecord& record, int32_t column, int32_t row) {
  int32_t rotation = 0;
  // Separate tests instead of an else chain let a later side overwrite an earlier one: with east
  // and west both open the result is 270. The 0 stands when none of the three is open.
  if (Open(record, column + 1, row)) rotation = 90;
  if (Open(record, column, row + 1)) rotation = 180;
  if (Open(record, column - 1, row)) rotation = 270;
  return rotation;
}

// The turn of an item's map icon, or noPicture when it shows none.
int32_t FloorRotation(VyrModule& module, const LevelRecord& record, const ItemRecord& item,
                      const ObjectDefinition& object, int32_t column, int32_t row, int32_t level) {
  if (item.Floor() == nullptr || item.Floor()->inactive != 0) return noPicture;
  if (HasAnyFlag(object, {FlagDoorFrame, FlagDoorButton})) {
    // A frame or button turns with its door; without one it stays as drawn.
    const int16_t door = module.GetDoor(static_cast<uint8_t>(column), static_cast<uint8_t>(row),
                                        static_cast<uint8_t>(level));
    // Item number 0 stands for no door here.
    return door != 0 ? DoorRotation(module.items[door]) : 0;
  }
  if (HasAnyFlag(object, {FlagStairsUp, FlagStairsDown})) {
    return StairsRotation(record, column, row);
  }
  return 0;
}

int32_t ItemRotation(VyrModule& module, const LevelRecord& record, const ItemRecord& item,
                     const ObjectDefinition& object, int32_t column, int32_t row, int32_t level) {
  switch (object.kind) {
    case ObjectKindMonster:
    case ObjectKindCloud:
      return 0;
    case ObjectKindDoor: {
      const DoorItemData* door = item.Door();
      // A door in a state other than closed or hacked leaves no icon, so its cell shows the bare
      // wallset picture.
      if (door == nullptr || (door->state != DoorStateClosed && door->state != DoorStateHacked)) return noPicture;
      return DoorRotation(item);
    }
    case ObjectKindFloor:
      return FloorRotation(module, record, item, object, column, row, level);
    case ObjectKindWall:
      return item.Wall() != nullptr && item.Wall()->inactive == 0 ? Quarter(item.position) : noPicture;
    case ObjectKindStandard:
      // Positions beyond TilePositionSouthwest are not one of the tile's quarters, so Quarter
      // would fold them into a misleading turn.
      return item.position <= TilePositionSouthwest ? Quarter(item.position) : noPicture;
    case ObjectKindSpell:
      return Quarter(item.position);
    default:
      return noPicture;
  }
}

void DrawCell(EditPixmap& target, VyrModule& module, const LevelRecord& record, int32_t column, int32_t row,
              int32_t level) {
  // The border is taken off, so the first inner cell starts at pixel 0 and the third at 2 x 14 =
  // 28.
  const int32_t left = (column - LevelBorder) * EditMagicMapCell;
  const int32_t top = (row - LevelBorder) * EditMagicMapCell;
  const WallsetDefinition* wallset = DrawMagicMapGetWallset(column, row, level);
  if (wallset != nullptr) {
    const int16_t picture = Open(record, column, row) ? wallset->mapIconFloors : wallset->mapIconWalls;
    if (picture != -1) VyrEditCommon::DrawBitmap(target, EditBitmapRecord(picture), left, top);
  }
  // Items are painted in list order, so a later icon covers an earlier one.
  for (int16_t item : EditCellItems(column, row, level)) {
    const ObjectDefinition* object = module.ItemObject(item);
    if (object == nullptr || object->mapIcons[0] == -1) continue;
    const int32_t rotation = ItemRotation(module, record, module.items[item], *object, column, row, level);
    if (rotation != noPicture) DrawBitmapTrans(target, EditBitmapRecord(object->mapIcons[0]), left, top, rotation);
  }
}

}  // namespace

void DrawMagicMapBitmap(EditPixmap& bitmap, int32_t level) {
  VYR_TRACE(level);
  const LevelRecord* record = EditLevelRecord(level);
  if (record == nullptr) {
    bitmap.Make(0, 0);
    return;
  }
  const int32_t columns = record->width - 2 * LevelBorder;
  const int32_t rows = record->height - 2 * LevelBorder;
  if (!bitmap.Make(columns * EditMagicMapCell, rows * EditMagicMapCell)) return;
  bitmap.Fill(EditPaletteColour(EditBrushBlack));
  for (int32_t x = LevelBorder; x < record->width - LevelBorder; ++x) {
    for (int32_t y = LevelBorder; y < record->height - LevelBorder; ++y) {
      DrawCell(bitmap, *EditCommonContext.module, *record, x, y, level);
    }
  }
}

WallsetDefinition* DrawMagicMapGetWallset(int32_t column, int32_t row, int32_t level) {
  VYR_TRACE(column, row, level);
  const LevelRecord* record = EditLevelRecord(level);
  if (record == nullptr) return nullptr;
  WallsetDefinition* wallset = EditWallsetRecord(record->wallset);
  const VyrModule& module = *EditCommonContext.module;
  for (int16_t item : EditCellItems(column, row, level)) {
    const ObjectDefinition* object = module.ItemObject(item);
    if (object == nullptr || !HasFlag(*object, FlagWallsetChange)) continue;
    const ItemRecord& placed = module.items[item];
    int16_t named = -1;
    if (object->kind == ObjectKindWall && placed.Wall() != nullptr && placed.Wall()->inactive == 0) {
      named = placed.Wall()->wallset;
    } else if (object->kind == ObjectKindFloor && placed.Floor() != nullptr && placed.Floor()->inactive == 0) {
      named = placed.Floor()->wallset;
    } else {
      continue;
    }
    // An item that names no wallset falls back to its type's default; if that is -1 too, the
    // wallset found so far stays.
    if (named == -1) named = object->defaultWallset;
    if (named != -1) wallset = EditWallsetRecord(named);
  }
  return wallset;
}
