#include "game/world/WorldFloorItems.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/actions/ActionConversion.h"
#include "game/actions/ActionEquipment.h"
#include "game/world/ItemTypes.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldNumbers.h"
#include "game/world/WorldPlacement.h"
#include "game/world/WorldTileWalk.h"
#include "module/GameGlobals.h"
#include "module/ItemHandle.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldFloorItems")

namespace {

constexpr int LuckScale = 10001;

// The first item of the type on the tile; the walk ends at an empty slot.
int16_t FindOnTile(const VyrModule& module, const ObjectDefinition* type, uint8_t x, uint8_t y,
                   uint8_t level) {
  int steps = 0;
  for (int16_t item = module.FirstItemOnTile(x, y, level); item != 0;
       item = module.NextOnChain(item, steps)) {
    if (module.ItemObject(item) == type) return item;
  }
  return 0;
}

// A new footprints or haze item of the strength linked at the centre with no
// tile reaction; none when the item table is full.
int16_t LinkNewTrace(VyrModule& module, ObjectDefinition* type, uint8_t x, uint8_t y,
                     uint8_t level, int32_t strength) {
  VYR_TRACE(type, x, y, level, strength);
  const int16_t item = module.CreateNewItem(type);
  if (item < 0) return 0;
  FloorItemData* data = module.items[item].Floor();
  if (data != nullptr) data->strength = strength;
  module.AddItemToTile(item, x, y, level, TilePositionCentre, false);
  return item;
}

// The kinds of item each wildcard admits.
struct WildcardAdmits {
  ObjectRole wildcard;
  bool monster;
  bool standard;
  bool spell;
};
constexpr WildcardAdmits Wildcards[] = {
    {ObjectRole::WildcardAll, true, true, true},
    {ObjectRole::WildcardMonster, true, false, false},
    {ObjectRole::WildcardObject, false, true, false},
    {ObjectRole::WildcardSpell, false, false, true},
    {ObjectRole::WildcardPartyOrMonster, true, false, false},
    {ObjectRole::WildcardPartyOrObject, false, true, false},
    {ObjectRole::WildcardPartyOrSpell, false, false, true},
    {ObjectRole::WildcardPartyOrMonsterOrObject, true, true, false},
    {ObjectRole::WildcardPartyOrMonsterOrSpell, true, false, true},
    {ObjectRole::WildcardPartyOrObjectOrSpell, false, true, true},
    {ObjectRole::WildcardMonsterOrObject, true, true, false},
    {ObjectRole::WildcardMonsterOrSpell, true, false, true},
    {ObjectRole::WildcardMonsterOrObjectOrSpell, true, true, true},
    {ObjectRole::WildcardObjectOrSpell, false, true, true},
};

bool Admits(const WildcardAdmits& row, int32_t kind) {
  switch (kind) {
    case ObjectKindMonster: return row.monster;
    case ObjectKindStandard: return row.standard;
    case ObjectKindSpell: return row.spell;
    default: return false;
  }
}

// The type alone: itself, or a wildcard that admits its kind.
bool TypeMatches(const ObjectDefinition* operatedBy, const ObjectDefinition* type) {
  if (operatedBy == nullptr || type == nullptr) return false;
  if (operatedBy == type) return true;
  if (type->kind == ObjectKindFloor) {
    return HasRole(GameData, operatedBy, ObjectRole::WildcardMovableFloorItem) &&
           HasRole(GameData, type, ObjectRole::Movable);
  }
  return std::any_of(std::begin(Wildcards), std::end(Wildcards), [&](const WildcardAdmits& row) {
    return Admits(row, type->kind) && HasRole(GameData, operatedBy, row.wildcard);
  });
}

// Takes the item from where it lies: a tile's chain, or a container or
// monster on it; 0 when it lies nowhere in the dungeon.
int16_t TakeFromWhereItLies(int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  WorldPlace cell = {};
  int16_t* place = nullptr;
  if (!FindWhereItemLies(item, x, y, level, cell, place)) return 0;
  if (place != nullptr) {
    *place = 0;
    return item;
  }
  const ItemHandle taken(*GameModule, item);
  Vyr::RemoveItemFromTile(taken, cell.x, cell.y, cell.level);
  return taken.Here();
}

}  // namespace

void AddFootprintsToTile(ObjectDefinition* footprints, uint8_t x, uint8_t y, uint8_t level,
                         int32_t strength) {
  VYR_TRACE(footprints, x, y, level, strength);
  VyrModule* module = GameModule;
  // A type of another kind would get a floor item's strength written into
  // data of its own kind; a saved game may name any type here.
  if (module == nullptr || !HasRole(GameData, footprints, ObjectRole::Footprints)) return;
  const int16_t found = FindOnTile(*module, footprints, x, y, level);
  if (found == 0) {
    LinkNewTrace(*module, footprints, x, y, level, strength);
  } else if (FloorItemData* data = module->items[found].Floor()) {
    // A trail walked again is refreshed, never doubled.
    data->strength = std::max(data->strength, strength);
  }
}

