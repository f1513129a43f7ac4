/*
 * Puts items on tiles, takes them off, and plays out what each arrival sets off. Placing links the
 * item into the tile's chain first, then walks that chain and lets React choose one rule for each
 * item met. Pits and stairs answer by removing the newcomer and placing it elsewhere, so
 * placements nest, and a shared depth count stops reactions once they run too deep. Removal
 * re-checks the constant-weight triggers left behind, which can fire and change the item in hand.
 * Hence the code carries ItemHandles across such calls and tests them afterwards, and a reaction's
 * true ends the walk.
 */
#include "game/world/WorldPlacement.h"

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/actions/ActionHits.h"
#include "game/world/ItemTypes.h"
#include "game/world/monsters/QuarterTurn.h"
#include "game/world/party/SpellKinds.h"
#include "game/world/WorldCells.h"
#include "game/world/WorldDamage.h"
#include "game/world/WorldDepthCaps.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldItemUpdates.h"
#include "game/world/WorldTileWalk.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/triggers/WorldTriggers.h"
#include "game/world/WorldReactionPoints.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldPlacement")

TeleportItemCall PlacementTeleport = TeleportItem;

namespace {

// Dealt to the landing tile when a monster falls; an object's fall deals none of it.
constexpr int32_t PitFallDamage = 300;
// A shot whose range is this stands for a launch that never runs out: it
// counts as moved from the start.
constexpr int16_t EndlessRange = 32767;
// A missile passes a grate freely in its first steps.
constexpr int16_t FreeGrateSteps = 3;

// How many placements are running their reactions inside one another, not how many were made in a
// row. PlacementNesting alone changes it.
int placementDepth = 0;

// --- What an item is now ----------------------------------------------------------

bool IsKind(const ObjectDefinition* type, ObjectKind kind) {
  // The null test lets callers pass an item's type unchecked. IsEnabled and HasMoved read the type
  // without one, so theirs must exist.
  return type != nullptr && type->kind == kind;
}

// Floor and wall fittings are disabled by their state byte.
bool IsEnabled(const ItemRecord& record, const ObjectDefinition* type) {
  // A record without data counts as disabled, which also keeps the casts below from reading
  // through null.
  if (record.data == nullptr) return false;
  if (type->kind == ObjectKindFloor) return record.Floor()->inactive == 0;
  if (type->kind == ObjectKindWall) return record.Wall()->inactive == 0;
  return true;
}

// Anything but 0 counts as flight here, a negative range included, whereas AtRestOnStairs takes a
// negative range as rest.
bool InFlight(const ItemRecord& record, const ObjectDefinition* type) {
  return IsKind(type, ObjectKindStandard) && record.data != nullptr &&
         record.Standard()->rangeLeft != 0;
}

// A flying object or spell has moved once it left its launch.
bool HasMoved(const ItemRecord& record, const ObjectDefinition* type) {
  // Compares what is left with what it started with: a throw of range 10 has not moved at 10 and
  // has at 9. An object that landed with 0 left still answers true, so this does not mean that it
  // is flying.
  if (record.data == nullptr) return false;
  if (type->kind == ObjectKindStandard) {
    return record.Standard()->rangeLeft != record.Standard()->rangeInitial;
  }
  if (type->kind == ObjectKindSpell) {
    const SpellItemData& spell = *record.Spell();
    return spell.powerLeft != spell.powerInitial || spell.powerLeft == EndlessRange;
  }
  return false;
}

// True when the newcomer is gone, of another type, or has left the tile.
bool LeftTile(VyrModule& module, const ItemHandle& newcomer, const ObjectDefinition* type,
              uint8_t x, uint8_t y, uint8_t level) {
  // The handle is tested before the number is used, because a fired trigger may have removed the
  // item or turned it into another type. Both count as having left, so the caller's walk stops
  // using a type that no longer fits.
  const int16_t item = newcomer.Number();
  if (!newcomer.StillThere() || module.ItemObject(item) != type ||
      module.items[item].data == nullptr) {
    return true;
  }
  uint8_t atX = 0;
  uint8_t atY = 0;
  uint8_t atLevel = 0;
  module.GetItemXYZ(item, atX, atY, atLevel, x, y, level, false);
  return atX != x || atY != y || atLevel != level;
}

bool IsPartysTile(const VyrModule& module, uint8_t x, uint8_t y, uint8_t level) {
  const PartyRecord& party = module.party;
  return party.x == x && party.y == y && party.level == level;
}

ObjectDefinition* ObjectOf(const VyrModule& module, int16_t number) {
  return TableRecord(module.data->objects, number);
}

// Takes the flying item off the tile and lets it hit.
bool Hit(VyrModule& module, int16_t item, int16_t monster, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, monster, x, y, level);
  // The corner is read before the removal, since the hit needs to know where the item was. Removal
  // can fire a trigger that consumes the item; then it answers 0 and nothing is hit, yet the
  // result is still true because the newcomer's walk must end. A monster of 0 means that a door or
  // the party was struck.
  const uint8_t position = module.items[item].position;
  const int16_t hitting = Vyr::RemoveItemFromTile(item, x, y, level);
  if (hitting != 0) ItemHitSomething(hitting, monster, x, y, level, position);
  return true;
}

