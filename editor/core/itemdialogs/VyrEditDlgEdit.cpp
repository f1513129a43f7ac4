/*
 * Lets the user add, edit, delete and reorder the items of one tile, working directly on the
 * module. DoListCtrl rebuilds the rows from the tile, and Select derives the current item and the
 * button states from the chosen row. A handler that keeps its change therefore sets the changed
 * flag and calls DoListCtrl with the row to select next. Module, x, y and level must be set before
 * the dialog runs, since the handlers use them directly.
 */
#include "editor/core/itemdialogs/VyrEditDlgEdit.h"

#include "data/ObjectDefinitionFlags.h"
#include "editor/core/EditDialogs.h"
#include "editor/core/EditPrompt.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/checks/EditDeleteChecks.h"
#include "editor/core/checks/EditDestroyItem.h"
#include "editor/core/checks/EditItemWalk.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/textwriter/VyrEditIdentifiers.h"
#include "editor/textwriter/VyrEditItems.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEdit")

namespace {

const char* const captionDeleteItem = "Delete Item";
const char* const textStillReferenced = "This item is referenced by others.\nDo you still wish to delete it?";
const char* const textItemKept = "This item has not been deleted.";

constexpr int32_t selectFloorTileContents = 27;
constexpr int32_t selectWallTileContents = 28;

// Wall items the dispatcher opens without a tile-position group stand in
// the centre.
bool CentredWallItem(const ObjectDefinition& object) {
  return HasAnyFlag(object, {FlagRelay, FlagCounter, FlagWallAction, FlagSoundFitting, FlagScopedWallSound,
                             FlagWallsetChange, FlagSpeech, FlagInformationScreen, FlagShop, FlagShopCurrency,
                             FlagShopStock});
}

uint8_t NewItemPosition(const ObjectDefinition& object, bool wallTile) {
  // Doors, monsters and floor items take the centre whatever the tile. A wall item with one of the
  // flags above does too, while other wall items take the north side. The remaining kinds go by
  // the tile: north on a wall tile, northwest on a floor tile.
  switch (object.kind) {
    case ObjectKindMonster:
    case ObjectKindDoor:
    case ObjectKindFloor:
      return TilePositionCentre;
    case ObjectKindWall:
      return CentredWallItem(object) ? TilePositionCentre : TilePositionNorth;
    default:
      return wallTile ? TilePositionNorth : TilePositionNorthwest;
  }
}

}  // namespace

CDlgEdit::CDlgEdit() {
  page.Field(page.AddList(std::string())).name = "Items";
  bindings.Press(page.AddButton("Add", nullptr), [this] { OnButtonAdd(); });
  const struct {
    const char* label;
    void (CDlgEdit::*pressed)();
    bool CDlgEdit::*enabled;
  } buttons[] = {{"Edit", &CDlgEdit::OnButtonEdit, &CDlgEdit::editEnabled},
                 {"Delete", &CDlgEdit::OnButtonDelete, &CDlgEdit::editEnabled},
                 {"Move Up", &CDlgEdit::OnButtonUp, &CDlgEdit::upEnabled},
                 {"Move Down", &CDlgEdit::OnButtonDown, &CDlgEdit::downEnabled}};
  // Each lambda copies its table entry, because the array is gone once the constructor returns
  // while the bindings live on with the dialog.
  for (const auto& button : buttons) {
    const int32_t control =
        bindings.Press(page.AddButton(button.label, nullptr), [this, button] { (this->*button.pressed)(); });
    bindings.Enabling(control, [this, button] { return this->*button.enabled; });
  }
}

void CDlgEdit::OnInitDialog() {
  VYR_TRACE(x, y, level);
  DoListCtrl(0);
}

void CDlgEdit::DoListCtrl(int32_t row) {
  VYR_TRACE(row);
  // Cleared before the reload, so that an empty tile or a row outside the new list leaves no item
  // selected and these buttons disabled.
  currentItem = -1;
  editEnabled = upEnabled = downEnabled = false;
  rows = EditTileRows(x, y, level);
  rowCount = static_cast<int32_t>(rows.size());
  if (rowCount > 0) Select(row);
}

void CDlgEdit::OnItemchangedEditList(int32_t row) {
  VYR_TRACE(row);
  Select(row);
}

