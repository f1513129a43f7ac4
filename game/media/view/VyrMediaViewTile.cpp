#include "game/media/view/VyrMediaViewTile.h"

#include <iterator>
#include <vector>

#include "data/ObjectDefinitionFlags.h"
#include "game/media/MediaHost.h"
#include "game/media/view/VyrMediaView.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrMediaViewTile")

namespace {

// The depth order of a tile's positions, far to near; the centre comes
// twice, the second time to draw its monsters and clouds over the rest.
constexpr int32_t slotOrder[] = {0, 1, 4, 8, 3, 2, 7, 5, 6, 8};
constexpr size_t lastCall = std::size(slotOrder) - 1;

constexpr int32_t firstSide = 4;
// Only a cell inside the level's border shows on the ceiling below: its
// column and row above 4 and not above the size less 6.
constexpr int32_t innerBorder = 4;
constexpr int32_t innerMargin = 6;

// Pillars, door frames and door buttons stand among the things of a tile;
// other floor fittings are hazes, or drawn at once by the floor pass.
bool StandsAmongThings(const ObjectDefinition* object) {
  return object->kind != ObjectKindFloor || HasFlag(*object, FlagPillar) ||
         HasFlag(*object, FlagDoorFrame) || HasFlag(*object, FlagDoorButton);
}

bool PlainFloor(const ObjectDefinition* object) {
  return object->kind == ObjectKindFloor && !HasFlag(*object, FlagHaze) && !StandsAmongThings(object);
}

// A cell whose contents are drawn at a view position.
struct TileCell {
  int16_t firstItem;
  int32_t x, y;
  uint8_t level;
  bool marked[TilePositionSlots];
};

// The cells' contents in depth order: the floor passes, each position of
// every cell in turn, then the hazes.
void DrawCells(VyrModule& module, int32_t v, std::vector<TileCell>& cells) {
  VYR_TRACE(v);
  bool onTable = false;
  for (const TileCell& cell : cells) {
    onTable = onTable || module.GetTable(static_cast<uint8_t>(cell.x), static_cast<uint8_t>(cell.y),
                                         cell.level) != 0;
  }
  for (TileCell& cell : cells) {
    DrawDungeonTileFloor(v, cell.x, cell.y, cell.level, onTable, cell.marked);
  }
  const int32_t facing = module.party.facing & 3;
  for (size_t step = 0; step < std::size(slotOrder); ++step) {
    const int32_t position = PositionOfViewSlot(slotOrder[step], facing);
    for (const TileCell& cell : cells) {
      if (!cell.marked[position]) continue;
      DrawDungeonCorner(position, v, cell.firstItem, slotOrder[step], step == lastCall, onTable);
    }
  }
  for (const TileCell& cell : cells) DrawDungeonTileHaze(v, cell.x, cell.y, cell.level);
}

}  // namespace

int32_t PositionOfViewSlot(int32_t viewSlot, int32_t facing) {
  if (viewSlot < firstSide) return (viewSlot + facing) & 3;
  if (viewSlot < ViewSlotCentre) return firstSide + ((viewSlot - firstSide + facing) & 3);
  return ViewSlotCentre;
}

void DrawDungeonTile(int32_t v, int16_t firstItem, int32_t x, int32_t y, uint8_t level) {
  VYR_TRACE(v, firstItem, x, y, level);
  VyrModule* module = HostModule();
  if (module == nullptr) return;
  DrawDungeonTileCeiling(v, x, y, level);
  std::vector<TileCell> cells;
  uint8_t partysX = 0, partysY = 0, partysLevel = 0;
  // What lies on the party's-tile cell is seen wherever the party stands,
  // behind what lies on its own tile.
  if (v == ViewOwnTile && HostPartysTileLocation(&partysX, &partysY, &partysLevel)) {
    cells.push_back(TileCell{module->FirstItemOnTile(partysX, partysY, partysLevel), partysX,
                             partysY, partysLevel, {}});
  }
  if (firstItem != 0) cells.push_back(TileCell{firstItem, x, y, level, {}});
  if (cells.empty()) return;
  DrawCells(*module, v, cells);
}

