/*
 * Moves, carries and turns world objects on behalf of game actions. The compass, own-facing and
 * party-relative moves each work out a direction and hand it to MoveItemCompass, which picks the
 * monster, floor or object mover by the item's kind. The tile passed in is only a search hint:
 * LookUp replaces it with the real cell, while an item found in the holder slot counts as being
 * with the party. Transfers to the mouse hand or to a marker object take the item out of its old
 * place before putting it in the new one. Turns change only the facing and the position on the
 * tile.
 */
#include "game/actions/ActionMoveItems.h"

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/actions/ActionEquipment.h"
#include "game/world/ItemTypes.h"
#include "game/world/monsters/QuarterTurn.h"
#include "game/world/monsters/WorldMonsterMovement.h"
#include "game/world/WorldPlacement.h"
#include "module/GameGlobals.h"
#include "module/ItemHandle.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionMoveItems")

namespace {

// Quarter turns from a facing: forward, right, backward, left.
enum Turn : uint8_t { Ahead = 0, ToTheRight = 1, Behind = 2, ToTheLeft = 3 };

// Indexed by compass direction, north 0 through west 3, so the order must stay in step with the
// direction values. MoveItemCompass masks its direction before indexing here.
bool (*const MoveMonsterToward[Directions])(int16_t, uint8_t&, uint8_t&, uint8_t&, bool) = {
    MoveMonsterNorth, MoveMonsterEast, MoveMonsterSouth, MoveMonsterWest};

// An item counts as held only when the slot carries its own number. A null slot, or a slot with
// another object in it, sends the caller to the search on the map instead.
bool Holds(const int16_t* holderSlot, const ItemRecord* item) {
  return holderSlot != nullptr && item != nullptr && *holderSlot == item->number;
}

// The cell the item lies on, the hint looked at first; false on none.
bool LookUp(int16_t item, uint8_t& x, uint8_t& y, uint8_t& level) {
  // The hint is copied because GetItemXYZ also gets x, y and level as its outputs. Afterwards they
  // hold the answer, with an x of 0 for no cell, so after a false result a caller no longer has
  // its hint in them.
  const uint8_t hintX = x;
  const uint8_t hintY = y;
  const uint8_t hintLevel = level;
  GameModule->GetItemXYZ(item, x, y, level, hintX, hintY, hintLevel, false);
  return x != 0;
}

// Whether the item lies on the party's level; a held item is with the party.
bool OnPartysLevel(const ItemRecord* item, const int16_t* holderSlot, uint8_t x, uint8_t y,
                   uint8_t level, WorldPlace& cell) {
  const PartyRecord& party = GameModule->party;
  if (Holds(holderSlot, item)) {
    cell = {party.x, party.y, party.level};
    return true;
  }
  // LookUp overwrites level before the comparison, so the item's real level is checked, not the
  // hinted one. The parameters are copies: the caller keeps its hint and gets the place through
  // cell alone.
  if (!LookUp(item->number, x, y, level) || level != party.level) return false;
  cell = {x, y, level};
  return true;
}

// Takes a held object out of its place onto the party's tile, where the
// member who held it stands; the number that came out, 0 for none.
int16_t PutHeldOnPartysTile(int16_t* holderSlot) {
  VYR_TRACE();
  VyrModule* module = GameModule;
  // Where the member stands, before an unequip conversion's action may send
  // it into a mirror.
  const CharacterRecord* member = GetMemberFromItemPos(holderSlot);
  // A slot that belongs to no member gives no standing place, so the object then goes down in the
  // centre of the tile.
  const uint8_t position = member != nullptr
                               ? static_cast<uint8_t>(module->GetMemberTilePosition(member))
                               : static_cast<uint8_t>(TilePositionCentre);
  // The number that comes out can differ from the one that was held, or be 0, when unequipping
  // converts the object. Callers must go on with the returned number, not with the item they
  // started from.
  const int16_t taken = UnequipItemFromPos(holderSlot);
  if (taken == 0) return 0;
  const PartyRecord& party = module->party;
  module->AddItemToTile(taken, party.x, party.y, party.level, position, true);
  return taken;
}

// Takes one step and answers 0 for a missing type or data, a cell that is not found, or a mover
// that refuses. Monsters and floor items are searched for on the map; only standard objects and
// spells can come out of a holder's slot.
int32_t MoveItemCompass(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y, uint8_t level,
                        bool wholeTile, uint8_t direction) {
  VYR_TRACE(item, x, y, level, wholeTile, direction);
  ObjectDefinition* type = TypeOf(item);
  if (type == nullptr || item->data == nullptr) return 0;
  VyrModule* module = GameModule;
  // Keeps the table index in range by masking, so 5 becomes 1. This works only while Directions is
  // a power of two.
  direction &= Directions - 1;
  switch (type->kind) {
    case ObjectKindMonster: {
      if (!LookUp(item->number, x, y, level)) return 0;
      const int64_t f = module->damageDealtFactor;
      // The factor acts as a percentage on three quarters of the movement value; the last quarter
      // is fixed. At f = 100 the sum is 25 + 75 = 100 and movement is unchanged; at f = 50 it is
      // 25 + 37 = 62, so a movement of 20 gives 12. Both divisions drop the remainder.
      const int64_t pace = int64_t{type->movement} * (25 + 3 * f / 4) / 100;
      // The timer is set before the step is tried, so a monster whose way is barred gets a new
      // wait as well.
      item->Monster()->moveTimer = static_cast<int16_t>(RandNormalSpread(static_cast<int>(pace)));
      return MoveMonsterToward[direction](item->number, x, y, level, false) ? 1 : 0;
    }
    case ObjectKindFloor:
      // Only floor items with the Movable role that are not inactive can be shifted. The null
      // check on data above has to come first, since Floor() reads from it.
      if (!HasRole(GameData, type, ObjectRole::Movable) || item->Floor()->inactive != 0) return 0;
      if (!LookUp(item->number, x, y, level)) return 0;
      return MoveFloorItemDirection(item->number, direction, x, y, level) ? 1 : 0;
    case ObjectKindStandard:
    case ObjectKindSpell: {
      int16_t moving = item->number;
      // A held object is first set down on the party's tile and then moved from there. It has
      // already left the slot when the step is tried, and a refused step does not put it back.
      if (Holds(holderSlot, item)) {
        moving = PutHeldOnPartysTile(holderSlot);
        if (moving == 0) return 0;
        const PartyRecord& party = module->party;
        x = party.x;
        y = party.y;
        level = party.level;
      } else if (!LookUp(moving, x, y, level)) {
        return 0;
      }
      return MoveItemDirection(moving, direction, x, y, level, false, wholeTile) ? 1 : 0;
    }
    default: return 0;
  }
}

// A move by the object's own facing; objects without one stay.
int32_t MoveItemTurned(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y, uint8_t level,
                       bool wholeTile, Turn turn) {
  VYR_TRACE(item, turn);
  const uint8_t* facing = ActionRotateItemGetDir(item);
  // Kinds without a facing give null here, and an out-of-range facing is treated the same way.
  // Otherwise the turn is added and wrapped: an object facing west (3) that moves to its right
  // goes 3 + 1 = 4, which wraps to north (0).
  if (facing == nullptr || *facing >= Directions) return 0;
  return MoveItemCompass(item, holderSlot, x, y, level, wholeTile,
                         static_cast<uint8_t>((*facing + turn) % Directions));
}

// A move beside the party by its facing.
int32_t MoveItemBesideParty(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                            uint8_t level, bool wholeTile, Turn turn) {
  VYR_TRACE(item, turn);
  WorldPlace cell = {};
  // The cell serves only to check that the item is on the party's level. MoveItemCompass gets the
  // untouched hint and does its own search.
  if (TypeOf(item) == nullptr || !OnPartysLevel(item, holderSlot, x, y, level, cell)) return 0;
  // The result is a direction of travel, not a destination: with the party facing north (0),
  // ToTheLeft gives 3, and the object goes one cell west from wherever it lies on the level.
  const uint8_t facing = GameModule->party.facing;
  return MoveItemCompass(item, holderSlot, x, y, level, wholeTile,
                         static_cast<uint8_t>((facing + turn) % Directions));
}

// --- Turns ---------------------------------------------------------------------------

// Where a compass turn puts an object on a corner (0-3) or a side (4-7).
constexpr uint8_t CornerFacing[Directions][Directions] = {
    {0, 1, 1, 0},  // north
    {1, 1, 2, 2},  // east
    {3, 2, 2, 3},  // south
    {0, 0, 3, 3},  // west
};

// Corners and sides each run clockwise within their own group of four, and the remainder keeps a
// turn inside its group. One turn takes corner 3 to 0, and side 7 to 4 + (3 + 1) % 4 = 4.
// Positions beyond the sides have nothing to turn and come back unchanged.
uint8_t TurnedPosition(uint8_t position, uint8_t quarterTurns) {
  if (position <= TilePositionSouthwest) return static_cast<uint8_t>((position + quarterTurns) % 4);
  if (position <= TilePositionWest) {
    return static_cast<uint8_t>(TilePositionNorth +
                                (position - TilePositionNorth + quarterTurns) % 4);
  }
  return position;
}

// Sets an absolute facing whatever the old value was, unlike RotateBy. The direction indexes
// CornerFacing without a mask, so it must be below Directions.
int32_t RotateToward(ItemRecord* item, uint8_t direction) {
  VYR_TRACE(item, direction);
  if (TypeOf(item) == nullptr) return 1;
  if (uint8_t* facing = ActionRotateItemGetDir(item)) *facing = direction;
  if (item->position <= TilePositionSouthwest) {
    // The object goes to a corner on the side it now faces and stays there if it is on one
    // already. Turned east, corner 0 goes to 1 and 3 goes to 2, while 1 and 2 stay, so repeating
    // the turn changes nothing more.
    item->position = CornerFacing[direction][item->position];
  } else if (item->position <= TilePositionWest) {
    item->position = static_cast<uint8_t>(TilePositionNorth + direction);
  }
  return 1;
}

int32_t RotateBy(ItemRecord* item, uint8_t quarterTurns) {
  VYR_TRACE(item, quarterTurns);
  if (TypeOf(item) == nullptr) return 1;
  uint8_t* facing = ActionRotateItemGetDir(item);
  // An out-of-range facing is left as it is, but the position on the tile still turns below.
  if (facing != nullptr && *facing < Directions) {
    *facing = static_cast<uint8_t>((*facing + quarterTurns) % Directions);
  }
  item->position = TurnedPosition(item->position, quarterTurns);
  return 1;
}

// Whether the item may mark a place.
bool MarksPlace(const VyrModule& module, int16_t item, const ObjectDefinition* type) {
  // The type must not be null: FindObjectLocation has matched it against its own non-null typeA
  // before asking.
  const ItemRecord& record = module.items[item];
  switch (type->kind) {
    case ObjectKindMonster:
    case ObjectKindDoor:
    case ObjectKindStandard: return true;
    case ObjectKindFloor: return record.data != nullptr && record.Floor()->inactive == 0;
    case ObjectKindWall: return record.data != nullptr && record.Wall()->inactive == 0;
    default: return false;
  }
}

}  // namespace