// Whether a flying object or spell of its type may hit the monster: none
// hits one that evades flying items, only some spells a ghostly one, and
// with whileAttacking one that is hit only while attacking must be busy.
bool MayHitMonster(const ObjectDefinition* flyingType, const ObjectDefinition* monsterType,
                   const ItemRecord& monster, bool whileAttacking) {
  // The tests run from the strictest down. A ghostly monster lets through SpellKindWamni, or
  // SpellKindFire if it also has the GhostHitBySpellKind1 role; an object never reaches it.
  if (HasRole(GameData, monsterType, ObjectRole::EvadesFlyingItems)) return false;
  if (HasRole(GameData, monsterType, ObjectRole::Ghostly)) {
    const bool spell = flyingType->kind == ObjectKindSpell;
    const bool reaches =
        spell && (flyingType->subType == SpellKindWamni ||
                  (flyingType->subType == SpellKindFire &&
                   HasRole(GameData, monsterType, ObjectRole::GhostHitBySpellKind1)));
    if (!reaches) return false;
  }
  // Callers pass whileAttacking as true when the missile comes to the monster and false when the
  // monster steps into the missile, so in the second case an idle monster can be hit too.
  return !whileAttacking || !HasRole(GameData, monsterType, ObjectRole::HitOnlyWhileAttacking) ||
         monster.Monster()->attackTimer > 0;
}

// --- Spells meeting reflectors -------------------------------------------------------

uint8_t ReflectedDirection(uint8_t direction, const ObjectDefinition* reflector,
                           uint8_t position) {
  // Both tables are indexed by travel direction, 0 north to 3 west. The first swaps north with
  // west and east with south, the second north with east and south with west.
  constexpr uint8_t firstDiagonal[Directions] = {3, 2, 1, 0};
  constexpr uint8_t secondDiagonal[Directions] = {1, 0, 3, 2};
  // Keeps the table index within 0 to 3, and also brings the returned direction into that range
  // when no reflector turns it.
  direction %= Directions;
  // Reversing comes before the diagonals and works in any corner: east, 1, becomes 3, west.
  if (HasRole(GameData, reflector, ObjectRole::SpellReversing)) return (direction + 2) % Directions;
  const bool evenCorner = position == TilePositionNorthwest || position == TilePositionSoutheast;
  const bool oddCorner = position == TilePositionNortheast || position == TilePositionSouthwest;
  if (HasRole(GameData, reflector, ObjectRole::DiagonalReflectorA) && evenCorner) {
    return firstDiagonal[direction];
  }
  if (HasRole(GameData, reflector, ObjectRole::DiagonalReflectorB) && oddCorner) {
    return secondDiagonal[direction];
  }
  // A diagonal reflector met in the wrong corner leaves the direction as it was, though
  // ReflectSpell still counts it as a reflector.
  return direction;
}

// Turns a moved spell by every reflector on the tile; true when the tile had
// any, whether it turned the spell or not.
bool ReflectSpell(VyrModule& module, int16_t spell, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(spell, x, y, level);
  ItemRecord& record = module.items[spell];
  bool reflectors = false;
  int steps = 0;
  for (int16_t other = module.FirstItemOnTile(x, y, level); other != 0;
       other = module.NextOnChain(other, steps)) {
    const ObjectDefinition* type = module.ItemObject(other);
    if (type == nullptr) break;
    if (!HasRole(GameData, type, ObjectRole::SpellReversing) &&
        !HasRole(GameData, type, ObjectRole::Reflector)) {
      continue;
    }
    reflectors = true;
    // Each reflector turns the direction the previous one left, so two reversing ones cancel out:
    // 0 becomes 2, then 0 again. The corner stays the same throughout.
    record.Spell()->direction = ReflectedDirection(record.Spell()->direction, type, record.position);
  }
  return reflectors;
}

// --- The reactions --------------------------------------------------------------------

bool CausesReactions(const ObjectDefinition* type) {
  // Decides whether the newcomer's arrival walks the chain at all. A floor fitting that is not
  // movable, or a wall fitting, is placed without setting anything off.
  switch (type->kind) {
    case ObjectKindMonster:
    case ObjectKindDoor:
    case ObjectKindStandard:
    case ObjectKindSpell:
    case ObjectKindCloud:
      return true;
    case ObjectKindFloor:
      return HasRole(GameData, type, ObjectRole::Movable);
    default:
      return false;
  }
}

