#include "editor/textwriter/VyrEditRandomContent.h"

#include <algorithm>

#include "data/VyrData.h"
#include "editor/textwriter/VyrEditIdentifiers.h"
#include "editor/textwriter/VyrEditItems.h"
#include "editor/textwriter/VyrEditRandomLocations.h"
#include "editor/textwriter/VyrEditStartRecords.h"
#include "editor/textwriter/VyrEditStoredValues.h"
#include "module/CompiledWallsScope.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditRandomContent")

namespace {

constexpr const char* noObjectsText = "No objects to add";
constexpr const char* notStandardText = "Objects must be of type standard";
constexpr const char* notWallText = "Objects must be of type wall";
constexpr const char* notFloorText = "Objects must be of type floor";
constexpr const char* notMonsterText = "Objects must be of type monster";
constexpr const char* doorAndFrameText =
    "Must specify a door and a frame. An additional button is optional.";
constexpr const char* noHealthText = "Health must be greater than zero";
constexpr const char* noLocationText = "No locations available for object";
constexpr const char* noSlotText = "The dungeon has no room for more items";

constexpr int maxMonstersPerTile = 4;
// The door list: the door, its frame, then the optional button.
constexpr int doorObject = 0;
constexpr int frameObject = 1;
constexpr int buttonObject = 2;

RandomContentMessage Message(const char* text) {
  VYR_TRACE(text);
  char* copy = nullptr;
  VYR_STRALLOC(copy, text, VyrCategoryEditWork);
  return RandomContentMessage(copy, utilBlockFree{VyrCategoryEditWork});
}

ObjectDefinition* CatalogueObject(const VyrModule& module, int16_t number) {
  const VyrData& data = *module.data;
  if (number < 0 || number >= data.objects.count) return nullptr;
  return data.objects.records[number];
}

bool AllOfKind(const VyrModule& module, int typeCount, const int16_t* objects, ObjectKind kind) {
  VYR_TRACE(typeCount, kind);
  for (int i = 0; i < typeCount; ++i) {
    const ObjectDefinition* object = CatalogueObject(module, objects[i]);
    if (object == nullptr || object->kind != kind) return false;
  }
  return true;
}

// Whether the table has a free slot for each of so many new items.
bool HasFreeSlots(const VyrModule& module, int needed) {
  VYR_TRACE(needed);
  for (int slot = ItemTableSize - 1; slot >= 1 && needed > 0; --slot) {
    if (module.items[slot].object == -1) --needed;
  }
  return needed <= 0;
}

// A new item of the object on the cell at the position, named from the
// cell, with what its line needs to read back.
int16_t PlaceNewItem(VyrModule& module, int16_t object, uint8_t x, uint8_t y, uint8_t level,
                     uint8_t position) {
  VYR_TRACE(object, x, y, level, position);
  const int16_t item = EditNewItem(module, CatalogueObject(module, object));
  if (item < 0) return item;
  module.AddItemToTile(item, x, y, level, position, false);
  EnsureValidIdentifier(module, item, x, y, level);
  EditCompleteRandomItem(module, item, x, y, level);
  return item;
}

int16_t DrawType(int typeCount, const int16_t* objects) { return objects[RandNext() % typeCount]; }

enum class Placement { Placed, Dropped, NoSlot };

// Draws cells and has place put items on each until total were placed.
// A dropped cell leaves the map uncounted; with clearUsed a used cell does too.
template <typename Place>
RandomContentMessage PlaceAtRandom(WeightMap& map, int total, bool clearUsed, Place place) {
  VYR_TRACE(total, clearUsed);
  for (int placed = 0; placed < total;) {
    uint8_t x = 0;
    uint8_t y = 0;
    RandomSelectLocation(map, x, y);
    if (x == 0 || y == 0) return Message(noLocationText);
    const Placement placement = place(x, y);
    if (placement == Placement::NoSlot) return Message(noSlotText);
    if (placement == Placement::Placed) ++placed;
    if (placement == Placement::Dropped || clearUsed) RandomClearLocation(map, x, y);
  }
  return RandomContentMessage();
}

// The first failure of a list of object types that must all be of the
// kind, null when the list passes.
const char* ListProblem(const VyrModule& module, int typeCount, const int16_t* objects, ObjectKind kind,
                        const char* wrongKind) {
  VYR_TRACE(typeCount, kind);
  if (typeCount <= 0) return noObjectsText;
  return AllOfKind(module, typeCount, objects, kind) ? nullptr : wrongKind;
}

// What a room cell weighs by its class, in halves of the rooms weighting.
struct RoomHalves {
  int interior;
  int edge;
  int corner;
};

void SetRoomWeights(LocationWeights& weights, const RoomHalves& halves) {
  VYR_TRACE(halves.interior, halves.edge, halves.corner);
  const int rooms = weights.weights[LocationRooms];
  weights.weights[LocationRoomInterior] = static_cast<uint8_t>(std::min(rooms * halves.interior / 2, RandomLocationMaxWeight));
  weights.weights[LocationRoomEdge] = static_cast<uint8_t>(std::min(rooms * halves.edge / 2, RandomLocationMaxWeight));
  weights.weights[LocationRoomCorner] = static_cast<uint8_t>(std::min(rooms * halves.corner / 2, RandomLocationMaxWeight));
}

// Every inner cell of the map for which leaves holds leaves it.
template <typename Leaves>
void ClearCells(WeightMap& map, Leaves leaves) {
  VYR_TRACE(map.width, map.height);
  for (int y = LevelBorder; y < map.height - LevelBorder; ++y) {
    for (int x = LevelBorder; x < map.width - LevelBorder; ++x) {
      const uint8_t column = static_cast<uint8_t>(x);
      const uint8_t row = static_cast<uint8_t>(y);
      if (leaves(column, row)) RandomClearLocation(map, column, row);
    }
  }
}

// Whether a door fits on the cell: between two walls that face each other.
bool IsBetweenFacingWalls(VyrModule& module, uint8_t x, uint8_t y, uint8_t level) {
  const bool north = module.IsTileARealWall(x, static_cast<uint8_t>(y - 1), level);
  const bool east = module.IsTileARealWall(static_cast<uint8_t>(x + 1), y, level);
  const bool south = module.IsTileARealWall(x, static_cast<uint8_t>(y + 1), level);
  const bool west = module.IsTileARealWall(static_cast<uint8_t>(x - 1), y, level);
  return (north && south && !east && !west) || (east && west && !north && !south);
}

// The wall cells beside a drawn cell, by direction, with the position on
// each that faces the drawn cell.
struct WallSide {
  int dx;
  int dy;
  uint8_t position;
};
constexpr WallSide wallSides[4] = {
    {0, -1, TilePositionSouth},  // north
    {1, 0, TilePositionWest},    // east
    {0, 1, TilePositionNorth},   // south
    {-1, 0, TilePositionEast},   // west
};

bool IsInnerCell(const VyrModule& module, uint8_t level, int x, int y) {
  const LevelRecord* record = module.levels[level];
  return x >= LevelBorder && x < record->width - LevelBorder && y >= LevelBorder &&
         y < record->height - LevelBorder;
}

// The side the wall item of the type goes on: of the walls beside the cell
// that lie inside the border and take the item, draws drop one at a time
// until one is left; -1 when there is none.
int DrawWallSide(VyrModule& module, const ObjectDefinition& object, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  bool noted[4] = {};
  int count = 0;
  for (int side = 0; side < 4; ++side) {
    const int wallX = x + wallSides[side].dx;
    const int wallY = y + wallSides[side].dy;
    const auto column = static_cast<uint8_t>(wallX);
    const auto row = static_cast<uint8_t>(wallY);
    // A wall of the border holds no items: one put there would be lost. A
    // wall the compile does not take an item on (an invisible wall, solid
    // but drawn open) would leave the item warned of as not on a wall.
    noted[side] = IsInnerCell(module, level, wallX, wallY) && module.IsTileARealWall(column, row, level) &&
                  module.MayWallItemStandOn(object, column, row, level);
    count += noted[side];
  }
  while (count > 1) {
    const int dropped = RandNext() % 4;
    if (!noted[dropped]) continue;
    noted[dropped] = false;
    --count;
  }
  for (int side = 0; side < 4; ++side) {
    if (noted[side]) return side;
  }
  return -1;
}

// Where member j of a group of n stands, for a kind of which number share a cell.
uint8_t MonsterPosition(int number, int n, int group, int member) {
  VYR_TRACE(number, n, group, member);
  static constexpr uint8_t pairsBySide[2][2] = {
      {TilePositionEast, TilePositionWest}, {TilePositionNorth, TilePositionSouth}};
  static constexpr uint8_t pairsByCorner[6][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3}};
  if (number == 1) return TilePositionCentre;
  if (number == 2) {
    if (n == 1) return static_cast<uint8_t>(TilePositionNorth + RandNext() % 4);
    return pairsBySide[group % 2][member];
  }
  if (n == 1) return static_cast<uint8_t>(RandNext() % 4);
  if (n == 2) return pairsByCorner[group % 6][member];
  return static_cast<uint8_t>(member);
}

}  // namespace

