/*
 * Answers questions about the cells of a level: what stands on one, whether it blocks, and what
 * may enter. Walls come from the solid and drawn bytes that SetWallState stores, items from
 * walking the cell's chain with FindOnTile, whose visitor returns true to stop at an item.
 * FindLastOnTile refuses to stop and so gets the last match, which the methods for top items use.
 * Where walls and the party count, they are tested before the items, and the rules for items
 * differ by what wants to pass.
 */
#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"

VYR_TRACE_MODULE("VyrModuleTiles")

namespace {

// The two positions next to each position of a tile (corners to sides and
// sides to corners).
constexpr uint8_t Neighbours[8][2] = {
    {TilePositionWest, TilePositionNorth},     {TilePositionNorth, TilePositionEast},
    {TilePositionEast, TilePositionSouth},     {TilePositionSouth, TilePositionWest},
    {TilePositionNorthwest, TilePositionNortheast}, {TilePositionNortheast, TilePositionSoutheast},
    {TilePositionSoutheast, TilePositionSouthwest}, {TilePositionSouthwest, TilePositionNorthwest},
};

// Off fittings count as absent; the other kinds have no such state.
bool IsActive(const ObjectDefinition* object, const ItemRecord& record) {
  // A fitting without data has no inactive mark to read and counts as active.
  if (record.data == nullptr) return true;
  if (object->kind == ObjectKindFloor) return record.Floor()->inactive == 0;
  if (object->kind == ObjectKindWall) return record.Wall()->inactive == 0;
  return true;
}

// Answers 0 for anything but a floor item with data. Callers take 0 as the sign of an illusory
// wall that blocks, so one without data blocks too.
uint8_t SubState(const ObjectDefinition* object, const ItemRecord& record) {
  if (record.data == nullptr || object->kind != ObjectKindFloor) return 0;
  return record.Floor()->subState;
}

// Open, closed and destroyed doors let things through in these states.
bool DoorIsShut(const ItemRecord& record) {
  if (record.data == nullptr) return false;
  const uint8_t state = record.Door()->state;
  return state != DoorStateOpen && state != DoorStateHacked;
}

bool FlyingBetween(const ObjectDefinition* object, const ItemRecord& record) {
  return object->kind == ObjectKindStandard && record.data != nullptr &&
         record.Standard()->rangeLeft > 0;
}

}  // namespace

// Walks the cell's chain and gives each item with its object definition to
// the visitor until it answers true; answers the item it stopped at, or 0.
template <typename Visit>
int16_t VyrModule::FindOnTile(uint8_t x, uint8_t y, uint8_t level, Visit visit) {
  int steps = 0;
  for (int16_t item = FirstItemOnTile(x, y, level); item != 0; item = NextOnChain(item, steps)) {
    const ObjectDefinition* object = ItemObject(item);
    // Items without a definition are passed over, so visitors may use object without a null test.
    // As 0 means nothing found, callers compare the answer with 0.
    if (object != nullptr && visit(item, object, items[item])) return item;
  }
  return 0;
}

// The last item on the cell that the visitor accepts, or 0.
template <typename Accept>
int16_t VyrModule::FindLastOnTile(uint8_t x, uint8_t y, uint8_t level, Accept accept) {
  int16_t found = 0;
  FindOnTile(x, y, level, [&](int16_t item, const ObjectDefinition* object, const ItemRecord& r) {
    if (accept(object, r)) found = item;
    return false;
  });
  return found;
}

bool VyrModule::IsPartysTile(uint8_t x, uint8_t y, uint8_t level) const {
  return party.x == x && party.y == y && party.level == level;
}

bool VyrModule::IsTileARealWall(uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  // A cell outside the level, or one whose level has no data, counts as wall, so callers that test
  // for a wall first treat the outside as closed.
  if (levels == nullptr || level >= levelCount) return true;
  const LevelRecord* record = levels[level];
  if (record == nullptr || record->solid == nullptr) return true;
  if (x >= record->width || y >= record->height) return true;
  // The index runs row by row, as in SetWallState. The stored byte decides and the items are not
  // looked at, so a changed wall fitting needs SetWallState to take effect here.
  return record->solid[y * record->width + x] == 1;
}

