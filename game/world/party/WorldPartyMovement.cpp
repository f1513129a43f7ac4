/*
 * Moves and turns the party and works what lies on the tiles it leaves and enters. The player's
 * moves, turns and the stairs all end in ChangePartyLocation, which writes the new place, works
 * the old tile, then has CheckPartyTile work the new one and PartyMovement wake or rest the hazes
 * nearby. Stairs lead from CheckPartyTile back into ChangePartyLocation, so these calls nest, and
 * their depth is limited there. World.PartysTileLocation names a second cell that is worked along
 * with the party's own; x 0 means there is none. Walks that may fire something go over a snapshot
 * of the tile.
 */
#include "game/world/party/WorldPartyMovement.h"

#include <cstdlib>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/actions/ActionEquipment.h"
#include "game/actions/ActionHits.h"
#include "game/world/monsters/QuarterTurn.h"
#include "game/world/WorldCells.h"
#include "game/world/WorldDamage.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldItemUpdates.h"
#include "game/world/WorldPlacement.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/WorldState.h"
#include "game/world/WorldTileWalk.h"
#include "game/world/triggers/WorldTriggers.h"
#include "module/GameGlobals.h"
#include "module/ItemHandle.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldPartyMovement")

namespace {

constexpr uint8_t FootprintsStrength = 255;
// Hazes keep moving this many cells around the party; on the ring at that
// distance the faded ones rest.
constexpr int HazeReach = 5;

// The order is the index into the turns of StepTarget; both must change together.
enum class Step { Forward, Backward, Left, Right };

// The kind and the data are tested before Floor() reads the record as a floor item's.
bool IsEnabledFloor(const ItemRecord& record, const ObjectDefinition* type) {
  return type != nullptr && type->kind == ObjectKindFloor && record.data != nullptr &&
         record.Floor()->inactive == 0;
}

// A spell counts as flying wherever it is met; a standard object only while it has range left, so
// one lying at rest hits nobody.
bool FliesAtParty(const ItemRecord& record, const ObjectDefinition* type) {
  if (type == nullptr || record.data == nullptr) return false;
  if (type->kind == ObjectKindSpell) return true;
  return type->kind == ObjectKindStandard && record.Standard()->rangeLeft != 0;
}

// The corner a member stands at when an object flying in the direction from
// the object's corner reaches the party's side; -1 when it misses.
int32_t CornerMovedInto(uint8_t moveDirection, uint8_t corner) {
  constexpr int8_t into[Directions][Directions] = {
      {-1, -1, 1, 0},  // north: 2 hits 1, 3 hits 0
      {1, -1, -1, 2},  // east: 0 hits 1, 3 hits 2
      {3, 2, -1, -1},  // south: 0 hits 3, 1 hits 2
      {-1, 0, 3, -1},  // west: 1 hits 0, 2 hits 3
  };
  // The table has columns for the four corners only, so another position must be turned away
  // before it is used as an index.
  if (corner > TilePositionSouthwest) return -1;
  return into[moveDirection % Directions][corner];
}

// Whether the party may take the trigger of the plate under it.
bool PartyWorksPlate(VyrModule& module, const TriggerRecord& trigger) {
  const PartyRecord& party = module.party;
  ObjectDefinition* operatedBy = TableRecord(module.data->objects, trigger.operatedBy);
  const bool members = party.hasLeader != 0;
  // A plate worked by the party itself asks for its direction, and a levitating party works it
  // only when the plate has over set.
  if (DoesOpByMatchParty(operatedBy, members)) {
    const bool directed = trigger.direction == DirectionAny || trigger.direction == party.facing;
    return directed && (party.levitationTimer == 0 || trigger.over != 0);
  }
  // A plate that wants an object instead is worked by one the party carries, but only with over
  // set and at least one member present; the direction is not asked for.
  return members && trigger.over != 0 &&
         IsObjectCarriedByParty(operatedBy);
}

// Fires the plate under the party for the object (none: the party itself)
// held in the holder.
void FirePlate(VyrModule& module, int16_t plate, const TriggerRecord& trigger, int16_t object,
               int16_t* holder) {
  VYR_TRACE(plate, object);
  const PartyRecord& party = module.party;
  PlaySoundAt(TableRecord(module.data->sounds, trigger.sound), party.x, party.y, party.level);
  const uint8_t position = static_cast<uint8_t>(module.GetMemberTilePosition(party.leader));
  // When the party itself is the cause, the object is 0 and the source names neither an item nor a
  // holder.
  const TriggerSource source = {object != 0 ? &module.items[object] : nullptr,
                                0,
                                holder,
                                party.x,
                                party.y,
                                party.level,
                                position,
                                party.facing};
  ActivateTrigger(plate, source, true);
}

// The cell the step leads to and the compass direction of the step.
void StepTarget(Step step, const PartyRecord& party, uint8_t& x, uint8_t& y,
                uint8_t& moveDirection) {
  // Quarter turns clockwise from the facing: facing west (3), a step to the left gives (3 + 3) % 4
  // = 2, south.
  constexpr uint8_t turns[] = {0, 2, 3, 1};  // forward, backward, left, right
  moveDirection = static_cast<uint8_t>((party.facing + turns[static_cast<int>(step)]) % Directions);
  x = party.x;
  y = party.y;
  StepInDirection(moveDirection, x, y);
}

// Walks the live chain without a snapshot, which is enough because the search changes nothing on
// the tile.
bool HoldsStairs(VyrModule& module, uint8_t x, uint8_t y, uint8_t level) {
  int steps = 0;
  for (int16_t item = module.FirstItemOnTile(x, y, level); item != 0;
       item = module.NextOnChain(item, steps)) {
    const ObjectDefinition* type = module.ItemObject(item);
    if (HasRole(GameData, type, ObjectRole::StairsUp) ||
        HasRole(GameData, type, ObjectRole::StairsDown)) {
      return true;
    }
  }
  return false;
}

void BumpTowards(Step step) {
  switch (step) {
    case Step::Forward: DamageForward(); break;
    case Step::Backward: DamageBackward(); break;
    case Step::Left: DamageLeft(); break;
    case Step::Right: DamageRight(); break;
  }
}

void StepParty(Step step) {
  VYR_TRACE(static_cast<int>(step));
  CloseTempMenu();
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  const PartyRecord& party = module->party;
  // While GetHolder finds something on the party's cell no step is made, though the menu is
  // already closed. Turning has no such test.
  if (module->GetHolder(party.x, party.y, party.level) != 0) return;
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t moveDirection = 0;
  StepTarget(step, party, x, y, moveDirection);
  if (!module->IsTileBlocked(x, y, party.level)) {
    DamageGeneralMovement();
    ChangePartyLocation(x, y, party.level, party.facing, moveDirection, false);
    return;
  }
  // The place stays the same, so CheckPartyTile sees no move but the same level, and the same
  // level is all its stairs ask for.
  if (step == Step::Backward && HoldsStairs(*module, party.x, party.y, party.level)) {
    // Backing into the wall from the stairs takes them.
    ChangePartyLocation(party.x, party.y, party.level, party.facing, moveDirection, false);
    return;
  }
  // Walking into a monster costs nothing here; only a cell blocked without one hurts the party on
  // the side of the step.
  if (module->MonstersOnTile(x, y, party.level) == 0) BumpTowards(step);
}

void TurnParty(int32_t quarterTurns) {
  VYR_TRACE(quarterTurns);
  CloseTempMenu();
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  const PartyRecord& party = module->party;
  // A turn to the left comes in as three quarter turns to the right, which keeps the sum from
  // going negative before the remainder: north (0) gives 3, west.
  const uint8_t facing = static_cast<uint8_t>((party.facing + quarterTurns) % Directions);
  // A turn goes the whole way through ChangePartyLocation without counting as a move, so a plate
  // bound to the new facing can fire on the spot.
  ChangePartyLocation(party.x, party.y, party.level, facing, facing, false);
}

// Takes the stairs of the party's tile one level up or down; nothing when
// there is no cell there.
void TakeStairs(LevelStep step) {
  VYR_TRACE(step);
  CloseTempMenu();
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  PartyRecord& party = module->party;
  const WorldPlace target = CellOnNextLevel(party.x, party.y, party.level, step);
  // An x of 0 marks that no cell was found.
  if (target.x == 0) return;
  // The first way out that is neither wall nor pillar; else the first open cell.
  int32_t facing = -1;
  for (uint8_t direction = DirectionNorth; direction <= DirectionWest && facing < 0; ++direction) {
    uint8_t x = target.x;
    uint8_t y = target.y;
    StepInDirection(direction, x, y);
    if (!module->IsTileAWallOrPillar(x, y, target.level)) facing = direction;
  }
  if (facing < 0) facing = FirstOpenNeighbour(target.x, target.y, target.level);
  // A cell closed on all sides still needs a facing, so north is taken.
  if (facing < 0) facing = DirectionNorth;
  const uint8_t way = static_cast<uint8_t>(facing);
  ChangePartyLocation(target.x, target.y, target.level, way, way, true);
  ++party.counters[step == LevelAbove ? CounterStairsAscended : CounterStairsDescended];
}

// The hazes of the cell move, or rest when faded and resting.
void AnimateHazes(VyrModule& module, uint8_t x, uint8_t y, uint8_t level, bool restFaded) {
  int steps = 0;
  for (int16_t item = module.FirstItemOnTile(x, y, level); item != 0;
       item = module.NextOnChain(item, steps)) {
    ItemRecord& record = module.items[item];
    if (!HasRole(GameData, module.ItemObject(item), ObjectRole::Haze) || record.data == nullptr) {
      continue;
    }
    // Without restFaded even a faded haze is set moving. With it only the faded ones are stopped,
    // and those that still have strength keep the state they are in.
    if (!restFaded) {
      record.requiresUpdate = 1;
    } else if (record.Floor()->strength == 0) {
      record.requiresUpdate = 0;
    }
  }
}

}  // namespace

