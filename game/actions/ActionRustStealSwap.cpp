// Stand-ins for these actions: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/actions/ActionRustStealSwap.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionRustStealSwap")

bool ActionRust(int16_t*, int32_t) {
  VYR_TRACE();
  return false;
}

int32_t ActionRustCharacter(CharacterRecord*, int32_t, int32_t, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionRustPartyHands(int32_t, int32_t, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionRustMouse(int32_t) {
  VYR_TRACE();
  return 0;
}

bool ActionSteal(CharacterRecord*, ItemRecord*, int16_t*, int32_t) {
  VYR_TRACE();
  return false;
}

int32_t ActionStealCharacter(CharacterRecord*, ItemRecord*, int32_t, int32_t, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionStealPartyHands(ItemRecord*, int32_t, int32_t, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionStealMouse(ItemRecord*, int32_t) {
  VYR_TRACE();
  return 0;
}

bool ActionSwap(int16_t*, ObjectDefinition*, ObjectDefinition*, int32_t) {
  VYR_TRACE();
  return false;
}

int32_t ActionSwapCharacterHands(CharacterRecord*, ObjectDefinition*, ObjectDefinition*, int32_t,
                                 int32_t, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionSwapPartyHands(ObjectDefinition*, ObjectDefinition*, int32_t, int32_t, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionSwapMouse(ObjectDefinition*, ObjectDefinition*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionSwapTile(ObjectDefinition*, ObjectDefinition*, int32_t, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionSwapTileInFront(ObjectDefinition*, ObjectDefinition*, int32_t, uint8_t, uint8_t,
                              uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionSwapLocal(ObjectDefinition*, ObjectDefinition*, int32_t, uint8_t, uint8_t, uint8_t,
                        uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionSwapGlobal(ObjectDefinition*, ObjectDefinition*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionSwapGlobalFast(ObjectDefinition*, ObjectDefinition*) {
  VYR_TRACE();
  return 0;
}
