// Stand-ins for these actions: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/actions/ActionMoveItems.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionMoveItems")

int32_t ActionMoveItemNorth(ItemRecord*, int16_t*, uint8_t, uint8_t, uint8_t, bool) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveItemSouth(ItemRecord*, int16_t*, uint8_t, uint8_t, uint8_t, bool) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveItemEast(ItemRecord*, int16_t*, uint8_t, uint8_t, uint8_t, bool) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveItemWest(ItemRecord*, int16_t*, uint8_t, uint8_t, uint8_t, bool) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveItemForward(ItemRecord*, int16_t*, uint8_t, uint8_t, uint8_t, bool) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveItemBackward(ItemRecord*, int16_t*, uint8_t, uint8_t, uint8_t, bool) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveItemLeft(ItemRecord*, int16_t*, uint8_t, uint8_t, uint8_t, bool) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveItemRight(ItemRecord*, int16_t*, uint8_t, uint8_t, uint8_t, bool) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveItemTowardsParty(ItemRecord*, int16_t*, uint8_t, uint8_t, uint8_t, bool) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveItemAwayFromParty(ItemRecord*, int16_t*, uint8_t, uint8_t, uint8_t, bool) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveItemLeftOfParty(ItemRecord*, int16_t*, uint8_t, uint8_t, uint8_t, bool) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveItemRightOfParty(ItemRecord*, int16_t*, uint8_t, uint8_t, uint8_t, bool) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveItemToMouse(ItemRecord*, int16_t*, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveItemToObjectLocation(ItemRecord*, ObjectDefinition*, int16_t*, uint8_t, uint8_t,
                                       uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveMouseToObjectLocation(ObjectDefinition*, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionMoveObjectLocationToMouse(ObjectDefinition*, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionRotateItemNorth(ItemRecord*) {
  VYR_TRACE();
  return 0;
}

int32_t ActionRotateItemSouth(ItemRecord*) {
  VYR_TRACE();
  return 0;
}

int32_t ActionRotateItemEast(ItemRecord*) {
  VYR_TRACE();
  return 0;
}

int32_t ActionRotateItemWest(ItemRecord*) {
  VYR_TRACE();
  return 0;
}

int32_t ActionRotateItemClockwise(ItemRecord*) {
  VYR_TRACE();
  return 0;
}

int32_t ActionRotateItemAnticlockwise(ItemRecord*) {
  VYR_TRACE();
  return 0;
}

int32_t ActionRotateItem180(ItemRecord*) {
  VYR_TRACE();
  return 0;
}

uint8_t* ActionRotateItemGetDir(ItemRecord*) {
  VYR_TRACE();
  return nullptr;
}