void MovePartyForward() { StepParty(Step::Forward); }
void MovePartyBackward() { StepParty(Step::Backward); }
void MovePartyLeft() { StepParty(Step::Left); }
void MovePartyRight() { StepParty(Step::Right); }
void RotatePartyLeft() { TurnParty(Directions - 1); }
void RotatePartyRight() { TurnParty(1); }
void RotateParty180() { TurnParty(2); }

// The common road for steps, turns and stairs. moveDirection is the compass direction of travel,
// which differs from the facing on a sideways or backward step. The new place is written before
// anything is worked, so whatever the old tile sets off already finds the party at its new place.
void ChangePartyLocation(uint8_t x, uint8_t y, uint8_t level, uint8_t facing,
                         uint8_t moveDirection, bool forceTick) {
  VYR_TRACE(x, y, level, facing, moveDirection, forceTick);
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  PartyRecord& party = module->party;
  // Both are worked out before the party's place is overwritten. A turn gives moved false and
  // sameLevel true; stairs give sameLevel false.
  const bool moved = x != party.x || y != party.y || level != party.level;
  const bool sameLevel = level == party.level;
  CloseTempMenu();
  const uint8_t oldX = party.x;
  const uint8_t oldY = party.y;
  const uint8_t oldLevel = party.level;
  party.x = x;
  party.y = y;
  party.level = level;
  party.facing = facing;

  // A party arriving from nowhere (x 0, as a new game's does) left no tile.
  const bool leftATile = oldX != 0;
  // An object on the tile being left is met as if it flew against the party's movement: leaving to
  // the north (0) gives 2, south.
  const uint8_t fromBehind = static_cast<uint8_t>((moveDirection + 2) % Directions);
  // A plate the party leaves may hand over or destroy the item after it:
  // the chain is walked as it stood.
  if (leftATile) {
    // A turn passes through here as well, since only a party from nowhere skips the walk.
    WalkTileSnapshot(oldX, oldY, oldLevel, [&](int16_t item) {
      ObjectDefinition* type = module->ItemObject(item);
      const ItemRecord& record = module->items[item];
      const TriggerRecord* trigger = FittingTrigger(item);
      if (IsEnabledFloor(record, type) && trigger != nullptr && trigger->constantWeight != 0) {
        UpdateItemFloorCheckConstWeightTrigger(item, oldX, oldY, oldLevel);
      } else if (FliesAtParty(record, type)) {
        CheckPartyTileHitObject(item, type, fromBehind);
      }
      return true;
    });
  }

  if (leftATile) module->SetWallState(oldX, oldY, oldLevel);
  LevelRecord* record =
      module->levels != nullptr && level < module->levelCount ? module->levels[level] : nullptr;
  // The level, its map and the coordinates are all checked, because the cell is written straight
  // into the array, row by row: at width 32, x 5 and y 2 are entry 2 x 32 + 5 = 69.
  if (record != nullptr && record->solid != nullptr && x < record->width && y < record->height) {
    record->solid[y * record->width + x] = 0;
  }
  WorldHost& host = GetWorldHost();
  if (party.hasLeader != 0 && moved && party.levitationTimer == 0) {
    host.MakeSoundCentre(module->audioParty[AudioFootstep]);
  }
  if (party.footprintsTimer > 0 && party.footprintsObject != nullptr &&
      party.levitationTimer == 0) {
    AddFootprintsToTile(party.footprintsObject, x, y, level, FootprintsStrength);
  }

  // Lives until the function returns, so a move set off by the tile checks below counts as one
  // level deeper. When the nesting is too deep the monsters and the tiles are left unworked, but
  // the party keeps its new place and the hazes are still brought up to date.
  const PlacementNesting nesting;
  if (!nesting.TooDeep()) {
    MonsterAndPartyOnSameSquare(true);
    const WorldPlace& partysTile = World.PartysTileLocation;
    // The second cell, when there is one, is worked before the party's own.
    if (partysTile.x != 0) {
      CheckPartyTile(moved, sameLevel, partysTile.x, partysTile.y, partysTile.level,
                     moveDirection);
    }
    CheckPartyTile(moved, sameLevel, x, y, level, moveDirection);
  }
  // A change of level also rests the faded hazes outside the window around the party.
  PartyMovement(!sameLevel);
  if (forceTick) host.ForceTick();
}