void DrawDungeonTileCeiling(int32_t v, int32_t x, int32_t y, uint8_t level) {
  VYR_TRACE(v, x, y, level);
  const VyrModule* module = HostModule();
  if (module == nullptr || level == 0 || level >= module->levelCount) return;
  const LevelRecord* here = module->levels[level];
  const LevelRecord* above = module->levels[level - 1];
  if (here == nullptr || above == nullptr) return;
  const int32_t aboveX = x + here->offsetX - above->offsetX;
  const int32_t aboveY = y + here->offsetY - above->offsetY;
  if (aboveX <= innerBorder || aboveY <= innerBorder || aboveX > above->width - innerMargin ||
      aboveY > above->height - innerMargin) {
    return;
  }
  int steps = 0;
  for (int16_t item = module->FirstItemOnTile(static_cast<uint8_t>(aboveX),
                                              static_cast<uint8_t>(aboveY),
                                              static_cast<uint8_t>(level - 1));
       item > 0; item = module->NextOnChain(item, steps)) {
    DrawPlaced(PlaceDungeonCeilingItem(item, v), module->items[item].randomValue, false);
  }
}

void DrawDungeonTileFloor(int32_t v, int32_t x, int32_t y, uint8_t level, bool onTable,
                          bool (&marked)[TilePositionSlots]) {
  VYR_TRACE(v, x, y, level, onTable);
  const VyrModule* module = HostModule();
  if (module == nullptr) return;
  int steps = 0;
  for (int16_t item = module->FirstItemOnTile(static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                              level);
       item > 0; item = module->NextOnChain(item, steps)) {
    const ObjectDefinition* object = module->ItemObject(item);
    if (object == nullptr) continue;
    const uint8_t position = module->items[item].position;
    if (PlainFloor(object)) {
      DrawDungeonItem(item, v, ViewSlotCentre, onTable);
    } else if (position < TilePositionSlots) {
      marked[position] = true;
    }
  }
}

void DrawDungeonCorner(int32_t position, int32_t v, int16_t firstItem, int32_t viewSlot,
                       bool last, bool onTable) {
  VYR_TRACE(position, v, firstItem, viewSlot, last, onTable);
  const VyrModule* module = HostModule();
  if (module == nullptr) return;
  // Loose things lie in the corners and the centre only.
  const bool lying = position < firstSide || position == ViewSlotCentre;
  bool monsters = false, clouds = false;
  auto walk = [&](auto visit) {
    int steps = 0;
    for (int16_t item = firstItem; item > 0; item = module->NextOnChain(item, steps)) {
      const ObjectDefinition* object = module->ItemObject(item);
      if (object != nullptr && module->items[item].position == position) visit(item, object);
    }
  };
  if (!(position == ViewSlotCentre && last)) {
    walk([&](int16_t item, const ObjectDefinition* object) {
      switch (object->kind) {
        case ObjectKindDoor:
          DrawDungeonDoor(item, v);
          break;
        case ObjectKindSpell:
          DrawDungeonSpell(item, v, viewSlot);
          break;
        case ObjectKindWall:
          break;
        case ObjectKindMonster:
          monsters = true;
          break;
        case ObjectKindCloud:
          clouds = true;
          break;
        default:
          if (lying && StandsAmongThings(object)) {
            DrawDungeonItem(item, v, viewSlot, onTable);
          }
          break;
      }
    });
  }
  if (monsters || last) {
    walk([&](int16_t item, const ObjectDefinition* object) {
      if (object->kind == ObjectKindMonster) DrawDungeonItem(item, v, viewSlot, onTable);
    });
  }
  if (clouds || last) {
    walk([&](int16_t item, const ObjectDefinition* object) {
      if (object->kind == ObjectKindCloud) DrawDungeonCloud(item, v);
    });
  }
}