RandomContentMessage RandomStandards(VyrModule& module, int level, int total, LocationWeights& weights,
                                     int typeCount, const int16_t* objects) {
  VYR_TRACE(level, total, typeCount);
  if (const char* problem = ListProblem(module, typeCount, objects, ObjectKindStandard, notStandardText)) {
    return Message(problem);
  }
  SetRoomWeights(weights, {1, 2, 3});
  const CompiledWallsScope walls(module);
  WeightMap map = RandomWeightMap(module, level, weights);
  const uint8_t levelNumber = static_cast<uint8_t>(level);
  return PlaceAtRandom(map, total, false, [&](uint8_t x, uint8_t y) {
    const int16_t object = DrawType(typeCount, objects);
    const uint8_t corner = static_cast<uint8_t>(RandNext() % 4);
    if (!HasFreeSlots(module, 1)) return Placement::NoSlot;
    PlaceNewItem(module, object, x, y, levelNumber, corner);
    return Placement::Placed;
  });
}

RandomContentMessage RandomWalls(VyrModule& module, int level, int total, LocationWeights& weights,
                                 int typeCount, const int16_t* objects) {
  VYR_TRACE(level, total, typeCount);
  if (const char* problem = ListProblem(module, typeCount, objects, ObjectKindWall, notWallText)) {
    return Message(problem);
  }
  SetRoomWeights(weights, {0, 2, 2});
  const CompiledWallsScope walls(module);
  WeightMap map = RandomWeightMap(module, level, weights);
  const uint8_t levelNumber = static_cast<uint8_t>(level);
  return PlaceAtRandom(map, total, false, [&](uint8_t x, uint8_t y) {
    const int16_t object = DrawType(typeCount, objects);
    const int side = DrawWallSide(module, *CatalogueObject(module, object), x, y, levelNumber);
    if (side < 0) return Placement::Dropped;
    if (!HasFreeSlots(module, 1)) return Placement::NoSlot;
    const uint8_t wallX = static_cast<uint8_t>(x + wallSides[side].dx);
    const uint8_t wallY = static_cast<uint8_t>(y + wallSides[side].dy);
    PlaceNewItem(module, object, wallX, wallY, levelNumber, wallSides[side].position);
    return Placement::Placed;
  });
}

