/*
 * Gives the level and pile commands one way to reach items on a level's cells, to unlink them, and
 * to get at a floor item's teleporter.
 */
#include "editor/core/checks/EditItemWalk.h"

#include "data/ObjectDefinitionFlags.h"
#include "editor/core/VyrEditCommon.h"
#include "module/VyrModule.h"

VYR_TRACE_MODULE("EditItemWalk")

TeleporterRecord* EditTeleporter(VyrModule& module, int16_t item) {
  const ObjectDefinition* object = module.ItemObject(item);
  if (object == nullptr || object->kind != ObjectKindFloor || !HasFlag(*object, FlagTeleporter)) return nullptr;
  const FloorItemData* floor = module.items[item].Floor();
  return floor != nullptr ? floor->teleporter : nullptr;
}

// Coordinates are narrowed to a byte, so each must lie in 0 to 255; 256 would become 0 and name
// another cell.
void EditUnlinkItem(VyrModule& module, int16_t item, int32_t x, int32_t y, int32_t level) {
  uint8_t cellX = static_cast<uint8_t>(x);
  uint8_t cellY = static_cast<uint8_t>(y);
  uint8_t cellLevel = static_cast<uint8_t>(level);
  module.RemoveItemFromTile(item, cellX, cellY, cellLevel);
}

void EditForEachItem(VyrModule& module, int32_t level, bool inner,
                     const std::function<void(int16_t item, int32_t x, int32_t y)>& visit) {
  VYR_TRACE(level, inner);
  if (level < 0 || level >= module.levelCount) return;
  const LevelRecord* record = module.levels[level];
  // With inner set, LevelBorder cells drop out on each side: x runs from LevelBorder to width -
  // LevelBorder - 1.
  const int32_t edge = inner ? LevelBorder : 0;
  for (int32_t y = edge; y < record->height - edge; ++y) {
    for (int32_t x = edge; x < record->width - edge; ++x) {
      for (int16_t item : EditCellItems(x, y, level)) visit(item, x, y);
    }
  }
}
