#include "game/world/WorldDamage.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "data/VyrDataFoodWater.h"
#include "game/actions/ActionConversion.h"
#include "game/actions/ActionEnding.h"
#include "game/actions/ActionEquipment.h"
#include "game/world/party/WorldDeparture.h"
#include "game/world/party/PartyMembers.h"
#include "game/world/party/WorldExperience.h"
#include "game/world/party/WorldMirrorSeating.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldPlacement.h"
#include "game/world/WorldState.h"
#include "game/world/WorldStats.h"
#include "game/world/WorldTileWalk.h"
#include "game/world/WorldReactionPoints.h"
#include "module/GameGlobals.h"
#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldDamage")

namespace {

// Health, stamina and mana are kept in tenths; the panels show whole points.
constexpr int32_t ShownUnit = 10;
constexpr int32_t ShownDamageTicks = 6;
constexpr int ShownHealth = 0;
constexpr int ShownStamina = 1;
constexpr int ShownMana = 2;

// Shields take off at most 75 %.
constexpr int32_t GuardShieldCap = 750;
constexpr int32_t GuardShieldScale = 1000;
constexpr int32_t FireShieldCap = 3000;
constexpr int32_t FireShieldScale = 4000;
// Resistances: amount x 750 / (resistance + 100).
constexpr int32_t ResistanceScale = 750;
constexpr int32_t ResistanceBase = 100;
// Defence 10 blocks a blow completely.
constexpr int32_t FullDefence = 10;

// The places a physical blow strikes, by a draw of 0 to 5.
constexpr int32_t StruckSlots[] = {SlotHead,  SlotNeck,     SlotBody,
                                   SlotLegs,  SlotLeftHand, SlotActionHand};
// A hard blow may injure each of the six parts in turn, part n by bit
// 1 << n (InjuryBitsByPart).
constexpr int InjuryOdds = 10;
// The blow's own rule injures part 0 for a door and part 3 for a fall:
// the head's and the feet's bits.
constexpr int32_t DoorInjury = InjuryHead;
constexpr int32_t FallInjury = InjuryFeet;

constexpr int32_t BumpDamage = 15;
constexpr int32_t StepStamina = 2;
constexpr int32_t StepFood = 9;
constexpr int32_t StepWater = 6;
constexpr int32_t HiddenRateScale = 10000;
constexpr int32_t AttributeMost = 2550;

// Fire heals a type that fire heals by a tenth, and stuns it.
constexpr int32_t FireHealDivisor = 10;
constexpr int16_t FireHealStun = 6;
// The damage factors of a monster type by kind, from fire to WAMNI.
constexpr int FirstFactorKind = DamageFire;
constexpr int FireFactor = 2;  // after BLUNT and SHARP
constexpr int32_t FearfulnessScale = 20;
constexpr int32_t FearRise = 50;
constexpr int16_t FearRoused = -1;
constexpr int32_t MonsterLeastDamage = 10;
// The power of a monster's death conversion: less the more monsters share a tile.
constexpr int32_t DeathPowerAlone = 100;
constexpr int32_t DeathPowerPair = 50;
constexpr int32_t DeathPowerFour = 33;
// Fire blasts a door stronger than fire strength x 816 / 32.
constexpr int32_t DoorFireScale = 816;
constexpr int32_t DoorFireDivisor = 32;
constexpr int32_t FloorStrengthDivisor = 20;

constexpr int PoisonBaseTicks = 5;
constexpr int PoisonSpread = 11;
constexpr int PoisonCloudOdds = 2551;

// The hit sounds of monster and door types: slot 2 "HIT_BY_FORCE" to slot 8
// "HIT_BY_GHOST", then fire, light, poison and WAMNI.
constexpr int FirstAttackHitSound = 2;
constexpr int FireHitSound = 9;
constexpr int LightHitSound = 10;
constexpr int PoisonHitSound = 11;
constexpr int WamniHitSound = 12;

// The size of a negative change, without overflow at the end of the range.
int32_t SizeOf(int32_t amount) { return utilSaturate(-int64_t{amount}); }

int32_t Scaled(int32_t amount, int64_t numerator, int64_t denominator) {
  return utilSaturate(amount * numerator / denominator);
}

SoundDefinition* PartySound(const VyrModule& module, AudioPartySound sound) {
  return module.audioParty[sound];
}


// When the shown value (whole points) changed, the panel shows the loss for
// six ticks. Answers the shown loss.
int32_t ShowDamage(CharacterRecord* member, int which, int32_t before, int32_t after) {
  const int32_t lost = before / ShownUnit - after / ShownUnit;
  if (lost == 0) return 0;
  member->damageShownTicks[which] = ShownDamageTicks;
  member->damageShown[which] = lost;
  return lost;
}

int32_t ThroughShield(int32_t amount, int32_t shield, int32_t cap, int32_t scale) {
  if (shield <= 0) return amount;
  return utilSaturate(amount - int64_t{amount} * std::min(shield, cap) / scale);
}

// An object in the slot turns the blow by its defence; more than full
// defence blocks all and heals nothing.
int32_t ThroughArmour(const VyrModule& module, const CharacterRecord* member, int32_t slot,
                      int32_t amount) {
  const ObjectDefinition* worn = module.ItemObject(member->slots[slot]);
  if (worn == nullptr) return amount;
  const int64_t factor = std::max<int64_t>(0, int64_t{FullDefence} - worn->defence);
  return utilSaturate(amount * factor / FullDefence);
}

int32_t ThroughResistance(int32_t amount, int32_t resistance) {
  const int64_t divisor = std::max<int64_t>(1, int64_t{resistance} + ResistanceBase);
  return utilSaturate(amount * int64_t{ResistanceScale} / divisor);
}

// Shields, then armour or resistance, by kind.
int32_t Guarded(const VyrModule& module, const CharacterRecord* member, int32_t amount,
                int32_t kind) {
  VYR_TRACE(amount, kind);
  switch (kind) {
    case DamagePhysical:
      amount = ThroughShield(amount, member->shieldMonster, GuardShieldCap, GuardShieldScale);
      break;
    case DamageFire:
      amount = ThroughShield(amount, member->shieldFire, FireShieldCap, FireShieldScale);
      break;
    case DamageMagic:
      amount = ThroughShield(amount, member->shieldSpell, GuardShieldCap, GuardShieldScale);
      break;
    default:
      break;
  }
  switch (kind) {
    case DamageDoor:
      return ThroughArmour(module, member, SlotHead, amount);
    case DamagePhysical:
    case DamageWall:
      return ThroughArmour(module, member, StruckSlots[RandNext() % std::size(StruckSlots)],
                           amount);
    case DamageMagic:
      return ThroughResistance(amount, member->effAntiMagic);
    case DamageFire:
      return ThroughResistance(amount, member->effAntiFire);
    default:
      return amount;
  }
}

void Count(int32_t& total, int32_t amount) { total = utilSaturate(int64_t{total} + amount); }

void CountDamage(VyrModule& module, CharacterRecord* member, int32_t amount, int32_t kind) {
  int32_t* counters = module.party.counters;
  if (kind == DamageDoor) Count(counters[CounterDamageFromDoors], amount);
  if (kind == DamageFall) Count(counters[CounterDamageFromPits], amount);
  if (kind == DamageWall) Count(counters[CounterDamageFromWalls], amount);
  const bool magicOrFire = kind == DamageMagic || kind == DamageFire;
  Count(member->scoreInputs[magicOrFire ? TallyMagicFireDamage : TallyPhysicalDamage], amount);
}

void Injure(CharacterRecord* member, int32_t bit) { member->injuries |= bit; }

// A member that survived a blow: injuries, fighter points, waking.
void Survive(CharacterRecord* member, int32_t shownBefore, int32_t shownDamage, int32_t kind) {
  VYR_TRACE(shownBefore, shownDamage, kind);
  if (shownDamage > shownBefore / 3) {
    for (int part = 0; part < InjuryPartCount; ++part) {
      if (RandNext() % InjuryOdds == 0) Injure(member, InjuryBitsByPart[part]);
    }
  }
  if (kind == DamageDoor && RandNext() % 2 == 0) Injure(member, DoorInjury);
  if (kind == DamageFall && RandNext() % 2 == 0) Injure(member, FallInjury);
  ExperienceFighter(member, shownDamage);
  if (kind != DamageInternal) WakeSleepingParty();
}

CharacterRecord* FirstLivingMember(const PartyRecord& party) {
  for (CharacterRecord* member : party.members) {
    if (IsLiving(member)) return member;
  }
  return nullptr;
}

// The belongings fall in order: the body first, then the left and the right
// hand, spell books on top.
void DropBelongings(VyrModule& module, CharacterRecord* member, uint8_t corner) {
  VYR_TRACE(corner);
  const PartyRecord& party = module.party;
  std::vector<int32_t> order;
  for (int32_t slot = 0; slot < CharacterSlotCount; ++slot) {
    if (slot != SlotLeftHand && slot != SlotActionHand) order.push_back(slot);
  }
  order.push_back(SlotLeftHand);
  order.push_back(SlotActionHand);
  // An unequip conversion's action, or a reaction of the tile, may send the
  // member into a mirror with what it still holds.
  const auto drop = [&](int32_t slot) {
    const int16_t item = UnequipItem(member, slot);
    if (item > 0) Vyr::AddItemToTile(item, party.x, party.y, party.level, corner);
  };
  for (const int32_t slot : order) {
    if (IsGone(member)) return;
    if (module.ItemObject(member->slots[slot]) == nullptr) continue;
    if (!HasRole(GameData, module.ItemObject(member->slots[slot]), ObjectRole::SpellBook)) {
      drop(slot);
    }
  }
  for (int32_t slot = 0; slot < CharacterSlotCount && !IsGone(member); ++slot) {
    if (module.ItemObject(member->slots[slot]) != nullptr) drop(slot);
  }
}

// Remains tagged with the party slot + 1; none when the item table is full.
void LeaveRemains(VyrModule& module, CharacterRecord* member, uint8_t corner) {
  VYR_TRACE(corner);
  ObjectDefinition* type = TableRecord(module.data->objects, member->bones);
  if (type == nullptr) return;
  const int16_t remains = module.CreateNewItem(type);
  if (remains < 0) return;
  StandardItemData* data = module.items[remains].Standard();
  if (type->kind == ObjectKindStandard && data != nullptr) {
    data->spare = static_cast<int16_t>(module.GetSafeMemberNo(member) + 1);
  }
  const PartyRecord& party = module.party;
  Vyr::AddItemToTile(remains, party.x, party.y, party.level, corner);
}

// The rest of the party lets go of the dead member.
void ForgetMember(VyrModule& module, CharacterRecord* member) {
  VYR_TRACE();
  PartyRecord& party = module.party;
  if (party.leader == member) party.leader = FirstLivingMember(party);
  if (party.caster == member) party.caster = FirstLivingMember(party);
  if (party.weaponMenuMember == member) {
    party.weaponMenuMember = nullptr;
    party.weaponMenuObject = nullptr;
    party.weaponMenuUntilMove = 0;
  }
  if (party.positionChangeMember == member) party.positionChangeMember = nullptr;
  WorldHost& host = GetWorldHost();
  const int32_t state = host.CurrentProgState();
  const bool shows = state == CharacterSheetState || state == ConsumeFoodState ||
                     state == ConsumeWaterState;
  if (shows && host.SheetMember() == member) {
    host.ChangeProgState(InDungeonState);
    host.SetSheetMember(nullptr);
  }
}

// Death: what the member carried falls where it stood, then its remains;
// the last death ends the game.
void Die(VyrModule& module, CharacterRecord* member) {
  VYR_TRACE();
  EnterReactionPoint(ReactionPoint::Death);
  // A member that left play at the death's start has no death to die.
  if (IsGone(member)) return;
  WorldHost& host = GetWorldHost();
  PartyRecord& party = module.party;
  member->health = 0;
  host.MakeSoundCentre(PartySound(module, AudioCharacterDies));
  ++party.counters[CounterMembersKilled];
  // A champion seated at a mirror is no member before its choice: it drops
  // nothing and leaves no remains, and its seating ends as a cancel, the
  // objects going back before the mirror, never onto the party's tile.
  if (NoteSeatedCandidateDied(member)) return;
  const uint8_t corner = FormationCorner(party.facing, member->partyPosition);
  member->partyPosition = -1;
  DropBelongings(module, member, corner);
  // Sent into a mirror meanwhile, the member is gone with what it held.
  if (IsGone(member)) return;
  LeaveRemains(module, member, corner);
  if (EndGameIfPartyDead(module)) return;
  ForgetMember(module, member);
}

// 15 to each of the two places on the bumped side, or to the two opposite
// when both are empty.
void Bump(int forwardA, int forwardB, int oppositeA, int oppositeB) {
  VYR_TRACE(forwardA, forwardB);
  VyrModule* module = GameModule;
  if (module == nullptr || module->party.hasLeader == 0) return;
  GetWorldHost().MakeSoundAhead(PartySound(*module, AudioWalkIntoWall));
  CharacterRecord* byPlace[PartySlotCount];
  module->GetMemberPositions(byPlace);
  int a = forwardA;
  int b = forwardB;
  if (byPlace[a] == nullptr && byPlace[b] == nullptr) {
    a = oppositeA;
    b = oppositeB;
  }
  DamageMemberHealth(byPlace[a], BumpDamage, DamageWall, nullptr);
  DamageMemberHealth(byPlace[b], BumpDamage, DamageWall, nullptr);
  ++module->party.counters[CounterWallsBumped];
}

// Food and water run out into stamina.
void Consume(CharacterRecord* member, int32_t CharacterRecord::*need, int32_t amount) {
  VYR_TRACE(amount);
  const int64_t left = int64_t{member->*need} - amount;
  if (left >= 0) {
    member->*need = utilSaturate(left);
    return;
  }
  member->*need = 0;
  DamageMemberStamina(member, amount, DamagePhysical);
}

void Replenish(CharacterRecord* member, int32_t CharacterRecord::*need, int32_t amount) {
  if (amount < 0) {
    Consume(member, need, SizeOf(amount));
    return;
  }
  member->*need = utilSaturate(std::min<int64_t>(int64_t{member->*need} + amount,
                                                 std::max(member->*need, FoodAndWaterMost)));
}

void AddBounded(int32_t& value, int32_t amount, int32_t low, int32_t high) {
  value = utilSaturate(std::clamp<int64_t>(int64_t{value} + amount, low, std::max(low, high)));
}

// Moves the value towards the target by the amount without passing it.
int32_t MoveTowards(int32_t& value, int32_t target, int32_t amount) {
  const int32_t before = value;
  if (value < target) {
    value = utilSaturate(std::min<int64_t>(int64_t{value} + amount, target));
  } else if (value > target) {
    value = utilSaturate(std::max<int64_t>(int64_t{value} - amount, target));
  }
  return value - before;
}

void ChangeAttribute(CharacterRecord* member, int32_t CharacterRecord::*attribute,
                     int32_t amount) {
  VYR_TRACE(amount);
  if (member == nullptr || IsGone(member)) return;
  AddBounded(member->*attribute, amount, 0, AttributeMost);
}

void RestoreAttribute(CharacterRecord* member, int32_t CharacterRecord::*attribute,
                      int32_t CharacterRecord::*maximum, int32_t amount) {
  VYR_TRACE(amount);
  if (member == nullptr || IsGone(member)) return;
  MoveTowards(member->*attribute, member->*maximum, amount);
}

// A monster's share of the blow by kind; none of stamina or mana.
int32_t MonsterLoss(const ObjectDefinition* type, int32_t amount, int32_t kind) {
  switch (kind) {
    case DamageFire:
    case DamageLightning:
    case DamagePoisonCloud:
    case DamagePoisonBlob:
    case DamageWamni:
      return Scaled(amount, type->damageFactors[FireFactor + kind - FirstFactorKind], 100);
    case DamageStamina:
    case DamageMana:
      return 0;
    default:
      return amount;
  }
}

int32_t DeathPower(const ObjectDefinition* type) {
  switch (type->numberPerTile) {
    case 1: return DeathPowerAlone;
    case 2: return DeathPowerPair;
    default: return DeathPowerFour;
  }
}

// A blow that leaves a monster below its type's fearfulness share (in
// twentieths) of the hit points it had scares it, the more the further below;
// any other blow rouses a calm monster.
void Scare(MonsterItemData* monster, int32_t before, int32_t fearfulness) {
  const int64_t threshold = int64_t{before} * fearfulness / FearfulnessScale;
  if (monster->health < threshold) {
    const int64_t rise = (threshold - monster->health) * FearRise / threshold;
    monster->fear = static_cast<int16_t>(std::min<int64_t>(monster->fear + rise, INT16_MAX));
  } else if (monster->fear == 0) {
    monster->fear = FearRoused;
  }
}

void HurtDoor(VyrModule& module, int16_t door, ObjectDefinition* type, uint8_t x, uint8_t y,
              uint8_t level, int32_t amount, int32_t kind) {
  VYR_TRACE(door, amount, kind);
  const DoorItemData* data = module.items[door].Door();
  if (data == nullptr || data->state == DoorStateOpen) return;
  const int32_t resists = int32_t{data->fireStrength} * DoorFireScale / DoorFireDivisor;
  if (kind == DamageFire && amount > resists) {
    ConvertItem(door, type->conversions[ConvertFire], 0, 0, 0, nullptr, nullptr, x, y, level,
                module.items[door].position, FacingNone, PlaceAsGiven, nullptr);
    ++module.party.counters[CounterDoorsBlasted];
    return;
  }
  DamageNoise(type, kind, x, y, level);
}

// Floor items that may be destroyed carry a strength and a destroy conversion.
void HurtFloorItem(VyrModule& module, int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y,
                   uint8_t level, int32_t amount) {
  VYR_TRACE(item, amount);
  FloorItemData* data = module.items[item].Floor();
  const ConversionRecord& destroy = type->conversions[ConvertDeath];
  if (data == nullptr || data->strength <= 0 || !ConversionIsSet(destroy)) return;
  data->strength -= amount / FloorStrengthDivisor;
  if (data->strength > 0) return;
  ConvertItem(item, destroy, 0, 0, 0, nullptr, nullptr, x, y, level,
              module.items[item].position, module.party.facing, PlaceAsGiven, nullptr);
}

void Poison(CharacterRecord* member) {
  member->poison += RandNext() % PoisonSpread + PoisonBaseTicks;
}

// A poison blob strikes one member: a random slot, else the first living one.
void StrikeOne(PartyRecord& party, int32_t amount, ObjectDefinition* attacker) {
  VYR_TRACE(amount);
  CharacterRecord* member = party.members[RandNext() % PartySlotCount];
  if (!IsLiving(member)) member = FirstLivingMember(party);
  if (member == nullptr || IsGone(member)) return;
  // What a death drops may run a conversion whose action sends the member
  // into a mirror.
  DamageMemberHealth(member, amount, DamageMagic, attacker);
  if (RandNext() % 2 == 0 && !IsGone(member)) Poison(member);
}

void StrikeEveryone(PartyRecord& party, int32_t amount, int32_t kind, ObjectDefinition* attacker) {
  VYR_TRACE(amount, kind);
  for (CharacterRecord* member : party.members) {
    if (!IsLiving(member)) continue;
    switch (kind) {
      case DamageFire: DamageMemberHealth(member, amount, DamageFire, attacker); break;
      case DamageHealth: ChangeMemberHealth(member, SizeOf(amount)); break;
      case DamageStamina: ChangeMemberStamina(member, SizeOf(amount)); break;
      case DamageMana: ChangeMemberMana(member, SizeOf(amount)); break;
      default: DamageMemberHealth(member, amount, DamageMagic, attacker); break;
    }
    if (kind == DamagePoisonCloud && RandNext() % PoisonCloudOdds < amount &&
        !IsGone(member)) {
      Poison(member);
    }
  }
}

int HitSoundSlot(int32_t kind) {
  if (kind >= DamageAttackForce && kind <= DamageAttackGhost) {
    return FirstAttackHitSound + kind - DamageAttackForce;
  }
  switch (kind) {
    case DamageFire: return FireHitSound;
    case DamageLightning: return LightHitSound;
    case DamagePoisonCloud:
    case DamagePoisonBlob: return PoisonHitSound;
    case DamageWamni: return WamniHitSound;
    default: return -1;
  }
}

}  // namespace

