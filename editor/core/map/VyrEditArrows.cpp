/*
 * Builds and frees a linked list of arrows whose head pointer belongs to the caller. Shop and
 * trigger arrows look up the cells of both items, while a teleporter's record already holds its
 * destination, so only its own cell is looked up. Each kind ends in ArrowsAdd, which allocates the
 * node, and nodes stay until ArrowsClear. Items are looked up in the module of EditCommonContext,
 * so their numbers must belong to that one.
 */
#include "editor/core/map/VyrEditArrows.h"

#include "editor/core/VyrEditCommon.h"
#include "module/VyrModule.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrEditArrows")

namespace {

struct Cell {
  uint8_t x = 0;  // 0: on no cell
  uint8_t y = 0;
  uint8_t level = 0;
};

// The cell whose chain holds the item, not looking into holders.
Cell CellOf(int16_t item) {
  // Without a module the zeros stay, which callers take as no cell, so no arrow is added.
  Cell cell;
  VyrModule* module = EditCommonContext.module;
  if (module != nullptr) module->GetItemXYZ(item, cell.x, cell.y, cell.level, 0, 0, 0, false);
  return cell;
}

// An arrow between two items' cells, when the first lies on the current
// level and the second on any cell.
void AddBetween(int16_t from, int16_t to, int32_t pen, int32_t currentLevel, ArrowNode** list) {
  if (list == nullptr) return;
  const Cell source = CellOf(from);
  const Cell target = CellOf(to);
  if (source.x == 0 || source.level != currentLevel || target.x == 0) return;
  ArrowsAdd(source.x, source.y, target.x, target.y, target.level - currentLevel, pen, list);
}

// EditConditionOperation has no case of its own and gets the default pen.
int32_t TriggerPen(int32_t operation) {
  switch (operation) {
    case TriggerActivate:
      return EditPenActivate;
    case TriggerDeactivate:
      return EditPenDeactivate;
    case TriggerToggle:
      return EditPenToggle;
    case TriggerDestroyTargets:
      return EditPenDestroy;
    default:
      return EditPenOtherLink;
  }
}

}  // namespace

// Leaves the head null, so the same list can be filled again.
void ArrowsClear(ArrowNode** list) {
  VYR_TRACE(list);
  if (list == nullptr) return;
  while (*list != nullptr) {
    // Read before the node is freed, as the link goes with it.
    ArrowNode* next = (*list)->next;
    VYR_FREE(*list, EditArrowCategory);
    *list = next;
  }
}

void ArrowsAdd(int32_t sourceX, int32_t sourceY, int32_t targetX, int32_t targetY, int32_t levelDifference,
               int32_t pen, ArrowNode** list) {
  VYR_TRACE(sourceX, sourceY, targetX, targetY, levelDifference, pen, list);
  if (list == nullptr) return;
  ArrowNode* node = nullptr;
  VYR_MALLOC(node, sizeof(ArrowNode), EditArrowCategory);
  // When allocation fails the list stays as it was, one arrow short.
  if (node == nullptr) return;
  *node = ArrowNode{sourceX, sourceY, targetX, targetY, levelDifference, pen, *list};
  *list = node;
}

void ArrowsAddShop(int16_t shopItem, int16_t linkedItem, int32_t currentLevel, ArrowNode** list) {
  VYR_TRACE(shopItem, linkedItem, currentLevel, list);
  AddBetween(shopItem, linkedItem, EditPenShop, currentLevel, list);
}

void ArrowsAddTeleporter(int16_t item, const TeleporterRecord& teleporter, int32_t currentLevel, ArrowNode** list) {
  VYR_TRACE(item, currentLevel, list);
  if (list == nullptr) return;
  const Cell source = CellOf(item);
  // Only the source is checked; the destination is used as stored. From level 3 to level 1 the
  // difference is -2.
  if (source.x == 0 || source.level != currentLevel) return;
  ArrowsAdd(source.x, source.y, teleporter.destX, teleporter.destY, teleporter.destLevel - currentLevel,
            EditPenTeleporter, list);
}

void ArrowsAddTrigger(int16_t item, int16_t target, int32_t operation, int32_t currentLevel, ArrowNode** list) {
  VYR_TRACE(item, target, operation, currentLevel, list);
  AddBetween(item, target, TriggerPen(operation), currentLevel, list);
}