// Here dx and dy are the object's cell minus the party's, with y growing southwards. Off the
// diagonals the longer axis is shortened first: an object at (3, 1) goes west, one at (1, 3) goes
// north.
uint8_t DirectionTowardsParty(int32_t dx, int32_t dy, uint8_t partyFacing) {
  const auto facesEither = [partyFacing](uint8_t a, uint8_t b) {
    return partyFacing == a || partyFacing == b;
  };
  // On an exact diagonal two directions bring the object equally near, and the party's facing
  // picks one. At (2, 2) a party facing north or east draws it north, while one facing south or
  // west draws it west.
  if (dx == dy && dx > 0) {
    return facesEither(DirectionNorth, DirectionEast) ? DirectionNorth : DirectionWest;
  }
  if (dx == dy && dx < 0) {
    return facesEither(DirectionSouth, DirectionWest) ? DirectionSouth : DirectionEast;
  }
  if (dx == -dy && dx > 0) {
    return facesEither(DirectionEast, DirectionSouth) ? DirectionSouth : DirectionWest;
  }
  if (dx == -dy && dx < 0) {
    return facesEither(DirectionNorth, DirectionWest) ? DirectionNorth : DirectionEast;
  }
  // A zero offset would fall through to east, so ActionMoveItemTowardsParty turns that case away
  // beforehand.
  if (dx > dy) return dx > -dy ? DirectionWest : DirectionSouth;
  return dx > -dy ? DirectionNorth : DirectionEast;
}

