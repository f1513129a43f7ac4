/*
 * Decides and carries out monster movement, and moves flying and pushed items from tile to tile.
 * MonsterMove looks for a target, then wanders, closes in, approaches or flees, mostly through
 * StepMonster, which works out each step as if the way were north and turns the result to the real
 * direction. Steps write the new place into the caller's coordinates, and AfterTheMove compares it
 * with the old one to set the timers. Taking an item off a tile or adding it to one can set off
 * reactions that end it and let another take its slot, so code that goes on using the record first
 * checks its ItemHandle with StillHolds.
 */
#include "game/world/monsters/WorldMonsterMovement.h"

#include <algorithm>

#include "data/VyrData.h"
#include "game/actions/ActionHits.h"
#include "game/world/ItemTypes.h"
#include "game/world/monsters/QuarterTurn.h"
#include "game/world/monsters/WorldAttacks.h"
#include "game/world/WorldCells.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldPlacement.h"
#include "game/world/WorldTileWalk.h"
#include "game/world/monsters/WorldTargeting.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldMonsterMovement")

namespace {

// A type with this fearfulness or more takes the afraid move even while its fear counter is 0.
constexpr int32_t AlwaysAfraid = 10;
constexpr int RandomStepChance = 3;    // one wandering decision in three steps anywhere
constexpr int CentreToCornerChance = 21;
// The pause is 3 plus a remainder of 0 to 6, hence 3 to 9 ticks.
constexpr int16_t PauseAfterMove = 3;  // to 9 ticks
constexpr int PauseSpread = 7;
constexpr int MoveSound = 0;  // the type's "MOVE" sound slot
// Only a monster walking on a side is held to this limit, when it enters the next tile.
constexpr int SideCapacity = 2;

// One step or turn of a monster by the rules for the north, turned.
class MonsterStep {
 public:
  // The coordinates are references to the caller's variables, and only Enter writes them. The
  // object number is read through the record, so the field for the record must stay declared
  // before the one for the object.
  MonsterStep(VyrModule& module, int16_t monster, uint8_t& x, uint8_t& y, uint8_t& level,
              bool turnFirst, uint8_t direction)
      : module_(module),
        monster_(monster),
        held_(module, monster),
        record_(module.items[monster]),
        object_(record_.object),
        type_(module.ItemObject(monster)),
        x_(x),
        y_(y),
        level_(level),
        turnFirst_(turnFirst),
        turn_{direction} {}

  // True means the monster turned, shifted within its tile or entered the next one; false means
  // nothing changed and the caller may try another way.
  bool Run() {
    if (type_ == nullptr || type_->kind != ObjectKindMonster || record_.data == nullptr) return false;
    // The position is turned so that one set of cases serves all four directions. For a move east
    // the real front corners are northeast and southeast, and they are handled here as northwest
    // and northeast.
    switch (turn_.Northward(record_.position)) {
      case TilePositionNorthwest:
        // A front corner leads straight into the next tile, arriving at the back corner of the
        // same file.
        return TurnTo(DirectionNorth) || Enter(TilePositionSouthwest);
      case TilePositionNortheast:
        return TurnTo(DirectionNorth) || Enter(TilePositionSoutheast);
      case TilePositionSouthwest:
        // From a back corner the monster stays on its tile for this step: it goes to the front
        // corner first, and crosses into the next tile on a later one.
        return BackCorner(TilePositionNorthwest, DirectionEast, TilePositionSoutheast);
      case TilePositionSoutheast:
        return BackCorner(TilePositionNortheast, DirectionWest, TilePositionSouthwest);
      case TilePositionEast:
        return StraightSide(DirectionWest);
      case TilePositionWest:
        return StraightSide(DirectionEast);
      case TilePositionNorth:
        return AroundTheCentre(TilePositionEast, TilePositionWest);
      case TilePositionSouth:
        return AroundTheCentre(TilePositionWest, TilePositionEast);
      default:
        // A monster in the centre arrives in the centre of the next tile.
        return TurnTo(DirectionNorth) || Enter(record_.position);
    }
  }

 private:
  uint8_t Facing() const { return static_cast<uint8_t>(record_.Monster()->facing & 3); }
  void Face(uint8_t north) { record_.Monster()->facing = turn_.Direction(north); }
  // The position is given as for a move north; a top monster of 0 means that nobody stands there.
  bool FreeAt(uint8_t north) {
    return module_.GetTopMonster(x_, y_, level_, turn_.Position(north), false) == 0;
  }
  void MoveTo(uint8_t north) { MoveItemOnTile(monster_, x_, y_, level_, turn_.Position(north)); }

