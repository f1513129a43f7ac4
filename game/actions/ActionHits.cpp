#include "game/actions/ActionHits.h"

#include <algorithm>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/actions/ActionConversion.h"
#include "game/actions/ActionMoveTiles.h"
#include "game/world/monsters/QuarterTurn.h"
#include "game/world/party/WorldDeparture.h"
#include "game/world/party/SpellKinds.h"
#include "game/world/WorldDamage.h"
#include "game/world/WorldDepthCaps.h"
#include "game/world/party/WorldExperience.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/WorldHost.h"
#include "game/world/party/WorldPartyMovement.h"
#include "game/world/WorldPlacement.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/triggers/WorldTriggerQueue.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionHits")

namespace {

// A spell hits with its power this many times over; a caster learns from
// a spell that worked by its power this many times over.
constexpr int64_t SpellDamageFactor = 25;
constexpr int32_t SpellExperienceFactor = 5;
// A poison blob always hurts a monster at least this much.
constexpr int32_t PoisonBlobLeast = 10;
// A blob that hurts a member poisons it on an even draw, for 5 to 15 more.
constexpr int PoisonDrawRange = 11;
constexpr int32_t PoisonLeast = 5;
// A door-opening spell's toggles come due after this many ticks.
constexpr int16_t DoorToggleDelay = 2;
// A missile sticks in a soft monster on draws below this of 101.
constexpr int StickDrawRange = 101;
constexpr int StickChance = 25;
constexpr int TeleportDrawRange = 100;
constexpr uint8_t MonstersInCorners = 4;

// How deep teleports and spell explosions are nested at the moment.
int TeleportItemDepth = 0;
int TeleportPartyDepth = 0;
int SpellExplosionDepth = 0;

CharacterRecord* MemberInSlot(const VyrModule& module, int32_t slot) {
  return slot >= 0 && slot < PartySlotCount ? module.party.members[slot] : nullptr;
}

int32_t SpellDamage(int32_t power) { return utilSaturate(SpellDamageFactor * power); }

// The module's difficulty factor in percent: 100 at the easiest.
int64_t DifficultyFactor(const VyrModule& module) {
  return 100 - int64_t{module.difficulty} * 90 / 1200;
}

// The floor or wall item is shown (its hidden byte is 0).
bool IsShown(const VyrModule& module, int16_t item) {
  const ObjectDefinition* type = module.ItemObject(item);
  const ItemRecord& record = module.items[item];
  if (type == nullptr || record.data == nullptr) return false;
  if (type->kind == ObjectKindFloor) return record.Floor()->inactive == 0;
  if (type->kind == ObjectKindWall) return record.Wall()->inactive == 0;
  return false;
}

// Queues a toggle of the tile's door for every shown opening button on it;
// whether any was queued.
bool ToggleDoorByButtons(VyrModule& module, const SpellItemData& spell, uint8_t x, uint8_t y,
                         uint8_t level) {
  VYR_TRACE(x, y, level);
  bool queued = false;
  int steps = 0;
  for (int16_t item = module.FirstItemOnTile(x, y, level); item != 0;
       item = module.NextOnChain(item, steps)) {
    if (!HasRole(GameData, module.ItemObject(item), ObjectRole::OpeningButton) ||
        !IsShown(module, item)) {
      continue;
    }
    const int16_t door = module.GetDoor(x, y, level);
    if (door == 0) continue;
    const TriggerSource source = {nullptr, spell.power, nullptr, x,
                                  y,       level,       TilePositionCentre, spell.direction};
    AddToTriggerQueue(TriggerQueueDoor, door, source, TriggerToggle, 0, DoorToggleDelay);
    queued = true;
  }
  return queued;
}

// A poison blob on the party's tile hurts the member at the corner hit.
void PoisonMemberAt(VyrModule& module, uint8_t position, int32_t power,
                    ObjectDefinition* attacker) {
  VYR_TRACE(position, power);
  CharacterRecord* member = module.GetMemberInTilePos(position);
  if (member == nullptr) return;
  // What a death drops may run a conversion whose action sends the member
  // into a mirror.
  DamageMemberHealth(member, SpellDamage(power), DamageMagic, attacker);
  if (RandNext() % 2 != 0 || IsGone(member)) return;
  const int32_t more = RandNext() % PoisonDrawRange + PoisonLeast;
  member->poison = utilSaturate(int64_t{member->poison} + more);
}

uint8_t Rotated(uint8_t facing, uint8_t rotation) {
  if (rotation >= 4 && rotation <= 7) return static_cast<uint8_t>(rotation - 4);
  if (rotation >= 1 && rotation <= 3) return static_cast<uint8_t>((facing + rotation) % Directions);
  return facing;
}

// The corner an item keeps on a teleporter that sends it to its own tile,
// by the rotation and the item's new facing: a half turn swaps the corners
// across its facing; a quarter or set turn brings it forward, to the same
// side for an object at rest, else diagonally.
uint8_t CornerOnOwnTile(uint8_t position, uint8_t rotation, uint8_t facing, bool atRest) {
  static constexpr uint8_t Swapped[Directions][Directions] = {
      {1, 0, 2, 3}, {0, 2, 1, 3}, {0, 1, 3, 2}, {3, 1, 2, 0}};
  static constexpr uint8_t SameSide[Directions][Directions] = {
      {0, 1, 1, 0}, {1, 1, 2, 2}, {3, 2, 2, 3}, {0, 0, 3, 3}};
  static constexpr uint8_t Diagonal[Directions][Directions] = {
      {0, 1, 0, 1}, {2, 1, 2, 1}, {2, 3, 2, 3}, {0, 3, 0, 3}};
  if (position > TilePositionSouthwest || facing >= Directions) return position;
  if (rotation == 2) return Swapped[facing][position];
  if (rotation == 0 || rotation > 7) return position;
  return atRest ? SameSide[facing][position] : Diagonal[facing][position];
}

// Where a four-to-a-tile monster arrives on a crowded destination: a
// monster alone in the centre steps aside to corner 0, then its own place
// or the first free corner; failing all, its own place all the same.
uint8_t ArrivalOfCrowdedMonster(VyrModule& module, ObjectDefinition* type, uint8_t position,
                                uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(position, x, y, level);
  const int16_t centre = module.GetTopMonster(x, y, level, TilePositionCentre, false);
  const ObjectDefinition* centreType = module.ItemObject(centre);
  if (centreType != nullptr && module.items[centre].position == TilePositionCentre &&
      centreType->numberPerTile == MonstersInCorners) {
    Vyr::RemoveItemFromTile(centre, x, y, level);
    Vyr::AddItemToTile(centre, x, y, level, TilePositionNorthwest);
  }
  if (!module.IsTileBlockedToMonster(type, x, y, level, position, type->numberPerTile, false)) {
    return position;
  }
  for (uint8_t corner = TilePositionNorthwest; corner <= TilePositionSouthwest; ++corner) {
    if (!module.IsTileBlockedToMonster(type, x, y, level, corner, type->numberPerTile, false)) {
      return corner;
    }
  }
  return position;
}

}  // namespace

