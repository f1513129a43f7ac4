// Stand-ins for these actions: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/actions/ActionDamage.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionDamage")

int32_t ActionDamageMonster(ActionDefinition*, CharacterRecord*, ItemRecord*, ItemRecord*, uint8_t,
                            uint8_t, uint8_t, int32_t, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionDamageParty(ActionDefinition*, CharacterRecord*, ItemRecord*, int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionDamageGetType(ActionDefinition*) {
  VYR_TRACE();
  return 0;
}

void ActionDamagePartyToMonster(ActionDefinition*, CharacterRecord*, int16_t, int32_t) {
  VYR_TRACE();
}

void ActionDamagePartyToPillarOrTable(ActionDefinition*, CharacterRecord*, int16_t, int32_t) {
  VYR_TRACE();
}

void ActionDamagePartyToDoor(ActionDefinition*, CharacterRecord*, int16_t) { VYR_TRACE(); }