// Works the items of one cell, which need not be the party's own tile. Each item takes at most one
// of the branches, chosen by its role, and is then tested as a flying object. moved and sameLevel
// keep a turn or an arrival by stairs from setting off what only a step should.
void CheckPartyTile(bool moved, bool sameLevel, uint8_t x, uint8_t y, uint8_t level,
                    uint8_t moveDirection) {
  VYR_TRACE(moved, sameLevel, x, y, level, moveDirection);
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  PartyRecord& party = module->party;
  // What the party works here may take the next item away: the chain is
  // walked as it stood.
  WalkTileSnapshot(x, y, level, [&](int16_t item) {
    ItemRecord& record = module->items[item];
    ObjectDefinition* type = module->ItemObject(item);
    const bool floor = type != nullptr && type->kind == ObjectKindFloor && record.data != nullptr;
    // Stairs, discoverable items and secrets work even when inactive and ask only for floor; the
    // other roles need enabled.
    const bool enabled = IsEnabledFloor(record, type);
    const TriggerRecord* trigger = FittingTrigger(item);
    if (enabled && HasRole(GameData, type, ObjectRole::Escape)) {
      CheckPartyTileEndOfGame();
    } else if (floor && sameLevel && HasRole(GameData, type, ObjectRole::StairsUp)) {
      // Taking stairs changes the level, so the stairs the party lands on see sameLevel false and
      // do not send it straight back.
      CheckPartyTileStairsUp();
    } else if (floor && sameLevel && HasRole(GameData, type, ObjectRole::StairsDown)) {
      CheckPartyTileStairsDown();
    } else if (enabled && HasRole(GameData, type, ObjectRole::TriggerFloor) && trigger != nullptr &&
               (trigger->direction == party.facing ||
                (trigger->direction == DirectionAny && moved))) {
      // A directed plate is reached whenever the party faces its way, so turning on it is enough.
      // One for any direction needs a move, or each turn on it would fire it again.
      CheckPartyTileFloorTrigger(item);
    } else if (enabled && HasRole(GameData, type, ObjectRole::FloorText) && moved) {
      if (record.Floor()->text != nullptr) {
        GetWorldHost().AddMessage(record.Floor()->text, MessageColourSystem);
      }
    } else if (enabled && HasRole(GameData, type, ObjectRole::Pit) && party.levitationTimer == 0) {
      PartyFallsIntoPit();
      // The fall ends the walk, so items after the pit in the chain are not worked.
      return false;
    } else if (enabled && HasRole(GameData, type, ObjectRole::Teleporter) && moved) {
      TeleportParty(item);
    } else if (enabled && HasRole(GameData, type, ObjectRole::Damager)) {
      const FloorItemData& damager = *record.Floor();
      DamageTile(party.x, party.y, party.level, RandNormalSpread(damager.strength),
                 damager.subState, nullptr);
    } else if (floor && HasRole(GameData, type, ObjectRole::Discoverable)) {
      record.Floor()->subState = 1;
    } else if (floor && HasRole(GameData, type, ObjectRole::Secret)) {
      FoundSecret(item);
    }
    // The branch above may have ended the item and let another take its slot, so the slot must
    // still show the same type before it is tested as flying.
    if (module->ItemObject(item) == type && FliesAtParty(record, type)) {
      CheckPartyTileHitObject(item, type, moveDirection);
    }
    return true;
  });
}

