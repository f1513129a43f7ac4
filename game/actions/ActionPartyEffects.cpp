/*
 * Adds to the timers and shields that spells and similar effects give the party, its members and
 * monsters. Most party effects draw their power through ActionPower, turn it into an amount with a
 * small function and add that to a timer through Lengthen, which holds it at a cap. Ambient light
 * and darkness skip the draw and overwrite their timer. Shields go to one member, and the party
 * versions repeat the member action for each occupied place. Only the monster effect can answer 0;
 * the others answer ActionDone even when there is no party.
 */
#include "game/actions/ActionPartyEffects.h"

#include <algorithm>
#include <cstdint>

#include "game/actions/ActionContext.h"
#include "game/world/party/PartyMembers.h"
#include "game/world/WorldNumbers.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionPartyEffects")

namespace {

// The caps of the timers.
constexpr int64_t LightCap = 16320;
// The caps are int64_t because std::min needs both its arguments to have the same type as the
// 64-bit sum.
constexpr int64_t InvisibilityCap = 200;
constexpr int64_t LevitationCap = 500;
constexpr int64_t FootprintsCap = 5000;
constexpr int64_t WindowCap = 500;
// Shared by the speed and the slowness timers, which are still counted separately.
constexpr int64_t SpeedCap = 250;
constexpr int64_t FreezeLifeCap = 200;
constexpr int64_t MappingCap = 1600;
constexpr int64_t MonsterInvisibilityCap = 200;

// Short and long light: + power + 31, + 2 x power + 63.
constexpr int64_t ShortLightBase = 31;
constexpr int64_t LongLightBase = 63;
constexpr int64_t FootprintsPerPower = 25;
constexpr int64_t MappingPerPower = 8;
constexpr int64_t FireShieldPerPower = 10;

// The values index PartyRecord's mappingTimers, so their order has to agree with that array.
enum MappingLayer { MappingPy, MappingNem, MappingSura, MappingWolk };

// 5 x power / 2, rounded toward zero.
int64_t TwoAndAHalf(int64_t power) { return 5 * power / 2; }

// The timer grows by the amount and is then held at the cap.
int32_t Lengthen(int32_t& timer, int64_t amount, int64_t cap) {
  // With a cap of 16320, a timer at 16300 that gains 71 would reach 16371 and is held at 16320.
  // The sum is made in 64 bits so that it cannot overflow before the cap applies.
  timer = utilSaturate(std::min(int64_t{timer} + amount, cap));
  return ActionDone;
}

// The party timer grows by the amount the drawn power gives.
template <int32_t PartyRecord::*Timer>
int32_t LengthenPartyTimer(int32_t power, int64_t (*amount)(int64_t), int64_t cap) {
  // Drawn before the party is looked up, so a draw is made even when there is no party to receive
  // it.
  const int64_t drawn = ActionPower(power);
  if (PartyRecord* party = Party()) Lengthen(party->*Timer, amount(drawn), cap);
  return ActionDone;
}

// These functions share one signature so that they can be passed as the amount. A drawn power of
// 100 gives 131 for short light, 263 for long light, 100 plain, 2500 for footprints and 800 for
// mapping.
int64_t ShortLight(int64_t power) { return power + ShortLightBase; }
int64_t LongLight(int64_t power) { return 2 * power + LongLightBase; }
int64_t Plain(int64_t power) { return power; }
int64_t Footprints(int64_t power) { return FootprintsPerPower * power; }
int64_t Mapping(int64_t power) { return MappingPerPower * power; }

// A pointer to member cannot name a single array element, so the mapping timers cannot go through
// LengthenPartyTimer and take an index here instead.
int32_t LengthenMapping(int layer, int32_t power) {
  const int64_t drawn = ActionPower(power);
  if (PartyRecord* party = Party()) {
    Lengthen(party->mappingTimers[layer], Mapping(drawn), MappingCap);
  }
  return ActionDone;
}

// Ambient light and darkness take the power as it is.
int32_t SetAmbient(int32_t PartyRecord::*timer, int32_t power) {
  // The value is assigned, not added: a second ambient effect replaces the first, even when it is
  // weaker.
  if (PartyRecord* party = Party()) party->*timer = utilSaturate(power * FullLight / Percent);
  return ActionDone;
}

// A living member (the leader when none) gains the shield.
int32_t Shield(int32_t CharacterRecord::*shield, CharacterRecord* member, int32_t power,
               int64_t (*amount)(int64_t)) {
  const int64_t drawn = ActionPower(power);
  member = ActionMember(member);
  // A dead member gains nothing, though the action still answers ActionDone.
  if (member != nullptr && member->health > 0) {
    // Unlike the timers, a shield has no cap of its own; repeated effects add up until
    // utilSaturate limits them.
    member->*shield = utilSaturate(int64_t{member->*shield} + amount(drawn));
  }
  return ActionDone;
}

// Fire shields grow four times as fast as the other two: a drawn power of 20 gives 200 here and 50
// through TwoAndAHalf.
int64_t FireShield(int64_t power) { return FireShieldPerPower * power; }

// Each member place that holds a member, with the power as given, so that
// each draws its own.
int32_t ShieldParty(int32_t (*shield)(CharacterRecord*, int32_t), int32_t power) {
  PartyRecord* party = Party();
  if (party == nullptr) return ActionDone;
  for (CharacterRecord* member : party->members) {
    // Empty places must be skipped, because the member action takes null to mean the leader, who
    // would then be shielded once more for each of them.
    if (member != nullptr) shield(member, power);
  }
  return ActionDone;
}

}  // namespace