  // With turn first, a monster not facing the way only turns: from the
  // opposite way to one side, by the parity of one draw.
  bool TurnTo(uint8_t north) {
    // False tells the caller to go on and move, either because turning first is off or because the
    // monster already faces the right way. True means the turn used up the step.
    const uint8_t wanted = turn_.Direction(north);
    if (!turnFirst_ || Facing() == wanted) return false;
    if (Facing() != OppositeDirection(wanted)) {
      record_.Monster()->facing = wanted;
      return true;
    }
    // A half turn takes two steps: the monster faces one side now and the wanted way on a later
    // step.
    const bool even = RandNext() % 2 == 0;
    if (north == DirectionNorth) {
      // The two sides of the move's own way: the lower-numbered on even.
      const uint8_t one = turn_.Direction(DirectionEast);
      const uint8_t other = turn_.Direction(DirectionWest);
      // For a move north the sides are east (1) and west (3), so an even draw gives east. For a
      // move east they are south (2) and north (0), so an even draw gives north.
      record_.Monster()->facing = even ? std::min(one, other) : std::max(one, other);
    } else {
      // For a sideways shift the two sides are the move's own way and its opposite.
      Face(even ? DirectionNorth : DirectionSouth);
    }
    return true;
  }

  // Into the next tile at the arrival position, unless it is closed.
  bool Enter(uint8_t arrivalNorth, bool sideLimit = false) {
    uint8_t x = x_;
    uint8_t y = y_;
    StepInDirection(turn_.Direction(DirectionNorth), x, y);
    const uint8_t arrival = turn_.Position(arrivalNorth);
    // Tested before anything is altered, so a refused step leaves the monster, its fear and the
    // caller's coordinates as they were.
    if (module_.IsTileBlockedToMonster(type_, x, y, level_, arrival, type_->numberPerTile, false)) {
      return false;
    }
    if (sideLimit && module_.MonstersOnTile(x, y, level_) >= SideCapacity) return false;
    VYR_TRACE(monster_, x, y, level_, arrival);
    MonsterItemData* data = record_.Monster();
    // Fear wears off by one for each tile entered. It is lowered before the monster leaves its
    // tile, because the reactions may end the monster and its data.
    if (data->fear > 0) --data->fear;
    Vyr::RemoveItemFromTile(held_, x_, y_, level_);
    Vyr::AddItemToTile(held_, x, y, level_, arrival);
    // Arrival reactions may have sent the monster elsewhere, so its record is the authority on
    // where it is now. If the slot no longer holds it, the record may describe another item, and
    // the tile that was aimed for is reported instead.
    if (StillHolds(held_, object_)) {
      x_ = record_.x;
      y_ = record_.y;
      level_ = record_.level;
    } else {
      x_ = x;
      y_ = y;
    }
    return true;
  }

  // The corner ahead is preferred, then the other back corner. A turn counts as the whole step, so
  // the shift itself waits for a later one; false means both corners are taken.
  bool BackCorner(uint8_t ahead, uint8_t sideways, uint8_t other) {
    if (FreeAt(ahead)) {
      if (!TurnTo(DirectionNorth)) MoveTo(ahead);
      return true;
    }
    if (FreeAt(other)) {
      if (!TurnTo(sideways)) MoveTo(other);
      return true;
    }
    return false;
  }

  // A side from which the monster steps straight ahead; first it comes
  // round to the back side when it faces elsewhere.
  bool StraightSide(uint8_t facingAtBack) {
    // Trace for a move north from the west side while facing elsewhere: the monster shifts to the
    // south side facing east, the next step takes it to the east side facing north, and the one
    // after that into the next tile. When the south side is taken it turns north on the spot.
    if (turnFirst_ && Facing() != turn_.Direction(DirectionNorth)) {
      if (FreeAt(TilePositionSouth)) {
        MoveTo(TilePositionSouth);
        if (StillHolds(held_, object_)) Face(facingAtBack);
      } else {
        Face(DirectionNorth);
      }
      return true;
    }
    // The monster keeps its side on arrival, and a tile that already holds two monsters is
    // refused.
    return Enter(turn_.Northward(record_.position), true);
  }

