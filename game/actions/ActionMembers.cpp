// Stand-ins for these actions: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/actions/ActionMembers.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionMembers")

int32_t ActionGainExpFgtr(CharacterRecord*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionGainExpNinj(CharacterRecord*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionGainExpPrst(CharacterRecord*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionGainExpWizd(CharacterRecord*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionLoseExpFgtr(CharacterRecord*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionLoseExpNinj(CharacterRecord*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionLoseExpPrst(CharacterRecord*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionLoseExpWizd(CharacterRecord*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionHealCharacter(CharacterRecord*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionHealParty(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionHealCharacterWithMana(CharacterRecord*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionHealPartyWithMana(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionHealMonster(ItemRecord*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionBoostCharacterByObject(CharacterRecord*, ObjectDefinition*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionBoostPartyByObject(ObjectDefinition*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionRunesCastCharacter(CharacterRecord*) {
  VYR_TRACE();
  return 0;
}

int32_t ActionRunesClearCharacter(CharacterRecord*) {
  VYR_TRACE();
  return 0;
}

int32_t ActionRunesCastParty() {
  VYR_TRACE();
  return 0;
}

int32_t ActionRunesClearParty() {
  VYR_TRACE();
  return 0;
}