bool VyrModule::MayWallItemStandOn(const ObjectDefinition& object, uint8_t x, uint8_t y, uint8_t level) const {
  VYR_TRACE(x, y, level);
  // Such an object needs no drawn wall and is allowed before the level is even checked. For the
  // others an unknown cell means no, whereas IsTileARealWall answers yes there.
  if (HasFlag(object, FlagWallsetChange)) return true;
  if (levels == nullptr || level >= levelCount) return false;
  const LevelRecord* record = levels[level];
  if (record == nullptr || record->drawn == nullptr) return false;
  if (x >= record->width || y >= record->height) return false;
  return record->drawn[y * record->width + x] == 1;
}

int16_t VyrModule::GetPillar(uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  // An inactive pillar is skipped and the walk goes on, so an active one further down the chain is
  // still found.
  return FindOnTile(x, y, level, [](int16_t, const ObjectDefinition* object, const ItemRecord& r) {
    return HasFlag(*object, FlagPillar) && IsActive(object, r);
  });
}

int16_t VyrModule::GetTable(uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  return FindOnTile(x, y, level, [](int16_t, const ObjectDefinition* object, const ItemRecord& r) {
    return HasFlag(*object, FlagTable) && IsActive(object, r);
  });
}

int16_t VyrModule::GetHolder(uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  return FindOnTile(x, y, level, [](int16_t, const ObjectDefinition* object, const ItemRecord& r) {
    return HasFlag(*object, FlagHolder) && IsActive(object, r);
  });
}

int16_t VyrModule::GetDoor(uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  return FindOnTile(x, y, level, [](int16_t, const ObjectDefinition* object, const ItemRecord&) {
    return object->kind == ObjectKindDoor;
  });
}

bool VyrModule::IsTileAWallOrPillar(uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  if (IsTileARealWall(x, y, level)) return true;
  // A pillar on the party's own cell does not count, while a real wall there does, having been
  // tested above.
  if (IsPartysTile(x, y, level)) return false;
  return GetPillar(x, y, level) != 0;
}

bool VyrModule::IsTileAWallOrPillarNotReflector(uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  if (IsTileARealWall(x, y, level)) return true;
  if (IsPartysTile(x, y, level)) return false;
  if (GetPillar(x, y, level) == 0) return false;
  // The reflector need not be the pillar itself: an active one anywhere on the cell lifts the
  // pillar's block, but not that of a real wall.
  const int16_t reflector = FindOnTile(
      x, y, level, [](int16_t, const ObjectDefinition* object, const ItemRecord& r) {
        return (HasFlag(*object, FlagReflector) || HasFlag(*object, FlagReflector2)) &&
               IsActive(object, r);
      });
  return reflector == 0;
}

bool VyrModule::DoesThisItemBlock(int16_t item) {
  VYR_TRACE(item);
  const ObjectDefinition* object = ItemObject(item);
  if (object == nullptr) return false;
  const ItemRecord& record = items[item];
  switch (object->kind) {
    case ObjectKindMonster:
      return true;
    case ObjectKindDoor: {
      if (record.data == nullptr) return false;
      const uint8_t state = record.Door()->state;
      // States 7 to 10 and DoorStateHacked let things through. This test is separate from
      // DoorIsShut, so a change to the door states must look at both.
      return (state < 7 || state > 10) && state != DoorStateHacked;
    }
    case ObjectKindFloor:
      return (HasFlag(*object, FlagPillar) || HasFlag(*object, FlagTable)) &&
             IsActive(object, record);
    default:
      return false;
  }
}

bool VyrModule::IsTileBlocked(uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  if (IsTileARealWall(x, y, level) || IsPartysTile(x, y, level)) return true;
  return FindOnTile(x, y, level, [this](int16_t item, const ObjectDefinition*,
                                        const ItemRecord&) { return DoesThisItemBlock(item); }) !=
         0;
}

bool VyrModule::IsTileBlockedOrStairs(uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  if (IsTileARealWall(x, y, level) || IsPartysTile(x, y, level)) return true;
  return FindOnTile(x, y, level,
                    [this](int16_t item, const ObjectDefinition* object, const ItemRecord&) {
                      return DoesThisItemBlock(item) || HasFlag(*object, FlagStairsUp) ||
                             HasFlag(*object, FlagStairsDown);
                    }) != 0;
}

