// Stand-ins for the rules of damage and stat changes: each does nothing and answers none (0, false
// or null), so that their callers link and run until the real rules arrive.
#include "game/world/WorldDamage.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldDamage")

void DamageMemberHealth(CharacterRecord*, int32_t, int32_t, ObjectDefinition*) { VYR_TRACE(); }

void DamageMemberFood(CharacterRecord*, int32_t) { VYR_TRACE(); }

void DamageMemberWater(CharacterRecord*, int32_t) { VYR_TRACE(); }

void DamageMemberStamina(CharacterRecord*, int32_t, int32_t) { VYR_TRACE(); }

void DamageMemberMana(CharacterRecord*, int32_t, int32_t) { VYR_TRACE(); }

void DamageForward() { VYR_TRACE(); }

void DamageBackward() { VYR_TRACE(); }

void DamageLeft() { VYR_TRACE(); }

void DamageRight() { VYR_TRACE(); }

void DamageGeneralMovement() { VYR_TRACE(); }

void ChangeMemberFood(CharacterRecord*, int32_t) { VYR_TRACE(); }

void ChangeMemberWater(CharacterRecord*, int32_t) { VYR_TRACE(); }

void ChangeMemberHealth(CharacterRecord*, int32_t) { VYR_TRACE(); }

void ChangeMemberStamina(CharacterRecord*, int32_t) { VYR_TRACE(); }

void ChangeMemberMana(CharacterRecord*, int32_t) { VYR_TRACE(); }

void ChangeMemberStr(CharacterRecord*, int32_t) { VYR_TRACE(); }

void ChangeMemberDex(CharacterRecord*, int32_t) { VYR_TRACE(); }

void ChangeMemberWis(CharacterRecord*, int32_t) { VYR_TRACE(); }

void ChangeMemberVit(CharacterRecord*, int32_t) { VYR_TRACE(); }

void ChangeMemberAma(CharacterRecord*, int32_t) { VYR_TRACE(); }

void ChangeMemberAfi(CharacterRecord*, int32_t) { VYR_TRACE(); }

int32_t RestoreMemberHealth(CharacterRecord*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t RestoreMemberStamina(CharacterRecord*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t RestoreMemberMana(CharacterRecord*, int32_t) {
  VYR_TRACE();
  return 0;
}

void RestoreMemberStr(CharacterRecord*, int32_t) { VYR_TRACE(); }

void RestoreMemberDex(CharacterRecord*, int32_t) { VYR_TRACE(); }

void RestoreMemberWis(CharacterRecord*, int32_t) { VYR_TRACE(); }

void RestoreMemberVit(CharacterRecord*, int32_t) { VYR_TRACE(); }

void RestoreMemberAma(CharacterRecord*, int32_t) { VYR_TRACE(); }

void RestoreMemberAfi(CharacterRecord*, int32_t) { VYR_TRACE(); }

void DamageMonster(int16_t, int32_t, uint8_t, uint8_t, uint8_t, int32_t) { VYR_TRACE(); }

void DamageTile(uint8_t, uint8_t, uint8_t, int32_t, int32_t, ObjectDefinition*) { VYR_TRACE(); }

void DamageNoise(ObjectDefinition*, int32_t, uint8_t, uint8_t, uint8_t) { VYR_TRACE(); }

void UpdateDroppedTpos(uint8_t, uint8_t&) { VYR_TRACE(); }