int32_t ActionLight(int32_t power) {
  VYR_TRACE(power);
  return LengthenPartyTimer<&PartyRecord::lightTimer>(power, ShortLight, LightCap);
}

int32_t ActionLightLong(int32_t power) {
  VYR_TRACE(power);
  return LengthenPartyTimer<&PartyRecord::lightTimer>(power, LongLight, LightCap);
}

int32_t ActionLightAmbient(int32_t power) {
  VYR_TRACE(power);
  return SetAmbient(&PartyRecord::ambientLightTimer, power);
}

int32_t ActionDark(int32_t power) {
  VYR_TRACE(power);
  // Darkness uses the same amounts and cap as light but has its own timer, so it does not shorten
  // a running light.
  return LengthenPartyTimer<&PartyRecord::darkTimer>(power, ShortLight, LightCap);
}

int32_t ActionDarkLong(int32_t power) {
  VYR_TRACE(power);
  return LengthenPartyTimer<&PartyRecord::darkTimer>(power, LongLight, LightCap);
}

int32_t ActionDarkAmbient(int32_t power) {
  VYR_TRACE(power);
  return SetAmbient(&PartyRecord::ambientDarkTimer, power);
}

int32_t ActionInvisibleParty(int32_t power) {
  VYR_TRACE(power);
  return LengthenPartyTimer<&PartyRecord::invisibilityTimer>(power, Plain, InvisibilityCap);
}

int32_t ActionLevitateParty(int32_t power) {
  VYR_TRACE(power);
  return LengthenPartyTimer<&PartyRecord::levitationTimer>(power, TwoAndAHalf, LevitationCap);
}

int32_t ActionFootprintsParty(ObjectDefinition* typeA, int32_t power) {
  VYR_TRACE(typeA, power);
  LengthenPartyTimer<&PartyRecord::footprintsTimer>(power, Footprints, FootprintsCap);
  // The new object applies to the whole timer, including any time left over from an earlier effect
  // with another object.
  if (PartyRecord* party = Party()) party->footprintsObject = typeA;
  return ActionDone;
}

int32_t ActionWindow(int32_t power) {
  VYR_TRACE(power);
  return LengthenPartyTimer<&PartyRecord::windowTimer>(power, TwoAndAHalf, WindowCap);
}

int32_t ActionSpeedParty(int32_t power) {
  VYR_TRACE(power);
  return LengthenPartyTimer<&PartyRecord::speedTimer>(power, TwoAndAHalf, SpeedCap);
}

int32_t ActionSlowParty(int32_t power) {
  VYR_TRACE(power);
  // Slowness adds to its own timer and leaves speedTimer as it is.
  return LengthenPartyTimer<&PartyRecord::slownessTimer>(power, TwoAndAHalf, SpeedCap);
}

int32_t ActionFreezeLife(int32_t power) {
  VYR_TRACE(power);
  return LengthenPartyTimer<&PartyRecord::freezeLifeTimer>(power, Plain, FreezeLifeCap);
}

int32_t ActionMappingPy(int32_t power) {
  VYR_TRACE(power);
  return LengthenMapping(MappingPy, power);
}

int32_t ActionMappingNem(int32_t power) {
  VYR_TRACE(power);
  return LengthenMapping(MappingNem, power);
}

int32_t ActionMappingSura(int32_t power) {
  VYR_TRACE(power);
  return LengthenMapping(MappingSura, power);
}

int32_t ActionMappingWolk(int32_t power) {
  VYR_TRACE(power);
  LengthenMapping(MappingWolk, power);
  // Besides lengthening its layer, this one records where the party stands and which way it faces.
  // Each use overwrites the earlier mark.
  if (PartyRecord* party = Party()) {
    party->markedPosition = {party->x, party->y, party->level, party->facing};
  }
  return ActionDone;
}

int32_t ActionInvisibleMonster(ItemRecord* target, int32_t power) {
  VYR_TRACE(target, power);
  // The lookup yields both the monster's data and the power to use, so the raw power is not used
  // after this.
  const ActionMonsterTarget found = ActionTargetMonster(target, power);
  MonsterItemData* data = found.data;
  if (data == nullptr) return 0;
  // The cap is applied before the narrowing, so the result fits int16_t: a timer at 150 with a
  // power of 80 makes 230 and is stored as 200.
  data->invisibleTimer = static_cast<int16_t>(
      std::min(int64_t{data->invisibleTimer} + found.power, MonsterInvisibilityCap));
  return ActionDone;
}

int32_t ActionPartyShieldCharacterFire(CharacterRecord* member, int32_t power) {
  VYR_TRACE(member, power);
  return Shield(&CharacterRecord::shieldFire, member, power, FireShield);
}

int32_t ActionShieldCharacterSpell(CharacterRecord* member, int32_t power) {
  VYR_TRACE(member, power);
  return Shield(&CharacterRecord::shieldSpell, member, power, TwoAndAHalf);
}

int32_t ActionShieldCharacterMonster(CharacterRecord* member, int32_t power) {
  VYR_TRACE(member, power);
  return Shield(&CharacterRecord::shieldMonster, member, power, TwoAndAHalf);
}

int32_t ActionShieldPartyFire(int32_t power) {
  VYR_TRACE(power);
  // The power goes on undrawn, since each member's action makes its own draw; drawing here as well
  // would apply ActionPower twice.
  return ShieldParty(ActionPartyShieldCharacterFire, power);
}

int32_t ActionShieldPartySpell(int32_t power) {
  VYR_TRACE(power);
  return ShieldParty(ActionShieldCharacterSpell, power);
}

int32_t ActionShieldPartyMonster(int32_t power) {
  VYR_TRACE(power);
  return ShieldParty(ActionShieldCharacterMonster, power);
}
