// Placing items on tiles and the reactions of the tile: pits, stairs,
// teleporters, floor and wall triggers, damagers and flying objects that hit
// what they meet. Every item the world places goes through Vyr::AddItemToTile;
// the module's own AddItemToTile and RemoveItemFromTile only link and unlink.
#pragma once

#include <cstdint>

#include "module/ItemHandle.h"

struct ObjectDefinition;

namespace Vyr {
// Nothing when x or y is 255 or the item is no longer there (ItemHandle.h);
// otherwise links the item (position corrected) and runs the tile's
// reactions, unless placements already nest deeper than PlacementDepthCap
// (WorldDepthCaps.h).
void AddItemToTile(ItemHandle item, uint8_t x, uint8_t y, uint8_t level, uint8_t position);
// Nothing for an item no longer there; otherwise unlinks the item (from its
// real tile when not on the given one), then re-checks every enabled
// fitting of the given tile with a constant-weight trigger, walking the
// chain as it stood after the unlink. Answers the item's number while it is
// still there after those reactions, 0 when they ended it (or it was gone):
// a caller that goes on with the item goes on with the answer.
int16_t RemoveItemFromTile(ItemHandle item, uint8_t x, uint8_t y, uint8_t level);
}  // namespace Vyr

// An object taken into a hand, a backpack, a container or a monster's keeping
// stops flying there: the flight step would otherwise carry it out of that
// place onto a tile and leave it in both. Answers the range it had left (0
// when it was at rest), so that a taker that finds no place for it can let
// it fly on.
int16_t EndFlightWhereTaken(int16_t item);
// Gives back the range EndFlightWhereTaken took.
void ResumeFlight(int16_t item, int16_t rangeLeft);

// One level of nested placements and party moves for as long as it lives.
// Past PlacementDepthCap the arrival's reactions are skipped: teleporters or
// stairs that lead to each other would otherwise place without end.
class PlacementNesting {
 public:
  PlacementNesting();
  ~PlacementNesting();
  PlacementNesting(const PlacementNesting&) = delete;
  PlacementNesting& operator=(const PlacementNesting&) = delete;
  bool TooDeep() const;
};

// The teleport the teleporter reaction calls (TeleportItem of the action
// engine); tests put their own in.
using TeleportItemCall = bool (*)(int16_t teleporter, int16_t item, uint8_t x, uint8_t y,
                                  uint8_t level);
extern TeleportItemCall PlacementTeleport;

// An object at rest or nearly so (remaining range below 2), or a monster
// that does not fly, drops to the cell below keeping its tile position;
// a monster is hurt by the fall. False when it does not fall, or when there
// is no cell below.
bool FallThroughPit(int16_t item, uint8_t x, uint8_t y, uint8_t level);

// The reactions of the tile to a newcomer.
void AddItemToTileCheck(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level);
// Each reaction: (newcomer, its type, reacting item, its type, tile); true
// ends the reactions of this placement.
bool AddItemToTileCheckPit(int16_t item, ObjectDefinition* type, int16_t reacting,
                           ObjectDefinition* reactingType, uint8_t x, uint8_t y, uint8_t level);
bool AddItemToTileCheckStairsDown(int16_t item, ObjectDefinition* type, int16_t reacting,
                                  ObjectDefinition* reactingType, uint8_t x, uint8_t y,
                                  uint8_t level);
bool AddItemToTileCheckStairsUp(int16_t item, ObjectDefinition* type, int16_t reacting,
                                ObjectDefinition* reactingType, uint8_t x, uint8_t y,
                                uint8_t level);
bool AddItemToTileCheckTeleporter(int16_t item, ObjectDefinition* type, int16_t reacting,
                                  ObjectDefinition* reactingType, uint8_t x, uint8_t y,
                                  uint8_t level);
bool AddItemToTileCheckFloorTrigger(int16_t item, ObjectDefinition* type, int16_t reacting,
                                    ObjectDefinition* reactingType, uint8_t x, uint8_t y,
                                    uint8_t level);
bool AddItemToTileCheckWallTrigger(int16_t item, ObjectDefinition* type, int16_t reacting,
                                   ObjectDefinition* reactingType, uint8_t x, uint8_t y,
                                   uint8_t level);
bool AddItemToTileCheckDamager(int16_t item, ObjectDefinition* type, int16_t reacting,
                               ObjectDefinition* reactingType, uint8_t x, uint8_t y, uint8_t level);
bool AddItemToTileCheckHitMonster(int16_t item, ObjectDefinition* type, int16_t reacting,
                                  ObjectDefinition* reactingType, uint8_t x, uint8_t y,
                                  uint8_t level);
bool AddItemToTileCheckHitSomething(int16_t item, ObjectDefinition* type, int16_t reacting,
                                    ObjectDefinition* reactingType, uint8_t x, uint8_t y,
                                    uint8_t level);
bool AddItemToTileCheckHitSomethingDoor(int16_t item, ObjectDefinition* type, int16_t reacting,
                                        ObjectDefinition* reactingType, uint8_t x, uint8_t y,
                                        uint8_t level);
bool AddItemToTileCheckHitSomethingMonster(int16_t item, ObjectDefinition* type, int16_t reacting,
                                           ObjectDefinition* reactingType, uint8_t x, uint8_t y,
                                           uint8_t level);
bool AddItemToTileCheckHitSomethingParty(int16_t item, ObjectDefinition* type, int16_t reacting,
                                         ObjectDefinition* reactingType, uint8_t x, uint8_t y,
                                         uint8_t level);
