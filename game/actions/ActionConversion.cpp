#include "game/actions/ActionConversion.h"

#include <algorithm>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/actions/ActionContext.h"
#include "game/actions/ActionEquipment.h"
#include "game/actions/ActionHits.h"
#include "game/actions/ActionPlaceHandle.h"
#include "game/world/ItemTypes.h"
#include "game/world/party/PartyMembers.h"
#include "game/world/monsters/QuarterTurn.h"
#include "game/world/WorldCells.h"
#include "game/world/WorldDamage.h"
#include "game/world/WorldDepthCaps.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldNumbers.h"
#include "game/world/party/WorldPartyMovement.h"
#include "game/world/WorldPlacement.h"
#include "game/world/WorldReactionBudget.h"
#include "game/world/WorldTileWalk.h"
#include "game/world/party/WorldRoster.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionConversion")

namespace {

// How deep conversions whose actions run nest right now.
int conversionActionDepth = 0;

// The four sides of a tile follow its four corners: side = corner + 4.
constexpr uint8_t SideOfCorner = TilePositionNorth - TilePositionNorthwest;
// What falls into a pit drops one level and takes this blow where it lands.
// Kinds of cloud and what each makes of the power.
constexpr int32_t CloudLasting = 3;
constexpr int32_t CloudFixedStrength = 2;  // kind 6
constexpr int32_t CloudThinPercent = 30;   // kind 8
// Where a cloud hangs on a tile with a closed door, by the door's axis (0
// east-west, 1 north-south) and the position asked: the corners go to the
// door's two sides, the other two sides to the centre.
constexpr uint8_t CloudAgainstDoor[2][TilePositionCentre + 1] = {
    {TilePositionWest, TilePositionEast, TilePositionEast, TilePositionWest, TilePositionCentre,
     TilePositionEast, TilePositionCentre, TilePositionWest, TilePositionCentre},
    {TilePositionNorth, TilePositionNorth, TilePositionSouth, TilePositionSouth, TilePositionNorth,
     TilePositionCentre, TilePositionSouth, TilePositionCentre, TilePositionCentre},
};

int32_t PowerOrDrawn(int32_t power) {
  if (power != 0) return power;
  return RandNext() % RandomPowerRange + 1;
}

bool IsCorner(uint8_t position) { return position <= TilePositionSouthwest; }

// Where a conversion's new object goes and which way it faces.
struct Placement {
  uint8_t x;
  uint8_t y;
  uint8_t level;
  uint8_t position;
  uint8_t facing;
};

void PlaceWhereTheObjectLies(VyrModule& module, int16_t item, Placement& at) {
  VYR_TRACE(item, at.x, at.y, at.level);
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t level = 0;
  module.GetItemXYZ(item, x, y, level, at.x, at.y, at.level, false);
  if (x == 0 && y == 0 && level == 0) return;
  at = {x, y, level, module.items[item].position, at.facing};
  if (const uint8_t* facing = FacingOfItem(module, item)) at.facing = *facing;
}

// The conversion's action, for the acting member, with the object as its
// target; the placement then follows the object or the party.
int32_t RunConversionAction(VyrModule& module, int16_t item, const ConversionRecord& conversion,
                            int16_t* holderSlot, int16_t* handSlot, Placement& at,
                            int32_t placement, CharacterRecord* member) {
  VYR_TRACE(item, holderSlot, handSlot, placement, member);
  PartyRecord& party = module.party;
  CharacterRecord* acting = member;
  if (acting == nullptr && handSlot != nullptr && handSlot != &party.mouseItem) {
    acting = GetMemberFromItemPos(handSlot);
  }
  uint8_t position = at.position;
  uint8_t facing = at.facing;
  if (handSlot != nullptr) {
    facing = party.facing;
    position = 0;
    if (IsLiving(acting)) {
      position = static_cast<uint8_t>(module.GetMemberTilePosition(acting));
    } else if (IsLiving(party.leader)) {
      position = static_cast<uint8_t>(module.GetMemberTilePosition(party.leader));
    }
  } else if (facing == FacingNone) {
    facing = static_cast<uint8_t>(RandNext() % Directions);
  }
  const int16_t typeBefore = module.items[item].object;
  const int32_t result = ActionAction(
      TableRecord(module.data->actions, conversion.action), acting, nullptr, &module.items[item],
      handSlot, conversion.actionObject1, conversion.actionObject2, conversion.strength, 0, 0, 0, 0,
      holderSlot, at.x, at.y, at.level, position, facing);
  if (placement == PlaceOnPartysTile) {
    at = {party.x, party.y, party.level, TilePositionCentre, party.facing};
  } else if (placement == PlaceWhereItLies && module.items[item].object == typeBefore) {
    PlaceWhereTheObjectLies(module, item, at);
  }
  return result;
}

// The same type again: the object starts afresh.
void Refresh(VyrModule& module, int16_t item, int16_t* handSlot) {
  VYR_TRACE(item, handSlot);
  const ObjectDefinition* type = module.ItemObject(item);
  ItemRecord& record = module.items[item];
  if (type->kind == ObjectKindStandard && record.data != nullptr) {
    record.Standard()->lifetime = type->defaultLifetime;
    record.Standard()->charge = type->defaultCharge < 0 ? int16_t{1} : type->defaultCharge;
  } else if (type->kind == ObjectKindMonster && record.data != nullptr) {
    record.Monster()->health = record.Monster()->healthMax;
  }
  if (handSlot != nullptr) *handSlot = item;
  module.SetItemRequiresUpdate(item);
}

// A pit opened on the tile: what can fall drops to the cell below, and the
// party falls unless it levitates.
void OpenPit(VyrModule& module, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  // What a fall sets off below may take the next item away: the chain is
  // walked as it stood.
  WalkTileSnapshot(x, y, level, [&](int16_t item) {
    FallThroughPit(item, x, y, level);
    return true;
  });
  const PartyRecord& party = module.party;
  if (party.x != x || party.y != y || party.level != level || party.levitationTimer != 0) return;
  PartyFallsIntoPit();
}

using PlaceNewItem = void (*)(int16_t item, ObjectDefinition* type, int16_t* handSlot, uint8_t x,
                              uint8_t y, uint8_t level, uint8_t position, uint8_t facing,
                              int32_t power, int32_t range, int32_t initialRange);

PlaceNewItem PlacerOf(int32_t kind) {
  switch (kind) {
    case ObjectKindMonster: return ConvertItemToMonster;
    case ObjectKindDoor: return ConvertItemToDoor;
    case ObjectKindFloor: return ConvertItemToFloor;
    case ObjectKindWall: return ConvertItemToWall;
    case ObjectKindStandard: return ConvertItemToStandard;
    case ObjectKindSpell: return ConvertItemToSpell;
    case ObjectKindCloud: return ConvertItemToCloud;
    default: return nullptr;
  }
}

}  // namespace