bool EndGameIfPartyDead(VyrModule& module) {
  VYR_TRACE();
  const PartyRecord& party = module.party;
  const bool members =
      std::any_of(std::begin(party.members), std::end(party.members),
                  [](const CharacterRecord* member) { return member != nullptr; });
  if (!members || FirstLivingMember(party) != nullptr) return false;
  WorldHost& host = GetWorldHost();
  host.MakeSoundCentre(PartySound(module, AudioPartyDies));
  World.EndGameResult = EndGameAllDead;
  host.SetStateTimer(0);
  World.EndSequenceStep = -1;
  host.ChangeProgState(EndOfGameState);
  return true;
}

int32_t InverseRate(int32_t rate) { return HiddenRateScale / std::max(1, rate); }

// --- Champions -------------------------------------------------------------------

uint8_t FormationCorner(uint8_t facing, int32_t place) {
  if (place < 0 || place >= PartySlotCount) return TilePositionCentre;
  return FormationCorners[facing & 3][place];
}

void DamageMemberHealth(CharacterRecord* member, int32_t amount, int32_t kind,
                        ObjectDefinition* attacker) {
  VYR_TRACE(member, amount, kind, attacker);
  VyrModule* module = GameModule;
  if (member == nullptr || IsGone(member) || module == nullptr) return;
  if (amount > 0) amount = Scaled(amount, module->damageTakenFactor, 100);
  if (member->health <= 0) return;
  amount = Guarded(*module, member, amount, kind);
  if (attacker != nullptr) StatsMonsterAddDamageBy(attacker, amount);
  const int32_t before = member->health;
  member->health = utilSaturate(int64_t{before} - amount);
  CountDamage(*module, member, amount, kind);
  const int32_t shownDamage = ShowDamage(member, ShownHealth, before, member->health);
  if (member->health >= ShownUnit) {
    Survive(member, before / ShownUnit, shownDamage, kind);
  } else {
    Die(*module, member);
  }
}