bool AtRestOnStairs(const ItemRecord& record, const ObjectDefinition* type) {
  return IsKind(type, ObjectKindStandard) && record.data != nullptr &&
         record.Standard()->rangeLeft <= 0;
}

// The first rule that fits the item on the tile; true ends the walk.
bool React(VyrModule& module, int16_t item, ObjectDefinition* type, int16_t other,
           ObjectDefinition* otherType, uint8_t x, uint8_t y, uint8_t level) {
  // The order of the rules is their precedence. The first that fits answers for this fitting even
  // when it answers false, so a pit that fails to take a missile is not tried as a teleporter or
  // plate as well; the walk just goes on to the next item.
  const ItemRecord& newcomer = module.items[item];
  const ItemRecord& fitting = module.items[other];
  // Stairs and discoverable floors need only their data, so the state byte does not switch them
  // off. Pits, teleporters, plates and damagers go by enabledFloor and can be disabled.
  const bool floor = otherType->kind == ObjectKindFloor && fitting.data != nullptr;
  const bool enabledFloor = floor && IsEnabled(fitting, otherType);
  if (enabledFloor && HasRole(GameData, otherType, ObjectRole::Pit)) {
    return AddItemToTileCheckPit(item, type, other, otherType, x, y, level);
  }
  if (floor && HasRole(GameData, otherType, ObjectRole::StairsDown) &&
      AtRestOnStairs(newcomer, type)) {
    return AddItemToTileCheckStairsDown(item, type, other, otherType, x, y, level);
  }
  if (floor && HasRole(GameData, otherType, ObjectRole::StairsUp) &&
      AtRestOnStairs(newcomer, type)) {
    return AddItemToTileCheckStairsUp(item, type, other, otherType, x, y, level);
  }
  if (enabledFloor && HasRole(GameData, otherType, ObjectRole::Teleporter)) {
    return AddItemToTileCheckTeleporter(item, type, other, otherType, x, y, level);
  }
  if (enabledFloor && HasRole(GameData, otherType, ObjectRole::TriggerFloor) &&
      fitting.Floor()->trigger != nullptr) {
    return AddItemToTileCheckFloorTrigger(item, type, other, otherType, x, y, level);
  }
  // Only a constant-weight wall trigger answers to an arrival; other wall triggers are passed over
  // here.
  if (otherType->kind == ObjectKindWall && IsEnabled(fitting, otherType) &&
      fitting.Wall()->trigger != nullptr && fitting.Wall()->trigger->constantWeight != 0) {
    return AddItemToTileCheckWallTrigger(item, type, other, otherType, x, y, level);
  }
  if (type->kind == ObjectKindMonster && enabledFloor &&
      HasRole(GameData, otherType, ObjectRole::Damager)) {
    return AddItemToTileCheckDamager(item, type, other, otherType, x, y, level);
  }
  // Marking the fitting does not involve the newcomer, so the walk goes on.
  if (floor && HasRole(GameData, otherType, ObjectRole::Discoverable)) {
    fitting.Floor()->subState = 1;
    return false;
  }
  // The two hit rules mirror each other: a monster arriving may be struck by something already
  // flying here, and a flying arrival may strike what is here.
  if (type->kind == ObjectKindMonster) {
    return AddItemToTileCheckHitMonster(item, type, other, otherType, x, y, level);
  }
  if (InFlight(newcomer, type) || type->kind == ObjectKindSpell) {
    return AddItemToTileCheckHitSomething(item, type, other, otherType, x, y, level);
  }
  return false;
}

// Where on the lower level an object carried down the stairs lands: beside
// the lower stairs' exit, on the side it came from.
uint8_t StairsDownPosition(uint8_t position, uint8_t x, uint8_t y, uint8_t level,
                           const WorldPlace& below) {
  // Notes on which side of the upper stairs' exit the object lay, then rebuilds that side around
  // the lower exit. With the upper exit north, corner 1 gives side true and corner 0 false; with
  // the lower exit east, 1, they land in corners 1 and 2.
  const int32_t upperOpen = FirstOpenNeighbour(x, y, level);
  bool side = true;
  switch (upperOpen) {
    case DirectionNorth: side = position != 0 && position != 3; break;
    case DirectionEast: side = position >= 2; break;
    case DirectionSouth: side = position == 0 || position >= 3; break;
    case DirectionWest: side = position != 2 && position != 3; break;
    default: break;
  }
  const int32_t lowerOpen = FirstOpenNeighbour(below.x, below.y, below.level);
  // Without an open neighbour below there is no exit to turn towards, so the corner is kept.
  if (lowerOpen < 0) return position;
  // North open gives 0 or 1, east 1 or 2, south 2 or 3, west 3 or 0.
  return static_cast<uint8_t>((lowerOpen + (side ? 0 : 1)) % Directions);
}