// Only starts the fall: it plays the sound and switches the program state with its timer at 0. The
// party's place is not changed here.
void PartyFallsIntoPit() {
  VYR_TRACE();
  const VyrModule* module = GameModule;
  if (module == nullptr) return;
  const PartyRecord& party = module->party;
  WorldHost& host = GetWorldHost();
  host.MakeSoundXYZ(module->audioParty[AudioFallDownPit], party.x, party.y, party.level, false, 0,
                    0, nullptr, false);
  host.ChangeProgState(FallDownPitState);
  host.SetStateTimer(0);
}

void CheckPartyTileEndOfGame() {
  VYR_TRACE();
  WorldHost& host = GetWorldHost();
  host.ChangeProgState(EscapeEndingState);
  host.SetStateTimer(0);
  World.EndSequenceStep = -1;
}

void CheckPartyTileStairsUp() { TakeStairs(LevelAbove); }

void CheckPartyTileStairsDown() { TakeStairs(LevelBelow); }

// Looks first for a member at the object's own corner, then at the corner it moves into: from
// corner 0 heading east (1) that is corner 1. From corner 1 heading east there is none, so with no
// member at corner 1 the object stays as it is.
void CheckPartyTileHitObject(int16_t object, ObjectDefinition* type, uint8_t moveDirection) {
  VYR_TRACE(object, moveDirection);
  VyrModule* module = GameModule;
  if (module == nullptr || type == nullptr || module->ItemObject(object) != type ||
      module->items[object].data == nullptr) {
    return;
  }
  const ItemRecord& record = module->items[object];
  const uint8_t corner = record.position;
  CharacterRecord* member = module->GetMemberInTilePos(corner);
  if (member == nullptr) {
    const int32_t into = CornerMovedInto(moveDirection, corner);
    if (into >= 0) member = module->GetMemberInTilePos(into);
  }
  if (member == nullptr) return;
  // The blow's death, and the tile's reactions to what left it, may end the
  // object, and another take its slot.
  const ItemHandle hitting(*module, object);
  // Only a standard object deals its impact damage here; a spell goes on to ItemHitSomething
  // without it.
  if (type->kind == ObjectKindStandard) {
    const StandardItemData& flight = *record.Standard();
    DamageMemberHealth(member, flight.impact, DamagePhysical,
                       TableRecord(module->data->objects, flight.launcherObject));
  }
  const PartyRecord& party = module->party;
  Vyr::RemoveItemFromTile(hitting, party.x, party.y, party.level);
  if (hitting.StillThere()) ItemHitSomething(object, 0, party.x, party.y, party.level, corner);
}

