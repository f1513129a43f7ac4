#include "game/actions/ActionEnding.h"

#include <algorithm>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/actions/ActionContext.h"
#include "game/actions/ActionConversion.h"
#include "game/actions/ActionHits.h"
#include "game/world/party/WorldDeparture.h"
#include "game/world/party/PartyMembers.h"
#include "game/world/WorldDamage.h"
#include "game/world/WorldDepthCaps.h"
#include "game/world/WorldPlacement.h"
#include "game/world/WorldStats.h"
#include "module/GameGlobals.h"
#include "module/ItemHandle.h"
#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionEnding")

namespace {

// A potion's effects grow with its charge through these divisors; past the
// charges given here a divisor would reach 0 and turn healing into harm.
constexpr double HealthDivisorBase = 7.0;
constexpr double HealthDivisorPerCharge = 0.06;
constexpr int32_t HealthDivisorChargeMost = 116;
constexpr double AttributeDivisorBase = 5.0;
constexpr double AttributeDivisorPerCharge = 0.03;
constexpr int32_t AttributeDivisorChargeMost = 166;
constexpr int64_t PotionManaBase = 40;
constexpr int64_t PotionManaPercent = 240;
constexpr int32_t ManaMost = 9990;
constexpr int64_t PotionShieldFactor = 4;
// Plain food and drink count their amounts tenfold.
constexpr int64_t PlainFactor = 10;
// Injuries a potion heals, by its charge: below each bound one more.
constexpr int32_t PotionInjuryBounds[] = {25, 44, 63, 75, 88};
constexpr int32_t InjuriesMost = 6;
// The injury bits in the order they heal: by value 4, 8, 32, 2, 16, 1.
constexpr int32_t InjuryHealOrder[] = {InjuryLegs, InjuryFeet,     InjuryRightHand,
                                       InjuryBody, InjuryLeftHand, InjuryHead};
// A dropped object's place before the first drop.
constexpr uint8_t NoDropYet = 255;

// The bonus positions of an object type that a consumable uses.
constexpr int BonusHealth = BonusStats;
constexpr int BonusStamina = BonusStats + 1;
constexpr int BonusMana = BonusStats + 2;

int32_t Times(int64_t a, int64_t b) { return utilSaturate(a * b); }

// trunc(amount x maximum / divisor), in floating point.
int32_t Divided(int32_t amount, int32_t maximum, double divisor) {
  const double value = static_cast<double>(amount) * maximum / divisor;
  return utilSaturate(static_cast<int64_t>(std::clamp(value, -2147483648.0, 2147483647.0)));
}

void AddPoison(CharacterRecord* member, int64_t amount) {
  member->poison = std::max(0, utilSaturate(member->poison + amount));
}

using ChangeRule = void (*)(CharacterRecord*, int32_t);
constexpr ChangeRule AttributeChanges[AttributeCount] = {ChangeMemberStr, ChangeMemberDex,
                                                        ChangeMemberWis, ChangeMemberVit,
                                                        ChangeMemberAma, ChangeMemberAfi};

// A foul potion or food may kill, and the remains' trigger take the member
// out of play: it drinks or eats no further (WhileMemberStays).
void DrinkPotion(CharacterRecord* member, const ObjectDefinition* type, int32_t charge) {
  VYR_TRACE(member, charge);
  const int32_t* bonus = type->bonuses;
  const double d = HealthDivisorBase -
                   HealthDivisorPerCharge * std::min(charge, HealthDivisorChargeMost);
  const double e = AttributeDivisorBase -
                   AttributeDivisorPerCharge * std::min(charge, AttributeDivisorChargeMost);
  WhileMemberStays(
      member, [&] { ChangeMemberFood(member, Times(charge, bonus[BonusFood])); },
      [&] { ChangeMemberWater(member, Times(charge, bonus[BonusWater])); },
      [&] {
        if (bonus[BonusHealth] != 0) {
          ChangeMemberHealth(member, Divided(bonus[BonusHealth], member->effHealthMax, d));
        }
      },
      [&] {
        if (bonus[BonusStamina] != 0) {
          ChangeMemberStamina(member, Divided(bonus[BonusStamina], member->effStaminaMax, d));
        }
      },
      [&] {
        const int64_t mana =
            int64_t{bonus[BonusMana]} * (charge + PotionManaBase) * PotionManaPercent / 100;
        // A foul potion drains mana to nothing, never below.
        member->mana = std::clamp(utilSaturate(member->mana + mana), 0, ManaMost);
        // Strength to vitality; the two resistances become shields instead.
        for (int i = 0; i < 4; ++i) {
          const int32_t amount = bonus[BonusAttributes + i];
          if (amount != 0) {
            AttributeChanges[i](member, Divided(amount, member->*BaseAttributeMaxima[i], e));
          }
        }
        member->shieldSpell = utilSaturate(member->shieldSpell + int64_t{bonus[BonusAttributes + 4]} *
                                                                     charge * PotionShieldFactor);
        member->shieldFire = utilSaturate(member->shieldFire + int64_t{bonus[BonusAttributes + 5]} *
                                                                   charge * PotionShieldFactor);
        AddPoison(member, int64_t{type->poison} * charge);
      });
}

void EatPlain(CharacterRecord* member, const ObjectDefinition* type) {
  VYR_TRACE(member);
  const int32_t* bonus = type->bonuses;
  WhileMemberStays(
      member, [&] { ChangeMemberFood(member, bonus[BonusFood]); },
      [&] { ChangeMemberWater(member, bonus[BonusWater]); },
      [&] { ChangeMemberHealth(member, Times(PlainFactor, bonus[BonusHealth])); },
      [&] { ChangeMemberStamina(member, Times(PlainFactor, bonus[BonusStamina])); },
      [&] {
        ChangeMemberMana(member, Times(PlainFactor, bonus[BonusMana]));
        for (int i = 0; i < AttributeCount; ++i) {
          AttributeChanges[i](member, Times(PlainFactor, bonus[BonusAttributes + i]));
        }
        AddPoison(member, type->poison);
      });
}

int32_t InjuriesHealed(const CharacterRecord* member, const ObjectDefinition* type, bool potion,
                       int32_t charge) {
  const int32_t health = type->bonuses[BonusHealth];
  if (potion) {
    int32_t count = 1;
    for (int32_t bound : PotionInjuryBounds) {
      if (charge < bound) return count;
      ++count;
    }
    return count;
  }
  if (member->effHealthMax <= 0) return 1;
  return std::min<int32_t>(InjuriesMost, 6 * (health / member->effHealthMax) + 1);
}

void HealInjuries(CharacterRecord* member, int32_t count) {
  VYR_TRACE(member, count);
  for (int32_t healed = 0; healed < count; ++healed) {
    const int32_t* bit = std::find_if(std::begin(InjuryHealOrder), std::end(InjuryHealOrder),
                                      [member](int32_t b) { return (member->injuries & b) != 0; });
    if (bit == std::end(InjuryHealOrder)) return;
    member->injuries &= ~*bit;
  }
}

// Drops an object beside a dying monster at the next place of its drops.
void DropBeside(VyrModule& module, int16_t object, uint8_t monsterPosition, uint8_t& dropped,
                uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(object, monsterPosition, dropped);
  UpdateDroppedTpos(monsterPosition, dropped);
  Vyr::AddItemToTile(object, x, y, level, dropped);
  const ObjectDefinition* type = module.ItemObject(object);
  PlayHitSound(type, x, y, level);
}

// The facing a dungeon-wide walk hands on: a flight's direction or a
// monster's facing.
uint8_t WalkFacing(VyrModule& module, int16_t item) {
  const uint8_t* facing = FacingOfItem(module, item);
  return facing != nullptr ? *facing : 0;
}

using EndOne = int32_t (*)(ItemRecord*, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, int32_t);

// Every item of the kind on the inner tiles of every level large enough.
// A tile stops after perTileCap calls (0: no cap), for conversions that
// append to the tile being walked what the walk would end again.
int32_t EndEverywhere(int32_t kind, EndOne end, int32_t power, int32_t perTileCap) {
  VYR_TRACE(kind, power, perTileCap);
  VyrModule* module = GameModule;
  if (module == nullptr) return 0;
  constexpr int SmallestWalked = 10;
  int32_t result = 0;
  for (int32_t level = 0; level < module->levelCount; ++level) {
    const LevelRecord* record = module->levels[level];
    if (record == nullptr || record->width <= SmallestWalked || record->height <= SmallestWalked) {
      continue;
    }
    const uint8_t z = static_cast<uint8_t>(level);
    for (int x = LevelBorder; x <= record->width - LevelBorder - 1; ++x) {
      for (int y = LevelBorder; y <= record->height - LevelBorder - 1; ++y) {
        const uint8_t cx = static_cast<uint8_t>(x);
        const uint8_t cy = static_cast<uint8_t>(y);
        int steps = 0;
        int32_t calls = 0;
        for (int16_t item = module->FirstItemOnTile(cx, cy, z); item != 0;) {
          const int16_t next = module->NextOnChain(item, steps);
          const ObjectDefinition* type = module->ItemObject(item);
          if (type != nullptr && type->kind == kind) {
            if (perTileCap > 0 && calls >= perTileCap) break;
            ++calls;
            ItemRecord& target = module->items[item];
            if (end(&target, cx, cy, z, target.position, WalkFacing(*module, item), power) == 1) {
              result = 1;
            }
          }
          item = next;
        }
      }
    }
  }
  return result;
}

// Converts a monster or spell by its ending conversion where it is.
void ConvertWhereItIs(ItemRecord* item, ConversionSlot slot, uint8_t x, uint8_t y, uint8_t level,
                      uint8_t position, uint8_t facing, int32_t power) {
  const ObjectDefinition* type = GameModule->ItemObject(item->number);
  ConvertItem(item->number, type->conversions[slot], power, 0, 0, nullptr, nullptr, x, y, level,
              position, facing, PlaceWhereItLies, nullptr);
}

// The item's type when the item is of the kind, else null.
ObjectDefinition* TypeOfKind(const ItemRecord* item, int32_t kind) {
  if (item == nullptr || GameModule == nullptr) return nullptr;
  ObjectDefinition* type = GameModule->ItemObject(item->number);
  return type != nullptr && type->kind == kind && item->data != nullptr ? type : nullptr;
}

// The mouse hand or the member's slot that carries the item; null when none does.
int16_t* CarryingPlace(VyrModule& module, int16_t item) {
  PartyRecord& party = module.party;
  if (party.mouseItem == item) return &party.mouseItem;
  for (CharacterRecord* member : party.members) {
    if (member == nullptr) continue;
    for (int16_t& slot : member->slots) {
      if (slot == item) return &slot;
    }
  }
  return nullptr;
}

}  // namespace

