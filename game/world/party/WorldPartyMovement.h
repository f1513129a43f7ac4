// The party's steps and turns, its arrival on a tile and the reactions of
// that tile to it: end of game, stairs, floor triggers, texts, pits,
// teleporters, damaging floors and secrets; objects in flight that hit it;
// and the animation of hazes near it.
#pragma once

#include <cstdint>

struct ObjectDefinition;

void MovePartyForward();
void MovePartyBackward();
void MovePartyLeft();
void MovePartyRight();
void RotatePartyLeft();
void RotatePartyRight();
void RotateParty180();
// Moves and turns the party. moveDirection: the compass direction of the
// step. forceTick: the in-dungeon state runs its next tick at once.
void ChangePartyLocation(uint8_t x, uint8_t y, uint8_t level, uint8_t facing,
                         uint8_t moveDirection, bool forceTick);
// moved is false when the party stayed on its tile (a turn), sameLevel false
// after a change of level.
void CheckPartyTile(bool moved, bool sameLevel, uint8_t x, uint8_t y, uint8_t level,
                    uint8_t moveDirection);
void CheckPartyTileEndOfGame();
void CheckPartyTileStairsUp();
void CheckPartyTileStairsDown();
void CheckPartyTileHitObject(int16_t object, ObjectDefinition* type, uint8_t moveDirection);
void CheckPartyTileFloorTrigger(int16_t floorItem);
// The party drops into a pit under it: it screams and the fall state begins.
void PartyFallsIntoPit();
// After a click in the dungeon view.
void CheckForActivatingObject();
// Closes a weapon menu opened to last until the next movement.
void CloseTempMenu();
// Keeps the hazes near the party animated.
void PartyMovement(bool resetAll);