void CDlgEdit::Select(int32_t row) {
  if (row < 0 || row >= rowCount) return;
  currentItem = rows[row].item;
  currentRow = row;
  editEnabled = true;
  // Of three rows, row 0 can only move down and row 2 only up; a single row can do neither.
  upEnabled = row != 0;
  downEnabled = row != rowCount - 1;
}

void CDlgEdit::OnButtonAdd() {
  VYR_TRACE(x, y, level);
  const LevelRecord* record = EditLevelRecord(level);
  if (record == nullptr) return;
  // The solid table runs row by row: on a level 32 wide, x 5 and y 2 give entry 2 * 32 + 5 = 69.
  const bool wallTile = record->solid[y * record->width + x] != 0;
  ObjectDefinition* object = nullptr;
  if (!SelectObject(nullptr, object, wallTile ? selectWallTileContents : selectFloorTileContents) ||
      object == nullptr) {
    return;
  }
  const int16_t item = EditCreateItem(*module, object);
  if (item == 0) return;
  // The item goes on the tile before its dialog opens, so a dialog that is not confirmed has to be
  // undone by the unlinking and destroying below.
  module->AddItemToTile(item, static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(level),
                        NewItemPosition(*object, wallTile), false);
  EnsureValidIdentifier(*module, item, x, y, level);
  if (EditItem(item, static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(level), false)) {
    // rowCount still holds the count from before the addition: with three rows then, this asks for
    // row 3, the fourth.
    DoListCtrl(rowCount);
    changed = true;
    return;
  }
  EditUnlinkItem(*module, item, x, y, level);
  module->DestroyItem(item, true);
}

void CDlgEdit::OnButtonEdit() {
  VYR_TRACE(currentItem);
  if (currentItem < 0) return;
  // An edit that is not confirmed leaves the list and the changed flag as they were.
  if (!EditItem(currentItem, static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(level), false)) {
    return;
  }
  changed = true;
  DoListCtrl(currentRow);
}

void CDlgEdit::OnButtonDelete() {
  VYR_TRACE(currentItem);
  if (currentItem < 0) return;
  // Fronts and counters left without their shop would make a dungeon that
  // compiled no longer compile: no answer of the author's overrides that.
  if (!OnDeleteCheckShops({currentItem}, captionDeleteItem)) {
    EditCurrentPrompt().Message(captionDeleteItem, textItemKept, EditPromptIcon::Information, EditPromptButtons::Ok);
    return;
  }
  // The question is put only when the cross-reference check returns false, and then any answer but
  // Ok keeps the item.
  if (!OnDeleteCrossReferences(currentItem) &&
      EditCurrentPrompt().Message(captionDeleteItem, textStillReferenced, EditPromptIcon::Warning,
                                  EditPromptButtons::OkCancel) != EditPromptAnswer::Ok) {
    return;
  }
  EditUnlinkItem(*module, currentItem, x, y, level);
  EditDestroyItem(*module, currentItem);
  changed = true;
  // The next item takes over the freed row number; after the last row the one before it is chosen.
  // Of three rows, deleting row 1 or row 2 selects row 1. Deleting the only row passes -1, which
  // selects nothing.
  DoListCtrl(currentRow < rowCount - 1 ? currentRow : currentRow - 1);
}

void CDlgEdit::OnButtonUp() {
  VYR_TRACE(currentItem);
  if (currentItem < 0) return;
  MoveItemDown(*module, currentItem, x, y, level);
  changed = true;
  DoListCtrl(currentRow - 1);
}

void CDlgEdit::OnButtonDown() {
  VYR_TRACE(currentItem);
  if (currentItem < 0) return;
  MoveItemUp(*module, currentItem, x, y, level);
  changed = true;
  DoListCtrl(currentRow + 1);
}

bool EditRunTileContents(VyrData& data, VyrModule& module, int32_t x, int32_t y, int32_t level, int32_t item) {
  VYR_TRACE(x, y, level, item);
  CDlgEdit dialog;
  dialog.data = &data;
  dialog.module = &module;
  dialog.x = x;
  dialog.y = y;
  dialog.level = level;
  dialog.currentItem = static_cast<int16_t>(item);
  // The dialog is a local and its flag is read right after, so Run has to last until the dialog
  // has ended.
  EditCurrentDialogs().Run(dialog);
  return dialog.changed;
}