bool VyrModule::IsTileBlockedForRangedAttack(uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  // The party is not tested here, so its presence does not keep an attack from its cell. Tables do
  // not stop one either.
  if (IsTileARealWall(x, y, level)) return true;
  return FindOnTile(x, y, level,
                    [](int16_t, const ObjectDefinition* object, const ItemRecord& r) {
                      if (object->kind == ObjectKindMonster) return true;
                      if (object->kind == ObjectKindDoor) return DoorIsShut(r);
                      if (HasFlag(*object, FlagPillar) && IsActive(object, r)) return true;
                      // Only floor items count for this flag; IsTileBlockedToMonster applies it to
                      // other kinds as well, wall items among them.
                      return object->kind == ObjectKindFloor &&
                             HasFlag(*object, FlagIllusoryWall) && SubState(object, r) == 0;
                    }) != 0;
}

// Records are compared by address, and the answer is the place in the action table. -1 covers both
// an empty slot and an action that is not in the table.
int16_t VyrModule::ActionNumber(int slot) const {
  const ActionDefinition* action = data->actionSlots[slot];
  if (action == nullptr) return -1;
  for (int i = 0; i < data->actions.count; ++i) {
    if (data->actions.records[i] == action) return static_cast<int16_t>(i);
  }
  return -1;
}

// A monster opens a door by one of its ranged methods: a spell of sub-type 1 cast with the
// create-new-spell action, or one of sub-type 4 if the cell holds an active door button. The way
// from method to spell object is checked at each step, and a number out of range only rules out
// that method.
bool VyrModule::OpensDoorOn(const ObjectDefinition* monster, uint8_t x, uint8_t y,
                            uint8_t level) {
  VYR_TRACE(monster, x, y, level);
  const int16_t createNewSpell = ActionNumber(ActionSlotCreateNewSpell);
  for (int i = 3; i < 6; ++i) {  // the three ranged methods
    const int16_t number = monster->methods[i];
    if (number < 0 || number >= data->methods.count) continue;
    const MethodDefinition* method = data->methods.records[number];
    if (method == nullptr) continue;
    const int16_t spell = method->actionObject1;
    if (spell < 0 || spell >= data->objects.count) continue;
    const ObjectDefinition* spellObject = data->objects.records[spell];
    if (spellObject == nullptr || spellObject->kind != ObjectKindSpell) continue;
    // Without the test for -1, a method whose action is -1 would match an action that does not
    // exist.
    if (spellObject->subType == 1 && createNewSpell != -1 && method->action == createNewSpell) {
      return true;
    }
    if (spellObject->subType == 4) {
      const int16_t button = FindOnTile(
          x, y, level, [](int16_t, const ObjectDefinition* object, const ItemRecord& r) {
            return HasFlag(*object, FlagDoorButton) && IsActive(object, r);
          });
      if (button != 0) return true;
    }
  }
  return false;
}