  // The front or back side: the monster goes round to a side facing the
  // move's way, or turns towards the side it cannot reach.
  bool AroundTheCentre(uint8_t unlessFacingEast, uint8_t facingEast) {
    // From the north side a monster facing east goes round to the west side, and any other to the
    // east side; from the south side it is the reverse.
    const bool east = Facing() == turn_.Direction(DirectionEast);
    const uint8_t side = east ? facingEast : unlessFacingEast;
    if (FreeAt(side)) {
      MoveTo(side);
      if (StillHolds(held_, object_)) Face(DirectionNorth);
    } else {
      // Changing between east and west also changes the side chosen by the next step, so a monster
      // held up on one side tries the other one next.
      Face(east ? DirectionWest : DirectionEast);
    }
    return true;
  }

  VyrModule& module_;
  int16_t monster_;
  ItemHandle held_;
  // This refers to the slot and not to the item, so after a reaction it may show a different item.
  // The handle and the saved object number are what tell the two apart.
  ItemRecord& record_;
  int16_t object_;
  ObjectDefinition* type_;
  uint8_t& x_;
  uint8_t& y_;
  uint8_t& level_;
  bool turnFirst_;
  QuarterTurn turn_;
};

bool StepMonster(int16_t monster, uint8_t direction, uint8_t& x, uint8_t& y, uint8_t& level,
                 bool turnFirst) {
  VYR_TRACE(monster, direction, x, y, level, turnFirst);
  if (GameModule == nullptr || monster <= 0 || monster >= ItemTableSize) return false;
  // Wandering passes the facing on as it is stored, so the direction is cut down to 0 to 3 here.
  MonsterStep step(*GameModule, monster, x, y, level, turnFirst, static_cast<uint8_t>(direction & 3));
  return step.Run();
}

// A countdown from `low` to `high` ticks; never a modulus below 1.
int16_t Countdown(int64_t low, int64_t high) {
  // Both ends can be drawn: 5 to 15 gives a spread of 11, hence 5 plus 0 to 10.
  const int64_t spread = std::max<int64_t>(high - low + 1, 1);
  return static_cast<int16_t>(std::clamp<int64_t>(low + RandNext() % spread, INT16_MIN, INT16_MAX));
}

// While a door on the tile is neither open nor hacked, a decision leaves the move timer as it was.
// A tile without a door, or a door without data, does not hold it back.
bool DoorLetsTimeRun(VyrModule& module, uint8_t x, uint8_t y, uint8_t level) {
  const int16_t door = module.GetDoor(x, y, level);
  if (door == 0 || module.items[door].data == nullptr) return true;
  const uint8_t state = module.items[door].Door()->state;
  return state == DoorStateOpen || state == DoorStateHacked;
}

// A two-per-tile monster on a side stands across its facing.
void StandAcross(ItemRecord& record) {
  // Facing north or south, the monster ends on the east or west side; facing east or west, on the
  // north or south side. On the north side and facing north it goes to the west side, while facing
  // east it stays, which the value none marks.
  constexpr uint8_t none = 255;
  // By side (north, east, south, west) and facing.
  constexpr uint8_t across[4][4] = {
      {TilePositionWest, none, TilePositionEast, none},
      {none, TilePositionNorth, none, TilePositionSouth},
      {TilePositionEast, none, TilePositionWest, none},
      {none, TilePositionSouth, none, TilePositionNorth},
  };
  // Corners and the centre lie outside the four sides and are left alone.
  if (record.position < TilePositionNorth || record.position > TilePositionWest) return;
  const uint8_t to = across[record.position - TilePositionNorth][record.Monster()->facing & 3];
  if (to != none) record.position = to;
}

// The countdowns and the footfall after a decision.
void AfterTheMove(VyrModule& module, int16_t monster, ObjectDefinition* type, uint8_t facing,
                  uint8_t position, const WorldPlace& before, const WorldPlace& now) {
  VYR_TRACE(monster, now.x, now.y, now.level);
  ItemRecord& record = module.items[monster];
  // Done before the positions are compared, so that standing across counts as a move of its own
  // and gets the timers and footfall of one.
  if (type->numberPerTile == 2) StandAcross(record);
  MonsterItemData* data = record.Monster();
  const int64_t f = module.damageDealtFactor;
  // The type's movement time shrinks as the damage factor falls. At factor 100 the share is 75 +
  // 25 = 100 %, at factor 10 it is 7 + 25 = 32 %, so a movement of 40 becomes 12 and the monster
  // acts sooner.
  const int64_t s = int64_t{type->movement} * (3 * f / 4 + 25) / 100;
  // A turn alone also costs a pause and a wait. If the monster moved as well, the values drawn
  // further down replace these.
  if (data->facing != facing) {
    data->cooldownTimer = static_cast<int16_t>(PauseAfterMove + RandNext() % PauseSpread);
    if (DoorLetsTimeRun(module, now.x, now.y, now.level)) {
      data->moveTimer = Countdown(s / 2, 3 * s / 2);
    }
  }
  const bool moved = record.position != position || now.x != before.x || now.y != before.y ||
                     now.level != before.level;
  if (!moved) return;
  const uint8_t nowX = now.x;
  const uint8_t nowY = now.y;
  const uint8_t nowLevel = now.level;
  data->cooldownTimer = static_cast<int16_t>(PauseAfterMove + RandNext() % PauseSpread);
  if (DoorLetsTimeRun(module, nowX, nowY, nowLevel)) {
    // On corners it takes two steps to cross a tile, so each waits half as long. With s at 40 that
    // is 10 to 30 ticks, against 20 to 60 on a side or in the centre.
    data->moveTimer = record.position < TilePositionNorth ? Countdown(s / 4, 3 * s / 4)
                                                          : Countdown(s / 2, 3 * s / 2);
  }
  WorldHost& host = GetWorldHost();
  SoundDefinition* footfall = TableRecord(module.data->sounds, type->sounds[MoveSound]);
  if (footfall != nullptr && host.Footsteps()) {
    host.MakeSoundXYZ(footfall, nowX, nowY, nowLevel, false, 0, PositionalReach, nullptr, false);
  }
  // Comes last, once the timers are set; nothing here reads the monster's record after the attack.
  MonsterMovementAttack(monster, nowX, nowY, nowLevel);
}

// The corner ahead and the other back corner of a back corner, for the
// move's direction; false when the monster is not at a back corner.
bool BackCornerOf(uint8_t position, uint8_t direction, uint8_t& ahead, uint8_t& other) {
  // When the result is false the two corners are not written, so they must not be used.
  const QuarterTurn turn{direction};
  switch (turn.Northward(position)) {
    case TilePositionSouthwest:
      ahead = turn.Position(TilePositionNorthwest);
      other = turn.Position(TilePositionSoutheast);
      return true;
    case TilePositionSoutheast:
      ahead = turn.Position(TilePositionNortheast);
      other = turn.Position(TilePositionSouthwest);
      return true;
    default:
      return false;
  }
}

// The goal is the next tile in the direction.
void CloseIn(VyrModule& module, int16_t monster, uint8_t direction, uint8_t& x, uint8_t& y,
             uint8_t& level, uint8_t goalX, uint8_t goalY) {
  VYR_TRACE(monster, direction);
  ItemRecord& record = module.items[monster];
  const ObjectDefinition* type = module.ItemObject(monster);
  // A monster that does not face its goal spends this decision on one step with turning first.
  if ((record.Monster()->facing & 3) != direction) {
    StepMonster(monster, direction, x, y, level, true);
    return;
  }
  uint8_t ahead = 0;
  uint8_t other = 0;
  // It moves up to the front corner beside the goal, or failing that changes to the other back
  // corner, which leaves the one it stood on free. With both taken it waits.
  if (BackCornerOf(record.position, direction, ahead, other)) {
    if (module.GetTopMonster(x, y, level, ahead, false) == 0) {
      MoveItemOnTile(monster, x, y, level, ahead);
    } else if (module.GetTopMonster(x, y, level, other, false) == 0) {
      MoveItemOnTile(monster, x, y, level, other);
    }
    return;
  }
  // A small monster in the centre mostly holds its place. One time in 21 it moves to one of the
  // two front corners, numbered 0 and 1 for a move north.
  if (record.position == TilePositionCentre && type->numberPerTile == 4) {
    if (RandNext() % CentreToCornerChance == 0) {
      const QuarterTurn turn{direction};
      const uint8_t corner = static_cast<uint8_t>(RandNext() % 2);
      MoveItemOnTile(monster, x, y, level, turn.Position(corner));
    }
    return;
  }
  const PartyRecord& party = module.party;
  // The party's own tile is never stepped into from here: facing it from the front of the
  // neighbouring tile is as close as the monster gets.
  if (goalX == party.x && goalY == party.y && level == party.level) return;
  StepMonster(monster, direction, x, y, level, true);
}

// Towards a goal further away: straight, or by one of the two ways of a
// diagonal; the afraid move when neither got anywhere.
void Approach(int16_t monster, uint8_t& x, uint8_t& y, uint8_t& level, int dx, int dy,
              uint8_t facing) {
  VYR_TRACE(monster, dx, dy);
  bool blocked[Directions] = {false, false, false, false};
  GetBlockedDirections(blocked[DirectionNorth], blocked[DirectionEast], blocked[DirectionSouth],
                       blocked[DirectionWest], monster, x, y, level);
  // A way counts only when the look ahead found it open and the step then changed something, be it
  // just a turn.
  const auto tryStep = [&](uint8_t direction) {
    return !blocked[direction] && StepMonster(monster, direction, x, y, level, true);
  };
  const uint8_t upDown = dy < 0 ? DirectionNorth : DirectionSouth;
  const uint8_t across = dx < 0 ? DirectionWest : DirectionEast;
  bool changed = false;
  if (dx == 0) {
    changed = tryStep(upDown);
  } else if (dy == 0) {
    changed = tryStep(across);
  } else {
    // Up or down first when the monster faces that way or away from the side.
    const bool upDownFirst = facing == upDown || facing == OppositeDirection(across);
    // With a goal 3 east and 2 north, a monster facing west tries north first, since that is a
    // quarter turn instead of a half one. Facing south it tries east first.
    const uint8_t first = upDownFirst ? upDown : across;
    const uint8_t second = upDownFirst ? across : upDown;
    changed = tryStep(first) || tryStep(second);
  }
  // The monster may be gone by now. Otherwise no step got anywhere, so it stands where it was and
  // the blocked ways still hold for the afraid move.
  if (changed || GameModule->ItemObject(monster) == nullptr) return;
  MoveMonsterFear(monster, x, y, level, blocked[DirectionNorth], blocked[DirectionEast],
                  blocked[DirectionSouth], blocked[DirectionWest]);
}

// Whether the next corner along the direction lies on the item's own tile,
// and which it is; false for an item at a side or the centre.
bool NextCorner(uint8_t position, uint8_t direction, bool& ownTile, uint8_t& corner) {
  if (position >= TilePositionNorth) return false;
  const QuarterTurn turn{direction};
  // Going north: the front corners cross into the next tile.
  constexpr uint8_t northward[4] = {TilePositionSouthwest, TilePositionSoutheast,
                                    TilePositionNortheast, TilePositionNorthwest};
  const uint8_t from = turn.Northward(position);
  // Going north, an item at the southeast corner moves up to the northeast corner of its own tile,
  // while one at the northwest corner crosses to the southwest corner of the next tile.
  ownTile = from >= TilePositionSoutheast;
  corner = turn.Position(northward[from]);
  return true;
}

// An ordinary item counts as flying only while it has range left; one without range is stopped by
// a wall but does not hit it.
bool InFlightOrSpell(const ObjectDefinition* type, const ItemRecord& record) {
  if (record.data == nullptr) return false;
  if (type->kind == ObjectKindSpell) return true;
  return type->kind == ObjectKindStandard && record.Standard()->rangeLeft != 0;
}

// A flying item that meets a wall or pillar hits it where it is.
void HitWhereItIs(int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  // The position is read before the item leaves the tile, because the hit needs the place where it
  // was. The removal hands back the item to go on with, or 0 when there is none.
  const uint8_t position = GameModule->items[item].position;
  const int16_t hitting = Vyr::RemoveItemFromTile(item, x, y, level);
  if (hitting != 0) ItemHitSomething(hitting, 0, x, y, level, position);
}

bool StepFlying(int16_t item, uint8_t direction, uint8_t& x, uint8_t& y, uint8_t level,
                bool useUpRange) {
  VYR_TRACE(item, direction, x, y, level, useUpRange);
  VyrModule* module = GameModule;
  ItemRecord& record = module->items[item];
  const ObjectDefinition* type = module->ItemObject(item);
  bool ownTile = false;
  uint8_t corner = 0;
  if (type == nullptr || !NextCorner(record.position, direction, ownTile, corner)) return false;
  uint8_t nextX = x;
  uint8_t nextY = y;
  if (!ownTile) StepInDirection(direction, nextX, nextY);
  const bool wall = module->IsTileARealWall(nextX, nextY, level);
  // A pillar matters only for a move within the tile, which crosses it; for a move into the next
  // tile only a real wall there stops the item.
  if (wall || (ownTile && module->IsTileAWallOrPillarNotReflector(x, y, level))) {
    if (InFlightOrSpell(type, record)) HitWhereItIs(item, x, y, level);
    return false;
  }
  // Range and power are paid before the item leaves, so the check below already sees the lowered
  // power.
  if (useUpRange && record.data != nullptr) {
    if (type->kind == ObjectKindStandard) {
      --record.Standard()->rangeLeft;
      module->SetItemRequiresUpdate(item);
    } else if (type->kind == ObjectKindSpell) {
      --record.Spell()->powerLeft;
    }
  }
  // What the tile it leaves does may end it, and another take its slot.
  const ItemHandle moving(*module, item);
  Vyr::RemoveItemFromTile(moving, x, y, level);
  // A spell with 1 power left drops to 0 on this step and is destroyed between the tiles, without
  // ever arriving on the next one.
  const bool spent = type->kind == ObjectKindSpell && record.data != nullptr &&
                     record.Spell()->powerLeft < 1;
  if (spent) {
    module->DestroyItem(moving, true);
  } else {
    Vyr::AddItemToTile(moving, nextX, nextY, level, corner);
  }
  // The coordinates advance even when the spell was spent or the arrival sent the item elsewhere.
  // True therefore means that a step was made, not that the item lies there.
  x = nextX;
  y = nextY;
  return true;
}

}  // namespace

