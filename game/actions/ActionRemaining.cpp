#include "game/actions/ActionRemaining.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "data/VyrDataFoodWater.h"
#include "game/actions/ActionContext.h"
#include "game/actions/ActionEquipment.h"
#include "game/actions/ActionHits.h"
#include "game/actions/ActionSlots.h"
#include "game/actions/ActionMonsterMoods.h"
#include "game/actions/ActionThrowing.h"
#include "game/world/party/WorldDeparture.h"
#include "game/world/party/PartyMembers.h"
#include "game/world/WorldCells.h"
#include "game/world/WorldDamage.h"
#include "game/world/party/WorldExperience.h"
#include "game/world/party/WorldMirrorSeating.h"
#include "game/world/WorldHost.h"
#include "game/world/monsters/WorldMonsterMovement.h"
#include "game/world/WorldNumbers.h"
#include "game/world/WorldPlacement.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/WorldState.h"
#include "game/world/WorldTileWalk.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "module/VyrModuleStrings.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionRemaining")

namespace {

constexpr int32_t Raised = 50;
constexpr int32_t Flipped = 1;
constexpr int32_t Handled = 1;

constexpr int TextHeads = 101;
constexpr int TextTails = 102;

// The module's end-of-game conditions.
constexpr int32_t EndOfGameFuse = 1;
// The kind of harm the fuse does to an end-game monster it cannot finish.
constexpr int32_t FuseDamageKind = DamageAttackMagic;
// Rounds of driving off an end-game monster that is not trapped.
constexpr int FuseDriveRounds = 20;

// --- Resurrection -------------------------------------------------------------------

// A raised member's values: base maximum health lowered to 75-95 %, at
// least this; health at least RaisedLeastHealth.
constexpr int32_t RaisedLeastHealthMax = 250;
constexpr int32_t RaisedLeastHealth = 10;
// The spread of the raised values around the power, in percent.
constexpr int32_t RaisedSpread = 25;
// Food and water below this are refilled to it and a little more: up to
// a quarter of the most.
constexpr int32_t HungerLine = 7500;
constexpr int64_t RefillScale = FoodAndWaterMost;
constexpr int64_t RefillDivisor = 400;

// The member remains name (party place + 1); null for anything else.
CharacterRecord* NamedByRemains(const VyrModule& module, int16_t item) {
  const ObjectDefinition* type = module.ItemObject(item);
  const StandardItemData* data = module.items[item].Standard();
  if (!HasRole(GameData, type, ObjectRole::Remains) || data == nullptr) return nullptr;
  if (data->spare <= 0 || data->spare > PartySlotCount) return nullptr;
  return module.party.members[data->spare - 1];
}

int32_t PercentOf(int32_t percent, int32_t value) {
  return utilSaturate(int64_t{percent} * value / 100);
}

int32_t Refilled(int32_t supply) {
  if (supply >= HungerLine) return supply;
  return utilSaturate(RandNormal(0, 100) * RefillScale / RefillDivisor + HungerLine);
}

// The first of the front three places no other member holds, else the last.
int32_t FreePlaceFor(VyrModule& module, const CharacterRecord* member) {
  CharacterRecord* byPlace[PartySlotCount];
  module.GetMemberPositions(byPlace);
  for (int32_t place = 0; place < PartySlotCount - 1; ++place) {
    if (byPlace[place] == nullptr || byPlace[place] == member) return place;
  }
  return PartySlotCount - 1;
}

// --- Invoking -----------------------------------------------------------------------

// What a wizard of each level puts into an invoked spell: the share of the
// power, and the mana it costs (in whole points) when the member holds a
// tenth of a point more.
struct InvokeRow {
  int32_t share;
  int32_t cost;
};
constexpr InvokeRow InvokeTable[] = {{12, 6}, {25, 5}, {37, 4}, {50, 3}, {62, 2}, {75, 1}};
constexpr int32_t InvokeManaShare = 25;

// The spell types the catalogue's spells make with ACTION_CREATE_NEW_SPELL;
// a type named twice counts twice.
std::vector<ObjectDefinition*> InvokableSpells() {
  std::vector<ObjectDefinition*> types;
  if (GameData == nullptr) return types;
  const ActionDefinition* create = GameData->actionSlots[ActionSlotCreateNewSpell];
  for (int32_t i = 0; create != nullptr && i < GameData->spells.count; ++i) {
    const SpellDefinition* spell = GameData->spells.records[i];
    if (spell == nullptr || TableRecord(GameData->actions, spell->action) != create) continue;
    ObjectDefinition* type = TableRecord(GameData->objects, spell->actionObject1);
    if (type != nullptr && type->kind == ObjectKindSpell) types.push_back(type);
  }
  return types;
}

// --- The fuse -----------------------------------------------------------------------

void FreeFromTile(VyrModule& module, int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  const int16_t object = module.items[item].object;
  const int16_t taken = Vyr::RemoveItemFromTile(item, x, y, level);
  if (taken != 0 && module.items[taken].object == object) module.DestroyItem(taken, true);
}

// A trapped end-game monster ends a fuse module; elsewhere it only takes
// its health in harm. One that can get away is driven off. Whether the
// game ended.
bool FuseMonster(VyrModule& module, int16_t monster, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(monster, x, y, level);
  ObjectDefinition* type = module.ItemObject(monster);
  ItemRecord& item = module.items[monster];
  if (item.Monster() == nullptr) return false;
  if (BlockedNeighbourCount(type, x, y, level) == 4) {
    if (module.endOfGame == EndOfGameFuse) {
      FreeFromTile(module, monster, x, y, level);
      WorldHost& host = GetWorldHost();
      host.ChangeProgState(FuseEndingState);
      host.SetStateTimer(0);
      return true;
    }
    DamageMonster(monster, item.Monster()->health, x, y, level, FuseDamageKind);
    return false;
  }
  const int16_t object = item.object;
  uint8_t atX = x, atY = y, atLevel = level;
  for (int round = 0; round < FuseDriveRounds && item.object == object; ++round) {
    if (atX != x || atY != y || atLevel != level) break;
    item.Monster()->fear = 1;
    module.GetItemXYZ(monster, atX, atY, atLevel, x, y, level, false);
    MonsterMove(monster, atX, atY, atLevel);
  }
  return false;
}

void ClearHazesAndClouds(VyrModule& module, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  WalkTileSnapshot(x, y, level, [&](int16_t item) {
    const ObjectDefinition* type = module.ItemObject(item);
    if (HasRole(GameData, type, ObjectRole::Haze) ||
        (type != nullptr && type->kind == ObjectKindCloud)) {
      FreeFromTile(module, item, x, y, level);
    }
    return true;
  });
}

// A mirror of the type, in item order, that holds a champion or is empty.
int16_t FirstMirror(const VyrModule& module, const ObjectDefinition* type, bool holding) {
  if (!HasRole(GameData, type, ObjectRole::Mirror)) return 0;
  for (int16_t item = 0; item < ItemTableSize; ++item) {
    const WallItemData* wall = module.items[item].Wall();
    if (module.ItemObject(item) != type || wall == nullptr) continue;
    if ((wall->mirrorCharacter != -1) == holding) return item;
  }
  return 0;
}

int32_t OpenWeaponMenu(CharacterRecord* member, ObjectDefinition* typeA, bool untilMovement) {
  VYR_TRACE(member, typeA, untilMovement);
  member = ActionMember(member);
  if (!IsLiving(member)) return Handled;
  PartyRecord& party = GameModule->party;
  party.weaponMenuMember = member;
  party.weaponMenuObject = typeA;
  party.weaponMenuUntilMove = untilMovement ? 1 : 0;
  return Handled;
}

}  // namespace