void DamageMemberStamina(CharacterRecord* member, int32_t amount, int32_t kind) {
  VYR_TRACE(member, amount, kind);
  VyrModule* module = GameModule;
  if (member == nullptr || IsGone(member) || module == nullptr) return;
  if (amount > 0) amount = Scaled(amount, module->damageTakenFactor / 10 + 90, 100);
  const int32_t before = member->stamina;
  const int64_t left = int64_t{before} - amount;
  member->stamina = utilSaturate(std::max<int64_t>(left, 0));
  if (left < 0) {
    DamageMemberHealth(member, utilSaturate(-left), DamageInternal, nullptr);
    if (IsGone(member)) return;
  }
  if (kind == DamagePhysical) {
    const int32_t lost = ShowDamage(member, ShownStamina, before, member->stamina);
    if (lost != 0) ExperienceNinja(member, lost);
  }
  if (kind != DamageInternal) WakeSleepingParty();
}

void DamageMemberMana(CharacterRecord* member, int32_t amount, int32_t kind) {
  VYR_TRACE(member, amount, kind);
  VyrModule* module = GameModule;
  if (member == nullptr || IsGone(member) || module == nullptr) return;
  if (amount > 0) amount = Scaled(amount, module->damageTakenFactor, 100);
  const int32_t before = member->mana;
  member->mana = utilSaturate(std::max<int64_t>(int64_t{before} - amount, 0));
  if (kind == DamagePhysical) {
    const int32_t lost = ShowDamage(member, ShownMana, before, member->mana);
    if (lost != 0) ExperienceWizard(member, lost);
  }
  if (kind != DamageInternal) WakeSleepingParty();
}

