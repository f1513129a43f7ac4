/*
 * Carries out the game actions that change members: shifting a class's experience, healing by a
 * share of full health or by spending mana, applying an object's effects, and casting or clearing
 * entered runes; one action heals a monster instead. A member action has ActionMember settle who
 * is acted on and checks that member before changing anything. The party versions run the
 * single-member action through EachMember. The result tells the caller whether something happened,
 * except that the experience, plain healing and boosting actions answer ActionDone in any case.
 */
#include "game/actions/ActionMembers.h"

#include <algorithm>
#include <cstdint>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "game/actions/ActionContext.h"
#include "game/actions/ActionEnding.h"
#include "game/world/party/PartyMembers.h"
#include "game/world/WorldDamage.h"
#include "game/world/party/WorldExperience.h"
#include "game/world/WorldNumbers.h"
#include "game/world/party/WorldSpells.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionMembers")

namespace {

// A power of 100 is one whole level.
constexpr double LevelsPerPower = 0.01;
// Mana heals five times its amount.
constexpr int32_t HealthPerMana = 5;

// The experience of a fractional level shift from the member's stored level
// of the class, through the class's own experience rule.
void ShiftExperience(CharacterRecord* member, int32_t skill, int32_t power, int32_t sign,
                     void (*experience)(CharacterRecord*, int32_t)) {
  VYR_TRACE(member, skill, power, sign);
  // ActionPower runs before the member is looked at, so it is called even when there is nobody to
  // change.
  const int32_t drawn = ActionPower(power);
  member = ActionMember(member);
  if (!IsLiving(member) || GameData == nullptr) return;
  const ExperienceLevel* table = GameData->experience;
  const double level = member->levels[skill];
  // sign is 1 to gain and -1 to lose: a drawn power of 50 at level 4 gives 4.5 or 3.5. Both levels
  // are turned into experience through the table and only the difference is handed on, negative
  // for a loss, so the points depend on where the member stands.
  const double shifted = level + sign * drawn * LevelsPerPower;
  const int32_t points = VyrConvertText::CTConvLogExp(shifted, table) -
                         VyrConvertText::CTConvLogExp(level, table);
  experience(member, points);
}

// Each member place that holds a member, in slot order.
template <typename Visit>
void EachMember(Visit visit) {
  if (GameModule == nullptr) return;
  for (CharacterRecord* member : GameModule->party.members) {
    // Members who are not living are visited too: the healing and boosting actions turn them away
    // themselves, while the rune actions ask only for entered runes.
    if (member != nullptr) visit(member);
  }
}

}  // namespace

// The class constant less one is the index into levels, and the matching experience function
// receives the points. Both must mean the same class, or points measured on one would be credited
// to another.
int32_t ActionGainExpFgtr(CharacterRecord* member, int32_t power) {
  VYR_TRACE(member, power);
  ShiftExperience(member, ExperienceClassFighter - 1, power, 1, ExperienceFighter);
  return ActionDone;
}

int32_t ActionGainExpNinj(CharacterRecord* member, int32_t power) {
  VYR_TRACE(member, power);
  ShiftExperience(member, ExperienceClassNinja - 1, power, 1, ExperienceNinja);
  return ActionDone;
}

int32_t ActionGainExpPrst(CharacterRecord* member, int32_t power) {
  VYR_TRACE(member, power);
  ShiftExperience(member, ExperienceClassPriest - 1, power, 1, ExperiencePriest);
  return ActionDone;
}

int32_t ActionGainExpWizd(CharacterRecord* member, int32_t power) {
  VYR_TRACE(member, power);
  ShiftExperience(member, ExperienceClassWizard - 1, power, 1, ExperienceWizard);
  return ActionDone;
}

int32_t ActionLoseExpFgtr(CharacterRecord* member, int32_t power) {
  VYR_TRACE(member, power);
  ShiftExperience(member, ExperienceClassFighter - 1, power, -1, ExperienceFighter);
  return ActionDone;
}

int32_t ActionLoseExpNinj(CharacterRecord* member, int32_t power) {
  VYR_TRACE(member, power);
  ShiftExperience(member, ExperienceClassNinja - 1, power, -1, ExperienceNinja);
  return ActionDone;
}

int32_t ActionLoseExpPrst(CharacterRecord* member, int32_t power) {
  VYR_TRACE(member, power);
  ShiftExperience(member, ExperienceClassPriest - 1, power, -1, ExperiencePriest);
  return ActionDone;
}

int32_t ActionLoseExpWizd(CharacterRecord* member, int32_t power) {
  VYR_TRACE(member, power);
  ShiftExperience(member, ExperienceClassWizard - 1, power, -1, ExperienceWizard);
  return ActionDone;
}

int32_t ActionHealCharacter(CharacterRecord* member, int32_t power) {
  VYR_TRACE(member, power);
  const int32_t drawn = ActionPower(power);
  member = ActionMember(member);
  if (IsLiving(member)) {
    // The product is taken in 64 bits so that a large power times healthMax cannot overflow. No
    // cap at healthMax is applied here; the whole amount goes to ChangeMemberHealth.
    ChangeMemberHealth(member, utilSaturate(int64_t{drawn} * member->healthMax / Percent));
  }
  return ActionDone;
}

