// Stand-ins for these actions: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/actions/ActionMoveParty.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionMoveParty")

int32_t ActionMovePartyNorth() {
  VYR_TRACE();
  return 0;
}

int32_t ActionMovePartySouth() {
  VYR_TRACE();
  return 0;
}

int32_t ActionMovePartyEast() {
  VYR_TRACE();
  return 0;
}

int32_t ActionMovePartyWest() {
  VYR_TRACE();
  return 0;
}

int32_t ActionMovePartyForward() {
  VYR_TRACE();
  return 0;
}

int32_t ActionMovePartyBackward() {
  VYR_TRACE();
  return 0;
}

int32_t ActionMovePartyLeft() {
  VYR_TRACE();
  return 0;
}

int32_t ActionMovePartyRight() {
  VYR_TRACE();
  return 0;
}

int32_t ActionMovePartyToObjectLocation(ObjectDefinition*) {
  VYR_TRACE();
  return 0;
}

int32_t ActionRotatePartyNorth() {
  VYR_TRACE();
  return 0;
}

int32_t ActionRotatePartySouth() {
  VYR_TRACE();
  return 0;
}

int32_t ActionRotatePartyEast() {
  VYR_TRACE();
  return 0;
}

int32_t ActionRotatePartyWest() {
  VYR_TRACE();
  return 0;
}

int32_t ActionRotatePartyClockwise() {
  VYR_TRACE();
  return 0;
}

int32_t ActionRotatePartyAnticlockwise() {
  VYR_TRACE();
  return 0;
}

int32_t ActionRotateParty180() {
  VYR_TRACE();
  return 0;
}

int32_t ActionTeleportParty(int32_t) {
  VYR_TRACE();
  return 0;
}

int32_t ActionClimbUp() {
  VYR_TRACE();
  return 0;
}

int32_t ActionClimbDown() {
  VYR_TRACE();
  return 0;
}