void Exert(CharacterRecord* member, int32_t stamina, int32_t food, int32_t water) {
  VYR_TRACE(member, stamina, food, water);
  // A death on the way may drop remains whose trigger takes the member out
  // of play: its rates are read only while it is in play.
  DamageMemberStamina(member, stamina, DamageInternal);
  if (IsGone(member)) return;
  DamageMemberFood(member, AdjustByPercentage(food, InverseRate(member->effAntiHunger)));
  if (IsGone(member)) return;
  DamageMemberWater(member, AdjustByPercentage(water, InverseRate(member->effAntiThirst)));
}

void DamageMemberFood(CharacterRecord* member, int32_t amount) {
  VYR_TRACE(member, amount);
  if (member != nullptr && !IsGone(member)) Consume(member, &CharacterRecord::food, amount);
}

void DamageMemberWater(CharacterRecord* member, int32_t amount) {
  VYR_TRACE(member, amount);
  if (member != nullptr && !IsGone(member)) Consume(member, &CharacterRecord::water, amount);
}

void WakeSleepingParty() {
  VYR_TRACE();
  WorldHost& host = GetWorldHost();
  if (host.CurrentProgState() != SleepState || GameModule == nullptr) return;
  World.WakingCountdown = WakingTicks;
  host.MakeSoundStop(PartySound(*GameModule, AudioSleep), -1, false);
  host.ChangeProgState(InDungeonState);
}