RandomContentMessage RandomFloors(VyrModule& module, int level, int total, LocationWeights& weights,
                                  int typeCount, const int16_t* objects) {
  VYR_TRACE(level, total, typeCount);
  if (const char* problem = ListProblem(module, typeCount, objects, ObjectKindFloor, notFloorText)) {
    return Message(problem);
  }
  SetRoomWeights(weights, {2, 2, 2});
  const CompiledWallsScope walls(module);
  WeightMap map = RandomWeightMap(module, level, weights);
  const uint8_t levelNumber = static_cast<uint8_t>(level);
  return PlaceAtRandom(map, total, false, [&](uint8_t x, uint8_t y) {
    const int16_t object = DrawType(typeCount, objects);
    if (!HasFreeSlots(module, 1)) return Placement::NoSlot;
    PlaceNewItem(module, object, x, y, levelNumber, TilePositionCentre);
    return Placement::Placed;
  });
}

RandomContentMessage RandomDoors(VyrModule& module, int level, int total, LocationWeights& weights,
                                 int typeCount, const int16_t* objects) {
  VYR_TRACE(level, total, typeCount);
  if (typeCount <= 0) return Message(noObjectsText);
  if (typeCount != 2 && typeCount != 3) return Message(doorAndFrameText);
  for (int i = 0; i < typeCount; ++i) {
    if (CatalogueObject(module, objects[i]) == nullptr) return Message(doorAndFrameText);
  }
  weights.weights[LocationCorridors] = 1;
  weights.weights[LocationDeadEnds] = 0;
  SetRoomWeights(weights, {0, 0, 0});
  const CompiledWallsScope walls(module);
  WeightMap map = RandomWeightMap(module, level, weights);
  const uint8_t levelNumber = static_cast<uint8_t>(level);
  ClearCells(map, [&](uint8_t x, uint8_t y) {
    return module.IsTileBlocked(x, y, levelNumber) || !IsBetweenFacingWalls(module, x, y, levelNumber);
  });
  return PlaceAtRandom(map, total, true, [&](uint8_t x, uint8_t y) {
    if (!HasFreeSlots(module, typeCount)) return Placement::NoSlot;
    PlaceNewItem(module, objects[frameObject], x, y, levelNumber, TilePositionCentre);
    if (typeCount > buttonObject) {
      PlaceNewItem(module, objects[buttonObject], x, y, levelNumber, TilePositionCentre);
    }
    PlaceNewItem(module, objects[doorObject], x, y, levelNumber, TilePositionCentre);
    return Placement::Placed;
  });
}

