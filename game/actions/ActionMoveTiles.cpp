/*
 * Applies one item action to the contents of a tile. The twelve directional steps hand an item
 * handler to StepTile, which binds the tile's coordinates to it and passes it on to MoveTile.
 * MoveTile walks the tile twice, heavy items first and loose ones second, and the first walk
 * decides whether the second takes place. The move to an object's location enters MoveTile with
 * its own handler, while the move to the mouse and the turns make a single walk that ignores
 * weight. They all work on GameModule and answer 0 when it is null.
 */
#include "game/actions/ActionMoveTiles.h"

#include <functional>

#include "data/ObjectRoles.h"
#include "game/actions/ActionMoveItems.h"
#include "game/world/WorldTileWalk.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionMoveTiles")

namespace {

using ItemMove = std::function<int32_t(ItemRecord* item)>;
using TileStep = int32_t (*)(ItemRecord*, int16_t*, uint8_t, uint8_t, uint8_t, bool);

// What a tile's contents are to a move: heavy things go first and hold
// the loose ones back.
enum class Weight { Loose, Table, Pillar, Monster };

// An item without an object type counts as loose, so it never holds others back. A floor item is
// heavy only while it has data and its inactive field is 0; a deactivated table or pillar is
// treated like any loose item.
Weight WeightOf(const VyrModule& module, int16_t item) {
  const ObjectDefinition* type = module.ItemObject(item);
  if (type == nullptr) return Weight::Loose;
  if (type->kind == ObjectKindMonster) return Weight::Monster;
  // The null test on data has to stay ahead of Floor(), whose result is dereferenced at once.
  if (type->kind != ObjectKindFloor || module.items[item].data == nullptr ||
      module.items[item].Floor()->inactive != 0) {
    return Weight::Loose;
  }
  // Table is asked before Pillar, so a type with both roles counts as a table and lets the loose
  // items follow once it has moved.
  if (HasRole(GameData, type, ObjectRole::Table)) return Weight::Table;
  if (HasRole(GameData, type, ObjectRole::Pillar)) return Weight::Pillar;
  return Weight::Loose;
}

// Moves the heavy contents first; the loose ones follow only when no table
// stuck and no pillar or monster was there.
int32_t MoveTile(uint8_t x, uint8_t y, uint8_t level, const ItemMove& move) {
  VYR_TRACE(x, y, level);
  VyrModule* module = GameModule;
  if (module == nullptr) return 0;
  bool moved = false;
  bool heldBack = false;
  WalkTileSnapshot(x, y, level, [&](int16_t item) {
    const Weight weight = WeightOf(*module, item);
    if (weight == Weight::Loose) return true;
    const bool itemMoved = move(&module->items[item]) != 0;
    moved = moved || itemMoved;
    // Only a table that moved leaves the loose items free. A table that stayed holds them back,
    // and so does a pillar or monster whether it moved or not: if a monster leaves the tile, the
    // answer is 1 but the loose items stay behind.
    if (weight != Weight::Table || !itemMoved) heldBack = true;
    return true;
  });
  if (heldBack) return moved ? 1 : 0;
  // Weights are worked out again here, so a table that the first walk has already handled is not
  // moved a second time if this walk meets it.
  WalkTileSnapshot(x, y, level, [&](int16_t item) {
    if (WeightOf(*module, item) != Weight::Loose) return true;
    if (move(&module->items[item]) != 0) moved = true;
    return true;
  });
  return moved ? 1 : 0;
}

// A whole-tile step of each object by the item handler.
int32_t StepTile(uint8_t x, uint8_t y, uint8_t level, TileStep step) {
  // The handler gets null for its int16_t pointer and the coordinates of the tile being emptied,
  // the same for each item.
  return MoveTile(x, y, level,
                  [=](ItemRecord* item) { return step(item, nullptr, x, y, level, true); });
}

// The handler's own answer is not used: one visited item is enough to answer 1, and a tile with no
// items answers 0.
int32_t RotateTile(uint8_t x, uint8_t y, uint8_t level, int32_t (*rotate)(ItemRecord*)) {
  VYR_TRACE(x, y, level);
  VyrModule* module = GameModule;
  if (module == nullptr) return 0;
  bool any = false;
  WalkTileSnapshot(x, y, level, [&](int16_t item) {
    rotate(&module->items[item]);
    any = true;
    return true;
  });
  return any ? 1 : 0;
}

}  // namespace