// Formation places: 0 front left, 1 front right, 2 back left, 3 back right.
void DamageForward() {
  VYR_TRACE();
  Bump(0, 1, 2, 3);
}

void DamageBackward() {
  VYR_TRACE();
  Bump(2, 3, 0, 1);
}

void DamageLeft() {
  VYR_TRACE();
  Bump(0, 2, 1, 3);
}

void DamageRight() {
  VYR_TRACE();
  Bump(1, 3, 0, 2);
}

void DamageGeneralMovement() {
  VYR_TRACE();
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  ++module->party.steps;
  for (CharacterRecord* member : module->party.members) {
    if (IsLiving(member)) Exert(member, StepStamina, StepFood, StepWater);
  }
}

void ChangeMemberFood(CharacterRecord* member, int32_t amount) {
  VYR_TRACE(member, amount);
  if (member != nullptr && !IsGone(member)) Replenish(member, &CharacterRecord::food, amount);
}

void ChangeMemberWater(CharacterRecord* member, int32_t amount) {
  VYR_TRACE(member, amount);
  if (member != nullptr && !IsGone(member)) Replenish(member, &CharacterRecord::water, amount);
}

void ChangeMemberHealth(CharacterRecord* member, int32_t amount) {
  VYR_TRACE(member, amount);
  if (member == nullptr || IsGone(member)) return;
  if (amount < 0) {
    DamageMemberHealth(member, SizeOf(amount), DamagePhysical, nullptr);
    return;
  }
  AddBounded(member->health, amount, INT32_MIN, std::max(member->health, member->effHealthMax));
}