RandomContentMessage RandomMonsters(VyrModule& module, int level, int total, LocationWeights& weights,
                                    int typeCount, const int16_t* objects, int health) {
  VYR_TRACE(level, total, typeCount, health);
  // Health is checked before the kinds.
  if (typeCount > 0 && health <= 0) return Message(noHealthText);
  if (const char* problem = ListProblem(module, typeCount, objects, ObjectKindMonster, notMonsterText)) {
    return Message(problem);
  }
  SetRoomWeights(weights, {2, 2, 2});
  const CompiledWallsScope walls(module);
  WeightMap map = RandomWeightMap(module, level, weights);
  const uint8_t levelNumber = static_cast<uint8_t>(level);
  ClearCells(map, [&](uint8_t x, uint8_t y) { return module.IsTileBlocked(x, y, levelNumber); });
  int group = 0;
  return PlaceAtRandom(map, total, true, [&](uint8_t x, uint8_t y) {
    const int16_t object = DrawType(typeCount, objects);
    // A kind said to share its cell with none or with more than four
    // counts as the nearest that fits the four corners.
    const int number = std::clamp<int>(CatalogueObject(module, object)->numberPerTile, 1, maxMonstersPerTile);
    const int n = RandNext() % number + 1;
    if (!HasFreeSlots(module, n)) return Placement::NoSlot;
    for (int member = 0; member < n; ++member) {
      const int16_t item = EditNewItem(module, CatalogueObject(module, object));
      const uint8_t position = MonsterPosition(number, n, group, member);
      module.AddItemToTile(item, x, y, levelNumber, position, false);
      // Held as its line carries it, in whole points: a tenth drawn would be
      // lost on its way through the text, and 10 to 19 read back as 1.
      const int32_t drawn = EditMonsterHealthAsSaved(RandNormalSpread(EditTenths * health));
      if (module.items[item].data != nullptr) module.items[item].Monster()->health = drawn;
      EnsureValidIdentifier(module, item, x, y, levelNumber);
    }
    ++group;
    return Placement::Placed;
  });
}