int32_t ActionResurrectParty(int32_t power, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(power, x, y, level);
  power = ActionPower(power);
  VyrModule* module = GameModule;
  if (module == nullptr) return 0;
  int32_t result = 0;
  WalkTileSnapshot(x, y, level, [&](int16_t item) {
    if (NamedByRemains(*module, item) == nullptr) return true;
    const int16_t remains = Vyr::RemoveItemFromTile(item, x, y, level);
    if (remains == 0 || NamedByRemains(*module, remains) == nullptr) return true;
    ActionResurrectCharacter(&module->items[remains], power);
    result = Raised;
    return true;
  });
  PartyRecord& party = module->party;
  if (x != party.x || y != party.y || level != party.level) return result;
  for (CharacterRecord* carrier : party.members) {
    for (int32_t slot = 0; IsLiving(carrier) && slot < CharacterSlotCount; ++slot) {
      const int16_t remains = carrier->slots[slot];
      if (remains == 0 || NamedByRemains(*module, remains) == nullptr) continue;
      // What the unequip conversion made of the remains raises nobody.
      const int16_t taken = UnequipItem(carrier, slot);
      if (taken != remains) {
        LayDownForMember(carrier, taken);
        continue;
      }
      ActionResurrectCharacter(&module->items[remains], power);
      result = Raised;
    }
  }
  return result;
}