// The corner an object pushed off stairs up takes on the neighbour it is
// pushed to: the corners nearest the stairs move to the far side.
uint8_t PushedOffPosition(uint8_t position, int32_t direction) {
  // Rows are the push direction, columns the old corner. Corner 0 pushed north gives 3, the corner
  // just across the shared edge, while corner 3 pushed north stays 3.
  constexpr uint8_t pushed[Directions][Directions] = {
      {3, 2, 2, 3},  // north: 0 and 1 become 3 and 2
      {0, 0, 3, 3},  // east: 1 and 2 become 0 and 3
      {0, 1, 1, 0},  // south: 3 and 2 become 0 and 1
      {1, 1, 2, 2},  // west: 0 and 3 become 1 and 2
  };
  // The table covers the four corners only, so another position such as the centre must leave
  // before it is used as an index. The direction must be 0 to 3; the caller has already turned
  // back a negative one.
  if (position > TilePositionSouthwest) return position;
  return pushed[direction][position];
}

// Whether the trigger's direction admits the item's way of moving.
bool DirectionAdmits(const TriggerRecord& trigger, uint8_t direction) {
  return trigger.direction == DirectionAny || trigger.direction == direction;
}

// The direction a newcomer presses a plate with: a monster's facing, a flying
// object's or a spell's direction; -1 for anything else.
int32_t PressingDirection(const ItemRecord& record, const ObjectDefinition* type) {
  // Since 0 is north, a missing direction needs the separate value -1. An object at rest gives -1
  // whatever flightDirection still holds.
  if (record.data == nullptr) return -1;
  switch (type->kind) {
    case ObjectKindMonster: return record.Monster()->facing;
    case ObjectKindSpell: return record.Spell()->direction;
    case ObjectKindStandard:
      return record.Standard()->rangeLeft != 0 ? record.Standard()->flightDirection : -1;
    default: return -1;
  }
}

// Reads the item's data without a null test, as does MovesOver; AddItemToTileCheck has made sure
// of it before the reactions start. A movable floor fitting and a closed door pass both tests, so
// they can work either sort of plate.
bool RestsOnFloor(const ItemRecord& record, const ObjectDefinition* type) {
  switch (type->kind) {
    case ObjectKindStandard: return record.Standard()->rangeLeft == 0;
    case ObjectKindMonster: return !HasRole(GameData, type, ObjectRole::Flying);
    case ObjectKindDoor: return record.Door()->state == DoorStateClosed;
    case ObjectKindFloor: return HasRole(GameData, type, ObjectRole::Movable);
    default: return false;
  }
}

bool MovesOver(const ItemRecord& record, const ObjectDefinition* type) {
  switch (type->kind) {
    case ObjectKindStandard: return record.Standard()->rangeLeft != 0;
    case ObjectKindMonster: return HasRole(GameData, type, ObjectRole::Flying);
    case ObjectKindDoor:
    case ObjectKindSpell:
    case ObjectKindCloud: return true;
    case ObjectKindFloor: return HasRole(GameData, type, ObjectRole::Movable);
    default: return false;
  }
}

// Whether the newcomer, or with over what a monster carries, works the plate.
bool MatchesPlate(VyrModule& module, const TriggerRecord& trigger, int16_t item,
                  ObjectDefinition* type) {
  ObjectDefinition* operatedBy = ObjectOf(module, trigger.operatedBy);
  if (DoesOpByMatchObject(operatedBy, type, 0)) return true;
  // The over setting serves twice: here it lets a monster work the plate by something it carries,
  // and in PressesPlate it admits what passes above the plate.
  if (type->kind != ObjectKindMonster || trigger.over == 0) return false;
  for (const int16_t carried : module.items[item].Monster()->carried) {
    if (carried != 0 && DoesOpByMatchObject(operatedBy, module.ItemObject(carried), carried)) {
      return true;
    }
  }
  return false;
}

// The on setting asks for weight on the floor and the over setting for passage. On a north plate
// with on set, a resting object presses although it has no direction, while a walking monster
// facing east does not.
bool PressesPlate(const TriggerRecord& trigger, const ItemRecord& record,
                  const ObjectDefinition* type) {
  const int32_t direction = PressingDirection(record, type);
  const bool directed = trigger.direction == DirectionAny ||
                        (direction >= 0 && DirectionAdmits(trigger, static_cast<uint8_t>(direction)));
  if (trigger.on != 0 && RestsOnFloor(record, type)) {
    const bool lies = type->kind == ObjectKindDoor || type->kind == ObjectKindStandard ||
                      type->kind == ObjectKindFloor;
    if (lies || directed) return true;
  }
  // Passage needs a fitting direction even for doors, clouds and movable floors. Theirs is -1, so
  // they work such a plate only when it accepts any direction.
  return trigger.over != 0 && MovesOver(record, type) && directed;
}

}  // namespace

// --- Nesting ----------------------------------------------------------------------------