void MonsterMove(int16_t monster, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(monster, x, y, level);
  VyrModule* module = GameModule;
  if (module == nullptr || monster <= 0 || monster >= ItemTableSize) return;
  ItemRecord& record = module->items[monster];
  ObjectDefinition* type = module->ItemObject(monster);
  if (type == nullptr || type->kind != ObjectKindMonster || record.data == nullptr) return;
  const int16_t object = record.object;
  const ItemHandle held(*module, monster);
  // Facing and position are kept from before the decision, since AfterTheMove can tell only from
  // them whether the monster turned or moved.
  const uint8_t facing = record.Monster()->facing;
  const uint8_t position = record.position;
  uint8_t goalX = CoordinateNone;
  uint8_t goalY = 0;
  int16_t goalMonster = 0;
  FindTargetForMonster(monster, type, x, y, level, goalX, goalY, goalMonster);
  uint8_t nowX = x;
  uint8_t nowY = y;
  uint8_t nowLevel = level;
  // A turn alone still counts as unmoved, and so a wandering monster may take a second step in the
  // same decision. A monster that is gone does not count as unmoved.
  const auto unmoved = [&] {
    return StillHolds(held, object) && record.position == position && nowX == x &&
           nowY == y && nowLevel == level;
  };
  // Without a target the monster wanders: one time in three in a random direction, otherwise
  // straight on, with a random direction as the second try when that led nowhere.
  if (goalX == CoordinateNone) {
    if (RandNext() % RandomStepChance == 0) {
      StepMonster(monster, static_cast<uint8_t>(RandNext() % Directions), nowX, nowY, nowLevel, true);
    } else {
      StepMonster(monster, facing, nowX, nowY, nowLevel, true);
      if (unmoved()) {
        StepMonster(monster, static_cast<uint8_t>(RandNext() % Directions), nowX, nowY, nowLevel,
                    true);
      }
    }
  } else {
    MonsterItemData* data = record.Monster();
    const int16_t door = module->GetDoor(x, y, level);
    // The last point of fear is dropped on the tile of an open door, so that the monster goes for
    // its goal again instead of fleeing, unless its type is always afraid.
    if (data->fear == 1 && door != 0 && module->items[door].data != nullptr &&
        module->items[door].Door()->state == DoorStateOpen) {
      data->fear = 0;
    }
    if (data->fear > 0 || type->fearfulness >= AlwaysAfraid) {
      bool blocked[Directions] = {false, false, false, false};
      GetBlockedDirections(blocked[DirectionNorth], blocked[DirectionEast], blocked[DirectionSouth],
                           blocked[DirectionWest], monster, x, y, level);
      MoveMonsterFear(monster, nowX, nowY, nowLevel, blocked[DirectionNorth],
                      blocked[DirectionEast], blocked[DirectionSouth], blocked[DirectionWest]);
      // A fleeing monster that could neither move nor turn is cornered and loses its fear, so its
      // next decision can be an approach.
      if (unmoved() && record.Monster()->facing == facing) record.Monster()->fear = 0;
    } else {
      const int dx = goalX - x;
      const int dy = goalY - y;
      constexpr int stepX[Directions] = {0, 1, 0, -1};
      constexpr int stepY[Directions] = {-1, 0, 1, 0};
      int next = -1;
      for (int direction = 0; direction < Directions; ++direction) {
        // Only a goal exactly one tile away in a straight line matches: from (5, 5) to (6, 5) the
        // offset is 1, 0, which is east. A diagonal neighbour matches none and is approached like
        // a distant goal.
        if (dx == stepX[direction] && dy == stepY[direction]) next = direction;
      }
      if (next >= 0) {
        CloseIn(*module, monster, static_cast<uint8_t>(next), nowX, nowY, nowLevel, goalX, goalY);
      } else if (dx != 0 || dy != 0) {
        // With the goal on the monster's own tile there is nothing to do.
        Approach(monster, nowX, nowY, nowLevel, dx, dy, facing);
      }
    }
  }
  // A monster that did not survive its step gets no timers, footfall or attack, as the slot may
  // belong to another item.
  if (!StillHolds(held, object)) return;
  AfterTheMove(*module, monster, type, facing, position, {x, y, level}, {nowX, nowY, nowLevel});
}

