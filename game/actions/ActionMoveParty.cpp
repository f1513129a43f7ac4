/*
 * Carries out the actions that walk, turn, teleport and climb with the party. Compass moves and
 * turns are converted into ones relative to the party's facing and passed to the party movement
 * functions. Teleports and climbs work out a destination first and change the party only at the
 * end, through ChangePartyLocation, so a refused climb leaves the party where it stood. Both
 * climbs depend on a visible pit, found by FindVisiblePit, and on a matching cell on the next
 * level.
 */
#include "game/actions/ActionMoveParty.h"

#include <functional>

#include "data/ObjectRoles.h"
#include "game/actions/ActionContext.h"
#include "game/actions/ActionMoveItems.h"
#include "game/world/monsters/QuarterTurn.h"
#include "game/world/WorldCells.h"
#include "game/world/WorldDamage.h"
#include "game/world/WorldDepthCaps.h"
#include "game/world/party/WorldPartyMovement.h"
#include "game/world/WorldTileWalk.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionMoveParty")

namespace {

// Answer codes for the caller. A refused climb answers 0, while the teleport gives its code even
// when the party did not get away from its cell.
constexpr int32_t Climbed = 10;
constexpr int32_t Teleported = 10;
// Teleport steps by draw: west, south, east, north.
constexpr uint8_t TeleportStep[Directions] = {DirectionWest, DirectionSouth, DirectionEast,
                                              DirectionNorth};

// A compass step taken as the party's own move relative to its facing.
int32_t MoveParty(uint8_t direction) {
  VYR_TRACE(direction);
  if (GameModule == nullptr) return 1;
  void (*const byTurn[Directions])() = {MovePartyForward, MovePartyRight, MovePartyBackward,
                                        MovePartyLeft};
  const uint8_t facing = GameModule->party.facing;
  // The difference is the number of quarter turns to the right of the facing. Going north (0)
  // while facing east (1) gives 0 - 1 + 4 = 3, a step to the left. Adding Directions keeps the
  // index from going negative.
  byTurn[(direction - facing + Directions) % Directions]();
  return 1;
}

int32_t RotateParty(uint8_t direction) {
  VYR_TRACE(direction);
  if (GameModule == nullptr) return 1;
  // Facing west (3) and turning north (0) gives 1, a single right turn. A party that already faces
  // the right way gives 0 and is left alone, yet the answer is still 1.
  switch ((direction - GameModule->party.facing + Directions) % Directions) {
    case 1: RotatePartyRight(); break;
    case 2: RotateParty180(); break;
    case 3: RotatePartyLeft(); break;
    default: break;
  }
  return 1;
}

// The first visible pit on the cell that the visit accepts.
bool FindVisiblePit(uint8_t x, uint8_t y, uint8_t level, const std::function<bool()>& accept) {
  VYR_TRACE(x, y, level);
  VyrModule* module = GameModule;
  bool found = false;
  WalkTileSnapshot(x, y, level, [&](int16_t item) {
    const ObjectDefinition* type = module->ItemObject(item);
    // Items that are not pits, and pits that are inactive, are passed over by answering true,
    // which goes on to the next item. The data check comes before Floor() reads from it.
    if (!HasRole(GameData, type, ObjectRole::Pit) || module->items[item].data == nullptr ||
        module->items[item].Floor()->inactive != 0) {
      return true;
    }
    // A pit that is turned down does not end the walk, so another pit on the same cell can still
    // be accepted.
    found = accept();
    return !found;
  });
  return found;
}

// Clears the landing cell of monsters; false when one will not die there.
bool KillMonstersBelow(const WorldPlace& landing) {
  VYR_TRACE(landing.x, landing.y, landing.level);
  VyrModule* module = GameModule;
  // Each pass strikes the top monster, and the cap keeps the loop finite if monsters keep turning
  // up on the cell.
  for (int pass = 0; pass < ClimbDownKillPassCap; ++pass) {
    const int16_t monster =
        module->GetTopMonster(landing.x, landing.y, landing.level, TilePositionCentre, false);
    if (monster == 0) return true;
    if (module->items[monster].data == nullptr) return false;
    // The damage equals the monster's current health. Whether that killed it is read from the item
    // table afterwards, since the record may no longer be a living monster.
    DamageMonster(monster, module->items[monster].Monster()->health, landing.x, landing.y,
                  landing.level, DamageInternal);
    const ObjectDefinition* type = module->ItemObject(monster);
    const bool stillThere = type != nullptr && type->kind == ObjectKindMonster &&
                            module->items[monster].data != nullptr &&
                            module->items[monster].Monster()->health > 0;
    if (stillThere) return false;
  }
  // The last allowed pass may have emptied the cell, so it is looked at once more before giving
  // up.
  return module->GetTopMonster(landing.x, landing.y, landing.level, TilePositionCentre, false) == 0;
}

}  // namespace

int32_t ActionMovePartyNorth() { return MoveParty(DirectionNorth); }

int32_t ActionMovePartySouth() { return MoveParty(DirectionSouth); }

int32_t ActionMovePartyEast() { return MoveParty(DirectionEast); }

int32_t ActionMovePartyWest() { return MoveParty(DirectionWest); }

int32_t ActionMovePartyForward() {
  VYR_TRACE();
  MovePartyForward();
  return 1;
}

