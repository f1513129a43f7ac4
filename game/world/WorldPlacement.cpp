// Stand-ins for placement and its reactions: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/world/WorldPlacement.h"

#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldPlacement")

// For now placing and removing only link and unlink; the tile's reactions
// come with the rest of this file.
void Vyr::AddItemToTile(int16_t item, uint8_t x, uint8_t y, uint8_t level, uint8_t position) {
  VYR_TRACE(item, x, y, level, position);
  if (x == CoordinateNone || y == CoordinateNone || GameModule == nullptr) return;
  GameModule->AddItemToTile(item, x, y, level, position, true);
}

void Vyr::RemoveItemFromTile(int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  if (GameModule == nullptr) return;
  GameModule->RemoveItemFromTile(item, x, y, level);
}

void AddItemToTileCheck(int16_t, ObjectDefinition*, uint8_t, uint8_t, uint8_t) { VYR_TRACE(); }

bool AddItemToTileCheckPit(int16_t, ObjectDefinition*, int16_t, ObjectDefinition*, uint8_t, uint8_t,
                           uint8_t) {
  VYR_TRACE();
  return false;
}

bool AddItemToTileCheckStairsDown(int16_t, ObjectDefinition*, int16_t, ObjectDefinition*, uint8_t,
                                  uint8_t, uint8_t) {
  VYR_TRACE();
  return false;
}

bool AddItemToTileCheckStairsUp(int16_t, ObjectDefinition*, int16_t, ObjectDefinition*, uint8_t,
                                uint8_t, uint8_t) {
  VYR_TRACE();
  return false;
}

bool AddItemToTileCheckTeleporter(int16_t, ObjectDefinition*, int16_t, ObjectDefinition*, uint8_t,
                                  uint8_t, uint8_t) {
  VYR_TRACE();
  return false;
}

bool AddItemToTileCheckFloorTrigger(int16_t, ObjectDefinition*, int16_t, ObjectDefinition*, uint8_t,
                                    uint8_t, uint8_t) {
  VYR_TRACE();
  return false;
}

bool AddItemToTileCheckWallTrigger(int16_t, ObjectDefinition*, int16_t, ObjectDefinition*, uint8_t,
                                   uint8_t, uint8_t) {
  VYR_TRACE();
  return false;
}

bool AddItemToTileCheckDamager(int16_t, ObjectDefinition*, int16_t, ObjectDefinition*, uint8_t,
                               uint8_t, uint8_t) {
  VYR_TRACE();
  return false;
}

bool AddItemToTileCheckHitMonster(int16_t, ObjectDefinition*, int16_t, ObjectDefinition*, uint8_t,
                                  uint8_t, uint8_t) {
  VYR_TRACE();
  return false;
}

bool AddItemToTileCheckHitSomething(int16_t, ObjectDefinition*, int16_t, ObjectDefinition*, uint8_t,
                                    uint8_t, uint8_t) {
  VYR_TRACE();
  return false;
}

bool AddItemToTileCheckHitSomethingDoor(int16_t, ObjectDefinition*, int16_t, ObjectDefinition*,
                                        uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return false;
}

bool AddItemToTileCheckHitSomethingMonster(int16_t, ObjectDefinition*, int16_t, ObjectDefinition*,
                                           uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return false;
}

bool AddItemToTileCheckHitSomethingParty(int16_t, ObjectDefinition*, int16_t, ObjectDefinition*,
                                         uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return false;
}
