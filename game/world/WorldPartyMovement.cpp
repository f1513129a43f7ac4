// Stand-ins for party movement: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/world/WorldPartyMovement.h"

#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldPartyMovement")

// For now the party only takes the new place; the arrival comes with the
// rest of this file.
void ChangePartyLocation(uint8_t x, uint8_t y, uint8_t level, uint8_t facing, uint8_t, bool) {
  VYR_TRACE(x, y, level, facing);
  if (GameModule == nullptr) return;
  PartyRecord& party = GameModule->party;
  party.x = x;
  party.y = y;
  party.level = level;
  party.facing = facing;
}

void MovePartyForward() { VYR_TRACE(); }

void MovePartyBackward() { VYR_TRACE(); }

void MovePartyLeft() { VYR_TRACE(); }

void MovePartyRight() { VYR_TRACE(); }

void RotatePartyLeft() { VYR_TRACE(); }

void RotatePartyRight() { VYR_TRACE(); }

void RotateParty180() { VYR_TRACE(); }

void CheckPartyTile(bool, bool, uint8_t, uint8_t, uint8_t, uint8_t) { VYR_TRACE(); }

void CheckPartyTileEndOfGame() { VYR_TRACE(); }

void CheckPartyTileStairsUp() { VYR_TRACE(); }

void CheckPartyTileStairsDown() { VYR_TRACE(); }

void CheckPartyTileHitObject(int16_t, ObjectDefinition*, uint8_t) { VYR_TRACE(); }

void CheckPartyTileFloorTrigger(int16_t) { VYR_TRACE(); }

void CheckForActivatingObject() { VYR_TRACE(); }

void CloseTempMenu() { VYR_TRACE(); }

void PartyMovement(bool) { VYR_TRACE(); }
