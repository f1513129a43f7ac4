#include "game/world/WorldItemUpdates.h"

#include <cstdint>
#include <cstdlib>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/actions/ActionConversion.h"
#include "game/actions/ActionEquipment.h"
#include "game/world/ItemTypes.h"
#include "game/world/monsters/QuarterTurn.h"
#include "game/world/WorldDamage.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/WorldHost.h"
#include "game/world/monsters/WorldMonsterMovement.h"
#include "game/world/WorldPlacement.h"
#include "game/world/WorldState.h"
#include "game/world/WorldTick.h"
#include "game/world/WorldTileWalk.h"
#include "game/world/triggers/WorldTriggers.h"
#include "module/GameGlobals.h"
#include "module/ItemHandle.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldItemUpdates")

namespace {

constexpr uint8_t AnyDirection = 5;
constexpr int DriftRange = 65;  // pixel offsets 0 to 64

// --- Doors ----------------------------------------------------------------------
constexpr int8_t DoorDestroyed = -1;
constexpr int8_t DoorWrapsAt = 16;
constexpr int OpenSound = 0;
constexpr int ImpactSound = 2;  // the first hit sound, "HIT_BY_FORCE"
// The moving sound steps from side to side by this much of a tile.
constexpr double DoorSoundShift = 0.025;
// A closing door strikes what stands in its way.
constexpr int8_t DoorStrikesParty = 11;
constexpr int8_t DoorSpringsBack = 9;
constexpr int32_t DoorBlow = 85;
constexpr int32_t DoorBlowOnMonsters = 4;  // a quarter of the blow
constexpr int8_t DoorYieldsToMonsters = 2;
// The state from which a monster of each height (0 flat to 3 tall) stops
// a closing door; flat ones never do.
constexpr int MonsterHeights = 4;
constexpr int8_t DoorStopsAt[MonsterHeights] = {DoorWrapsAt, 15, 13, 11};
// A pillar and a table hold a door where they stand.
constexpr int8_t DoorOnPillar = 11;
constexpr int8_t DoorRestsOnPillar = 9;
constexpr int8_t DoorOnTable = 13;
constexpr int8_t DoorRestsOnTable = 11;
// A monster the door hurt badly enough is pushed.
constexpr int64_t HealthSteps = 5;  // fifths
constexpr int32_t LowHealthDivisor = 10;
constexpr int16_t MoveCountdownCut = 2;

// --- Clouds and spells ---------------------------------------------------------
constexpr int32_t LastCloudKind = 8;
constexpr int32_t HarmlessCloudKind = 8;
constexpr int CloudHurtsEvery = 6;  // ticks
constexpr int32_t CloudHurtDivisor = 3;
constexpr int CloudDriftDistance = 4;  // tiles from the party
constexpr int16_t SteadyGlow = 100;
constexpr int16_t LastingSpellPower = 1000;
constexpr int32_t GlowKeptPercent = 97;

// The item's record while it is an item of the type with its data.
ItemRecord* RecordOfType(int16_t item, const ObjectDefinition* type) {
  VyrModule* module = GameModule;
  if (module == nullptr || type == nullptr || module->ItemObject(item) != type) return nullptr;
  ItemRecord& record = module->items[item];
  return record.data != nullptr ? &record : nullptr;
}

// Unlinks and frees a trace that has faded.
void Vanish(VyrModule& module, int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  const ItemHandle fading(module, item);
  Vyr::RemoveItemFromTile(fading, x, y, level);
  module.DestroyItem(fading, true);
}

SoundDefinition* TypeSound(const VyrModule& module, const ObjectDefinition* type, int slot) {
  return TableRecord(module.data->sounds, type->sounds[slot]);
}

// The side (+1 or -1, 0 centred) of the moving sound a door of `count`
// sounds a movement makes at the state; false for none.
bool DoorSoundSide(int32_t count, int8_t state, int& side) {
  const auto among = [state](std::initializer_list<int> states) {
    for (const int s : states) {
      if (s == state) return true;
    }
    return false;
  };
  switch (count) {
    case 1:
      side = 0;
      return among({1, 9});
    case 2:
      side = among({2, 14}) ? 1 : -1;
      return among({2, 14, 6, 10});
    case 4:
      side = among({1, 5, 11, 15}) ? 1 : -1;
      return among({1, 5, 11, 15, 3, 7, 9, 13});
    case 8:
      side = state % 2 != 0 ? 1 : -1;
      return state >= 1 && state <= 15;
    default:
      return false;
  }
}

void PlayDoorStep(const VyrModule& module, const ObjectDefinition* type, const DoorItemData& door,
                  int8_t state, uint8_t x, uint8_t y, uint8_t level) {
  int side = 0;
  SoundDefinition* sound = TypeSound(module, type, OpenSound);
  if (sound == nullptr || !DoorSoundSide(type->subType, state, side)) return;
  // The orientation byte is set when the passage runs north-south.
  const double shift = side * DoorSoundShift;
  if (door.axis != 0) {
    PlaySoundAt(sound, x + shift, y, level);
  } else {
    PlaySoundAt(sound, x, y + shift, level);
  }
}

// The closing door strikes every living member and springs back.
void StrikeParty(VyrModule& module, const ObjectDefinition* type, uint8_t x, uint8_t y,
                 uint8_t level) {
  VYR_TRACE(x, y, level);
  PartyRecord& party = module.party;
  PlaySoundAt(TypeSound(module, type, ImpactSound), x, y, level);
  for (CharacterRecord* member : party.members) {
    if (member == nullptr || member->health <= 0) continue;
    PlaySoundAt(module.audioParty[AudioHitByDoor], party.x, party.y, party.level);
    DamageMemberHealth(member, DoorBlow, DamageDoor, nullptr);
  }
  ++party.counters[CounterHitByDoors];
}

bool PushMonster(int16_t monster, uint8_t direction, uint8_t x, uint8_t y, uint8_t level) {
  using Push = bool (*)(int16_t, uint8_t&, uint8_t&, uint8_t&, bool);
  constexpr Push pushes[Directions] = {MoveMonsterNorth, MoveMonsterEast, MoveMonsterSouth,
                                       MoveMonsterWest};
  // Forced: the monster moves without turning first.
  return pushes[direction % Directions](monster, x, y, level, false);
}

// A blow of the door; a monster it hurt badly is pushed ahead, else back,
// else it takes fright and hurries.
void StrikeMonster(VyrModule& module, const ObjectDefinition* door, int16_t monster, uint8_t x,
                   uint8_t y, uint8_t level) {
  VYR_TRACE(monster, x, y, level);
  PlaySoundAt(TypeSound(module, door, ImpactSound), x, y, level);
  const ItemRecord& record = module.items[monster];
  const int16_t object = record.object;
  const ItemHandle struck(module, monster);
  const ObjectDefinition* type = module.ItemObject(monster);
  const int32_t before = record.Monster()->health;
  const int64_t blow = int64_t{DoorBlow} * type->damageFactors[BluntFactor] / 100;
  DamageMonster(monster, utilSaturate(blow / DoorBlowOnMonsters), x, y, level, DamageAttackBlunt);
  if (!StillHolds(struck, object) || record.Monster()->health <= 0) return;
  MonsterItemData* data = record.Monster();
  const int32_t after = data->health;
  // A monster made at no strength has a maximum of 0.
  const int64_t maximum = data->healthMax != 0 ? data->healthMax : 1;
  const bool crossedFifth = (HealthSteps * before - HealthSteps) / maximum !=
                            (HealthSteps * after - HealthSteps) / maximum;
  const bool belowTenth = after < data->healthMax / LowHealthDivisor;
  if (!crossedFifth && !belowTenth) return;
  const uint8_t facing = data->facing;
  if (PushMonster(monster, facing, x, y, level)) return;
  if (PushMonster(monster, static_cast<uint8_t>(facing + 2), x, y, level)) return;
  if (!StillHolds(struck, object)) return;
  data = record.Monster();
  if (data->fear == 0) data->fear = 1;
  if (data->moveTimer > MoveCountdownCut) data->moveTimer -= MoveCountdownCut;
}

// The tallest monster in the way stops the door: every monster of its
// height is struck and the door yields. The state after.
int8_t StopAtMonsters(VyrModule& module, const ObjectDefinition* door, int8_t state, uint8_t x,
                      uint8_t y, uint8_t level) {
  const ObjectDefinition* tallest = module.ItemObject(module.GetTallestMonster(x, y, level));
  if (tallest == nullptr || tallest->height < 1 || tallest->height >= MonsterHeights ||
      state < DoorStopsAt[tallest->height]) {
    return state;
  }
  VYR_TRACE(state, tallest->height);
  const int32_t height = tallest->height;
  // A struck monster may leave the tile, and where it goes may take the
  // next one away: the chain is walked as it stood.
  WalkTileSnapshot(x, y, level, [&](int16_t item) {
    const ObjectDefinition* type = module.ItemObject(item);
    if (type != nullptr && type->kind == ObjectKindMonster && type->height == height &&
        module.items[item].data != nullptr) {
      StrikeMonster(module, door, item, x, y, level);
    }
    return true;
  });
  return static_cast<int8_t>(state - DoorYieldsToMonsters);
}

// --- Shops -------------------------------------------------------------------------

// The shop is the item that shows a stock item: its fronts, buttons and
// counters name the shop, and the shop names the stock of its own tile.
void ChooseShownStock(VyrModule& module, WallItemData& shop, uint8_t x, uint8_t y,
                      uint8_t level) {
  if (IsEnabledShopStock(module, shop.shop)) return;
  VYR_TRACE(shop.shop, x, y, level);
  int steps = 0;
  for (int16_t item = module.FirstItemOnTile(x, y, level); item != 0;
       item = module.NextOnChain(item, steps)) {
    if (IsEnabledShopStock(module, item)) {
      shop.shop = item;
      return;
    }
  }
}

// --- Standard objects and spells ------------------------------------------------------

// The contents that ask for an update, each as the walk updates items,
// while the container itself stays what it is.
void UpdateContents(VyrModule& module, int16_t container, const ObjectDefinition* type,
                    uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(container, x, y, level);
  const ItemRecord& record = module.items[container];
  const int16_t object = record.object;
  const ItemHandle holder(module, container);
  for (int32_t slot = 0; slot < type->capacity; ++slot) {
    if (!StillHolds(holder, object) || record.Standard()->contents == nullptr) return;
    int16_t* place = &record.Standard()->contents[slot];
    if (module.ItemObject(*place) != nullptr && module.items[*place].requiresUpdate != 0) {
      UpdateItem(*place, x, y, level, place);
    }
  }
}

// An object that follows the party's turns becomes its form for the
// party's facing.
void FollowPartysFacing(VyrModule& module, int16_t item, const ObjectDefinition* type, uint8_t x,
                        uint8_t y, uint8_t level, int16_t* holder) {
  const uint8_t facing = module.party.facing;
  if (facing >= Directions) return;
  const ConversionRecord& conversion = type->conversions[ConvertNorth + facing];
  const ItemRecord& record = module.items[item];
  if (TableRecord(module.data->objects, conversion.newObject) == nullptr ||
      conversion.newObject == record.object) {
    return;
  }
  VYR_TRACE(item, facing);
  ConvertItem(item, conversion, 0, 0, 0, holder, holder, x, y, level, record.position, facing,
              PlaceAsGiven, nullptr);
}

void Move(int16_t item, uint8_t direction, uint8_t x, uint8_t y, uint8_t level) {
  MoveItemDirection(item, direction, x, y, level, true, false);
}

// --- Constant-weight triggers ------------------------------------------------------------

bool DirectionFits(const TriggerRecord& trigger, uint8_t direction) {
  return trigger.direction == AnyDirection || trigger.direction == direction;
}

// The last item on the plate's tile that presses it (0 for none): a monster,
// an object at rest or a spell by the trigger's on and over flags, with
// what it carries or holds when over is set, and any other item as it is.
int16_t PresserOnTile(VyrModule& module, const TriggerRecord& trigger,
                      ObjectDefinition* operatedBy, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  const bool on = trigger.on != 0;
  const bool over = trigger.over != 0;
  int16_t presser = 0;
  int steps = 0;
  for (int16_t item = module.FirstItemOnTile(x, y, level); item != 0;
       item = module.NextOnChain(item, steps)) {
    const ItemRecord& record = module.items[item];
    ObjectDefinition* type = module.ItemObject(item);
    if (record.object == -1) break;
    if (type == nullptr || record.data == nullptr) continue;
    uint8_t direction = AnyDirection;
    bool holdingsPress = false;
    switch (type->kind) {
      case ObjectKindMonster:
        if (!over && !(on && !HasRole(GameData, type, ObjectRole::Flying))) continue;
        direction = record.Monster()->facing;
        holdingsPress = over;
        break;
      case ObjectKindStandard: {
        const StandardItemData& standard = *record.Standard();
        const bool flying = standard.rangeLeft != 0;
        if (!over && !(on && !flying)) continue;
        direction = flying ? standard.flightDirection : AnyDirection;
        holdingsPress = over;
        break;
      }
      case ObjectKindSpell:
        if (!over) continue;
        direction = record.Spell()->direction;
        break;
      default:
        break;
    }
    int count = 0;
    const int16_t* held = holdingsPress ? module.ItemHoldings(item, count) : nullptr;
    for (int i = 0; i < count; ++i) {
      if (DoesOpByMatchObject(operatedBy, module.ItemObject(held[i]), held[i])) presser = held[i];
    }
    if (DoesOpByMatchObject(operatedBy, type, 0) && DirectionFits(trigger, direction)) {
      presser = item;
    }
  }
  return presser;
}

// The trigger of the item when it is a fitting of the kind.
TriggerRecord* KindsTrigger(int16_t item, ObjectKind kind) {
  const ObjectDefinition* type = GameModule != nullptr ? GameModule->ItemObject(item) : nullptr;
  return type != nullptr && type->kind == kind ? FittingTrigger(item) : nullptr;
}

// A constant-weight trigger whose pressed state changed stores it, sounds
// and fires; false when the state stays.
bool SettleWeight(VyrModule& module, int16_t item, TriggerRecord& trigger, bool pressed,
                  int16_t presser, uint8_t x, uint8_t y, uint8_t level, uint8_t position,
                  int32_t facing) {
  if ((trigger.weightState != 0) == pressed) return false;
  VYR_TRACE(item, pressed, presser);
  PlaySoundAt(TableRecord(module.data->sounds, trigger.sound), x, y, level);
  trigger.weightState = pressed ? 1 : 0;
  ItemRecord* object = pressed && presser != 0 ? &module.items[presser] : nullptr;
  if (facing < 0) facing = RandNext() % Directions;
  const TriggerSource source = {object, 0,        nullptr,  x,
                                y,      level,    position, static_cast<uint8_t>(facing)};
  ActivateTrigger(item, source, pressed);
  return true;
}

}  // namespace