void ChangeMemberStamina(CharacterRecord* member, int32_t amount) {
  VYR_TRACE(member, amount);
  if (member == nullptr || IsGone(member)) return;
  if (amount < 0) {
    DamageMemberStamina(member, SizeOf(amount), DamageInternal);
    return;
  }
  AddBounded(member->stamina, amount, INT32_MIN,
             std::max(member->stamina, member->effStaminaMax));
}

void ChangeMemberMana(CharacterRecord* member, int32_t amount) {
  VYR_TRACE(member, amount);
  if (member == nullptr || IsGone(member)) return;
  AddBounded(member->mana, amount, 0, std::max(member->mana, member->effManaMax));
}

void ChangeMemberStr(CharacterRecord* member, int32_t amount) {
  ChangeAttribute(member, &CharacterRecord::strength, amount);
}

void ChangeMemberDex(CharacterRecord* member, int32_t amount) {
  ChangeAttribute(member, &CharacterRecord::dexterity, amount);
}

void ChangeMemberWis(CharacterRecord* member, int32_t amount) {
  ChangeAttribute(member, &CharacterRecord::wisdom, amount);
}

void ChangeMemberVit(CharacterRecord* member, int32_t amount) {
  ChangeAttribute(member, &CharacterRecord::vitality, amount);
}