bool MoveMonsterNorth(int16_t monster, uint8_t& x, uint8_t& y, uint8_t& level, bool turnFirst) {
  return StepMonster(monster, DirectionNorth, x, y, level, turnFirst);
}

bool MoveMonsterSouth(int16_t monster, uint8_t& x, uint8_t& y, uint8_t& level, bool turnFirst) {
  return StepMonster(monster, DirectionSouth, x, y, level, turnFirst);
}

bool MoveMonsterEast(int16_t monster, uint8_t& x, uint8_t& y, uint8_t& level, bool turnFirst) {
  return StepMonster(monster, DirectionEast, x, y, level, turnFirst);
}

bool MoveMonsterWest(int16_t monster, uint8_t& x, uint8_t& y, uint8_t& level, bool turnFirst) {
  return StepMonster(monster, DirectionWest, x, y, level, turnFirst);
}

void MoveItemOnTile(int16_t item, uint8_t x, uint8_t y, uint8_t level, uint8_t position) {
  VYR_TRACE(item, x, y, level, position);
  if (GameModule == nullptr) return;
  // The item is linked again on the same tile, and adding it runs the tile's reactions once more,
  // so a caller must check that it still holds the item before using its record.
  GameModule->RemoveItemFromTile(item, x, y, level);
  Vyr::AddItemToTile(item, x, y, level, position);
}