bool VyrModule::IsTileBlockedToMonster(ObjectDefinition* monster, uint8_t x, uint8_t y,
                                       uint8_t level, uint8_t position, uint8_t numberPerTile,
                                       bool doorFlag) {
  VYR_TRACE(monster, x, y, level, position, numberPerTile, doorFlag);
  if (IsTileARealWall(x, y, level) || IsPartysTile(x, y, level)) return true;
  return FindOnTile(x, y, level, [&](int16_t, const ObjectDefinition* object,
                                     const ItemRecord& r) {
    switch (object->kind) {
      case ObjectKindDoor:
        // A monster without height is not held by a shut door. For the others doorFlag decides
        // whether a door they can open counts as free.
        if (!DoorIsShut(r) || monster->height <= 0) return false;
        return !(doorFlag && OpensDoorOn(monster, x, y, level));
      case ObjectKindCloud:
        // A cloud blocks when the two low bits drawn are both 0, one value in four. The draw is
        // made anew at each call, so the same question can get different answers.
        return (RandNext() & 3) == 0;
      case ObjectKindMonster:
        // A monster with numberPerTile 1 blocks the whole cell, and one with 2 blocks movers whose
        // number is not 2. Past that only places clash: two at different corners fit together,
        // while a centre position on either side conflicts with any other.
        if (object->numberPerTile == 1) return true;
        if (object->numberPerTile == 2 && numberPerTile != 2) return true;
        return r.position == position || position == TilePositionCentre ||
               r.position == TilePositionCentre;
      default:
        break;
    }
    if (HasFlag(*object, FlagStairsUp) || HasFlag(*object, FlagStairsDown)) return true;
    if (HasFlag(*object, FlagBarsUnfrozen) && HasFlag(*monster, FlagUnfrozen)) return true;
    const bool active = IsActive(object, r);
    // Flying carries a monster over pits and tables; the pillar test does not ask for it, so
    // pillars stop flyers too.
    if (HasFlag(*object, FlagPit) && active && !monster->flying) return true;
    if (HasFlag(*object, FlagTable) && active && !monster->flying) return true;
    if (HasFlag(*object, FlagPillar) && active) return true;
    return HasFlag(*object, FlagIllusoryWall) && SubState(object, r) == 0;
  }) != 0;
}

bool VyrModule::IsSubTileBlockedToMonster(ObjectDefinition* monster, uint8_t x, uint8_t y,
                                          uint8_t level, uint8_t position) {
  VYR_TRACE(monster, x, y, level, position);
  return FindOnTile(x, y, level, [&](int16_t, const ObjectDefinition* object,
                                     const ItemRecord& r) {
    // Only the places of other monsters matter here; unlike IsTileBlockedToMonster this ignores
    // numberPerTile, walls and fittings.
    return object->kind == ObjectKindMonster &&
           (r.position == position || position == TilePositionCentre ||
            r.position == TilePositionCentre);
  }) != 0;
}

bool VyrModule::OperatedByMonsters(int16_t operatedBy, int16_t monsterNumber) const {
  // Tested first, so an operatedBy of -1 matches nothing, not even a monsterNumber of -1.
  if (operatedBy == -1) return false;
  if (operatedBy == monsterNumber) return true;
  for (int slot : {SpecialObjectAll, SpecialObjectMonster, SpecialObjectPartyOrMonster}) {
    const ObjectDefinition* special = data->specialObjects[slot];
    if (special != nullptr && data->GetObjectNo(special) == operatedBy) return true;
  }
  return false;
}

bool VyrModule::IsTileFreeForMonster(ObjectDefinition* monster, uint8_t x, uint8_t y,
                                     uint8_t level, uint8_t position, uint8_t numberPerTile) {
  VYR_TRACE(monster, x, y, level, position, numberPerTile);
  // doorFlag is false, so a shut door holds a monster with height even if it could open it.
  if (IsTileBlockedToMonster(monster, x, y, level, position, numberPerTile, false)) return false;
  const int16_t monsterNumber = data->GetObjectNo(monster);
  return FindOnTile(x, y, level, [&](int16_t, const ObjectDefinition* object,
                                     const ItemRecord& r) {
    // Free also means that nothing here would react to the monster. A relay counts outright, even
    // without data, but a trigger or teleporter only if its operatedBy names this monster or one
    // of the special objects in OperatedByMonsters.
    if (HasFlag(*object, FlagRelay)) return true;
    if (object->kind != ObjectKindFloor || r.data == nullptr) return false;
    const FloorItemData* floor = r.Floor();
    if (HasFlag(*object, FlagFloorTrigger) && floor->trigger != nullptr &&
        OperatedByMonsters(floor->trigger->operatedBy, monsterNumber)) {
      return true;
    }
    return HasFlag(*object, FlagTeleporter) && floor->teleporter != nullptr &&
           OperatedByMonsters(floor->teleporter->operatedBy, monsterNumber);
  }) == 0;
}

int VyrModule::MonstersOnTile(uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  int count = 0;
  FindOnTile(x, y, level, [&](int16_t, const ObjectDefinition* object, const ItemRecord&) {
    if (object->kind == ObjectKindMonster) ++count;
    return false;
  });
  return count;
}

