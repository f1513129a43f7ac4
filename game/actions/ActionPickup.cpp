// Stand-ins for these actions: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/actions/ActionPickup.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionPickup")

int32_t ActionPickupObjectTile(CharacterRecord*, ItemRecord*, ObjectDefinition*, int32_t, uint8_t,
                               uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionPickupAnyTile(CharacterRecord*, ItemRecord*, int32_t, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionPickupObjectTileInFront(CharacterRecord*, ItemRecord*, ObjectDefinition*, int32_t,
                                      uint8_t, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionPickupAnyTileInFront(CharacterRecord*, ItemRecord*, int32_t, uint8_t, uint8_t,
                                   uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionPutdownObjectTile(CharacterRecord*, ItemRecord*, ObjectDefinition*, int32_t, uint8_t,
                                uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionPutdownAnyTile(CharacterRecord*, ItemRecord*, int32_t, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionPutdownObjectTileInFront(CharacterRecord*, ItemRecord*, ObjectDefinition*, int32_t,
                                       uint8_t, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionPutdownAnyTileInFront(CharacterRecord*, ItemRecord*, int32_t, uint8_t, uint8_t,
                                    uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionPickup(CharacterRecord*, ItemRecord*, ObjectDefinition*, int32_t, uint8_t, uint8_t,
                     uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionPutdown(CharacterRecord*, ItemRecord*, ObjectDefinition*, int32_t, uint8_t, uint8_t,
                      uint8_t) {
  VYR_TRACE();
  return 0;
}
