// Stand-ins for these actions: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/actions/ActionPartyEffects.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionPartyEffects")

int32_t ActionLight(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionLightLong(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionLightAmbient(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionDark(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionDarkLong(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionDarkAmbient(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionInvisibleParty(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionLevitateParty(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionFootprintsParty(ObjectDefinition*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionWindow(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionSpeedParty(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionSlowParty(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionFreezeLife(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMappingPy(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMappingNem(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMappingSura(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMappingWolk(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionInvisibleMonster(ItemRecord*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionPartyShieldCharacterFire(CharacterRecord*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionShieldCharacterSpell(CharacterRecord*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionShieldCharacterMonster(CharacterRecord*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionShieldPartyFire(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionShieldPartySpell(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionShieldPartyMonster(int32_t) {
  VYR_TRACE();
  return 0;
}