uint8_t* FacingOfItem(VyrModule& module, int16_t item) {
  const ObjectDefinition* type = module.ItemObject(item);
  if (type == nullptr) return nullptr;
  ItemRecord& record = module.items[item];
  if (record.data == nullptr) return nullptr;
  switch (type->kind) {
    case ObjectKindStandard: return &record.Standard()->flightDirection;
    case ObjectKindSpell: return &record.Spell()->direction;
    case ObjectKindMonster: return &record.Monster()->facing;
    default: return nullptr;
  }
}

int32_t ConvertItem(int16_t item, const ConversionRecord& conversion, int32_t power, int32_t range,
                    int32_t initialRange, int16_t* holderSlot, int16_t* handSlot, uint8_t x,
                    uint8_t y, uint8_t level, uint8_t position, uint8_t facing, int32_t placement,
                    CharacterRecord* member) {
  VYR_TRACE(item, conversion.newObject, power, range, initialRange, holderSlot, handSlot, x, y,
            level, position, facing, placement, member);
  VyrModule* module = GameModule;
  if (module == nullptr || module->ItemObject(item) == nullptr) return 0;
  const bool sameType = module->items[item].object == conversion.newObject;
  if (conversion.sound != -1) {
    GetWorldHost().MakeSoundXYZ(TableRecord(module->data->sounds, conversion.sound), x, y, level,
                                false, 0, 2, nullptr, false);
  }
  Placement at = {x, y, level, position, facing};
  int32_t result = 0;
  // Both the action and the object's unequip conversion as it is taken out
  // may free the record a place lies in.
  const PlaceHandle holder(holderSlot);
  const PlaceHandle hand(handSlot);
  // Past the operation's reaction budget the object converts without its
  // action: actions that convert again more than once at each depth (a
  // boost consuming its own type for every member) would run for hours.
  ReactionOperation operation;
  if (conversion.action != -1 && conversionActionDepth < ConversionActionDepthCap &&
      operation.Spend()) {
    const NestingLevel nesting(conversionActionDepth);
    const uint16_t generation = module->itemGenerations[item];
    result =
        RunConversionAction(*module, item, conversion, holderSlot, handSlot, at, placement, member);
    // The action ended the object: a newcomer in its slot is not this object.
    if (module->itemGenerations[item] != generation) return result;
    // A place the action freed is no place: the object is then found where
    // it lies, and a new object goes where the placement says.
    holderSlot = holder.Place();
    handSlot = hand.Place();
  }
  if (sameType) {
    // An action that changed the object's type has made it something else.
    if (module->items[item].object != conversion.newObject) return result;
    // A place of the table the action took the object out of keeps what it
    // holds now, and the object stays where the action laid it: put back as
    // well, it would lie in two places. The caller's own variable still
    // names it.
    if (handSlot != nullptr && !hand.CallersOwn() && *handSlot != item &&
        (*handSlot != 0 || module->IsItemPlaced(item))) {
      Refresh(*module, item, nullptr);
      // Taken out and put nowhere while the place was filled: it lies down.
      if (!module->IsItemPlaced(item)) Vyr::AddItemToTile(item, at.x, at.y, at.level, at.position);
      return result;
    }
    Refresh(*module, item, handSlot);
    return result;
  }
  // An unequip conversion on the way out may leave another object to free.
  const int16_t taken = RemoveItemFromDungeon(item, holderSlot, x, y, level);
  if (taken == 0) return result;
  module->DestroyItem(taken, true);
  handSlot = hand.Place();
  // A place the action filled meanwhile (a reload into the hand) keeps what
  // it holds: the new object goes where the placement says. The caller's own
  // variable still names the object taken.
  if (handSlot != nullptr && *handSlot != 0 && *handSlot != taken) handSlot = nullptr;
  if (conversion.newObject != -1) {
    ConvertItemToSomething(TableRecord(module->data->objects, conversion.newObject), handSlot, at.x,
                           at.y, at.level, at.position, at.facing, power, range, initialRange);
  }
  return result;
}

