#include "game/actions/ActionContext.h"

#include "data/ActionObjectNeeds.h"
#include "data/VyrData.h"
#include "game/actions/ActionEquipment.h"
#include "game/actions/ActionSlots.h"
#include "game/world/party/WorldDeparture.h"
#include "game/world/WorldDamage.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/WorldNumbers.h"
#include "game/world/WorldReactionPoints.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionContext")

ActionContextValues ActionContext = {};

namespace {

// A blow at nothing costs less of a longer attack time.
constexpr int64_t LeastShortenedAttack = 10;

bool IsPartyAttack(int32_t slot) {
  return slot >= ActionSlotDamageByPartyFirst && slot <= ActionSlotDamageByPartyLast;
}

bool LaunchesMissiles(int32_t slot) {
  return slot == ActionSlotThrow || (slot >= ActionSlotShootArrow && slot <= ActionSlotShootStar);
}

// A member pays for what it does with an object or to nothing; a monster's
// attack on a member has the monster as its target, so it costs nothing.
bool MemberPays(const CharacterRecord* member, const ItemRecord* target) {
  if (member == nullptr) return false;
  if (target == nullptr) return true;
  const ObjectDefinition* type =
      GameModule != nullptr ? GameModule->ItemObject(target->number) : nullptr;
  return type == nullptr || type->kind == ObjectKindStandard;
}

// The busy time an action of the slot costs: a party attack that meets no
// monster is quicker, and the party's speed or slowness scale the rest.
int32_t AdjustedTime(const CharacterRecord* member, int32_t slot, int32_t time) {
  VYR_TRACE(member, slot, time);
  VyrModule* module = GameModule;
  if (module == nullptr) return time;
  int64_t adjusted = time;
  if (IsPartyAttack(slot) && adjusted > LeastShortenedAttack &&
      module->GetMonsterInFront(member) == 0) {
    adjusted = (2 * adjusted - 2 * LeastShortenedAttack) / 3 + LeastShortenedAttack;
  }
  const PartyRecord& party = module->party;
  if (party.slownessTimer > 0 && party.speedTimer == 0) {
    adjusted *= 2;
  } else if (party.speedTimer > 0 && party.slownessTimer == 0) {
    adjusted = 2 * adjusted / 3;
  }
  return utilSaturate(adjusted);
}

// What the acting member spends: charges of the object in its action hand,
// mana and busy time after a success, and the reload time of a throw or a
// shot whatever came of it.
void ChargeMember(CharacterRecord* member, ItemRecord* target, int32_t slot, int32_t result,
                  int32_t charges, int32_t mana, int32_t time) {
  VYR_TRACE(member, target, slot, result, charges, mana, time);
  int32_t spent = time;
  if (result != 0) {
    if (target != nullptr && target == BackpackGetItem(member, SlotActionHand)) {
      // The use conversion's action may send the member into a mirror.
      UseItem(&member->slots[SlotActionHand], charges);
      if (IsGone(member)) return;
    }
    DamageMemberMana(member, utilSaturate(ManaTenths * mana), DamageInternal);
    spent = AdjustedTime(member, slot, time);
    if (member->busy < spent) member->busy = utilSaturate(int64_t{member->busy} + spent);
  }
  if (LaunchesMissiles(slot)) {
    member->reloadTimer = utilSaturate(int64_t{member->reloadTimer} + spent);
  }
}

ObjectDefinition* TypeOrNone(int16_t number) {
  return GameData != nullptr ? TableRecord(GameData->objects, number) : nullptr;
}

// Whether the slot's handler can take the object types given. A dungeon's
// conversions, or a saved game, may hand an action a type of another kind
// than the one its handler puts in a place or retypes (data/ActionObjectNeeds.h).
bool HandlerTakes(int32_t slot, const ActionArguments& arguments) {
  const ActionObjectNeeds needs = ActionObjectNeedsOf(slot);
  return ActionObjectFits(needs.primary, arguments.typeA, nullptr) &&
         ActionObjectFits(needs.secondary, arguments.typeB, arguments.typeA);
}

}  // namespace

int32_t ActionAction(ActionDefinition* action, CharacterRecord* member, ItemRecord* source,
                     ItemRecord* target, int16_t* handSlot, int16_t typeA, int16_t typeB,
                     int32_t power, int32_t charges, int32_t mana, int32_t time, int32_t extra,
                     int16_t* holderSlot, uint8_t x, uint8_t y, uint8_t level, uint8_t position,
                     uint8_t facing) {
  VYR_TRACE(action, member, source, target, typeA, typeB, power, charges, mana, time, extra, x, y,
            level, position, facing);
  EnterReactionPoint(ReactionPoint::Action);
  const ActionContextValues outer = ActionContext;
  ActionContext = {member, source,     target, handSlot, power, charges,  mana,  time,
                   extra,  holderSlot, x,      y,        level, position, facing};
  const ActionArguments arguments = {action,
                                     member,
                                     source,
                                     target,
                                     handSlot,
                                     TypeOrNone(typeA),
                                     TypeOrNone(typeB),
                                     power,
                                     extra,
                                     holderSlot,
                                     x,
                                     y,
                                     level,
                                     position,
                                     facing};
  const bool pays = MemberPays(member, target);
  // An action may send its own member into a mirror, which frees the
  // record: only a member still in the party is charged.
  const int32_t slot = ActionSlotOf(action);
  int32_t result = 0;
  // An action refused for its objects does nothing and charges nothing, as
  // one that matches no slot.
  if (slot >= 0 && HandlerTakes(slot, arguments)) {
    // A member who left play earlier in the operation (a trigger's earlier
    // target sent it away) is handed to no handler: a slot whose handler
    // takes the member does nothing for a gone one, as ActionMember gives
    // none, while the actions that act on no member go on.
    if (!IsGone(member) || !ActionSlotTakesMember[slot]) result = ActionHandlers[slot](arguments);
    // A blow that pushes moves the party as the backward move's own handler does.
    if (slot == ActionSlotDamageByMonsterHealthPush && result > 0) {
      ActionHandlers[ActionSlotMovePartyBackward](arguments);
    }
    if (pays && !IsGone(member)) {
      ChargeMember(member, target, slot, result, charges, mana, time);
    }
  }
  ActionContext = outer;
  return result;
}

int32_t ActionPower(int32_t power) {
  VYR_TRACE(power);
  if (power > 0) return power;
  return RandNext() % RandomPowerRange + 1;
}

CharacterRecord* ActionMember(CharacterRecord* member) {
  VYR_TRACE(member);
  // A member that left play acts no more: the action goes on for nobody.
  if (IsGone(member)) return nullptr;
  if (member != nullptr) return member;
  return GameModule != nullptr ? GameModule->party.leader : nullptr;
}

ActionMonsterTarget ActionTargetMonster(const ItemRecord* target, int32_t power) {
  VYR_TRACE(target, power);
  ActionMonsterTarget found = {ActionPower(power), 0, nullptr};
  VyrModule* module = GameModule;
  if (module == nullptr) return found;
  const ObjectDefinition* type = target != nullptr ? module->ItemObject(target->number) : nullptr;
  if (type != nullptr && type->kind == ObjectKindMonster) {
    found.monster = target->number;
  } else {
    CharacterRecord* leader = module->party.leader;
    found.monster = leader != nullptr ? module->GetMonsterInFront(leader) : 0;
  }
  if (found.monster != 0) found.data = module->items[found.monster].Monster();
  return found;
}
