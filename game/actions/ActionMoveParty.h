// Actions that move and turn the party, teleport it at random, and climb
// through pits.
#pragma once

#include <cstdint>

struct ObjectDefinition;

// Each answers 1.
int32_t ActionMovePartyNorth();
int32_t ActionMovePartySouth();
int32_t ActionMovePartyEast();
int32_t ActionMovePartyWest();
int32_t ActionMovePartyForward();
int32_t ActionMovePartyBackward();
int32_t ActionMovePartyLeft();
int32_t ActionMovePartyRight();
// 1 when moved.
int32_t ActionMovePartyToObjectLocation(ObjectDefinition* typeA);
// Each answers 1.
int32_t ActionRotatePartyNorth();
int32_t ActionRotatePartySouth();
int32_t ActionRotatePartyEast();
int32_t ActionRotatePartyWest();
int32_t ActionRotatePartyClockwise();
int32_t ActionRotatePartyAnticlockwise();
int32_t ActionRotateParty180();
// Answers 10.
int32_t ActionTeleportParty(int32_t power);
// 10 when climbed.
int32_t ActionClimbUp();
int32_t ActionClimbDown();