int16_t ConvertItemToSomething(ObjectDefinition* type, int16_t* handSlot, uint8_t x, uint8_t y,
                               uint8_t level, uint8_t position, uint8_t facing, int32_t power,
                               int32_t range, int32_t initialRange) {
  VYR_TRACE(type, handSlot, x, y, level, position, facing, power, range, initialRange);
  VyrModule* module = GameModule;
  if (module == nullptr || type == nullptr) return 0;
  const int16_t item = module->CreateNewItem(type);
  if (item <= 0) return 0;
  const PlaceNewItem place = PlacerOf(type->kind);
  if (place == nullptr || module->items[item].data == nullptr) {
    module->DestroyItem(item, true);
    return 0;
  }
  place(item, type, handSlot, x, y, level, position, facing, power, range, initialRange);
  return module->items[item].object != -1 ? item : 0;
}

void ConvertItemToStandard(int16_t item, ObjectDefinition* type, int16_t* handSlot, uint8_t x,
                           uint8_t y, uint8_t level, uint8_t position, uint8_t facing,
                           int32_t power, int32_t range, int32_t initialRange) {
  VYR_TRACE(item, type, handSlot, x, y, level, position, facing, power, range, initialRange);
  VyrModule& module = *GameModule;
  StandardItemData* data = module.items[item].Standard();
  if (type->defaultCharge == -1) data->charge = Narrow(PowerOrDrawn(power));
  data->flightDirection = facing;
  data->impact = Narrow(range);
  data->rangeLeft = Narrow(range);
  data->rangeInitial = Narrow(initialRange);
  data->throwerMember = -1;
  data->launcherObject = -1;
  module.SetItemRequiresUpdate(item);
  if (data->lifetime < 0) {
    const uint16_t generation = module.itemGenerations[item];
    ConvertItem(item, type->conversions[ConvertExpire], data->charge, data->rangeLeft,
                data->rangeInitial, nullptr, handSlot, x, y, level, position, data->flightDirection,
                PlaceWhereItLies, nullptr);
    // Expiring into its own type it is refreshed where it lies: nowhere,
    // unless a hand took it. Kept so, it would be lost to play.
    DestroyIfLeftNowhere(item, generation);
    return;
  }
  if (handSlot != nullptr) {
    EquipItemInPos(handSlot, item);
    return;
  }
  // An object lies in a corner of an open tile and against a side of a wall.
  const bool wall = module.IsTileARealWall(x, y, level);
  if (wall && IsCorner(position)) {
    position = static_cast<uint8_t>(position + SideOfCorner);
  } else if (!wall && IsSide(position)) {
    position = static_cast<uint8_t>(position - SideOfCorner);
  } else if (position == TilePositionCentre) {
    position = static_cast<uint8_t>(RandNext() % Directions + (wall ? SideOfCorner : 0));
  }
  Vyr::AddItemToTile(item, x, y, level, position);
}