int32_t ActionConsume(CharacterRecord* member, ItemRecord* item, int16_t* holderSlot,
                      bool silent) {
  VYR_TRACE(member, item, holderSlot, silent);
  VyrModule* module = GameModule;
  member = ActionMember(member);
  ObjectDefinition* type = TypeOfKind(item, ObjectKindStandard);
  if (module == nullptr || !IsLiving(member) || type == nullptr) return 0;
  StatsItemConsumedAddUse(type);
  const bool potion = HasRole(GameData, type, ObjectRole::Potion);
  const int32_t charge = item->Standard()->charge;
  if (potion) {
    DrinkPotion(member, type, charge);
  } else {
    EatPlain(member, type);
  }
  if (type->bonuses[BonusHealth] > 0 && !IsGone(member) && member->injuries != 0) {
    HealInjuries(member, InjuriesHealed(member, type, potion, charge));
  }
  ConversionRecord conversion = type->conversions[ConvertConsume];
  if (silent) conversion.sound = -1;
  // Eaten from a hand the caller did not name: the hand lets go of it.
  if (holderSlot == nullptr) holderSlot = CarryingPlace(*module, item->number);
  const PartyRecord& party = module->party;
  ConvertItem(item->number, conversion, 0, 0, 0, holderSlot, holderSlot, party.x, party.y,
              party.level, TilePositionCentre, party.facing, PlaceOnPartysTile, member);
  return 1;
}