void AddHazeToTile(ObjectDefinition* haze, uint8_t x, uint8_t y, uint8_t level, int32_t strength) {
  VYR_TRACE(haze, x, y, level, strength);
  VyrModule* module = GameModule;
  // As for footprints: only a haze takes a haze's strength.
  if (module == nullptr || !HasRole(GameData, haze, ObjectRole::Haze)) return;
  int16_t item = FindOnTile(*module, haze, x, y, level);
  if (item != 0) {
    FloorItemData* data = module->items[item].Floor();
    if (data != nullptr) data->strength = utilSaturate(int64_t{data->strength} + strength);
  } else {
    item = LinkNewTrace(*module, haze, x, y, level, strength);
  }
  if (item != 0) module->items[item].requiresUpdate = 1;
}

void GetAvailableMethods(CharacterRecord* member, const int16_t methods[3],
                         MethodDefinition* available[3]) {
  VYR_TRACE(member);
  for (int i = 0; i < MethodSlots; ++i) available[i] = nullptr;
  if (GameData == nullptr) return;
  for (int i = 0; i < MethodSlots; ++i) {
    MethodDefinition* method = TableRecord(GameData->methods, methods[i]);
    if (method == nullptr || method->type < 1 || method->type > SkillCount) continue;
    if (member != nullptr && member->effLevels[method->type - 1] >= method->level) {
      available[i] = method;
    }
  }
  for (int pass = 0; pass < MethodSlots; ++pass) {
    for (int i = 0; i + 1 < MethodSlots; ++i) {
      if (available[i] == nullptr && available[i + 1] != nullptr) {
        available[i] = available[i + 1];
        available[i + 1] = nullptr;
      }
    }
  }
  if (available[0] != nullptr) return;
  // An object with a method always offers one, whatever the member's levels.
  for (int i = 0; i < MethodSlots; ++i) {
    if (methods[i] == -1) continue;
    available[0] = TableRecord(GameData->methods, methods[i]);
    return;
  }
}

void UseItem(int16_t* place, int32_t amount) {
  VYR_TRACE(place, amount);
  VyrModule* module = GameModule;
  if (module == nullptr || place == nullptr) return;
  const int16_t item = *place;
  ObjectDefinition* type = module->ItemObject(item);
  if (type == nullptr || type->kind != ObjectKindStandard) return;
  StandardItemData* data = module->items[item].Standard();
  if (data == nullptr || data->charge <= 0) return;
  data->charge =
      static_cast<int16_t>(std::clamp<int64_t>(int64_t{data->charge} - amount, INT16_MIN, INT16_MAX));
  if (data->charge > 0) return;
  const PartyRecord& party = module->party;
  ConvertItem(item, type->conversions[ConvertUse], 0, 0, 0, place, place, party.x, party.y,
              party.level, TilePositionCentre, party.facing, PlaceOnPartysTile, nullptr);
}

bool DoesOpByMatchObject(ObjectDefinition* operatedBy, ObjectDefinition* type, int16_t item) {
  VYR_TRACE(operatedBy, type, item);
  if (TypeMatches(operatedBy, type)) return true;
  VyrModule* module = GameModule;
  if (module == nullptr || item <= 0 || type == nullptr || type->kind != ObjectKindStandard) {
    return false;
  }
  // Containers inside containers count.
  return FindNestedContentPlace(item, nullptr, [operatedBy, module](const int16_t* place) {
    const ObjectDefinition* contentType = module->ItemObject(*place);
    return contentType != nullptr && TypeMatches(operatedBy, contentType);
  });
}

bool FindNestedContentPlace(int16_t item, bool (*opens)(const ObjectDefinition* type),
                            const std::function<bool(int16_t* place)>& accept) {
  VYR_TRACE(item);
  VyrModule* module = GameModule;
  if (module == nullptr) return false;
  // Each container is searched once, however they nest.
  std::vector<int16_t> pending{item};
  std::vector<int16_t> searched;
  while (!pending.empty()) {
    const int16_t container = pending.back();
    pending.pop_back();
    if (std::find(searched.begin(), searched.end(), container) != searched.end()) continue;
    searched.push_back(container);
    const ObjectDefinition* containerType = module->ItemObject(container);
    if (containerType == nullptr || containerType->kind != ObjectKindStandard) continue;
    if (opens != nullptr && !opens(containerType)) continue;
    int count = 0;
    int16_t* contents = module->ItemHoldings(container, count);
    for (int i = 0; i < count; ++i) {
      if (accept(&contents[i])) return true;
      pending.push_back(contents[i]);
    }
  }
  return false;
}

