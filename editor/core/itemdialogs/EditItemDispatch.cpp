/*
 * Picks the dialog for an item and the tile positions it may offer. EditChooseItemDialog looks up
 * the item's object type, ChooseRow takes the first table row of that kind whose flags match, and
 * SetPositions turns the row's position rule into entries of the choice's allowed array. The
 * module is only read, and the result is returned by value with a pointer to the static row.
 */
#include "editor/core/itemdialogs/EditItemDispatch.h"

#include <initializer_list>

#include "data/ObjectDefinitionFlags.h"
#include "editor/core/EditFloorLight.h"
#include "editor/core/itemdialogs/EditItemDialogTable.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditItemDispatch")

namespace {

// Whether one of a row's flags chooses the object.
bool Chooses(int flag, const ObjectDefinition& object) {
  // The two special values lie past the last type flag, so they must be caught before HasFlag sees
  // them.
  if (flag == EditItemContainerShape) return object.containerKind != 0;
  if (flag == EditItemFloorLight) return EditIsFloorLight(object);
  // The sign carries the meaning, so flag number 0 could not be asked for as clear.
  return flag < 0 ? !HasFlag(object, -flag) : HasFlag(object, flag);
}

bool Matches(const EditItemDialogRow& row, const ObjectDefinition& object) {
  if (row.flags.size() == 0) return true;
  for (int flag : row.flags) {
    if (Chooses(flag, object)) return true;
  }
  return false;
}

void Allow(bool* allowed, std::initializer_list<TilePosition> positions) {
  for (TilePosition position : positions) allowed[position] = true;
}

void AllowSides(bool* allowed) {
  Allow(allowed, {TilePositionNorth, TilePositionEast, TilePositionSouth, TilePositionWest});
}

void AllowCorners(bool* allowed) {
  Allow(allowed, {TilePositionNorthwest, TilePositionNortheast, TilePositionSoutheast, TilePositionSouthwest});
}

// A tile outside the level, or a missing level, counts as open and so gets the corners.
bool WallTile(const VyrModule& module, uint8_t x, uint8_t y, uint8_t level) {
  if (module.levels == nullptr || level >= module.levelCount) return false;
  const LevelRecord* record = module.levels[level];
  if (record == nullptr || x >= record->width || y >= record->height) return false;
  // Tiles are stored row by row: with width 32, x 5 and y 2 is entry 69.
  return record->solid[y * record->width + x] != 0;
}

void SetPositions(EditItemDialogChoice& choice, EditItemPositions positions, const VyrModule& module,
                  const ObjectDefinition& object, uint8_t x, uint8_t y, uint8_t level, bool nested) {
  switch (positions) {
    case EditItemPositions::None:
      break;
    case EditItemPositions::Sides:
      AllowSides(choice.allowed);
      break;
    case EditItemPositions::Tile:
      if (nested) {
        Allow(choice.allowed, {TilePositionCentre});
      } else if (WallTile(module, x, y, level)) {
        AllowSides(choice.allowed);
      } else {
        AllowCorners(choice.allowed);
      }
      break;
    case EditItemPositions::Monster:
      Allow(choice.allowed, {TilePositionCentre});
      // One per tile leaves just the centre, two adds the sides, and any other number, 0 included,
      // adds the corners.
      if (object.numberPerTile == 2) {
        AllowSides(choice.allowed);
      } else if (object.numberPerTile != 1) {
        AllowCorners(choice.allowed);
      }
      break;
  }
}

// The first row of the object's kind that matches; none for spells and clouds.
const EditItemDialogRow* ChooseRow(const ObjectDefinition& object) {
  for (const EditItemDialogRow& row : EditItemDialogTable()) {
    if (row.kind == object.kind && Matches(row, object)) return &row;
  }
  return nullptr;
}

}  // namespace

EditItemDialogChoice EditChooseItemDialog(const VyrModule& module, int16_t item, uint8_t x, uint8_t y,
                                          uint8_t level, bool nested) {
  VYR_TRACE(item, x, y, level, nested);
  EditItemDialogChoice choice;
  const ObjectDefinition* object = module.ItemObject(item);
  choice.row = object != nullptr ? ChooseRow(*object) : nullptr;
  // A row implies a non-null object, so the dereference holds; without a row no position is
  // allowed here.
  if (choice.row != nullptr) SetPositions(choice, choice.row->positions, module, *object, x, y, level, nested);
  return choice;
}
