/*
 * Lays out the contents of one tile by running the same recursion twice. DrawTileBitmap first
 * walks the entries without a target to learn the size, then makes the bitmap and walks them again
 * to paint and collect arrows. DrawTileContents handles one entry and passes its item to Children,
 * whose helpers for each kind lead back to it through TypeChild, ItemChild or TriggerChildren. The
 * EditTreePass is shared and changed by the whole walk, while each child gets its own altered copy
 * of the EditTreeEntry. Both walks must visit the same entries, or the bitmap would not fit what
 * is painted.
 */
#include "editor/core/map/VyrEditTileTree.h"

#include <algorithm>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "editor/core/EditFloorLight.h"
#include "editor/core/media/EditPalette.h"
#include "editor/core/media/EditTextPainter.h"
#include "editor/core/map/VyrEditArrows.h"
#include "editor/core/media/VyrEditBlit.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/map/VyrEditItemText.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("VyrEditTileTree")

namespace {

// Offsets inside an entry whose top is t and whose tree column is x.
constexpr int32_t iconLeft = 16;    // icon at (x + 16, t + 48)
constexpr int32_t iconTop = 48;
constexpr int32_t textTop = 84;     // name at (x + 16, t + 84)
constexpr int32_t joinHeight = 64;  // the connector joins at t + 64
constexpr int32_t stemTop = 36;     // the connector leaves the parent at its y + 36
constexpr int32_t coordinateLine = 18;

uint32_t White() { return EditPaletteColour(EditPenWhite); }

// Lines through the points, as a pen draws them: the last point is left out.
void Polyline(EditPixmap& target, std::initializer_list<std::pair<int32_t, int32_t>> points) {
  // Each point is joined to the one before it, so a single point draws nothing and a closed shape
  // must repeat its first point at the end.
  const std::pair<int32_t, int32_t>* previous = nullptr;
  for (const auto& point : points) {
    if (previous != nullptr) EditDrawLine(target, previous->first, previous->second, point.first, point.second, White());
    previous = &point;
  }
}

bool InUse(const VyrModule& module, int16_t item) {
  // Item 0 means no item and an object of -1 marks a record not in use. The range is tested first
  // because the number is then used as an index.
  return item > 0 && item < ItemTableSize && module.items[item].object != -1;
}

// The connector from the parent, the bracket or arrowhead, the icon and its frame.
void DrawEntryLines(EditTreePass& pass, const ObjectDefinition* object, int32_t x, int32_t parentY, int32_t top,
                    const EditTreeEntry& entry) {
  // Needs a pass with a target, so DrawTileContents calls it only while drawing.
  EditPixmap& target = *pass.target;
  const int32_t join = top + joinHeight;
  // Siblings share x and parentY, so their stems overlap into one vertical line with a branch for
  // each. A first child with parentY 82 and top 82 gets a stem from 118 down to 146, then 12
  // pixels to the right.
  Polyline(target, {{x, parentY + stemTop}, {x, join}, {x + 12, join}});
  if (entry.contained) {
    // The bracket reaches 20 pixels above and 20 below the join at 64, hence 44 and 84.
    Polyline(target, {{x + 12, join}, {x + 12, top + 44}, {x + 20, top + 44}});
    Polyline(target, {{x + 12, join}, {x + 12, top + 84}, {x + 20, top + 84}});
  }
  if (entry.target) {
    Polyline(target, {{x + 12, join}, {x + 8, join - 4}});
    Polyline(target, {{x + 12, join}, {x + 8, join + 4}});
  }
  if (object->icon != -1) {
    DrawBitmapTrans(target, EditBitmapRecord(object->icon), x + iconLeft, top + iconTop, 0);
  }
  if (EditCommonContext.highlightItems) {
    // The frame runs one pixel outside the icon on each side and comes back to its first point to
    // close.
    const int32_t left = x + iconLeft - 1;
    const int32_t right = x + iconLeft + EditIconSide;
    Polyline(target, {{left, top + iconTop - 1}, {right, top + iconTop - 1}, {right, top + iconTop + EditIconSide},
                      {left, top + iconTop + EditIconSide}, {left, top + iconTop - 1}});
  }
}

// A child made or held by the parent, shown only as its type.
void TypeChild(EditTreePass& pass, int16_t object, int32_t x, int32_t parentY, int32_t depth,
               const EditTreeEntry& parent) {
  const ObjectDefinition* type = EditObjectRecord(object);
  if (type == nullptr) return;
  // The copy keeps shown, direct and recurse from the parent; only the marks that belong to the
  // parent's own place in the tree are reset.
  EditTreeEntry child = parent;
  child.contained = true;
  child.target = false;
  child.entrance = child.import = false;
  // Passing item 0 makes DrawTileContents stop after the icon and name, as a bare type has no
  // summary or children of its own.
  DrawTileContents(pass, 0, type, x, parentY, depth, child);
}

void ItemChild(EditTreePass& pass, int16_t item, int32_t x, int32_t parentY, int32_t depth,
               const EditTreeEntry& parent) {
  const VyrModule& module = *EditCommonContext.module;
  if (!InUse(module, item)) return;
  EditTreeEntry child = parent;
  child.contained = child.target = child.entrance = child.import = false;
  DrawTileContents(pass, item, module.ItemObject(item), x, parentY, depth, child);
}

// A trigger's operated-by type (for entries shown and direct), its targets
// as entries with arrows, and arrows to the items its condition reads.
void TriggerChildren(EditTreePass& pass, int16_t item, const TriggerRecord& trigger, bool showOperatedBy,
                     int32_t x, int32_t parentY, int32_t depth, const EditTreeEntry& entry) {
  if (showOperatedBy && entry.shown && entry.direct && trigger.operatedBy != -1) {
    TypeChild(pass, trigger.operatedBy, x, parentY, depth, entry);
  }
  // Targets of targets end here unless recurse is set, since a target is passed on with direct
  // off.
  if (!entry.direct && !entry.recurse) return;
  EditTreeEntry target = entry;
  // A trigger lying on the tile is shown and direct, so its targets are shown but no longer
  // direct. Their own targets, reached only with recurse, are therefore hidden: they add arrows
  // but take no room in the tree.
  target.shown = entry.shown && entry.direct;
  target.direct = false;
  target.target = true;
  target.contained = target.entrance = target.import = false;
  const VyrModule& module = *EditCommonContext.module;
  for (int16_t targetItem : trigger.targets) {
    if (!InUse(module, targetItem)) continue;
    ArrowsAddTrigger(item, targetItem, trigger.operation, pass.level, pass.arrows);
    DrawTileContents(pass, targetItem, module.ItemObject(targetItem), x, parentY, depth, target);
  }
  const std::pair<uint8_t, int32_t> operands[] = {{trigger.conditionKindA, trigger.conditionValueA},
                                                  {trigger.conditionKindB, trigger.conditionValueB}};
  for (const auto& operand : operands) {
    // Only an operand of this kind holds an item number, and 0 names no item. Such items get an
    // arrow but no entry in the tree.
    if (operand.first == OperandValue && operand.second != 0) {
      ArrowsAddTrigger(item, static_cast<int16_t>(operand.second), EditConditionOperation, pass.level,
                       pass.arrows);
    }
  }
}

// The same condition under which TriggerChildren goes on to its targets, used for teleporter and
// shop arrows so that all links stop at the same distance from the tile.
bool FollowsLinks(const EditTreeEntry& entry) { return entry.direct || entry.recurse; }

void FloorChildren(EditTreePass& pass, int16_t item, const ObjectDefinition& object, const FloorItemData& floor,
                   int32_t x, int32_t parentY, int32_t depth, const EditTreeEntry& entry) {
  if (HasAnyFlag(object, {FlagMonsterGenerator, FlagMonsterAttractor})) {
    // Generators and attractors return here whether or not a type is shown, so the tests below
    // never see them.
    if (entry.shown && floor.linkedObject != -1) TypeChild(pass, floor.linkedObject, x, parentY, depth, entry);
    return;
  }
  if (HasAnyFlag(object, {FlagFloorText, FlagDamager, FlagSoundFitting, FlagWallsetChange}) ||
      EditIsFloorLight(object)) {
    return;
  }
  // This test and the two after it are independent: a type with several of these flags gets the
  // children and arrows of each.
  if (HasFlag(object, FlagFloorTrigger) && floor.trigger != nullptr) {
    TriggerChildren(pass, item, *floor.trigger, true, x, parentY, depth, entry);
  }
  if (HasFlag(object, FlagTeleporter) && floor.teleporter != nullptr) {
    // The arrow also comes from a hidden entry when recurse is on, whereas the operated-by type
    // below needs an entry that is both shown and direct.
    if (FollowsLinks(entry)) ArrowsAddTeleporter(item, *floor.teleporter, pass.level, pass.arrows);
    if (entry.shown && entry.direct && floor.teleporter->operatedBy != -1) {
      TypeChild(pass, floor.teleporter->operatedBy, x, parentY, depth, entry);
    }
  }
  if (HasAnyFlag(object, {FlagShopCounter, FlagShopCounter2}) && FollowsLinks(entry) &&
      InUse(*EditCommonContext.module, floor.shop)) {
    ArrowsAddShop(item, floor.shop, pass.level, pass.arrows);
  }
}

void WallChildren(EditTreePass& pass, int16_t item, const ObjectDefinition& object, const WallItemData& wall,
                  int32_t x, int32_t parentY, int32_t depth, const EditTreeEntry& entry) {
  if (entry.shown && !HasAnyFlag(object, {FlagWallText, FlagSpeech})) {
    int16_t made = -1;
    // The shooter flag is tested first, so a type that also has a shop flag shows what it shoots.
    if (HasFlag(object, FlagShooter)) {
      made = wall.shoots;
    } else if (HasAnyFlag(object, {FlagShopCurrency, FlagShopStock})) {
      made = wall.shopObject;
    }
    if (made != -1) TypeChild(pass, made, x, parentY, depth, entry);
  }
  if (wall.trigger != nullptr) {
    // For these three kinds the operated-by type is left out of the tree; their targets and
    // condition arrows are still followed.
    const bool operatedBy = !HasAnyFlag(object, {FlagMirror, FlagRelay, FlagCounter});
    TriggerChildren(pass, item, *wall.trigger, operatedBy, x, parentY, depth, entry);
  }
  if (IsShopFront(&object) && FollowsLinks(entry) && InUse(*EditCommonContext.module, wall.shop)) {
    ArrowsAddShop(item, wall.shop, pass.level, pass.arrows);
  }
}

void Children(EditTreePass& pass, int16_t item, const ObjectDefinition& object, int32_t x, int32_t parentY,
              int32_t depth, const EditTreeEntry& entry) {
  const VyrModule& module = *EditCommonContext.module;
  const ItemRecord& record = module.items[item];
  // Without data there is nothing to refer to, and the floor and wall cases below dereference what
  // the record's accessors return.
  if (record.data == nullptr) return;
  switch (object.kind) {
    case ObjectKindMonster:
    case ObjectKindStandard: {
      // What a hidden entry holds is not visited at all, so it adds no arrows either.
      if (!entry.shown) return;
      int count = 0;
      const int16_t* holdings = module.ItemHoldings(item, count);
      for (int i = 0; holdings != nullptr && i < count; ++i) ItemChild(pass, holdings[i], x, parentY, depth, entry);
      return;
    }
    case ObjectKindFloor:
      FloorChildren(pass, item, object, *record.Floor(), x, parentY, depth, entry);
      return;
    case ObjectKindWall:
      WallChildren(pass, item, object, *record.Wall(), x, parentY, depth, entry);
      return;
    default:
      return;
  }
}

// Every entry of the tile: the party at its places, then the cell's items.
void TileEntries(EditTreePass& pass, int32_t column, int32_t row, bool recurse) {
  VyrModule& module = *EditCommonContext.module;
  // In field order: not contained, not a target, shown, direct, the caller's recurse, and neither
  // entrance nor import.
  const EditTreeEntry tileEntry{false, false, true, true, recurse, false, false};
  const ObjectDefinition* party = EditPartyObject();
  const bool entrance = module.party.x == column && module.party.y == row && module.party.level == pass.level;
  const bool import =
      module.importTo.x == column && module.importTo.y == row && module.importTo.level == pass.level;
  // The entrance and the import location are handled apart, so a tile that is both shows the party
  // twice, each with its own label.
  if (party != nullptr && entrance) {
    EditTreeEntry entry = tileEntry;
    entry.entrance = true;
    DrawTileContents(pass, 0, party, EditTreeMargin, EditTreeMargin, 0, entry);
  }
  if (party != nullptr && import) {
    EditTreeEntry entry = tileEntry;
    entry.import = true;
    DrawTileContents(pass, 0, party, EditTreeMargin, EditTreeMargin, 0, entry);
  }
  for (int16_t item : EditCellItems(column, row, pass.level)) {
    DrawTileContents(pass, item, module.ItemObject(item), EditTreeMargin, EditTreeMargin, 0, tileEntry);
  }
}

}  // namespace