bool IsEnabledShopStock(const VyrModule& module, int16_t item) {
  const ObjectDefinition* type = module.ItemObject(item);
  return HasRole(GameData, type, ObjectRole::ShopStock) && module.items[item].data != nullptr &&
         module.items[item].Wall()->inactive == 0;
}

void UpdateItemDoor(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  ItemRecord* const updated = RecordOfType(item, type);
  if (updated == nullptr) return;
  VyrModule* module = GameModule;
  ItemRecord& record = *updated;
  DoorItemData* door = record.Door();
  int8_t state = static_cast<int8_t>(door->state);
  if (state == DoorStateClosed || state == DoorStateOpen || state == DoorDestroyed) {
    record.requiresUpdate = 0;
    return;
  }
  PartyRecord& party = module->party;
  if (state < DoorDestroyed) {
    // A smashed door falls apart.
    door->state = static_cast<uint8_t>(++state);
    if (state != DoorDestroyed) return;
    ConvertItem(item, type->conversions[ConvertBash], 0, 0, 0, nullptr, nullptr, x, y, level,
                TilePositionCentre, FacingNone, PlaceAsGiven, nullptr);
    ++party.counters[CounterDoorsSmashed];
    return;
  }
  const int16_t object = record.object;
  const ItemHandle moving(*module, item);
  PlayDoorStep(*module, type, *door, state, x, y, level);
  door->state = static_cast<uint8_t>(++state);
  if (party.x == x && party.y == y && party.level == level && party.hasLeader != 0 &&
      state == DoorStrikesParty) {
    StrikeParty(*module, type, x, y, level);
    state = DoorSpringsBack;
  }
  door->state = static_cast<uint8_t>(state);
  state = StopAtMonsters(*module, type, state, x, y, level);
  if (!StillHolds(moving, object)) return;
  door = record.Door();
  if (state == DoorOnPillar && module->GetPillar(x, y, level) != 0) state = DoorRestsOnPillar;
  if (state == DoorOnTable && module->GetTable(x, y, level) != 0) state = DoorRestsOnTable;
  if (state == DoorWrapsAt) state = DoorStateClosed;
  door->state = static_cast<uint8_t>(state);
  if (state == DoorStateClosed) ++party.counters[CounterDoorsClosed];
  if (state == DoorStateOpen) ++party.counters[CounterDoorsOpened];
}