// The four flags are written only when an arrival position can be worked out, so callers set them
// to false beforehand, and an early return leaves every way open.
void GetBlockedDirections(bool& north, bool& east, bool& south, bool& west, int16_t monster,
                          uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(monster, x, y, level);
  VyrModule* module = GameModule;
  ObjectDefinition* type = module != nullptr ? module->ItemObject(monster) : nullptr;
  if (type == nullptr) return;
  const uint8_t position = module->items[monster].position;
  // The corner a four-per-tile monster arrives at, by its corner and the
  // direction (north, east, south, west).
  constexpr uint8_t arrivals[4][Directions] = {{3, 0, 0, 1}, {2, 0, 1, 1}, {2, 3, 1, 2}, {3, 3, 0, 2}};
  uint8_t arrival[Directions] = {TilePositionCentre, TilePositionCentre, TilePositionCentre,
                                 TilePositionCentre};
  if (type->numberPerTile == 2 && position != TilePositionCentre) {
    // A monster on a side keeps that side in whichever tile it enters.
    std::fill(std::begin(arrival), std::end(arrival), position);
  } else if (type->numberPerTile != 1 && position != TilePositionCentre) {
    // A monster with corner places that stands on a side has no entry in the table of arrivals.
    if (position >= TilePositionNorth) return;
    // From the northwest corner (0), going north arrives at the southwest corner (3) and going
    // west at the northeast corner (1). Going east arrives at the northwest corner of the next
    // tile, as the monster first crosses its own.
    std::copy(std::begin(arrivals[position]), std::end(arrivals[position]), std::begin(arrival));
  }
  bool* results[Directions] = {&north, &east, &south, &west};
  for (uint8_t direction = 0; direction < Directions; ++direction) {
    uint8_t nextX = x;
    uint8_t nextY = y;
    StepInDirection(direction, nextX, nextY);
    *results[direction] = module->IsTileBlockedToMonster(type, nextX, nextY, level, arrival[direction],
                                                         type->numberPerTile, true);
  }
}