int32_t DrawTileText(EditTreePass& pass, int32_t x, int32_t y, const std::string& text) {
  const EditTextPainter& painter = *EditCommonContext.textPainter;
  int32_t width = 0;
  int32_t height = 0;
  painter.Measure(text.c_str(), &width, &height);
  // The width grows in both passes, but only the measuring pass's result decides the size of the
  // bitmap.
  pass.width = std::max(pass.width, x + width);
  if (pass.target != nullptr) {
    painter.Draw(*pass.target, x, y, text.c_str(), White(), EditPaletteColour(EditBrushBlack));
  }
  return width;
}

void DrawTileContents(EditTreePass& pass, int16_t item, const ObjectDefinition* object, int32_t x,
                      int32_t parentY, int32_t depth, const EditTreeEntry& entry) {
  VYR_TRACE(item, object, x, parentY, depth);
  // Tile items have depth 0, so at most six levels are visited. This limit also ends the walk when
  // triggers target each other in a loop with recurse on.
  if (depth > EditTreeDepthLimit || object == nullptr) return;
  // Taken before the cursor moves, because the texts and the children's connectors still need this
  // entry's own top.
  const int32_t top = pass.yCursor;
  int32_t textRight = x + iconLeft;
  if (entry.shown) {
    if (pass.target != nullptr) DrawEntryLines(pass, object, x, parentY, top, entry);
    // The icon's right edge counts, so that a short name does not leave it cut off.
    pass.width = std::max(pass.width, x + iconLeft + EditIconSide + 1);
    // Each text's width is added to textRight, so the name, the party labels and the summary
    // follow one another on one line.
    textRight += DrawTileText(pass, textRight, top + textTop, utilTextOrEmpty(object->name));
    // Moves on before the children are visited, so they come below this entry. Hidden entries
    // leave the cursor alone and take up no row.
    pass.yCursor += EditTreeEntryHeight;
    if (entry.entrance) textRight += DrawTileText(pass, textRight, top + textTop, " (ENTRANCE)");
    if (entry.import) textRight += DrawTileText(pass, textRight, top + textTop, " (IMPORT)");
  }
  if (item == 0) return;
  std::string summary;
  GetItemText(item, object, summary, false);
  if (entry.shown && !summary.empty()) DrawTileText(pass, textRight, top + textTop, utilFormat(" (%s)", summary.c_str()));
  // The children's connectors start from this entry's join, one indent further in.
  Children(pass, item, *object, x + EditTreeIndent, top + joinHeight, depth + 1, entry);
}