// The facing plays no part here; the strict comparisons settle the diagonals. An object at (2, 2)
// goes south, at (2, -2) north, and at (-2, 2) or (-2, -2) west.
uint8_t DirectionAwayFromParty(int32_t dx, int32_t dy) {
  if (dx > dy) return dx > -dy ? DirectionEast : DirectionNorth;
  return dx > -dy ? DirectionSouth : DirectionWest;
}

bool FindObjectLocation(ObjectDefinition* typeA, uint8_t hintX, uint8_t hintY, uint8_t hintLevel,
                        const std::function<bool(int16_t marker, const WorldPlace& cell)>& visit) {
  VYR_TRACE(typeA, hintX, hintY, hintLevel);
  VyrModule* module = GameModule;
  if (module == nullptr || typeA == nullptr) return false;
  // Numbering starts at 1 because 0 stands for no item. The type is compared first, so the search
  // for a cell is made only for items that may mark a place.
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    const ObjectDefinition* type = module->ItemObject(item);
    if (type != typeA || !MarksPlace(*module, item, type)) continue;
    WorldPlace cell = {};
    module->GetItemXYZ(item, cell.x, cell.y, cell.level, hintX, hintY, hintLevel, false);
    // An x of 0 means the item lies on no cell, and it is passed over. A false from visit moves on
    // to the next marker, which lets callers reject a cell.
    if (cell.x != 0 && visit(item, cell)) return true;
  }
  return false;
}