void UpdateItemFloor(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  ItemRecord* const record = RecordOfType(item, type);
  if (record == nullptr) return;
  VyrModule* module = GameModule;
  FloorItemData* floor = record->Floor();
  if (HasRole(GameData, type, ObjectRole::Haze)) {
    floor->driftX = static_cast<uint8_t>(RandNext() % DriftRange);
    floor->driftY = static_cast<uint8_t>(RandNext() % DriftRange);
    if (floor->strength > 0) --floor->strength;
    if (floor->strength <= 0) Vanish(*module, item, x, y, level);
  } else if (HasRole(GameData, type, ObjectRole::MonsterGenerator)) {
    if (floor->generatorRecharge > 0) --floor->generatorRecharge;
  } else if (HasRole(GameData, type, ObjectRole::Footprints)) {
    if (floor->strength > 0) --floor->strength;
    if (floor->strength <= 0) Vanish(*module, item, x, y, level);
  }
}

void UpdateItemWall(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  ItemRecord* const record = RecordOfType(item, type);
  if (record == nullptr) return;
  WallItemData* wall = record->Wall();
  if (HasRole(GameData, type, ObjectRole::Shooter) && wall->shooterRecharge > 0) {
    --wall->shooterRecharge;
  }
  // Only the shop chooses: a front's own field is the link to its shop,
  // which stock chosen into it would lose.
  if (HasRole(GameData, type, ObjectRole::Shop)) {
    ChooseShownStock(*GameModule, *wall, x, y, level);
  }
}