void ActionResurrectCharacter(ItemRecord* remains, int32_t power) {
  VYR_TRACE(remains, power);
  VyrModule* module = GameModule;
  CharacterRecord* member =
      module != nullptr && remains != nullptr ? NamedByRemains(*module, remains->number) : nullptr;
  if (member == nullptr) return;
  member->healthMax =
      std::max(RaisedLeastHealthMax, PercentOf(RandNormal(75, 95), member->healthMax));
  member->shieldFire = member->shieldSpell = member->shieldMonster = 0;
  const int32_t low = std::clamp(power - RaisedSpread, 0, 100);
  const int32_t high = std::clamp(power + RaisedSpread, 0, 100);
  member->health = PercentOf(RandNormal(low, high), member->healthMax);
  member->stamina = PercentOf(RandNormal(low, high), member->staminaMax);
  member->mana = PercentOf(RandNormal(low, high), member->manaMax);
  member->health = std::max(member->health, RaisedLeastHealth);
  member->partyPosition = FreePlaceFor(*module, member);
  member->food = Refilled(member->food);
  member->water = Refilled(member->water);
  module->DestroyItem(remains->number, true);
  PartyRecord& party = module->party;
  module->CalculateAllStats(member);
  if (party.leader != nullptr) module->CalculateAllStats(party.leader);
  ++party.counters[CounterMembersRevived];
}

int32_t ActionInvoke(CharacterRecord* member, ItemRecord* source, int32_t power) {
  VYR_TRACE(member, source, power);
  member = ActionMember(member);
  power = ActionPower(power);
  VyrModule* module = GameModule;
  if (module == nullptr || !IsLiving(member)) return ActionDone;
  const int32_t level = member->effLevels[ExperienceClassWizard - 1];
  const int32_t lastRow = static_cast<int32_t>(std::size(InvokeTable)) - 1;
  const InvokeRow& row = InvokeTable[std::clamp(level, 0, lastRow)];
  int64_t share = row.share;
  if (member->mana > row.cost * ManaTenths) {
    ChangeMemberMana(member, -row.cost * ManaTenths);
    // A member with mana but no maximum (a potion's doing) adds nothing.
    if (member->effManaMax > 0) share += int64_t{member->mana} * InvokeManaShare / member->effManaMax;
  }
  const int32_t spellPower = utilSaturate(power * share / 100);
  const std::vector<ObjectDefinition*> candidates = InvokableSpells();
  if (candidates.empty()) return ActionDone;
  ObjectDefinition* type = candidates[RandNext() % candidates.size()];
  const PartyRecord& party = module->party;
  InjectSpell(type, member, source != nullptr ? source->number : 0, spellPower, party.x, party.y,
              party.level, static_cast<uint8_t>(module->GetMemberTilePosition(member)),
              static_cast<uint8_t>(module->GetMemberAttackDirection(member)));
  return ActionDone;
}