int32_t ActionMovePartyBackward() {
  VYR_TRACE();
  MovePartyBackward();
  return 1;
}

int32_t ActionMovePartyLeft() {
  VYR_TRACE();
  MovePartyLeft();
  return 1;
}

int32_t ActionMovePartyRight() {
  VYR_TRACE();
  MovePartyRight();
  return 1;
}

int32_t ActionMovePartyToObjectLocation(ObjectDefinition* typeA) {
  VYR_TRACE(typeA);
  if (GameModule == nullptr) return 0;
  const PartyRecord& party = GameModule->party;
  WorldPlace marker = {};
  const bool found = FindObjectLocation(
      typeA, party.x, party.y, party.level, [&party, &marker](int16_t, const WorldPlace& cell) {
        // A marker under the party would lead nowhere, so it is rejected and the search goes on to
        // the next one.
        if (cell.x == party.x && cell.y == party.y && cell.level == party.level) return false;
        marker = cell;
        return true;
      });
  if (!found) return 0;
  ChangePartyLocation(marker.x, marker.y, marker.level, party.facing, party.facing, true);
  return 1;
}

int32_t ActionRotatePartyNorth() { return RotateParty(DirectionNorth); }

int32_t ActionRotatePartySouth() { return RotateParty(DirectionSouth); }

int32_t ActionRotatePartyEast() { return RotateParty(DirectionEast); }

int32_t ActionRotatePartyWest() { return RotateParty(DirectionWest); }

int32_t ActionRotatePartyClockwise() {
  VYR_TRACE();
  RotatePartyRight();
  return 1;
}

int32_t ActionRotatePartyAnticlockwise() {
  VYR_TRACE();
  RotatePartyLeft();
  return 1;
}

int32_t ActionRotateParty180() {
  VYR_TRACE();
  RotateParty180();
  return 1;
}

int32_t ActionTeleportParty(int32_t power) {
  VYR_TRACE(power);
  VyrModule* module = GameModule;
  if (module == nullptr) return Teleported;
  power = ActionPower(power);
  PartyRecord& party = module->party;
  uint8_t x = party.x;
  uint8_t y = party.y;
  // A random walk is worked out on x and y alone, and the party is moved once at the end. A
  // blocked step still uses up its turn, so power is the greatest number of steps, not the
  // distance covered.
  for (int32_t step = 0; step < power; ++step) {
    uint8_t nextX = x;
    uint8_t nextY = y;
    StepInDirection(TeleportStep[RandNext() % Directions], nextX, nextY);
    // The walk may not come back to the starting cell. The party therefore stays put only when no
    // step succeeded.
    const bool partysOwn = nextX == party.x && nextY == party.y;
    if (partysOwn || module->IsTileBlockedOrStairs(nextX, nextY, party.level)) continue;
    x = nextX;
    y = nextY;
  }
  ChangePartyLocation(x, y, party.level, party.facing, party.facing, false);
  ++party.counters[CounterTeleportersUsed];
  return Teleported;
}

int32_t ActionClimbUp() {
  VYR_TRACE();
  VyrModule* module = GameModule;
  if (module == nullptr) return 0;
  PartyRecord& party = module->party;
  // An x of 0 means there is no cell above to climb to.
  const WorldPlace above = CellOnNextLevel(party.x, party.y, party.level, LevelAbove);
  if (above.x == 0) return 0;
  const uint8_t firstChoice = party.facing & (Directions - 1);
  // The party's facing is tried first, then the compass in order. The landing is a free cell
  // beside the pit on the upper level, not the pit's own cell.
  const uint8_t choices[] = {firstChoice, DirectionNorth, DirectionEast, DirectionSouth,
                             DirectionWest};
  WorldPlace landing = {};
  const bool found = FindVisiblePit(above.x, above.y, above.level, [&]() {
    for (const uint8_t direction : choices) {
      uint8_t x = above.x;
      uint8_t y = above.y;
      StepInDirection(direction, x, y);
      if (!module->IsTileBlocked(x, y, above.level)) {
        landing = {x, y, above.level};
        return true;
      }
    }
    return false;
  });
  if (!found) return 0;
  ChangePartyLocation(landing.x, landing.y, landing.level, party.facing, party.facing, true);
  ++party.counters[CounterPitsClimbedUp];
  return Climbed;
}

int32_t ActionClimbDown() {
  VYR_TRACE();
  VyrModule* module = GameModule;
  if (module == nullptr) return 0;
  PartyRecord& party = module->party;
  uint8_t x = party.x;
  uint8_t y = party.y;
  // The pit has to be in the cell ahead of the party, not the one it stands on.
  StepInDirection(party.facing, x, y);
  if (!FindVisiblePit(x, y, party.level, [] { return true; })) return 0;
  // A landing outside the lower level's inner cells is refused: carried there
  // as it is, the party would stand inside the solid border.
  const WorldPlace landing = CellOnNextLevel(x, y, party.level, LevelBelow);
  // The order matters: without a valid landing the kill step must not run. Monsters killed below
  // stay dead even if a later one survives and the climb is refused.
  if (landing.x == 0 || !KillMonstersBelow(landing)) return 0;
  ChangePartyLocation(landing.x, landing.y, landing.level, party.facing, party.facing, true);
  ++party.counters[CounterPitsClimbedDown];
  return Climbed;
}