void ChangeMemberAma(CharacterRecord* member, int32_t amount) {
  ChangeAttribute(member, &CharacterRecord::antiMagic, amount);
}

void ChangeMemberAfi(CharacterRecord* member, int32_t amount) {
  ChangeAttribute(member, &CharacterRecord::antiFire, amount);
}

int32_t RestoreMemberHealth(CharacterRecord* member, int32_t amount) {
  VYR_TRACE(member, amount);
  return member != nullptr ? MoveTowards(member->health, member->effHealthMax, amount) : 0;
}

int32_t RestoreMemberStamina(CharacterRecord* member, int32_t amount) {
  VYR_TRACE(member, amount);
  return member != nullptr ? MoveTowards(member->stamina, member->effStaminaMax, amount) : 0;
}

int32_t RestoreMemberMana(CharacterRecord* member, int32_t amount) {
  VYR_TRACE(member, amount);
  return member != nullptr ? MoveTowards(member->mana, member->effManaMax, amount) : 0;
}

void RestoreMemberStr(CharacterRecord* member, int32_t amount) {
  RestoreAttribute(member, &CharacterRecord::strength, &CharacterRecord::strengthMax, amount);
}

void RestoreMemberDex(CharacterRecord* member, int32_t amount) {
  RestoreAttribute(member, &CharacterRecord::dexterity, &CharacterRecord::dexterityMax, amount);
}

void RestoreMemberWis(CharacterRecord* member, int32_t amount) {
  RestoreAttribute(member, &CharacterRecord::wisdom, &CharacterRecord::wisdomMax, amount);
}

void RestoreMemberVit(CharacterRecord* member, int32_t amount) {
  RestoreAttribute(member, &CharacterRecord::vitality, &CharacterRecord::vitalityMax, amount);
}

void RestoreMemberAma(CharacterRecord* member, int32_t amount) {
  RestoreAttribute(member, &CharacterRecord::antiMagic, &CharacterRecord::antiMagicMax, amount);
}