void UpdateItemCloud(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  ItemRecord* const updated = RecordOfType(item, type);
  const int32_t kind = type != nullptr ? type->subType : 0;
  if (updated == nullptr || kind < 1 || kind > LastCloudKind) return;
  VyrModule* module = GameModule;
  ItemRecord& record = *updated;
  CloudItemData* cloud = record.Cloud();
  if (kind <= CloudKindsThatLast) {
    if (--cloud->life <= 0) Vanish(*module, item, x, y, level);
    return;
  }
  const int16_t object = record.object;
  const ItemHandle hurting(*module, item);
  if (World.TickCounter % CloudHurtsEvery == 0 && kind != HarmlessCloudKind) {
    DamageTile(x, y, level, cloud->strength / CloudHurtDivisor, DamagePoisonCloud, nullptr);
    if (!StillHolds(hurting, object)) return;
    cloud = record.Cloud();
  }
  const PartyRecord& party = module->party;
  const bool nearParty = level == party.level && std::abs(x - party.x) <= CloudDriftDistance &&
                         std::abs(y - party.y) <= CloudDriftDistance;
  const WorldPlace& partysTile = World.PartysTileLocation;
  const bool onPartysTile = x == partysTile.x && y == partysTile.y && level == partysTile.level;
  if (nearParty || onPartysTile) {
    cloud->driftX = static_cast<uint8_t>(RandNext() % DriftRange);
    cloud->driftY = static_cast<uint8_t>(RandNext() % DriftRange);
  }
  --cloud->strength;
  cloud->frameToggle = cloud->frameToggle == 0 ? 1 : 0;
  if (cloud->strength <= 0) Vanish(*module, item, x, y, level);
}