void DrawTileBitmap(EditPixmap& bitmap, int32_t* width, int32_t* height, int32_t column, int32_t row,
                    int32_t level, bool recurse, ArrowNode** arrows) {
  VYR_TRACE(column, row, level, recurse);
  // Clearing the list and the size first means that a missing level or a bitmap that cannot be
  // made leaves no arrows or size from the previous tile.
  ArrowsClear(arrows);
  *width = 0;
  *height = 0;
  const LevelRecord* record = EditLevelRecord(level);
  if (record == nullptr) {
    bitmap.Make(0, 0);
    return;
  }
  const std::string local = utilFormat("Local Co-ords: %i,%i,%i", column - LevelBorder, row - LevelBorder, level);
  // The border comes off twice, once from the stored column and once more from the sum: with a
  // border of 5, an offset of 10 and column 7 this shows 7.
  const std::string offset = utilFormat("Offset Co-ords: %i,%i,%i", record->offsetX + column - 2 * LevelBorder,
                                        record->offsetY + row - 2 * LevelBorder, level);
  EditTreePass measure{nullptr, level, 0, EditTreeMargin, nullptr};
  TileEntries(measure, column, row, recurse);
  DrawTileText(measure, EditTreeMargin, coordinateLine, local);
  DrawTileText(measure, EditTreeMargin, 2 * coordinateLine, offset);
  // A name is written 84 below its entry's top, past the 64 the cursor moves, so one more entry
  // height is added. With a single entry the cursor ends at 82, its name lies at 102 and the
  // bitmap is 146 high.
  if (!bitmap.Make(measure.width, measure.yCursor + EditTreeEntryHeight)) return;
  bitmap.Fill(EditPaletteColour(EditBrushBlack));
  // A fresh pass starts again at the top margin, so the entries fall where they were measured, and
  // this time the arrow list goes along.
  EditTreePass draw{&bitmap, level, 0, EditTreeMargin, arrows};
  DrawTileText(draw, EditTreeMargin, coordinateLine, local);
  DrawTileText(draw, EditTreeMargin, 2 * coordinateLine, offset);
  TileEntries(draw, column, row, recurse);
  *width = bitmap.Width();
  *height = bitmap.Height();
}