void ItemHitSomething(int16_t item, int16_t targetMonster, uint8_t x, uint8_t y, uint8_t level,
                      uint8_t position) {
  VYR_TRACE(item, targetMonster, x, y, level, position);
  VyrModule* module = GameModule;
  ObjectDefinition* type = module != nullptr ? module->ItemObject(item) : nullptr;
  if (type == nullptr) return;
  const ItemRecord& record = module->items[item];
  if (type->kind == ObjectKindSpell && record.data != nullptr) {
    SpellHitSomething(type, item, targetMonster, x, y, level, position);
  } else if (type->kind == ObjectKindCloud) {
    CloudHitSomething(type, item, targetMonster, x, y, level, position);
  } else if (type->kind == ObjectKindStandard && record.data != nullptr &&
             record.Standard()->rangeLeft > 0) {
    StandardHitSomething(type, item, targetMonster, x, y, level, position);
  } else {
    Vyr::AddItemToTile(item, x, y, level, position);
  }
}

void SpellHitSomething(ObjectDefinition* spellType, int16_t spell, int16_t targetMonster,
                       uint8_t x, uint8_t y, uint8_t level, uint8_t position) {
  VYR_TRACE(spellType, spell, targetMonster, x, y, level, position);
  VyrModule* module = GameModule;
  const ObjectDefinition* own = module != nullptr ? module->ItemObject(spell) : nullptr;
  // An item of another kind has no spell's data to read: it stays where its
  // caller keeps it.
  if (spellType == nullptr || own == nullptr || own->kind != ObjectKindSpell ||
      module->items[spell].data == nullptr) {
    return;
  }
  // Spells exploding into spells that explode at once: past the cap the
  // new spell goes unused.
  if (SpellExplosionDepth >= SpellExplosionDepthCap) {
    module->DestroyItem(spell, true);
    return;
  }
  NestingLevel nesting(SpellExplosionDepth);
  const SpellItemData data = *module->items[spell].Spell();
  ObjectDefinition* attacker =
      data.sourceObject != -1 ? TableRecord(module->data->objects, data.sourceObject) : nullptr;
  const bool monsterOnTile = module->GetTopMonster(x, y, level, TilePositionCentre, false) != 0;
  ObjectDefinition* targetType = module->ItemObject(targetMonster);
  bool worked = false;
  switch (spellType->subType) {
    case SpellKindFire:
      worked = monsterOnTile;
      DamageTile(x, y, level, SpellDamage(data.power), DamageFire, attacker);
      if (targetMonster != 0 && HasRole(GameData, targetType, ObjectRole::FireHeals)) {
        module->DestroyItem(spell, true);
        return;
      }
      break;
    case SpellKindLightning:
    case SpellKindWamni:
      worked = monsterOnTile;
      DamageTile(x, y, level, SpellDamage(data.power),
                 spellType->subType == SpellKindLightning ? DamageLightning : DamageWamni,
                 attacker);
      break;
    case SpellKindDoorOpening:
      worked = ToggleDoorByButtons(*module, data, x, y, level);
      break;
    case SpellKindPlain:
      worked = monsterOnTile;
      break;
    case SpellKindPoisonBlob: {
      worked = monsterOnTile;
      const PartyRecord& party = module->party;
      if (party.x == x && party.y == y && party.level == level) {
        PoisonMemberAt(*module, position, data.power, attacker);
      } else if (targetMonster != 0 && targetType != nullptr &&
                 targetType->kind == ObjectKindMonster) {
        const int64_t amount = data.power * DifficultyFactor(*module) * SpellDamageFactor / 100;
        DamageMonster(targetMonster, utilSaturate(std::max<int64_t>(PoisonBlobLeast, amount)), x,
                      y, level, DamagePoisonBlob);
      }
      break;
    }
    case SpellKindPoisonCloud:
      worked = monsterOnTile;
      DamageTile(x, y, level, SpellDamage(data.power), DamagePoisonCloud, attacker);
      break;
    case SpellKindPushAway:
      worked = ActionMoveTileAwayFromParty(x, y, level) != 0;
      break;
    case SpellKindPullTowards:
      worked = ActionMoveTileTowardsParty(x, y, level) != 0;
      break;
    default:
      break;
  }
  CharacterRecord* caster = MemberInSlot(*module, data.casterMember);
  if (worked && caster != nullptr) {
    ExperienceWizard(caster, utilSaturate(int64_t{data.power} * SpellExperienceFactor));
  }
  // What the spell did may have ended it already.
  if (module->items[spell].object == -1) return;
  const uint16_t generation = module->itemGenerations[spell];
  ConvertItem(spell, spellType->conversions[ConvertExplode], data.power, 0, 0, nullptr, nullptr, x,
              y, level, position, data.direction, PlaceWhereItLies, caster);
  // An explosion into its own type starts the spell afresh where it is; one
  // that never lay on a tile would be kept nowhere.
  DestroyIfLeftNowhere(spell, generation);
}