int32_t ActionMoveItemNorth(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                            uint8_t level, bool wholeTile) {
  VYR_TRACE(item);
  return MoveItemCompass(item, holderSlot, x, y, level, wholeTile, DirectionNorth);
}

int32_t ActionMoveItemSouth(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                            uint8_t level, bool wholeTile) {
  VYR_TRACE(item);
  return MoveItemCompass(item, holderSlot, x, y, level, wholeTile, DirectionSouth);
}

int32_t ActionMoveItemEast(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                           uint8_t level, bool wholeTile) {
  VYR_TRACE(item);
  return MoveItemCompass(item, holderSlot, x, y, level, wholeTile, DirectionEast);
}

int32_t ActionMoveItemWest(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                           uint8_t level, bool wholeTile) {
  VYR_TRACE(item);
  return MoveItemCompass(item, holderSlot, x, y, level, wholeTile, DirectionWest);
}

// Needs an item with a facing of its own, so a movable floor item answers 0 here although the
// compass moves above can shift it.
int32_t ActionMoveItemForward(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                              uint8_t level, bool wholeTile) {
  VYR_TRACE(item);
  return MoveItemTurned(item, holderSlot, x, y, level, wholeTile, Ahead);
}

int32_t ActionMoveItemBackward(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                               uint8_t level, bool wholeTile) {
  VYR_TRACE(item);
  return MoveItemTurned(item, holderSlot, x, y, level, wholeTile, Behind);
}

int32_t ActionMoveItemLeft(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                           uint8_t level, bool wholeTile) {
  VYR_TRACE(item);
  return MoveItemTurned(item, holderSlot, x, y, level, wholeTile, ToTheLeft);
}

int32_t ActionMoveItemRight(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                            uint8_t level, bool wholeTile) {
  VYR_TRACE(item);
  return MoveItemTurned(item, holderSlot, x, y, level, wholeTile, ToTheRight);
}

int32_t ActionMoveItemTowardsParty(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                                   uint8_t level, bool wholeTile) {
  VYR_TRACE(item);
  WorldPlace cell = {};
  // Held items are refused because they are where the party is and have no direction to it. Items
  // on another level are refused as well, since dx and dy mean nothing across levels.
  if (TypeOf(item) == nullptr || Holds(holderSlot, item) ||
      !OnPartysLevel(item, holderSlot, x, y, level, cell)) {
    return 0;
  }
  const PartyRecord& party = GameModule->party;
  const int32_t dx = cell.x - party.x;
  const int32_t dy = cell.y - party.y;
  if (dx == 0 && dy == 0) return 0;
  // The cell just found is passed as the new hint, so the second search in MoveItemCompass looks
  // first where the item lies.
  return MoveItemCompass(item, holderSlot, cell.x, cell.y, cell.level, wholeTile,
                         DirectionTowardsParty(dx, dy, party.facing));
}