PlacementNesting::PlacementNesting() { ++placementDepth; }
// Running on scope exit keeps the count balanced on every way out of a placement, early returns
// included.
PlacementNesting::~PlacementNesting() { --placementDepth; }
// The cap itself is still allowed: at a depth equal to it the item reacts, one deeper it is placed
// without reacting.
bool PlacementNesting::TooDeep() const { return placementDepth > PlacementDepthCap; }

// --- Placing and taking away ---------------------------------------------------------------

void Vyr::AddItemToTile(ItemHandle placed, uint8_t x, uint8_t y, uint8_t level, uint8_t position) {
  const int16_t item = placed.Number();
  VYR_TRACE(item, x, y, level, position);
  EnterReactionPoint(ReactionPoint::Placement);
  VyrModule* module = GameModule;
  if (x == CoordinateNone || y == CoordinateNone || module == nullptr || !placed.StillThere()) {
    return;
  }
  // Linking comes before the depth test, so an item at the end of too long a series of falls or
  // teleports still lies on a tile instead of being lost. It also puts the newcomer on the chain
  // that its own check walks.
  module->AddItemToTile(item, x, y, level, position, true);
  const PlacementNesting nesting;
  if (nesting.TooDeep()) return;
  AddItemToTileCheck(item, module->ItemObject(item), x, y, level);
}

// Grounds a flying object and answers the range it had, for ResumeFlight to give back. The 0 for
// an item not in flight is the value ResumeFlight ignores, so the pair can be called without
// asking first.
int16_t EndFlightWhereTaken(int16_t item) {
  VYR_TRACE(item);
  VyrModule* module = GameModule;
  if (module == nullptr || item <= 0 || item >= ItemTableSize) return 0;
  ItemRecord& record = module->items[item];
  if (!InFlight(record, module->ItemObject(item))) return 0;
  const int16_t rangeLeft = record.Standard()->rangeLeft;
  record.Standard()->rangeLeft = 0;
  // The range has just changed, and whether the item needs updates is worked out again from its
  // new state.
  module->SetItemRequiresUpdate(item);
  return rangeLeft;
}

// Tests the kind and data afresh, because the item may have changed since it was grounded.
// rangeInitial was left alone by both functions, so HasMoved answers as it did before.
void ResumeFlight(int16_t item, int16_t rangeLeft) {
  VYR_TRACE(item, rangeLeft);
  VyrModule* module = GameModule;
  if (module == nullptr || rangeLeft == 0 || item <= 0 || item >= ItemTableSize) return;
  ItemRecord& record = module->items[item];
  if (!IsKind(module->ItemObject(item), ObjectKindStandard) || record.data == nullptr) return;
  record.Standard()->rangeLeft = rangeLeft;
  module->SetItemRequiresUpdate(item);
}

int16_t Vyr::RemoveItemFromTile(ItemHandle taken, uint8_t x, uint8_t y, uint8_t level) {
  const int16_t item = taken.Number();
  VYR_TRACE(item, x, y, level);
  EnterReactionPoint(ReactionPoint::Removal);
  VyrModule* module = GameModule;
  if (module == nullptr || !taken.StillThere()) return 0;
  // The module's call gets copies, so the re-check below works on the tile that was asked for.
  uint8_t atX = x;
  uint8_t atY = y;
  uint8_t atLevel = level;
  module->RemoveItemFromTile(item, atX, atY, atLevel);
  // A re-check may take another fitting away: the chain is walked as it
  // stood, so that every trigger after it is still re-checked.
  WalkTileSnapshot(x, y, level, [&](int16_t other) {
    const ObjectDefinition* type = module->ItemObject(other);
    const TriggerRecord* trigger = FittingTrigger(other);
    if (trigger == nullptr || trigger->constantWeight == 0 ||
        !IsEnabled(module->items[other], type)) {
      return true;
    }
    // With one weight fewer on the tile, a constant-weight trigger may change state and fire.
    // FittingTrigger gave a trigger, so what is not a floor fitting is treated as a wall one.
    if (type->kind == ObjectKindFloor) {
      UpdateItemFloorCheckConstWeightTrigger(other, x, y, level);
    } else {
      UpdateItemWallCheckConstWeightTrigger(other, x, y, level);
    }
    return true;
  });
  // Asked only after the re-checks, since one of them may have taken the item away. Callers that
  // go on to use the item must use this answer or test their handle again.
  return taken.Here();
}