int32_t ActionHealParty(int32_t power) {
  VYR_TRACE(power);
  const int32_t drawn = ActionPower(power);
  // The power is settled once for the party, then goes through ActionPower again in each member's
  // call.
  EachMember([drawn](CharacterRecord* member) { ActionHealCharacter(member, drawn); });
  return ActionDone;
}

int32_t ActionHealCharacterWithMana(CharacterRecord* member, int32_t) {
  VYR_TRACE(member);
  member = ActionMember(member);
  if (!IsLiving(member)) return 0;
  int64_t gap = int64_t{member->healthMax} - member->health;
  // Mana that cannot pay for the whole gap limits it: 52 missing with 4 mana heals 20 for 4. With
  // 10 mana all 52 are healed for 10, because the division drops the remainder.
  if (member->mana < gap / HealthPerMana) gap = int64_t{member->mana} * HealthPerMana;
  // Reached with health at or above the maximum, or with no mana for a gap of 5 or more.
  if (gap <= 0) return 0;
  ChangeMemberHealth(member, utilSaturate(gap));
  ChangeMemberMana(member, utilSaturate(-(gap / HealthPerMana)));
  return ActionDone;
}

int32_t ActionHealPartyWithMana(int32_t power) {
  VYR_TRACE(power);
  int32_t result = 0;
  EachMember([&result, power](CharacterRecord* member) {
    // One healed member is enough for ActionDone; a 0 from another does not undo it.
    if (ActionHealCharacterWithMana(member, power) != 0) result = ActionDone;
  });
  return result;
}

int32_t ActionHealMonster(ItemRecord* target, int32_t power) {
  VYR_TRACE(target, power);
  const ActionMonsterTarget found = ActionTargetMonster(target, power);
  MonsterItemData* data = found.data;
  if (data == nullptr) return 0;
  const int64_t healed = int64_t{data->health} + int64_t{found.power} * data->healthMax / Percent;
  // A monster already above its maximum keeps what it has: with health 120 of 100 the limit is
  // 120, so healing never lowers it to 100.
  const int64_t most = std::max<int64_t>(data->health, data->healthMax);
  data->health = utilSaturate(std::min(healed, most));
  return ActionDone;
}

int32_t ActionBoostCharacterByObject(CharacterRecord* member, ObjectDefinition* typeA,
                                     int32_t power) {
  VYR_TRACE(member, typeA, power);
  const int32_t drawn = ActionPower(power);
  member = ActionMember(member);
  VyrModule* module = GameModule;
  if (module == nullptr || !IsLiving(member) || typeA == nullptr ||
      typeA->kind != ObjectKindStandard) {
    // Other kinds are turned away because the charge is written through Standard() below.
    return ActionDone;
  }
  int16_t held = module->CreateNewItem(typeA);
  if (held <= 0) return ActionDone;
  // A type without a charge of its own (-1) takes the power as its charge, cut to what 16 bits
  // hold.
  if (typeA->defaultCharge == -1) {
    module->items[held].Standard()->charge = static_cast<int16_t>(std::min(drawn, 32767));
  }
  // The object exists only for this call. held serves as its place, so whatever is still there
  // afterwards is destroyed and nothing stays behind in the item table.
  ActionConsume(member, &module->items[held], &held, true);
  if (held != 0) module->DestroyItem(held, false);
  module->CalculateAllStats(member);
  return ActionDone;
}

int32_t ActionBoostPartyByObject(ObjectDefinition* typeA, int32_t power) {
  VYR_TRACE(typeA, power);
  const int32_t drawn = ActionPower(power);
  EachMember([typeA, drawn](CharacterRecord* member) {
    ActionBoostCharacterByObject(member, typeA, drawn);
  });
  return ActionDone;
}

int32_t ActionRunesCastCharacter(CharacterRecord* member) {
  VYR_TRACE(member);
  member = ActionMember(member);
  if (member == nullptr || member->runeCounts == 0) return 0;
  // ActionDone says only that runes were entered, not how the spell turned out.
  CastSpell(member);
  return ActionDone;
}

int32_t ActionRunesClearCharacter(CharacterRecord* member) {
  VYR_TRACE(member);
  member = ActionMember(member);
  if (member == nullptr || member->runeCounts == 0) return 0;
  member->runeCounts = 0;
  return ActionDone;
}

int32_t ActionRunesCastParty() {
  VYR_TRACE();
  int32_t result = 0;
  EachMember([&result](CharacterRecord* member) {
    if (ActionRunesCastCharacter(member) != 0) result = ActionDone;
  });
  return result;
}

int32_t ActionRunesClearParty() {
  VYR_TRACE();
  int32_t result = 0;
  EachMember([&result](CharacterRecord* member) {
    if (ActionRunesClearCharacter(member) != 0) result = ActionDone;
  });
  return result;
}