void ConvertItemToMonster(int16_t item, ObjectDefinition* type, int16_t*, uint8_t x, uint8_t y,
                          uint8_t level, uint8_t position, uint8_t facing, int32_t power, int32_t,
                          int32_t) {
  VYR_TRACE(item, type, x, y, level, position, facing, power);
  VyrModule& module = *GameModule;
  MonsterItemData* data = module.items[item].Monster();
  const int32_t percent = PowerOrDrawn(power);
  data->health = utilSaturate(int64_t{data->health} * percent / RandomPowerRange);
  data->healthMax = data->health;
  if (type->numberPerTile == 1) {
    position = TilePositionCentre;
  } else if (type->numberPerTile == 2 && IsCorner(position)) {
    position = static_cast<uint8_t>(position + SideOfCorner);
  } else if (type->numberPerTile != 2 && IsSide(position)) {
    position = static_cast<uint8_t>(position - SideOfCorner);
  }
  const PartyRecord& party = module.party;
  if (party.x == x && party.y == y && party.level == level) {
    uint8_t aheadX = x;
    uint8_t aheadY = y;
    StepInDirection(party.facing, aheadX, aheadY);
    if (module.IsTileFreeForMonster(type, aheadX, aheadY, level, position, type->numberPerTile)) {
      x = aheadX;
      y = aheadY;
    }
  }
  data->facing = facing;
  Vyr::AddItemToTile(item, x, y, level, position);
  MonsterAndPartyOnSameSquare(true);
}

void ConvertItemToDoor(int16_t item, ObjectDefinition* type, int16_t*, uint8_t x, uint8_t y,
                       uint8_t level, uint8_t, uint8_t, int32_t, int32_t, int32_t) {
  VYR_TRACE(item, type, x, y, level);
  VyrModule& module = *GameModule;
  const auto open = [&module, level](uint8_t cellX, uint8_t cellY) {
    return !module.IsTileARealWall(cellX, cellY, level);
  };
  // A door stands across the way between its open neighbours.
  const bool northSouth =
      open(x, static_cast<uint8_t>(y - 1)) || open(x, static_cast<uint8_t>(y + 1)) ||
      (!open(static_cast<uint8_t>(x - 1), y) && !open(static_cast<uint8_t>(x + 1), y));
  module.items[item].Door()->axis = northSouth ? 1 : 0;
  Vyr::AddItemToTile(item, x, y, level, TilePositionCentre);
}

void ConvertItemToFloor(int16_t item, ObjectDefinition* type, int16_t*, uint8_t x, uint8_t y,
                        uint8_t level, uint8_t, uint8_t, int32_t, int32_t, int32_t) {
  VYR_TRACE(item, type, x, y, level);
  VyrModule& module = *GameModule;
  Vyr::AddItemToTile(item, x, y, level, TilePositionCentre);
  if (HasRole(GameData, type, ObjectRole::Pit)) OpenPit(module, x, y, level);
}