bool FallThroughPit(int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  VyrModule* module = GameModule;
  const ObjectDefinition* type = module != nullptr ? module->ItemObject(item) : nullptr;
  if (type == nullptr || module->items[item].data == nullptr) return false;
  const ItemRecord& record = module->items[item];
  const bool monster = type->kind == ObjectKindMonster;
  // An object with 1 step left already falls, one with 2 or more flies across. Spells, clouds and
  // doors are not taken by a pit, nor are flying monsters.
  const bool falls = (type->kind == ObjectKindStandard && record.Standard()->rangeLeft < 2) ||
                     (monster && !HasRole(GameData, type, ObjectRole::Flying));
  if (!falls) return false;
  // With no level below, or no inner cell there, the pit holds it.
  const WorldPlace below = CellOnNextLevel(x, y, level, LevelBelow);
  if (below.x == 0) return false;
  // Position is read while the item still lies here, and the handle carries it across the removal:
  // if a trigger consumes it, the placement below finds it gone and does nothing.
  const uint8_t position = record.position;
  const ItemHandle falling(*module, item);
  Vyr::RemoveItemFromTile(falling, x, y, level);
  Vyr::AddItemToTile(falling, below.x, below.y, below.level, position);
  MonsterAndPartyOnSameSquare(true);
  // Damage goes to the place and not to the monster, so it reaches what stands on the landing
  // tile. It comes after the placement, whose own reactions have by then run.
  if (monster) DamageTile(below.x, below.y, below.level, PitFallDamage, DamageAttackBlunt, nullptr);
  return true;
}

// --- The reactions ---------------------------------------------------------------------------

void AddItemToTileCheck(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  VyrModule* module = GameModule;
  // The caller's type must still be the item's, because the reactions rely on it to choose which
  // data to read.
  if (module == nullptr || type == nullptr || module->ItemObject(item) != type ||
      module->items[item].data == nullptr) {
    return;
  }
  // A reflector ends the matter for a moved spell: it neither hits nor triggers anything on this
  // tile, even if its direction came out the same. A spell just launched here is not turned.
  if (type->kind == ObjectKindSpell && HasMoved(module->items[item], type) &&
      ReflectSpell(*module, item, x, y, level)) {
    return;
  }
  if (!CausesReactions(type)) return;
  // The object number is kept beside the handle so that a conversion in place, with the same item
  // number but another object, also stops the walk.
  const int16_t object = module->items[item].object;
  const ItemHandle newcomer(*module, item);
  int steps = 0;
  // The newcomer is itself on this chain and is met as well. That is what lets a missile reach the
  // party on a tile with nothing else on it, since the party is tested while visiting an item.
  for (int16_t other = module->FirstItemOnTile(x, y, level); other != 0;) {
    if (module->items[other].object == -1) break;
    // The reaction may take the item away; its successor is read first.
    const int16_t next = module->NextOnChain(other, steps);
    ObjectDefinition* otherType = module->ItemObject(other);
    if (otherType != nullptr && React(*module, item, type, other, otherType, x, y, level)) return;
    // A reaction can answer false and still have changed the newcomer, so it is tested before the
    // next fitting sees it.
    if (!StillHolds(newcomer, object)) return;
    other = next;
  }
}

bool AddItemToTileCheckPit(int16_t item, ObjectDefinition*, int16_t, ObjectDefinition*, uint8_t x,
                           uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  return FallThroughPit(item, x, y, level);
}

bool AddItemToTileCheckStairsDown(int16_t item, ObjectDefinition*, int16_t, ObjectDefinition*,
                                  uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  VyrModule* module = GameModule;
  const WorldPlace below = CellOnNextLevel(x, y, level, LevelBelow);
  if (module == nullptr || below.x == 0) return false;
  // Worked out before the removal, from the corner the object still has here.
  const uint8_t position = StairsDownPosition(module->items[item].position, x, y, level, below);
  const ItemHandle going(*module, item);
  Vyr::RemoveItemFromTile(going, x, y, level);
  Vyr::AddItemToTile(going, below.x, below.y, below.level, position);
  return true;
}

bool AddItemToTileCheckStairsUp(int16_t item, ObjectDefinition*, int16_t, ObjectDefinition*,
                                uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  VyrModule* module = GameModule;
  const int32_t direction = FirstOpenNeighbour(x, y, level);
  // With no way off, the object stays on the stairs and the walk ends. Stairs down without a cell
  // below answer false instead, and the walk goes on.
  if (module == nullptr || direction < 0) return true;
  const uint8_t position = PushedOffPosition(module->items[item].position, direction);
  uint8_t toX = x;
  uint8_t toY = y;
  // Stairs up do not change the level: the object is moved to the open neighbour on the same one,
  // where its arrival is checked again.
  StepInDirection(static_cast<uint8_t>(direction), toX, toY);
  const ItemHandle pushed(*module, item);
  Vyr::RemoveItemFromTile(pushed, x, y, level);
  Vyr::AddItemToTile(pushed, toX, toY, level, position);
  return true;
}