int16_t VyrModule::GetTopStdObject(uint8_t x, uint8_t y, uint8_t level, uint8_t position,
                                   bool skipFlying) {
  VYR_TRACE(x, y, level, position, skipFlying);
  return FindLastOnTile(x, y, level, [&](const ObjectDefinition* object, const ItemRecord& r) {
    if (object->kind != ObjectKindStandard) return false;
    // Centre acts as a wildcard and takes objects at any position; asked for a side or corner,
    // only an exact match counts.
    if (position != TilePositionCentre && r.position != position) return false;
    return !(skipFlying && FlyingBetween(object, r));
  });
}

int16_t VyrModule::GetTopStdObjectVisible(uint8_t x, uint8_t y, uint8_t level,
                                          uint8_t position, bool skipFlying) {
  VYR_TRACE(x, y, level, position, skipFlying);
  return FindLastOnTile(x, y, level, [&](const ObjectDefinition* object, const ItemRecord& r) {
    // An object whose first main bitmap number is negative counts as not visible and is passed
    // over.
    if (object->kind != ObjectKindStandard || object->bitmaps[BitmapsMain][0] < 0) return false;
    if (position != TilePositionCentre && r.position != position) return false;
    return !(skipFlying && FlyingBetween(object, r));
  });
}

int16_t VyrModule::GetTopAlcove(uint8_t x, uint8_t y, uint8_t level, uint8_t position) {
  VYR_TRACE(x, y, level, position);
  return FindLastOnTile(x, y, level, [&](const ObjectDefinition* object, const ItemRecord& r) {
    if (position != TilePositionCentre && r.position != position) return false;
    return HasFlag(*object, FlagAlcove);
  });
}

int16_t VyrModule::GetTopMonster(uint8_t x, uint8_t y, uint8_t level, uint8_t position,
                                 bool skipFlying) {
  VYR_TRACE(x, y, level, position, skipFlying);
  return FindLastOnTile(x, y, level, [&](const ObjectDefinition* object, const ItemRecord& r) {
    if (object->kind != ObjectKindMonster) return false;
    if (skipFlying && object->flying) return false;
    // Centre accepts any monster and must return before the lookup, as Neighbours has rows only
    // for the eight outer positions.
    if (position >= TilePositionCentre) return true;
    // Looser than for objects: a monster at the centre or at a neighbouring position counts too,
    // so a query for the northwest corner also finds one at north or west.
    return r.position == position || r.position == TilePositionCentre ||
           r.position == Neighbours[position][0] || r.position == Neighbours[position][1];
  });
}

int16_t VyrModule::GetTallestMonster(uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  int16_t tallest = 0;
  int32_t height = 0;
  FindOnTile(x, y, level, [&](int16_t item, const ObjectDefinition* object, const ItemRecord&) {
    // Strictly greater, so the first of equals wins, and a monster with a height of 0 or less is
    // not chosen.
    if (object->kind == ObjectKindMonster && object->height > height) {
      height = object->height;
      tallest = item;
    }
    return false;
  });
  return tallest;
}

bool VyrModule::FindPartysTile(uint8_t& x, uint8_t& y, uint8_t& level) {
  VYR_TRACE();
  bool found = false;
  for (int number = 0; levels != nullptr && number < levelCount && number < CoordinateNone;
       ++number) {
    const LevelRecord* record = levels[number];
    if (record == nullptr) continue;
    for (int column = LevelBorder; column < record->width - LevelBorder; ++column) {
      for (int row = LevelBorder; row < record->height - LevelBorder; ++row) {
        const auto partysTile = [](int16_t, const ObjectDefinition* object, const ItemRecord&) {
          return object->kind == ObjectKindWall && HasFlag(*object, FlagPartysTile);
        };
        if (FindOnTile(static_cast<uint8_t>(column), static_cast<uint8_t>(row),
                       static_cast<uint8_t>(number), partysTile) == 0) {
          continue;
        }
        x = static_cast<uint8_t>(column);
        y = static_cast<uint8_t>(row);
        level = static_cast<uint8_t>(number);
        // The search goes on after a match, so with several the last one wins: highest level, then
        // column, then row. With none the arguments stay as they were.
        found = true;
      }
    }
  }
  return found;
}