bool DoesOpByMatchParty(const ObjectDefinition* operatedBy, bool hasMembers) {
  VYR_TRACE(operatedBy, hasMembers);
  constexpr ObjectRole byMembers[] = {
      ObjectRole::WildcardParty,
      ObjectRole::WildcardEachPartyMember,
      ObjectRole::WildcardEachLivingPartyMember,
      ObjectRole::WildcardEachDeadPartyMember,
      ObjectRole::WildcardPartyOrMonster,
      ObjectRole::WildcardPartyOrObject,
      ObjectRole::WildcardPartyOrSpell,
      ObjectRole::WildcardPartyOrMonsterOrObject,
      ObjectRole::WildcardPartyOrMonsterOrSpell,
      ObjectRole::WildcardPartyOrObjectOrSpell,
  };
  if (HasRole(GameData, operatedBy, ObjectRole::WildcardAll)) return true;
  if (HasRole(GameData, operatedBy, ObjectRole::WildcardPartyEmpty)) return !hasMembers;
  if (!hasMembers) return false;
  for (const ObjectRole role : byMembers) {
    if (HasRole(GameData, operatedBy, role)) return true;
  }
  return false;
}

bool IsMemberLucky(CharacterRecord* member) {
  VYR_TRACE(member);
  const int drawn = RandNext();
  return member != nullptr && drawn % LuckScale < member->effLuck;
}

int32_t AdjustByPercentage(int32_t amount, int32_t percent) {
  VYR_TRACE(amount, percent);
  const int64_t product = int64_t{amount} * percent;
  const int drawn = RandNext();
  // The fraction is the chance of one more; a negative product never rounds up.
  const int64_t roundUp = drawn % Percent < product % Percent ? 1 : 0;
  return utilSaturate(product / Percent + roundUp);
}

void FoundSecret(int16_t secret) {
  VYR_TRACE(secret);
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  const ObjectDefinition* type = module->ItemObject(secret);
  FloorItemData* data =
      type != nullptr && type->kind == ObjectKindFloor ? module->items[secret].Floor() : nullptr;
  // The sub-state of a secret is its found flag.
  if (data == nullptr || data->subState != 0) return;
  WorldHost& host = GetWorldHost();
  if (data->discoveryText != nullptr && data->discoveryText[0] != '\0') {
    host.AddMessage(data->discoveryText, MessageColourSystem);
  }
  if (data->sound != -1) host.MakeSoundCentre(TableRecord(module->data->sounds, data->sound));
  data->subState = 1;
}

bool FindWhereItemLies(int16_t item, uint8_t hintX, uint8_t hintY, uint8_t hintLevel,
                       WorldPlace& cell, int16_t*& place) {
  VYR_TRACE(item, hintX, hintY, hintLevel);
  VyrModule* module = GameModule;
  place = nullptr;
  if (module == nullptr) return false;
  module->GetItemXYZ(item, cell.x, cell.y, cell.level, hintX, hintY, hintLevel, true);
  if (cell.x == 0 && cell.y == 0 && cell.level == 0) return false;
  int steps = 0;
  for (int16_t on = module->FirstItemOnTile(cell.x, cell.y, cell.level); on != 0;
       on = module->NextOnChain(on, steps)) {
    if (on == item) return true;
    place = module->FindHoldingPlace(item, on);
    if (place != nullptr) return true;
  }
  return false;
}

int16_t RemoveItemFromDungeon(int16_t item, int16_t* holder, uint8_t x, uint8_t y,
                              uint8_t level) {
  VYR_TRACE(item, holder, x, y, level);
  VyrModule* module = GameModule;
  if (module == nullptr) return 0;
  if (holder == nullptr) {
    // Named by no holder, an object inside a container or a monster, or in
    // a place of the party's, lies on no chain: unlinked from a tile alone,
    // it would stay named by its holder once it is freed.
    if (!IsItemOnTile(item, x, y, level)) {
      if (int16_t* place = module->FindHoldingPlace(item)) {
        return RemoveItemFromDungeon(item, place, x, y, level);
      }
    }
    // The tile's reactions to what left it may end the item.
    const ItemHandle taken(*module, item);
    Vyr::RemoveItemFromTile(taken, x, y, level);
    return taken.Here();
  }
  // A place that no longer holds the item keeps what it holds now.
  if (*holder != item) return TakeFromWhereItLies(item, x, y, level);
  int32_t slot = 0;
  if (CharacterRecord* member = MemberOwningSlot(holder, slot)) {
    return UnequipItem(member, slot);
  }
  *holder = 0;
  return item;
}
