// The tile pane's picture: what lies on one tile as a tree of entries, each
// an icon with its type's name and summary, and under it what the item
// refers to (a monster's possessions, a container's contents, a
// generator's monster type, a trigger's operated-by type and targets). While
// it draws, the tree collects the arrows the map view shows from the tile.
#pragma once

#include <cstdint>
#include <string>

#include "editor/core/media/EditPixmap.h"

struct ArrowNode;
struct ObjectDefinition;

// The tree's geometry: entries are 64 pixels apart and children 32 pixels
// further in; entries deeper than 5 are neither drawn nor followed.
constexpr int32_t EditTreeEntryHeight = 64;
constexpr int32_t EditTreeIndent = 32;
constexpr int32_t EditTreeMargin = 18;
constexpr int32_t EditTreeDepthLimit = 5;

// Remakes the bitmap with the tree of the tile (column and row as stored)
// under two lines of its coordinates, reports its size and rebuilds the
// arrow list (which may be null). recurse follows the targets of targets.
void DrawTileBitmap(EditPixmap& bitmap, int32_t* width, int32_t* height, int32_t column, int32_t row,
                    int32_t level, bool recurse, ArrowNode** arrows);

// One pass over the tree: measuring (no target) or drawing.
struct EditTreePass {
  EditPixmap* target;  // null while measuring
  int32_t level;
  int32_t width;    // the widest extent met so far
  int32_t yCursor;  // the top of the next entry
  ArrowNode** arrows;
};

// How an entry stands in the tree.
struct EditTreeEntry {
  bool contained;  // held or made by its parent: drawn with a bracket
  bool target;     // a trigger target of its parent: drawn with an arrowhead
  bool shown;      // drawn and measured; a hidden entry only collects arrows
  bool direct;     // a tile item, or a child that is no target
  bool recurse;    // follow the targets of targets (hidden)
  bool entrance;   // the party at the entrance ...
  bool import;     // ... or at the import location
};

// One entry (item 0 for a type without item, the party's for instance) and
// its children.
void DrawTileContents(EditTreePass& pass, int16_t item, const ObjectDefinition* object, int32_t x,
                      int32_t parentY, int32_t depth, const EditTreeEntry& entry);
// Measures the text, widens the pass to x + its width and, when drawing,
// writes it at (x, y); answers its width.
int32_t DrawTileText(EditTreePass& pass, int32_t x, int32_t y, const std::string& text);