int32_t ActionFuse(CharacterRecord* member, ObjectDefinition* typeA, int32_t power) {
  VYR_TRACE(member, typeA, power);
  member = ActionMember(member);
  power = ActionPower(power);
  VyrModule* module = GameModule;
  if (module == nullptr || !IsLiving(member)) return ActionDone;
  const PartyRecord& party = module->party;
  uint8_t x = party.x, y = party.y;
  const uint8_t level = party.level;
  StepInDirection(static_cast<uint8_t>(module->GetMemberAttackDirection(member)), x, y);
  WalkTileSnapshot(x, y, level, [&](int16_t item) {
    if (!HasRole(GameData, module->ItemObject(item), ObjectRole::FuseTarget)) return true;
    return !FuseMonster(*module, item, x, y, level);
  });
  if (GetWorldHost().CurrentProgState() == FuseEndingState) {
    ClearHazesAndClouds(*module, x, y, level);
    ClearHazesAndClouds(*module, party.x, party.y, party.level);
    return ActionDone;
  }
  // Only a spell bursts: an object of another kind made here would lie
  // nowhere, as the burst leaves it where its maker keeps it. So a type A
  // that is no spell skips the burst alone; the ending above has run.
  if (typeA == nullptr || typeA->kind != ObjectKindSpell) return ActionDone;
  const int16_t spell = module->CreateNewItem(typeA);
  if (spell <= 0) return ActionDone;
  if (SpellItemData* data = module->items[spell].Spell()) {
    data->power = static_cast<int16_t>(std::min(power, int32_t{INT16_MAX}));
  }
  SpellHitSomething(typeA, spell, 0, x, y, level, TilePositionNorthwest);
  return ActionDone;
}

int32_t ActionFlip() {
  VYR_TRACE();
  const int text = RandNext() % 2 == 0 ? TextHeads : TextTails;
  GetWorldHost().AddMessage(ModuleGetString(GameModule, text), MessageColourAction);
  return Flipped;
}

int32_t ActionReload(CharacterRecord* member) {
  VYR_TRACE(member);
  member = ActionMember(member);
  if (!IsLiving(member)) return 0;
  return BackpackReload(member) ? 1 : 0;
}

int32_t ActionMenuWeaponOpen(CharacterRecord* member, ObjectDefinition* typeA) {
  VYR_TRACE(member, typeA);
  return OpenWeaponMenu(member, typeA, false);
}

int32_t ActionMenuWeaponOpenUntilMovement(CharacterRecord* member, ObjectDefinition* typeA) {
  VYR_TRACE(member, typeA);
  return OpenWeaponMenu(member, typeA, true);
}

int32_t ActionMenuWeaponClose(CharacterRecord* member) {
  VYR_TRACE(member);
  if (GameModule == nullptr) return Handled;
  PartyRecord& party = GameModule->party;
  party.weaponMenuMember = nullptr;
  party.weaponMenuObject = nullptr;
  party.weaponMenuUntilMove = 0;
  return Handled;
}

int32_t ActionAddCharacterToParty(ObjectDefinition* typeA, int32_t power) {
  VYR_TRACE(typeA, power);
  power = ActionPower(power);
  VyrModule* module = GameModule;
  if (module == nullptr) return Handled;
  // A champion seated at a mirror keeps the roster's record until its
  // choice: a join meanwhile (a conversion's action on the mirror screen)
  // would take it, and the first champion would never be made final.
  if (MirrorSeatingCandidate() != nullptr) return Handled;
  const int32_t spare = GetSparePartySlot();
  const int16_t mirror = FirstMirror(*module, typeA, true);
  if (spare < 0 || mirror == 0) return Handled;
  Roster.MirrorSlot = spare;
  PrepareCharacterFromMirror(mirror);
  TakeCharacterFromMirror(false, true, power);
  return Handled;
}

int32_t ActionRemoveCharacterFromParty(CharacterRecord* member, ObjectDefinition* typeA,
                                       bool withItems) {
  VYR_TRACE(member, typeA, withItems);
  member = ActionMember(member);
  VyrModule* module = GameModule;
  if (module == nullptr || member == nullptr) return Handled;
  const int16_t mirror = FirstMirror(*module, typeA, false);
  if (mirror != 0) AddCharacterToMirror(member, mirror, withItems);
  return Handled;
}

int32_t ActionSaveGame() {
  VYR_TRACE();
  GetWorldHost().ChangeProgState(MenuState);
  return Handled;
}

int32_t ActionQuitGame() {
  VYR_TRACE();
  GetWorldHost().ChangeProgState(QuitCreditsState);
  return Handled;
}