void UpdateItemStdSpell(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level,
                        int16_t* holder) {
  VYR_TRACE(item, x, y, level, holder);
  ItemRecord* const updated = RecordOfType(item, type);
  if (updated == nullptr) return;
  VyrModule* module = GameModule;
  ItemRecord& record = *updated;
  const int16_t object = record.object;
  const ItemHandle updatedItem(*module, item);
  if (type->kind == ObjectKindStandard && type->capacity > 0) {
    UpdateContents(*module, item, type, x, y, level);
  }
  if (!StillHolds(updatedItem, object)) return;
  // Nothing held flies: a step would put it on a tile while its holder still
  // names it. A held object that was flying stops where it is held.
  if (holder != nullptr) EndFlightWhereTaken(item);
  if (type->kind == ObjectKindSpell) {
    SpellItemData* spell = record.Spell();
    if (spell->power != SteadyGlow && spell->powerLeft < LastingSpellPower) {
      spell->power = static_cast<int16_t>(spell->power * GlowKeptPercent / 100);
    }
    if (holder == nullptr) Move(item, spell->direction, x, y, level);
    return;
  }
  if (type->kind != ObjectKindStandard) return;
  const StandardItemData* standard = record.Standard();
  if (standard->rangeLeft != 0) {
    Move(item, standard->flightDirection, x, y, level);
  } else {
    FollowPartysFacing(*module, item, type, x, y, level, holder);
  }
  if (!StillHolds(updatedItem, object)) return;
  StandardItemData* timed = record.Standard();
  if (timed->lifetime == 0 || --timed->lifetime >= 1) return;
  ConvertItem(item, type->conversions[ConvertExpire], 0, 0, 0, holder, holder, x, y, level,
              record.position, timed->flightDirection, PlaceAsGiven, nullptr);
}