// The flags name the blocked ways, as GetBlockedDirections fills them. The order of choice is
// straight on, then the only open way, then a turn to one side.
void MoveMonsterFear(int16_t monster, uint8_t& x, uint8_t& y, uint8_t& level, bool north,
                     bool east, bool south, bool west) {
  VYR_TRACE(monster, x, y, level, north, east, south, west);
  VyrModule* module = GameModule;
  if (module == nullptr || module->ItemObject(monster) == nullptr ||
      module->items[monster].data == nullptr) {
    return;
  }
  ItemRecord& record = module->items[monster];
  const bool open[Directions] = {!north, !east, !south, !west};
  const uint8_t facing = record.Monster()->facing & 3;
  if (open[facing] && StepMonster(monster, facing, x, y, level, true)) return;
  if (module->ItemObject(monster) == nullptr || record.data == nullptr) return;
  const int openCount = static_cast<int>(std::count(std::begin(open), std::end(open), true));
  MonsterItemData* data = record.Monster();
  // With no way out the fear ends, which lets the monster turn on its goal at the next decision.
  if (openCount == 0) {
    data->fear = 0;
  } else if (openCount == 1) {
    const uint8_t only = static_cast<uint8_t>(std::find(std::begin(open), std::end(open), true) -
                                              std::begin(open));
    StepMonster(monster, only, x, y, level, true);
  } else {
    // With several ways open the monster only turns and leaves the step to its next decision.
    // Facing north (0), clockwise is east (1) and anticlockwise west (3); the draw picks one, and
    // the other is taken when that one is blocked.
    const uint8_t clockwise = static_cast<uint8_t>((facing + 1) & 3);
    const uint8_t anticlockwise = static_cast<uint8_t>((facing + 3) & 3);
    const bool even = RandNext() % 2 == 0;
    const uint8_t preferred = even ? clockwise : anticlockwise;
    data->facing = open[preferred] ? preferred : (even ? anticlockwise : clockwise);
  }
}