void CloudHitSomething(ObjectDefinition* type, int16_t item, int16_t targetMonster, uint8_t x,
                       uint8_t y, uint8_t level, uint8_t position) {
  VYR_TRACE(type, item, targetMonster, x, y, level, position);
  Vyr::AddItemToTile(item, x, y, level, position);
}

void StandardHitSomething(ObjectDefinition* type, int16_t item, int16_t targetMonster, uint8_t x,
                          uint8_t y, uint8_t level, uint8_t position) {
  VYR_TRACE(type, item, targetMonster, x, y, level, position);
  VyrModule* module = GameModule;
  if (module == nullptr || type == nullptr || module->ItemObject(item) == nullptr ||
      module->items[item].data == nullptr) {
    return;
  }
  StandardItemData& data = *module->items[item].Standard();
  data.rangeLeft = 0;
  module->SetItemRequiresUpdate(item);
  CharacterRecord* thrower = MemberInSlot(*module, data.throwerMember);
  const ObjectDefinition* targetType = module->ItemObject(targetMonster);
  const int16_t targetObject = targetType != nullptr ? module->items[targetMonster].object : -1;
  const uint16_t generation = module->itemGenerations[item];
  const uint16_t targetGeneration = module->itemGenerations[targetMonster];
  if (targetType != nullptr) {
    if (thrower != nullptr) ExperienceNinja(thrower, data.impact);
    const int64_t blunt = int64_t{data.impact} * targetType->damageFactors[0] / 100;
    DamageMonster(targetMonster, utilSaturate(blunt), x, y, level, DamageAttackBlunt);
    // What the monster's death dropped may have destroyed the object, and
    // another item taken its slot.
    if (module->itemGenerations[item] != generation) return;
  }
  const ConversionRecord& breaking = type->conversions[ConvertBreak];
  if (breaking.newObject != -1) {
    ConvertItem(item, breaking, data.charge, 0, 0, nullptr, nullptr, x, y, level, position,
                data.flightDirection, PlaceWhereItLies, thrower);
    return;
  }
  const bool survived = targetType != nullptr &&
                        module->itemGenerations[targetMonster] == targetGeneration &&
                        module->items[targetMonster].object == targetObject;
  if (survived && HasRole(GameData, targetType, ObjectRole::SoftBody) &&
      HasRole(GameData, type, ObjectRole::EquippedOnMissile) &&
      RandNext() % StickDrawRange < StickChance) {
    for (int16_t& carried : module->items[targetMonster].Monster()->carried) {
      if (carried != 0) continue;
      carried = item;
      return;
    }
  }
  Vyr::AddItemToTile(item, x, y, level, position);
  PlayHitSound(type, x, y, level);
}