bool AddItemToTileCheckTeleporter(int16_t item, ObjectDefinition* type, int16_t reacting,
                                  ObjectDefinition*, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, reacting, x, y, level);
  const ItemRecord& record = GameModule->items[item];
  if (type->kind == ObjectKindDoor || type->kind == ObjectKindCloud) return false;
  // Just launched on the teleporter: it goes where it was sent.
  const bool launched = InFlight(record, type) || type->kind == ObjectKindSpell;
  // A shot of range 10 fired from the teleporter's tile stays at 10 left; one that arrives with 9
  // left is sent on. Resting objects and monsters skip this test.
  if (launched && !HasMoved(record, type)) return false;
  // The call goes through a pointer that can be set to another function; with null, teleporters do
  // nothing and the walk goes on.
  return PlacementTeleport != nullptr && PlacementTeleport(reacting, item, x, y, level);
}

bool AddItemToTileCheckFloorTrigger(int16_t item, ObjectDefinition* type, int16_t reacting,
                                    ObjectDefinition*, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, reacting, x, y, level);
  VyrModule& module = *GameModule;
  const TriggerRecord* trigger = FittingTrigger(reacting);
  if (trigger == nullptr) return false;
  const ItemHandle newcomer(module, item);
  // A constant-weight plate is left to its own check, without the matching and direction tests
  // below. If it did not fire, nothing can have moved the newcomer.
  if (trigger->constantWeight != 0) {
    if (!UpdateItemFloorCheckConstWeightTrigger(reacting, x, y, level)) return false;
    return LeftTile(module, newcomer, type, x, y, level);
  }
  if (!MatchesPlate(module, *trigger, item, type)) return false;
  ItemRecord& record = module.items[item];
  if (PressesPlate(*trigger, record, type)) {
    PlaySoundAt(TableRecord(module.data->sounds, trigger->sound), x, y, level);
    int32_t facing = PressingDirection(record, type);
    // The source needs a direction from 0 to 3, so a newcomer without one gets a random one; -1
    // would turn into 255 in the cast.
    if (facing < 0) facing = RandNext() % Directions;
    const TriggerSource source = {&record, 0,     nullptr,           x,
                                  y,       level, TilePositionCentre, static_cast<uint8_t>(facing)};
    ActivateTrigger(reacting, source, true);
  }
  // The trigger may have moved, converted or destroyed the newcomer, so its place is looked up
  // again. If the plate was not pressed, this finds it still here and the walk goes on.
  return LeftTile(module, newcomer, type, x, y, level);
}

bool AddItemToTileCheckWallTrigger(int16_t item, ObjectDefinition* type, int16_t reacting,
                                   ObjectDefinition*, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, reacting, x, y, level);
  // Taken before the check, because a trigger that fires may remove the item and leave its number
  // useless for comparison.
  const ItemHandle newcomer(*GameModule, item);
  if (!UpdateItemWallCheckConstWeightTrigger(reacting, x, y, level)) return false;
  return LeftTile(*GameModule, newcomer, type, x, y, level);
}

bool AddItemToTileCheckDamager(int16_t item, ObjectDefinition*, int16_t reacting,
                               ObjectDefinition*, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, reacting, x, y, level);
  VyrModule& module = *GameModule;
  const ItemHandle newcomer(module, item);
  const int16_t object = module.items[item].object;
  const FloorItemData& damager = *module.items[reacting].Floor();
  // Strikes the whole tile, not just the arriving monster. The field that marks a discoverable
  // floor as found is passed here as the kind of damage.
  DamageTile(x, y, level, damager.strength, damager.subState, nullptr);
  // True if the monster did not survive as the same object, which ends its walk.
  return !StillHolds(newcomer, object);
}

bool AddItemToTileCheckHitMonster(int16_t item, ObjectDefinition* type, int16_t reacting,
                                  ObjectDefinition* reactingType, uint8_t x, uint8_t y,
                                  uint8_t level) {
  VYR_TRACE(item, reacting, x, y, level);
  VyrModule& module = *GameModule;
  const ItemRecord& flying = module.items[reacting];
  // The roles are reversed here: item is the monster walking in, and reacting is the missile
  // already on the tile. A spell counts as flying whenever it has data, an object only while range
  // is left.
  const bool spell = reactingType->kind == ObjectKindSpell && flying.data != nullptr;
  if (!spell && !InFlight(flying, reactingType)) return false;
  // Only the monster that stands foremost for the missile's corner can be struck; otherwise the
  // missile is left flying.
  if (module.GetTopMonster(x, y, level, flying.position, false) != item) return false;
  if (!MayHitMonster(reactingType, type, module.items[item], false)) return false;
  // The missile is what leaves the tile, yet true also ends the monster's walk, so one arrival
  // meets at most one missile this way.
  return Hit(module, reacting, item, x, y, level);
}