void ConsumeMouseItem(CharacterRecord* member) {
  VYR_TRACE(member);
  VyrModule* module = GameModule;
  if (module == nullptr || member == nullptr) return;
  PartyRecord& party = module->party;
  // The consume conversion's action may send the member into a mirror.
  if (party.mouseItem > 0) {
    ActionConsume(member, &module->items[party.mouseItem], &party.mouseItem, false);
  }
  if (!IsGone(member)) module->CalculateAllStats(member);
  if (party.leader != nullptr) module->CalculateAllStats(party.leader);
}

int32_t ActionStopFlying(ItemRecord* item, uint8_t x, uint8_t y, uint8_t level, uint8_t position,
                         uint8_t facing, int32_t power) {
  VYR_TRACE(item, x, y, level, position, facing, power);
  power = ActionPower(power);
  const ObjectDefinition* type = TypeOfKind(item, ObjectKindStandard);
  if (type == nullptr) return 0;
  StandardItemData* data = item->Standard();
  if (data->rangeLeft > 0) {
    data->rangeLeft = 0;
    GameModule->SetItemRequiresUpdate(item->number);
    const ConversionRecord& breaking = type->conversions[ConvertBreak];
    if (breaking.newObject != -1) {
      ConvertItem(item->number, breaking, power, 0, 0, nullptr, nullptr, x, y, level, position,
                  facing, PlaceWhereItLies, nullptr);
    }
  }
  return 1;
}