void PlayHitSound(const ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(type, x, y, level);
  SoundDefinition* sound =
      type != nullptr && GameData != nullptr ? TableRecord(GameData->sounds, type->sounds[0]) : nullptr;
  if (sound != nullptr) PlaySoundAt(sound, x, y, level);
}

bool TeleportItem(int16_t teleporter, int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(teleporter, item, x, y, level);
  VyrModule* module = GameModule;
  // Teleporters that send to each other: past the cap an item stays.
  if (module == nullptr || TeleportItemDepth >= TeleportDepthCap) return false;
  const ObjectDefinition* teleporterType = module->ItemObject(teleporter);
  ObjectDefinition* type = module->ItemObject(item);
  if (teleporterType == nullptr || teleporterType->kind != ObjectKindFloor || type == nullptr ||
      module->items[teleporter].data == nullptr) {
    return false;
  }
  const TeleporterRecord* sending = module->items[teleporter].Floor()->teleporter;
  if (sending == nullptr) return false;
  if (RandNext() % TeleportDrawRange >= sending->probability) return false;
  if (!DoesOpByMatchObject(TableRecord(module->data->objects, sending->operatedBy), type, 0)) {
    return false;
  }
  if (SoundDefinition* sound = TableRecord(module->data->sounds, sending->sound)) {
    PlaySoundAt(sound, x, y, level);
  }
  ItemRecord& record = module->items[item];
  uint8_t* facing = FacingOfItem(*module, item);
  if (facing != nullptr) {
    *facing = Rotated(*facing, sending->rotation);
    if (type->kind == ObjectKindStandard && IsSide(record.position)) {
      record.position = static_cast<uint8_t>(TilePositionNorth + *facing % Directions);
    }
  }
  const uint8_t toX = sending->destX;
  const uint8_t toY = sending->destY;
  const uint8_t toLevel = sending->destLevel;
  if (toX == x && toY == y && toLevel == level) {
    const bool atRest = type->kind == ObjectKindStandard && record.Standard()->rangeLeft == 0;
    if (facing != nullptr) {
      record.position = CornerOnOwnTile(record.position, sending->rotation, *facing, atRest);
    }
    return false;
  }
  uint8_t arrival = record.position;
  if (type->kind == ObjectKindMonster && type->numberPerTile == MonstersInCorners &&
      module->IsTileBlockedToMonster(type, toX, toY, toLevel, arrival, MonstersInCorners, false)) {
    arrival = ArrivalOfCrowdedMonster(*module, type, arrival, toX, toY, toLevel);
  }
  Vyr::RemoveItemFromTile(item, x, y, level);
  {
    NestingLevel nesting(TeleportItemDepth);
    Vyr::AddItemToTile(item, toX, toY, toLevel, arrival);
  }
  MonsterAndPartyOnSameSquare(true);
  return true;
}

void TeleportParty(int16_t teleporter) {
  VYR_TRACE(teleporter);
  VyrModule* module = GameModule;
  if (module == nullptr || TeleportPartyDepth >= TeleportDepthCap) return;
  const ObjectDefinition* teleporterType = module->ItemObject(teleporter);
  if (teleporterType == nullptr || teleporterType->kind != ObjectKindFloor ||
      module->items[teleporter].data == nullptr) {
    return;
  }
  const TeleporterRecord* sending = module->items[teleporter].Floor()->teleporter;
  if (sending == nullptr || RandNext() % TeleportDrawRange >= sending->probability) return;
  PartyRecord& party = module->party;
  const ObjectDefinition* operatedBy = TableRecord(module->data->objects, sending->operatedBy);
  if (!DoesOpByMatchParty(operatedBy, party.hasLeader != 0)) return;
  if (SoundDefinition* sound = TableRecord(module->data->sounds, sending->sound)) {
    PlaySoundAt(sound, party.x, party.y, party.level);
  }
  const uint8_t facing = Rotated(party.facing, sending->rotation);
  {
    NestingLevel nesting(TeleportPartyDepth);
    ChangePartyLocation(sending->destX, sending->destY, sending->destLevel, facing, facing, true);
  }
  int32_t& used = party.counters[CounterTeleportersUsed];
  used = utilSaturate(int64_t{used} + 1);
}
