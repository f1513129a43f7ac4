// Stand-ins for these actions: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/actions/ActionEnding.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionEnding")

int32_t ActionConsume(CharacterRecord*, ItemRecord*, int16_t*, bool) {
  VYR_TRACE();
  return 0;
}

int32_t ActionStopFlying(ItemRecord*, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionKillMonster(ItemRecord*, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionExplodeSpell(ItemRecord*, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionStopAllFlyings(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionKillAllMonsters(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionExplodeAllSpells(int32_t) {
  VYR_TRACE();
  return 0;
}