int32_t ActionMoveTileNorth(uint8_t x, uint8_t y, uint8_t level) {
  return StepTile(x, y, level, ActionMoveItemNorth);
}

int32_t ActionMoveTileSouth(uint8_t x, uint8_t y, uint8_t level) {
  return StepTile(x, y, level, ActionMoveItemSouth);
}

int32_t ActionMoveTileEast(uint8_t x, uint8_t y, uint8_t level) {
  return StepTile(x, y, level, ActionMoveItemEast);
}

int32_t ActionMoveTileWest(uint8_t x, uint8_t y, uint8_t level) {
  return StepTile(x, y, level, ActionMoveItemWest);
}

int32_t ActionMoveTileForward(uint8_t x, uint8_t y, uint8_t level) {
  return StepTile(x, y, level, ActionMoveItemForward);
}

int32_t ActionMoveTileBackward(uint8_t x, uint8_t y, uint8_t level) {
  return StepTile(x, y, level, ActionMoveItemBackward);
}

int32_t ActionMoveTileLeft(uint8_t x, uint8_t y, uint8_t level) {
  return StepTile(x, y, level, ActionMoveItemLeft);
}

int32_t ActionMoveTileRight(uint8_t x, uint8_t y, uint8_t level) {
  return StepTile(x, y, level, ActionMoveItemRight);
}

int32_t ActionMoveTileTowardsParty(uint8_t x, uint8_t y, uint8_t level) {
  return StepTile(x, y, level, ActionMoveItemTowardsParty);
}

int32_t ActionMoveTileAwayFromParty(uint8_t x, uint8_t y, uint8_t level) {
  return StepTile(x, y, level, ActionMoveItemAwayFromParty);
}

int32_t ActionMoveTileLeftOfParty(uint8_t x, uint8_t y, uint8_t level) {
  return StepTile(x, y, level, ActionMoveItemLeftOfParty);
}

int32_t ActionMoveTileRightOfParty(uint8_t x, uint8_t y, uint8_t level) {
  return StepTile(x, y, level, ActionMoveItemRightOfParty);
}

int32_t ActionMoveTileToObjectLocation(uint8_t x, uint8_t y, uint8_t level,
                                       ObjectDefinition* typeA) {
  VYR_TRACE(x, y, level, typeA);
  // Going through MoveTile keeps the heavy-first rule here too, so a pillar or monster on the tile
  // keeps the loose items from travelling.
  return MoveTile(x, y, level, [=](ItemRecord* item) {
    return ActionMoveItemToObjectLocation(item, typeA, nullptr, x, y, level);
  });
}

int32_t ActionMoveTileToMouse(uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  VyrModule* module = GameModule;
  if (module == nullptr) return 0;
  bool moved = false;
  // There is no weighing here: tables, pillars and monsters are tried in the same walk as the rest
  // and hold nothing back. A failed item does not stop the others from being tried.
  WalkTileSnapshot(x, y, level, [&](int16_t item) {
    if (ActionMoveItemToMouse(&module->items[item], nullptr, x, y, level) != 0) moved = true;
    return true;
  });
  return moved ? 1 : 0;
}

int32_t ActionRotateTileNorth(uint8_t x, uint8_t y, uint8_t level) {
  return RotateTile(x, y, level, ActionRotateItemNorth);
}

int32_t ActionRotateTileSouth(uint8_t x, uint8_t y, uint8_t level) {
  return RotateTile(x, y, level, ActionRotateItemSouth);
}

int32_t ActionRotateTileEast(uint8_t x, uint8_t y, uint8_t level) {
  return RotateTile(x, y, level, ActionRotateItemEast);
}

int32_t ActionRotateTileWest(uint8_t x, uint8_t y, uint8_t level) {
  return RotateTile(x, y, level, ActionRotateItemWest);
}

int32_t ActionRotateTileClockwise(uint8_t x, uint8_t y, uint8_t level) {
  return RotateTile(x, y, level, ActionRotateItemClockwise);
}

int32_t ActionRotateTileAnticlockwise(uint8_t x, uint8_t y, uint8_t level) {
  return RotateTile(x, y, level, ActionRotateItemAnticlockwise);
}

int32_t ActionRotateTile180(uint8_t x, uint8_t y, uint8_t level) {
  return RotateTile(x, y, level, ActionRotateItem180);
}