int32_t ActionKillMonster(ItemRecord* item, uint8_t x, uint8_t y, uint8_t level, uint8_t position,
                          uint8_t facing, int32_t power) {
  VYR_TRACE(item, x, y, level, position, facing, power);
  power = ActionPower(power);
  ObjectDefinition* type = TypeOfKind(item, ObjectKindMonster);
  if (type == nullptr) return 0;
  VyrModule& module = *GameModule;
  const int16_t monster = item->number;
  const uint8_t monsterPosition = item->position;
  uint8_t dropped = NoDropYet;
  // A drop's reactions may end this monster (a plate under it that kills
  // every monster): its death was dealt with there, and its data block is
  // retired.
  const ItemHandle dying(module, monster);
  const auto ended = [&] { return !dying.StillThere(); };
  for (int16_t& carried : item->Monster()->carried) {
    if (ended()) return 1;
    const int16_t object = carried;
    if (object == 0) continue;
    // Cleared before the drop, not after: the drop's reactions may reach this
    // monster again, and a slot still full would drop its object twice.
    carried = 0;
    if (module.ItemObject(object) != nullptr) {
      DropBeside(module, object, monsterPosition, dropped, x, y, level);
    }
  }
  if (ended()) return 1;
  for (int16_t part : type->bodyParts) {
    ObjectDefinition* partType = TableRecord(GameData->objects, part);
    if (partType == nullptr) continue;
    const int count = RandNormal(type->bodyMinimum, type->bodyMaximum);
    for (int i = 0; i < count; ++i) {
      const int16_t made = module.CreateNewItem(partType);
      if (made > 0) DropBeside(module, made, monsterPosition, dropped, x, y, level);
    }
  }
  StatsMonsterAddKill(type);
  ConvertWhereItIs(&module.items[monster], ConvertDeath, x, y, level, position, facing, power);
  return 1;
}

int32_t ActionExplodeSpell(ItemRecord* item, uint8_t x, uint8_t y, uint8_t level,
                           uint8_t position, uint8_t facing, int32_t power) {
  VYR_TRACE(item, x, y, level, position, facing, power);
  power = ActionPower(power);
  if (TypeOfKind(item, ObjectKindSpell) == nullptr) return 0;
  ConvertWhereItIs(item, ConvertExplode, x, y, level, position, facing, power);
  return 1;
}

int32_t ActionStopAllFlyings(int32_t power) {
  VYR_TRACE(power);
  return EndEverywhere(ObjectKindStandard, ActionStopFlying, power, 0);
}

int32_t ActionKillAllMonsters(int32_t power) {
  VYR_TRACE(power);
  return EndEverywhere(ObjectKindMonster, ActionKillMonster, power, KillsPerTileCap);
}

int32_t ActionExplodeAllSpells(int32_t power) {
  VYR_TRACE(power);
  return EndEverywhere(ObjectKindSpell, ActionExplodeSpell, power, 0);
}
