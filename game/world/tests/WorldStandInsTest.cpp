// What the plain stand-ins of placement and party movement do before their
// rules are built: link and move, nothing more.
#include <gtest/gtest.h>

#include <vector>

#include "game/world/WorldPartyMovement.h"
#include "game/world/WorldPlacement.h"
#include "game/world/tests/WorldFixture.h"

namespace {

class WorldStandIns : public WorldFixture {};

TEST_F(WorldStandIns, PlacingLinksWithTheCorrectedPositionAndRemovingUnlinks) {
  ObjectDefinition* thing = MakeStandard();
  const int16_t item = NewItem(thing);
  Start();
  Vyr::AddItemToTile(item, CoordinateNone, 6, 0, TilePositionNortheast);
  EXPECT_TRUE(Chain(6, 6).empty());
  Vyr::AddItemToTile(item, 6, 6, 0, TilePositionCentre);
  EXPECT_EQ(Chain(6, 6), std::vector<int16_t>{item});
  // A standard object asked for the centre lies in a corner.
  EXPECT_LE(module->items[item].position, TilePositionSouthwest);
  Vyr::RemoveItemFromTile(item, 7, 7, 0);  // found where it really lies
  EXPECT_TRUE(Chain(6, 6).empty());
}

TEST_F(WorldStandIns, ThePartyTakesItsNewPlace) {
  Start();
  ChangePartyLocation(7, 8, 0, DirectionSouth, DirectionSouth, false);
  EXPECT_EQ(module->party.x, 7);
  EXPECT_EQ(module->party.y, 8);
  EXPECT_EQ(module->party.level, 0);
  EXPECT_EQ(module->party.facing, DirectionSouth);
}

}  // namespace
