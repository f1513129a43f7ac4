// Stand-ins for item conversion: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/actions/ActionConversion.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionConversion")

int32_t ConvertItem(int16_t, const ConversionRecord&, int32_t, int32_t, int32_t, int16_t*, int16_t*,
                    uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, int32_t, CharacterRecord*) {
  VYR_TRACE();
  return 0;
}

int16_t ConvertItemToSomething(ObjectDefinition*, int16_t*, uint8_t, uint8_t, uint8_t, uint8_t,
                               uint8_t, int32_t, int32_t, int32_t) {
  VYR_TRACE();
  return 0;
}

void ConvertItemToMonster(int16_t, ObjectDefinition*, int16_t*, uint8_t, uint8_t, uint8_t, uint8_t,
                          uint8_t, int32_t, int32_t, int32_t) {
  VYR_TRACE();
}

void ConvertItemToDoor(int16_t, ObjectDefinition*, int16_t*, uint8_t, uint8_t, uint8_t, uint8_t,
                       uint8_t, int32_t, int32_t, int32_t) {
  VYR_TRACE();
}

void ConvertItemToFloor(int16_t, ObjectDefinition*, int16_t*, uint8_t, uint8_t, uint8_t, uint8_t,
                        uint8_t, int32_t, int32_t, int32_t) {
  VYR_TRACE();
}

void ConvertItemToWall(int16_t, ObjectDefinition*, int16_t*, uint8_t, uint8_t, uint8_t, uint8_t,
                       uint8_t, int32_t, int32_t, int32_t) {
  VYR_TRACE();
}

void ConvertItemToStandard(int16_t, ObjectDefinition*, int16_t*, uint8_t, uint8_t, uint8_t, uint8_t,
                           uint8_t, int32_t, int32_t, int32_t) {
  VYR_TRACE();
}

void ConvertItemToSpell(int16_t, ObjectDefinition*, int16_t*, uint8_t, uint8_t, uint8_t, uint8_t,
                        uint8_t, int32_t, int32_t, int32_t) {
  VYR_TRACE();
}

void ConvertItemToCloud(int16_t, ObjectDefinition*, int16_t*, uint8_t, uint8_t, uint8_t, uint8_t,
                        uint8_t, int32_t, int32_t, int32_t) {
  VYR_TRACE();
}
