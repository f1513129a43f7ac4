// Stand-ins for these actions: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/actions/ActionRemaining.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionRemaining")

int32_t ActionResurrectParty(int32_t, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

void ActionResurrectCharacter(ItemRecord*, int32_t) { VYR_TRACE(); }

int32_t ActionInvoke(CharacterRecord*, ItemRecord*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionFuse(CharacterRecord*, ObjectDefinition*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionFlip() {
  VYR_TRACE();
  return 0;
}

int32_t ActionReload(CharacterRecord*) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMenuWeaponOpen(CharacterRecord*, ObjectDefinition*) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMenuWeaponOpenUntilMovement(CharacterRecord*, ObjectDefinition*) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMenuWeaponClose(CharacterRecord*) {
  VYR_TRACE();
  return 0;
}

int32_t ActionAddCharacterToParty(ObjectDefinition*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionRemoveCharacterFromParty(CharacterRecord*, ObjectDefinition*, bool) {
  VYR_TRACE();
  return 0;
}

int32_t ActionSaveGame() {
  VYR_TRACE();
  return 0;
}

int32_t ActionQuitGame() {
  VYR_TRACE();
  return 0;
}