void RestoreMemberAfi(CharacterRecord* member, int32_t amount) {
  RestoreAttribute(member, &CharacterRecord::antiFire, &CharacterRecord::antiFireMax, amount);
}

// --- Monsters and tiles ----------------------------------------------------------

void DamageMonster(int16_t monster, int32_t amount, uint8_t x, uint8_t y, uint8_t level,
                   int32_t kind) {
  VYR_TRACE(monster, amount, x, y, level, kind);
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  ObjectDefinition* type = module->ItemObject(monster);
  if (type == nullptr || type->kind != ObjectKindMonster) return;
  ItemRecord& record = module->items[monster];
  MonsterItemData* data = record.Monster();
  if (data == nullptr) return;
  const int32_t before = data->health;
  int32_t loss = 0;
  if (!HasRole(GameData, type, ObjectRole::Invincible)) {
    if (kind == DamageFire && HasRole(GameData, type, ObjectRole::FireHeals)) {
      data->attackTimer = FireHealStun;
      data->health = utilSaturate(int64_t{data->health} + amount / FireHealDivisor);
    } else {
      loss = MonsterLoss(type, amount, kind);
      data->health = utilSaturate(int64_t{data->health} - loss);
    }
  }
  StatsMonsterAddDamageTo(type, loss);
  if (data->health > 0) {
    DamageNoise(type, kind, x, y, level);
    Scare(data, before, type->fearfulness);
    return;
  }
  ActionKillMonster(&record, x, y, level, record.position, data->facing, DeathPower(type));
}

void DamageTile(uint8_t x, uint8_t y, uint8_t level, int32_t amount, int32_t kind,
                ObjectDefinition* attacker) {
  VYR_TRACE(x, y, level, amount, kind, attacker);
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  const int32_t monsterAmount =
      std::max(Scaled(amount, module->damageDealtFactor, 100), MonsterLeastDamage);
  // What a blow converts or kills leaves the tile, and what that sets off
  // may take others with it (the next one too): the chain is walked as it
  // stood.
  WalkTileSnapshot(x, y, level, [&](int16_t item) {
    ObjectDefinition* type = module->ItemObject(item);
    switch (type != nullptr ? type->kind : 0) {
      case ObjectKindMonster:
        DamageMonster(item, monsterAmount, x, y, level, kind);
        break;
      case ObjectKindDoor:
        HurtDoor(*module, item, type, x, y, level, amount, kind);
        break;
      case ObjectKindFloor:
        HurtFloorItem(*module, item, type, x, y, level, amount);
        break;
      default:
        break;
    }
    return true;
  });
  PartyRecord& party = module->party;
  if (party.x != x || party.y != y || party.level != level || kind == DamageWamni) return;
  if (kind == DamagePoisonBlob) {
    StrikeOne(party, amount, attacker);
  } else {
    StrikeEveryone(party, amount, kind, attacker);
  }
}

void DamageNoise(ObjectDefinition* type, int32_t kind, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(type, kind, x, y, level);
  const int slot = HitSoundSlot(kind);
  if (type == nullptr || slot < 0 || GameData == nullptr) return;
  SoundDefinition* sound = TableRecord(GameData->sounds, type->sounds[slot]);
  if (sound != nullptr) GetWorldHost().AddToSoundQueue(sound, x, y, level, 0);
}

void UpdateDroppedTpos(uint8_t monsterPosition, uint8_t& position) {
  VYR_TRACE(monsterPosition, position);
  constexpr uint8_t FirstDrop = 255;
  if (monsterPosition <= TilePositionSouthwest) {
    position = monsterPosition;
    return;
  }
  if (monsterPosition <= TilePositionWest) {
    // A side alternates between its two corners: north 0 and 1 ... west 3 and 0.
    const uint8_t first = static_cast<uint8_t>(monsterPosition - TilePositionNorth);
    const uint8_t second = static_cast<uint8_t>((first + 1) % 4);
    if (position == FirstDrop) {
      position = RandNext() % 2 == 0 ? first : second;
    } else {
      position = position == first ? second : first;
    }
    return;
  }
  if (monsterPosition == TilePositionCentre && position != FirstDrop) {
    position = static_cast<uint8_t>((position + 1) % 4);
    return;
  }
  position = static_cast<uint8_t>(RandNext() % 4);
}