int32_t ActionMoveItemAwayFromParty(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                                    uint8_t level, bool wholeTile) {
  VYR_TRACE(item);
  WorldPlace cell = {};
  if (TypeOf(item) == nullptr || Holds(holderSlot, item) ||
      !OnPartysLevel(item, holderSlot, x, y, level, cell)) {
    return 0;
  }
  const PartyRecord& party = GameModule->party;
  const int32_t dx = cell.x - party.x;
  const int32_t dy = cell.y - party.y;
  if (dx == 0 && dy == 0) return 0;
  return MoveItemCompass(item, holderSlot, cell.x, cell.y, cell.level, wholeTile,
                         DirectionAwayFromParty(dx, dy));
}

// A held object is accepted here, unlike in the towards and away moves: it is laid on the party's
// tile and then moved off to the party's left.
int32_t ActionMoveItemLeftOfParty(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                                  uint8_t level, bool wholeTile) {
  VYR_TRACE(item);
  return MoveItemBesideParty(item, holderSlot, x, y, level, wholeTile, ToTheLeft);
}

int32_t ActionMoveItemRightOfParty(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                                   uint8_t level, bool wholeTile) {
  VYR_TRACE(item);
  return MoveItemBesideParty(item, holderSlot, x, y, level, wholeTile, ToTheRight);
}

int32_t ActionMoveItemToMouse(ItemRecord* item, int16_t* holderSlot, uint8_t x, uint8_t y,
                              uint8_t level) {
  VYR_TRACE(item, x, y, level);
  const ObjectDefinition* type = TypeOf(item);
  if (type == nullptr || type->kind != ObjectKindStandard) return 0;
  PartyRecord& party = GameModule->party;
  // A full hand refuses before anything is taken out of its place, so the item stays where it was.
  if (party.mouseItem != 0) return 0;
  if (Holds(holderSlot, item)) {
    // What an unequip conversion leaves goes to the mouse hand all the same,
    // unless its action filled the hand: it then lies where the party stands.
    const int16_t taken = UnequipItemFromPos(holderSlot);
    if (party.mouseItem == 0) {
      party.mouseItem = taken;
    } else if (taken != 0) {
      Vyr::AddItemToTile(taken, party.x, party.y, party.level, TilePositionCentre);
    }
    return 1;
  }
  if (!LookUp(item->number, x, y, level)) return 0;
  // Noted before the removal so that the object can go back to the same spot on its tile if the
  // hand turns out to be full.
  const uint8_t position = item->position;
  // The plate it leaves may end it.
  const int16_t taken = Vyr::RemoveItemFromTile(item->number, x, y, level);
  if (taken == 0) return 0;
  // A plate the object leaves may fill the hand first: the object then
  // lies where it lay, so that neither is lost.
  if (party.mouseItem != 0) {
    GameModule->AddItemToTile(taken, x, y, level, position, false);
    return 0;
  }
  // Caught in flight: left flying, the next tick would carry it out of the
  // hand onto a tile and leave it in both places.
  EndFlightWhereTaken(taken);
  party.mouseItem = taken;
  return 1;
}

int32_t ActionMoveItemToObjectLocation(ItemRecord* item, ObjectDefinition* typeA,
                                       int16_t* holderSlot, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, typeA, x, y, level);
  if (TypeOf(item) == nullptr) return 0;
  WorldPlace marker = {};
  // The marker is looked for before the item is touched, so without one the item stays in place.
  // The visit accepts at once, so the lowest-numbered marker wins.
  if (!FindObjectLocation(typeA, x, y, level, [&marker](int16_t, const WorldPlace& cell) {
        marker = cell;
        return true;
      })) {
    return 0;
  }
  // Read before the item leaves its place; the object takes the same corner, side or centre on the
  // marker's tile.
  const uint8_t position = item->position;
  if (Holds(holderSlot, item)) {
    const int16_t taken = UnequipItemFromPos(holderSlot);
    if (taken != 0) Vyr::AddItemToTile(taken, marker.x, marker.y, marker.level, position);
  } else if (LookUp(item->number, x, y, level)) {
    const ItemHandle moved(*GameModule, item->number);
    Vyr::RemoveItemFromTile(moved, x, y, level);
    Vyr::AddItemToTile(moved, marker.x, marker.y, marker.level, position);
  }
  return 1;
}