void CheckPartyTileFloorTrigger(int16_t floorItem) {
  VYR_TRACE(floorItem);
  VyrModule* module = GameModule;
  const TriggerRecord* trigger = FittingTrigger(floorItem);
  if (module == nullptr || trigger == nullptr) return;
  const PartyRecord& party = module->party;
  // Plates with constant weight are left to their own check. The others fire at once, with the
  // party itself as the cause.
  if (trigger->constantWeight != 0) {
    UpdateItemFloorCheckConstWeightTrigger(floorItem, party.x, party.y, party.level);
    return;
  }
  if (PartyWorksPlate(*module, *trigger)) FirePlate(*module, floorItem, *trigger, 0, nullptr);
}

void CheckForActivatingObject() {
  VYR_TRACE();
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  PartyRecord& party = module->party;
  // A plate's firing may take the next item away: the chain is walked as it
  // stood.
  WalkTileSnapshot(party.x, party.y, party.level, [&](int16_t item) {
    const ObjectDefinition* type = module->ItemObject(item);
    const TriggerRecord* trigger = FittingTrigger(item);
    if (trigger != nullptr && IsEnabledFloor(module->items[item], type) &&
        HasRole(GameData, type, ObjectRole::TriggerFloor)) {
      // The hand is read again for each plate, as one fired earlier in the walk may have emptied
      // it or changed what it holds.
      const int16_t held = party.mouseItem;
      if (trigger->constantWeight != 0) {
        UpdateItemFloorCheckConstWeightTrigger(item, party.x, party.y, party.level);
      } else if (trigger->over != 0 && party.hasLeader != 0 && held > 0 &&
                 held < ItemTableSize && module->items[held].object != -1 &&
                 module->items[held].object == trigger->operatedBy) {
        // The object's type has been matched with the one the plate asks for; the mouse hand goes
        // along as its holder.
        FirePlate(*module, item, *trigger, held, &party.mouseItem);
      }
    }
    return true;
  });
}

