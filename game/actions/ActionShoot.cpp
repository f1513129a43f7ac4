// Stand-ins for these actions: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/actions/ActionShoot.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionShoot")

int32_t ActionThrowItem(CharacterRecord*, ItemRecord*, ItemRecord*, uint8_t, uint8_t, uint8_t,
                        uint8_t, uint8_t, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionShootSomething(CharacterRecord*, ItemRecord*, ItemRecord*, int32_t, int32_t) {
  VYR_TRACE();
  return 0;
}

void ActionShootFindAmmoInHand(CharacterRecord*, int32_t, int32_t, int16_t&, bool&) { VYR_TRACE(); }

int32_t ActionShoot(CharacterRecord*, ItemRecord*, ItemRecord*, int16_t, int32_t) {
  VYR_TRACE();
  return 0;
}