int32_t ActionMoveMouseToObjectLocation(ObjectDefinition* typeA, uint8_t x, uint8_t y,
                                        uint8_t level) {
  VYR_TRACE(typeA, x, y, level);
  if (GameModule == nullptr) return 0;
  PartyRecord& party = GameModule->party;
  if (party.mouseItem == 0) return 0;
  WorldPlace marker = {};
  if (!FindObjectLocation(typeA, x, y, level, [&marker](int16_t, const WorldPlace& cell) {
        marker = cell;
        return true;
      })) {
    return 0;
  }
  // An object from the hand brings no tile position, so one of the corners 0 to 3 is drawn. The
  // draw comes after the search, so a failed search uses up no random number.
  const uint8_t corner = static_cast<uint8_t>(RandNext() % 4);
  // The hand is empty before the tile reacts to what it let go of.
  const int16_t dropped = party.mouseItem;
  party.mouseItem = 0;
  Vyr::AddItemToTile(dropped, marker.x, marker.y, marker.level, corner);
  return 1;
}

int32_t ActionMoveObjectLocationToMouse(ObjectDefinition* typeA, uint8_t x, uint8_t y,
                                        uint8_t level) {
  VYR_TRACE(typeA, x, y, level);
  VyrModule* module = GameModule;
  // The hand must be empty, because the result of the removal is written straight into it.
  if (module == nullptr || module->party.mouseItem != 0) return 0;
  return FindObjectLocation(typeA, x, y, level,
                            [module](int16_t, const WorldPlace& cell) {
                              const int16_t object = module->GetTopStdObject(
                                  cell.x, cell.y, cell.level, TilePositionCentre, true);
                              // A marker with no standard object on its cell is passed over, and
                              // the search goes on to the next marker of the type.
                              if (object == 0) return false;
                              // The plate it leaves may end it.
                              module->party.mouseItem =
                                  Vyr::RemoveItemFromTile(object, cell.x, cell.y, cell.level);
                              return true;
                            })
             ? 1
             : 0;
}

int32_t ActionRotateItemNorth(ItemRecord* item) { return RotateToward(item, DirectionNorth); }

int32_t ActionRotateItemSouth(ItemRecord* item) { return RotateToward(item, DirectionSouth); }

int32_t ActionRotateItemEast(ItemRecord* item) { return RotateToward(item, DirectionEast); }

int32_t ActionRotateItemWest(ItemRecord* item) { return RotateToward(item, DirectionWest); }

int32_t ActionRotateItemClockwise(ItemRecord* item) { return RotateBy(item, 1); }

// Three quarter turns clockwise equal one anticlockwise, which keeps the sum unsigned: from north,
// 0 + 3 = 3 is west.
int32_t ActionRotateItemAnticlockwise(ItemRecord* item) { return RotateBy(item, 3); }

int32_t ActionRotateItem180(ItemRecord* item) { return RotateBy(item, 2); }

// The pointer leads into the item's own data, so RotateToward and RotateBy change the facing by
// writing through it. It is null without a type or data and for kinds such as floors, which every
// caller has to check.
uint8_t* ActionRotateItemGetDir(ItemRecord* item) {
  VYR_TRACE(item);
  const ObjectDefinition* type = TypeOf(item);
  if (type == nullptr || item->data == nullptr) return nullptr;
  switch (type->kind) {
    case ObjectKindStandard: return &item->Standard()->flightDirection;
    case ObjectKindMonster: return &item->Monster()->facing;
    case ObjectKindSpell: return &item->Spell()->direction;
    default: return nullptr;
  }
}