// Closes only a weapon menu marked to last until the next move; one without that mark stays open.
void CloseTempMenu() {
  VYR_TRACE();
  if (GameModule == nullptr) return;
  PartyRecord& party = GameModule->party;
  if (party.weaponMenuUntilMove == 0) return;
  party.weaponMenuMember = nullptr;
  party.weaponMenuObject = nullptr;
  party.weaponMenuUntilMove = 0;
}

void PartyMovement(bool resetAll) {
  VYR_TRACE(resetAll);
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  if (resetAll) {
    // Starts at 1 because item number 0 stands for no item. The whole table is searched, since
    // hazes left on the old level lie outside the window below.
    for (int16_t item = 1; item < ItemTableSize; ++item) {
      ItemRecord& record = module->items[item];
      if (record.object == -1 || record.data == nullptr) continue;
      if (HasRole(GameData, module->ItemObject(item), ObjectRole::Haze) &&
          record.Floor()->strength == 0) {
        record.requiresUpdate = 0;
      }
    }
  }
  const PartyRecord& party = module->party;
  // Covers 11 x 11 cells. The inner 9 x 9 set their hazes moving, and the outer ring rests the
  // faded ones, so after a single step the row or column left behind falls on the ring and comes
  // to rest.
  for (int dy = -HazeReach; dy <= HazeReach; ++dy) {
    for (int dx = -HazeReach; dx <= HazeReach; ++dx) {
      const int x = party.x + dx;
      const int y = party.y + dy;
      // Tested as int before the narrowing to a byte: with the party at x 2 and dx -5 the result
      // is -3, which would otherwise wrap to 253.
      if (x < 0 || y < 0 || x >= CoordinateNone || y >= CoordinateNone) continue;
      const bool ring = std::abs(dx) == HazeReach || std::abs(dy) == HazeReach;
      AnimateHazes(*module, static_cast<uint8_t>(x), static_cast<uint8_t>(y), party.level, ring);
    }
  }
  const WorldPlace& partysTile = World.PartysTileLocation;
  // The second cell comes last and is set moving however far it lies from the party, which undoes
  // any rest given to it above.
  if (partysTile.x != 0) {
    AnimateHazes(*module, partysTile.x, partysTile.y, partysTile.level, false);
  }
}