bool MoveItemDirection(int16_t item, uint8_t direction, uint8_t& x, uint8_t& y, uint8_t level,
                       bool useUpRange, bool stepTwice) {
  VYR_TRACE(item, direction, x, y, level, useUpRange, stepTwice);
  VyrModule* module = GameModule;
  if (module == nullptr || item <= 0 || item >= ItemTableSize) return false;
  // Kept to notice after the first step whether the slot has come to hold a different object.
  const int16_t object = module->items[item].object;
  if (!StepFlying(item, static_cast<uint8_t>(direction & 3), x, y, level, useUpRange)) return false;
  // The first step's arrival reactions may have taken the item off the tile
  // (into the mouse hand, through a teleporter): a second step from there
  // would link it again where it no longer lies.
  if (stepTwice && module->items[item].object == object && module->items[item].data != nullptr &&
      IsItemOnTile(item, x, y, level)) {
    // The outcome of the second step is not reported; the result tells only whether the first was
    // made, while the coordinates follow both.
    StepFlying(item, static_cast<uint8_t>(direction & 3), x, y, level, useUpRange);
  }
  return true;
}

bool MoveFloorItemDirection(int16_t item, uint8_t direction, uint8_t& x, uint8_t& y,
                            uint8_t level) {
  VYR_TRACE(item, direction, x, y, level);
  VyrModule* module = GameModule;
  if (module == nullptr) return false;
  uint8_t nextX = x;
  uint8_t nextY = y;
  // A direction outside the four leaves the tile unchanged, and the item is then put back in the
  // centre of its own tile.
  if (direction < Directions) StepInDirection(direction, nextX, nextY);
  if (module->IsTileBlocked(nextX, nextY, level)) return false;
  // The handle is taken while the item still lies on its tile, because leaving it may end the item
  // before it is added to the next one.
  const ItemHandle moving(*module, item);
  Vyr::RemoveItemFromTile(moving, x, y, level);
  Vyr::AddItemToTile(moving, nextX, nextY, level, TilePositionCentre);
  x = nextX;
  y = nextY;
  return true;
}
