// The item dialogs, one row each: the object types that choose it, its
// class, resource, captions, tile positions and maker. The dispatcher
// (EditItemDispatch.h) reads the rows of an object's kind in order and the
// first that matches chooses; each dialog takes its class and title from
// its row. A new item dialog is a row here beside its model.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "data/ObjectDefinition.h"
#include "editor/core/itemdialogs/EditItemDispatch.h"

// The tile positions a dialog offers: none, the four sides, by the tile
// (standard objects: the centre when nested, else the sides on a wall tile
// and the corners on an open one) or by the monsters per tile.
enum class EditItemPositions { None, Sides, Tile, Monster };

// In a row's flags: chooses the row for a standard object whose container
// shape is not NONE (no type flag: it lies past the last of them).
constexpr int EditItemContainerShape = ObjectFlagCount;
// In a row's flags: chooses the row for a floor type with any of the light
// flags (EditFloorLight.h).
constexpr int EditItemFloorLight = ObjectFlagCount + 1;

struct EditItemDialogRow {
  ObjectKind kind;
  // Any of these set chooses the row, a negative one asks for the flag
  // clear; none: always.
  std::initializer_list<int> flags;
  const char* dialog;  // the class, by which its view is found
  int32_t resource;
  const char* caption;  // the resource's caption
  const char* title;    // the window title's text, which the caption gives way to; null: the caption
  EditItemPositions positions;
  bool givesTile;  // the dialog is told x, y and level (monsters and containers)
  EditItemDialogFactory make;

  const char* Title() const { return title != nullptr ? title : caption; }
};

struct EditItemDialogRows {
  const EditItemDialogRow* first;
  size_t count;
  const EditItemDialogRow* begin() const { return first; }
  const EditItemDialogRow* end() const { return first + count; }
};

EditItemDialogRows EditItemDialogTable();

// The row of the dialog of that class; null when there is none.
const EditItemDialogRow* EditFindItemDialog(const char* dialog);