void ConvertItemToWall(int16_t item, ObjectDefinition* type, int16_t*, uint8_t x, uint8_t y,
                       uint8_t level, uint8_t position, uint8_t facing, int32_t, int32_t, int32_t) {
  VYR_TRACE(item, type, x, y, level, position, facing);
  VyrModule& module = *GameModule;
  if (module.IsTileAWallOrPillar(x, y, level)) {
    Vyr::AddItemToTile(item, x, y, level, position);
    return;
  }
  // Onto the neighbouring wall that faces the tile: the one ahead first.
  const auto wallTowards = [&module, x, y, level](uint8_t direction) {
    uint8_t wallX = x;
    uint8_t wallY = y;
    StepInDirection(direction, wallX, wallY);
    return module.IsTileAWallOrPillar(wallX, wallY, level);
  };
  int direction = facing < Directions && wallTowards(facing) ? facing : -1;
  for (uint8_t d = DirectionNorth; direction < 0 && d <= DirectionWest; ++d) {
    if (wallTowards(d)) direction = d;
  }
  if (direction < 0) {
    // A wall object with no wall to hang on is no object.
    module.DestroyItem(item, true);
    return;
  }
  uint8_t wallX = x;
  uint8_t wallY = y;
  StepInDirection(static_cast<uint8_t>(direction), wallX, wallY);
  const uint8_t facingSide = static_cast<uint8_t>(TilePositionNorth + (direction + 2) % Directions);
  Vyr::AddItemToTile(item, wallX, wallY, level, facingSide);
}

void ConvertItemToSpell(int16_t item, ObjectDefinition* type, int16_t*, uint8_t x, uint8_t y,
                        uint8_t level, uint8_t position, uint8_t facing, int32_t power,
                        int32_t range, int32_t initialRange) {
  VYR_TRACE(item, type, x, y, level, position, facing, power, range, initialRange);
  SpellItemData* data = GameModule->items[item].Spell();
  data->power = Narrow(PowerOrDrawn(power));
  if (range <= 0) {
    SpellHitSomething(type, item, 0, x, y, level, TilePositionCentre);
    return;
  }
  data->powerLeft = Narrow(range);
  data->powerInitial = Narrow(initialRange);
  data->direction = facing;
  data->casterMember = -1;
  data->sourceObject = -1;
  Vyr::AddItemToTile(item, x, y, level, position);
}

void ConvertItemToCloud(int16_t item, ObjectDefinition* type, int16_t*, uint8_t x, uint8_t y,
                        uint8_t level, uint8_t position, uint8_t, int32_t power, int32_t, int32_t) {
  VYR_TRACE(item, type, x, y, level, position, power);
  VyrModule& module = *GameModule;
  CloudItemData* data = module.items[item].Cloud();
  power = PowerOrDrawn(power);
  const int32_t kind = type->subType;
  if (kind >= 1 && kind <= CloudKindsThatLast) {
    data->strength = Narrow(power);
    data->life = CloudLasting;
  } else if (kind == 5 || kind == 7) {
    data->strength = Narrow(power);
  } else if (kind == 6) {
    data->strength = CloudFixedStrength;
  } else if (kind == 8) {
    data->strength = Narrow(utilSaturate(int64_t{power} * CloudThinPercent / RandomPowerRange));
  }
  // Against a closed door a cloud hangs on the door's side of the tile.
  const int16_t door = module.GetDoor(x, y, level);
  const DoorItemData* doorData = door != 0 ? module.items[door].Door() : nullptr;
  if (doorData == nullptr || doorData->state != DoorStateClosed || position > TilePositionCentre) {
    position = TilePositionCentre;
  } else {
    position = CloudAgainstDoor[doorData->axis != 0 ? 1 : 0][position];
  }
  Vyr::AddItemToTile(item, x, y, level, position);
}

void DestroyIfLeftNowhere(int16_t item, uint16_t generation) {
  VYR_TRACE(item, generation);
  VyrModule* module = GameModule;
  if (module == nullptr || item <= 0 || item >= ItemTableSize ||
      module->itemGenerations[item] != generation || module->items[item].object == -1 ||
      module->IsItemPlaced(item)) {
    return;
  }
  module->DestroyItem(item, true);
}

void ExamineMouseItem(CharacterRecord* member) {
  VYR_TRACE(member);
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  PartyRecord& party = module->party;
  const ObjectDefinition* type = module->ItemObject(party.mouseItem);
  if (type == nullptr || type->conversions[ConvertExamine].newObject == -1) return;
  ConvertItem(party.mouseItem, type->conversions[ConvertExamine], 0, 0, 0, &party.mouseItem,
              &party.mouseItem, party.x, party.y, party.level, TilePositionCentre, party.facing,
              PlaceOnPartysTile, member);
}