bool UpdateItemFloorCheckConstWeightTrigger(int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  VyrModule* module = GameModule;
  TriggerRecord* trigger = KindsTrigger(item, ObjectKindFloor);
  if (trigger == nullptr) return false;
  ObjectDefinition* operatedBy = TableRecord(module->data->objects, trigger->operatedBy);
  const PartyRecord& party = module->party;
  const bool members = party.hasLeader != 0;
  const bool partyHere = party.x == x && party.y == y && party.level == level;
  const bool partyFits = partyHere && DirectionFits(*trigger, party.facing);
  const bool over = trigger->over != 0;
  if (DoesOpByMatchParty(operatedBy, members) && partyFits && (over || party.levitationTimer == 0)) {
    return SettleWeight(*module, item, *trigger, true, 0, x, y, level, TilePositionCentre, -1);
  }
  const int16_t presser = PresserOnTile(*module, *trigger, operatedBy, x, y, level);
  bool pressed = presser != 0;
  if (!pressed && over && partyFits && members) pressed = IsObjectCarriedByParty(operatedBy);
  return SettleWeight(*module, item, *trigger, pressed, presser, x, y, level, TilePositionCentre,
                      -1);
}

bool UpdateItemWallCheckConstWeightTrigger(int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  VyrModule* module = GameModule;
  TriggerRecord* trigger = KindsTrigger(item, ObjectKindWall);
  if (trigger == nullptr) return false;
  ObjectDefinition* operatedBy = TableRecord(module->data->objects, trigger->operatedBy);
  const uint8_t position = module->items[item].position;
  int16_t presser = 0;
  int steps = 0;
  for (int16_t other = module->FirstItemOnTile(x, y, level); other != 0;
       other = module->NextOnChain(other, steps)) {
    if (module->items[other].position == position &&
        DoesOpByMatchObject(operatedBy, module->ItemObject(other), other)) {
      presser = other;
    }
  }
  // A wall item stands at a side: its facing is the side's direction.
  const int32_t facing = static_cast<uint8_t>(position - TilePositionNorth);
  return SettleWeight(*module, item, *trigger, presser != 0, presser, x, y, level, position,
                      facing);
}