bool AddItemToTileCheckHitSomething(int16_t item, ObjectDefinition* type, int16_t reacting,
                                    ObjectDefinition* reactingType, uint8_t x, uint8_t y,
                                    uint8_t level) {
  VYR_TRACE(item, reacting, x, y, level);
  VyrModule& module = *GameModule;
  const ItemRecord& visited = module.items[reacting];
  if (reactingType->kind == ObjectKindDoor && visited.data != nullptr) {
    const uint8_t state = visited.Door()->state;
    const bool opener = type->kind == ObjectKindSpell && type->subType == SpellKindDoorOpening;
    // An open or hacked door lets missiles on to the tests below; only a door-opening spell still
    // acts on it. Otherwise the door's answer is final for this visit.
    if ((state != DoorStateOpen && state != DoorStateHacked) || opener) {
      return AddItemToTileCheckHitSomethingDoor(item, type, reacting, reactingType, x, y, level);
    }
  }
  const ItemRecord& newcomer = module.items[item];
  if (reactingType->kind == ObjectKindMonster && visited.data != nullptr &&
      module.GetTopMonster(x, y, level, newcomer.position, false) == reacting &&
      MayHitMonster(type, reactingType, visited, true)) {
    return AddItemToTileCheckHitSomethingMonster(item, type, reacting, reactingType, x, y, level);
  }
  // Does not depend on what is being visited, so it is reached for whichever item on the party's
  // tile gives no door or monster result.
  if (IsPartysTile(module, x, y, level)) {
    return AddItemToTileCheckHitSomethingParty(item, type, reacting, reactingType, x, y, level);
  }
  return false;
}

bool AddItemToTileCheckHitSomethingDoor(int16_t item, ObjectDefinition* type, int16_t reacting,
                                        ObjectDefinition* reactingType, uint8_t x, uint8_t y,
                                        uint8_t level) {
  VYR_TRACE(item, reacting, x, y, level);
  VyrModule& module = *GameModule;
  const ItemRecord& record = module.items[item];
  // Something launched from the door's own tile must be able to leave it, so it does not hit until
  // it has moved.
  if (!HasMoved(record, type)) return false;
  const bool grate = HasRole(GameData, reactingType, ObjectRole::MissilesPass);
  if (type->kind == ObjectKindSpell) {
    const int32_t kind = type->subType;
    // Spells of these kinds pass a door that lets missiles through.
    const bool passes = kind == SpellKindWamni || kind == SpellKindPlain ||
                        kind == SpellKindPoisonBlob;
    if (passes && grate) return false;
  } else if (HasRole(GameData, type, ObjectRole::EquippedOnMissile) && grate) {
    // Still in the half of the tile it came from, travelling north it lies
    // in corner 2 or 3, east in 3 or 0, south in 0 or 1, west in 1 or 2.
    const StandardItemData& flight = *record.Standard();
    const uint8_t direction = flight.flightDirection % Directions;
    const uint8_t position = record.position;
    const bool nearHalf = position <= TilePositionSouthwest &&
                          (position == (direction + 2) % Directions ||
                           position == (direction + 3) % Directions);
    if (nearHalf) return false;
    // With an initial range of 20, a missile with 19 or 18 left passes freely; at 17 the draw
    // below decides.
    if (flight.rangeInitial - FreeGrateSteps < flight.rangeLeft) return false;
    // An even draw lets it through, an odd one makes it hit, about half each. The draw is made
    // only when the earlier tests have not settled it.
    if (RandNext() % 2 == 0) return false;
  }
  return Hit(module, item, 0, x, y, level);
}

bool AddItemToTileCheckHitSomethingMonster(int16_t item, ObjectDefinition* type, int16_t reacting,
                                           ObjectDefinition*, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, reacting, x, y, level);
  VyrModule& module = *GameModule;
  // Nothing hits the monster on the tile it was launched from.
  if (!HasMoved(module.items[item], type)) return false;
  return Hit(module, item, reacting, x, y, level);
}

bool AddItemToTileCheckHitSomethingParty(int16_t item, ObjectDefinition* type, int16_t,
                                         ObjectDefinition*, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  VyrModule& module = *GameModule;
  const ItemRecord& record = module.items[item];
  // A member's own shot must first leave the party's tile or it would strike the one who sent it.
  // A shot with -1 for its sender is no member's and hits even before moving.
  bool hits = HasMoved(record, type);
  if (type->kind == ObjectKindStandard) {
    hits = hits || record.Standard()->throwerMember == -1;
  } else if (type->kind == ObjectKindSpell) {
    hits = hits || record.Spell()->casterMember == -1;
  }
  if (!hits) return false;
  CharacterRecord* member = module.GetMemberInTilePos(record.position);
  // Nobody stands in that corner, so the missile flies on past the party.
  if (member == nullptr) return false;
  // Damage comes before Hit, which takes the item off the tile and may use it up, so its impact
  // and launcher are read while they exist. Spells deal none here and leave their effect to Hit.
  if (type->kind == ObjectKindStandard) {
    const StandardItemData& flight = *record.Standard();
    DamageMemberHealth(member, flight.impact, DamagePhysical,
                       ObjectOf(module, flight.launcherObject));
  }
  return Hit(module, item, 0, x, y, level);
}
