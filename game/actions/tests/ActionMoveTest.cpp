// Actions that move and turn objects, tiles and the party: the directions
// chosen, turns, the mouse hand and marker objects, teleporting and
// climbing, and the order in which a tile's contents move.
#include <gtest/gtest.h>

#include <vector>

#include "game/actions/ActionMoveItems.h"
#include "game/actions/ActionMoveParty.h"
#include "game/actions/ActionMoveTiles.h"
#include "game/world/tests/WorldTriggerFixture.h"

namespace {

// Runs the handlers that move, turn, teleport and climb in a small world, and checks both what
// they answer and what they leave behind. Two plain tables cover the direction functions. The
// other tests use fixtures that make the object types in their constructors, and each test calls
// Start itself before it places anything. State carries over from call to call within a test, in
// the item table, the tile chains and the party record, so the order of the steps matters.
TEST(ActionMoveDirections, TowardsThePartyDiagonalsFollowItsFacing) {
  struct Case {
    int dx, dy;
    uint8_t facing;
    uint8_t want;
  };
  // A positive dx puts the object east of the party and a positive dy south of it, so (3, 1) is
  // mostly east and goes west. On a diagonal two directions are equally good: the party's facing
  // wins if it is one of them, and if it is the opposite of one, the other is taken. At (2, 2) the
  // choice is west or north: facing west gives west, facing east gives north.
  const Case cases[] = {
      {3, 1, DirectionNorth, DirectionWest},    {-1, 3, DirectionNorth, DirectionNorth},
      {1, -3, DirectionNorth, DirectionSouth},  {-3, 1, DirectionNorth, DirectionEast},
      {2, 2, DirectionWest, DirectionWest},     {2, 2, DirectionEast, DirectionNorth},
      {-2, -2, DirectionSouth, DirectionSouth}, {-2, -2, DirectionNorth, DirectionEast},
      {2, -2, DirectionSouth, DirectionSouth},  {2, -2, DirectionWest, DirectionWest},
      {-2, 2, DirectionWest, DirectionNorth},   {-2, 2, DirectionSouth, DirectionEast},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DirectionTowardsParty(c.dx, c.dy, c.facing), c.want)
        << c.dx << "," << c.dy << " facing " << int(c.facing);
  }
}

TEST(ActionMoveDirections, AwayFromThePartyHasNoTieBreak) {
  struct Case {
    int dx, dy;
    uint8_t want;
  };
  // With no facing to ask, equal distances are settled by the side alone: east of the party the
  // object goes north or south, so (2, 2) gives south, and west of it both (-2, -2) and (-2, 2)
  // give west.
  const Case cases[] = {
      {3, 1, DirectionEast},   {2, -2, DirectionNorth}, {1, -3, DirectionNorth},
      {-1, 3, DirectionSouth}, {2, 2, DirectionSouth},  {-2, -2, DirectionWest},
      {-3, 0, DirectionWest},  {-2, 2, DirectionWest},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DirectionAwayFromParty(c.dx, c.dy), c.want) << c.dx << "," << c.dy;
  }
}

class ActionMove : public WorldTriggerFixture {
 protected:
  ActionMove() {
    rock = MakeStandard(10);
    beetle = MakeObject(ObjectKindMonster);
    beetle->defaultStrength = 100;
    marker = MakeObject(ObjectKindFloor);
    stairs = TypeWith(ObjectKindFloor, ObjectRole::StairsDown);
  }

  ItemRecord* Record(int16_t item) { return &module->items[item]; }

  ObjectDefinition* rock;
  ObjectDefinition* beetle;
  ObjectDefinition* marker;
  ObjectDefinition* stairs;
};

TEST_F(ActionMove, TurnsSetTheFacingAndMoveThePositionWithinTheTile) {
  Start();
  struct Case {
    int32_t (*turn)(ItemRecord*);
    uint8_t position;
    uint8_t facing;
    uint8_t wantPosition;
    uint8_t wantFacing;
  };
  // A turn to a named side shifts the position to that side and keeps the other coordinate:
  // southeast turned north is northeast. The relative turns carry the position round the centre,
  // so southwest turned clockwise is northwest, and the centre stays put. The facing of 7 in the
  // last row is left as it is, though the position still turns.
  const Case cases[] = {
      {ActionRotateItemNorth, TilePositionSoutheast, DirectionWest, TilePositionNortheast,
       DirectionNorth},
      {ActionRotateItemSouth, TilePositionNorthwest, DirectionNorth, TilePositionSouthwest,
       DirectionSouth},
      {ActionRotateItemWest, TilePositionNortheast, DirectionNorth, TilePositionNorthwest,
       DirectionWest},
      {ActionRotateItemEast, TilePositionSouth, DirectionNorth, TilePositionEast, DirectionEast},
      {ActionRotateItemClockwise, TilePositionCentre, DirectionWest, TilePositionCentre,
       DirectionNorth},
      {ActionRotateItemClockwise, TilePositionSouthwest, DirectionEast, TilePositionNorthwest,
       DirectionSouth},
      {ActionRotateItemAnticlockwise, TilePositionNorth, DirectionNorth, TilePositionWest,
       DirectionWest},
      {ActionRotateItem180, TilePositionEast, DirectionSouth, TilePositionWest, DirectionNorth},
      {ActionRotateItem180, TilePositionNortheast, 7, TilePositionSouthwest, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.position));
    const int16_t item = Place(rock, 12, 12, 0, c.position);
    Record(item)->Standard()->flightDirection = c.facing;
    EXPECT_EQ(c.turn(Record(item)), 1);
    EXPECT_EQ(Record(item)->position, c.wantPosition);
    EXPECT_EQ(Record(item)->Standard()->flightDirection, c.wantFacing);
  }
}

TEST_F(ActionMove, ADoorHasNoFacingSoItNeitherGoesForwardNorTurnsItsFacing) {
  Start();
  const int16_t door = Place(MakeObject(ObjectKindDoor), 12, 12, 0, TilePositionCentre);
  EXPECT_EQ(ActionRotateItemGetDir(Record(door)), nullptr);
  // Without a facing there is no forward, so the move is refused with 0. The turn below still
  // answers 1, because it works on the position as well, and the centre turns onto itself.
  EXPECT_EQ(ActionMoveItemForward(Record(door), nullptr, 12, 12, 0, false), 0);
  EXPECT_EQ(ActionRotateItemClockwise(Record(door)), 1);
  EXPECT_EQ(Record(door)->position, TilePositionCentre);
  EXPECT_EQ(ActionRotateTileClockwise(13, 13, 0), 0);
  EXPECT_EQ(ActionRotateTileClockwise(12, 12, 0), 1);
}

// Setting and factor are chosen so that reading the wrong one misses the range. Put into the same
// sum, a difficulty of 0 would give a wait of 100, spread over 50 to 150, and one of 1200 would
// give 3700, spread from 1850 up.
TEST_F(ActionMove, APushedMonsterWaitsByTheDifficultyFactorNotTheSetting) {
  Start();
  beetle->movement = 400;
  struct Case {
    int32_t difficulty;
    int32_t factor;
    int16_t least, most;  // the spread of half to one and a half times the wait
  };
  // 400 x (25 + 3 x f / 4) / 100: 400 at the full factor, 128 at a tenth.
  const Case cases[] = {{0, 100, 200, 600}, {1200, 10, 64, 192}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    module->difficulty = c.difficulty;
    // At a factor of 10 the integer division cuts 3 x f / 4 from 7.5 to 7, which makes 32 percent
    // and so 128, not 130.
    module->damageDealtFactor = c.factor;
    const int16_t monster = Place(beetle, 12, 12, 0, TilePositionCentre);
    ActionMoveItemNorth(Record(monster), nullptr, 12, 12, 0, false);
    EXPECT_GE(Record(monster)->Monster()->moveTimer, c.least);
    EXPECT_LE(Record(monster)->Monster()->moveTimer, c.most);
  }
}

TEST_F(ActionMove, AnObjectGoesToTheMouseHandOnlyWhenItIsEmpty) {
  Start();
  const int16_t lying = Place(rock, 12, 12, 0, TilePositionNortheast);
  const int16_t other = Place(rock, 12, 12, 0, TilePositionNortheast);
  EXPECT_EQ(ActionMoveItemToMouse(Record(lying), nullptr, 10, 10, 0), 1);
  EXPECT_EQ(module->party.mouseItem, lying);
  EXPECT_EQ(Chain(12, 12), std::vector<int16_t>{other});
  EXPECT_EQ(ActionMoveTileToMouse(12, 12, 0), 0);
  // Emptying the hand by assignment moves nothing: the first rock is now on no tile and in no hand
  // until the last line of the test puts it back.
  module->party.mouseItem = 0;
  EXPECT_EQ(ActionMoveTileToMouse(12, 12, 0), 1);
  EXPECT_EQ(module->party.mouseItem, other);
  module->AddItemToTile(lying, 12, 12, 0, TilePositionNorthwest, false);
}

TEST_F(ActionMove, TheMouseGoesToAMarkerOnlyWithSomethingInIt) {
  Start();
  Place(marker, 12, 12, 0, TilePositionCentre);
  const uint32_t seed = RandGetSeed();
  EXPECT_EQ(ActionMoveMouseToObjectLocation(marker, 10, 10, 0), 0);
  EXPECT_EQ(DrawsSince(seed), 0);
  const int16_t held = NewItem(rock);
  module->party.mouseItem = held;
  EXPECT_EQ(ActionMoveMouseToObjectLocation(rock, 10, 10, 0), 0);  // no marker lies anywhere
  EXPECT_EQ(ActionMoveMouseToObjectLocation(marker, 10, 10, 0), 1);
  EXPECT_EQ(module->party.mouseItem, 0);
  EXPECT_EQ(Chain(12, 12).back(), held);
  EXPECT_LE(Record(held)->position, TilePositionSouthwest);
}

TEST_F(ActionMove, TheMouseFetchesFromTheFirstMarkerWhoseTileHasAnObject) {
  Start();
  // Items are made from the top of the table down: the later marker comes first.
  Place(marker, 13, 13, 0, TilePositionCentre);
  const int16_t hidden = Place(marker, 12, 12, 0, TilePositionCentre);
  FloorData(hidden).inactive = 1;
  Place(rock, 12, 12, 0, TilePositionNortheast);
  // Made last of the three markers, this one is met first. Its tile holds nothing to take, so the
  // search goes on. The marker on (12, 12) is passed over as inactive although a rock lies there,
  // which leaves the one on (13, 13).
  Place(marker, 11, 11, 0, TilePositionCentre);
  const int16_t wanted = Place(rock, 13, 13, 0, TilePositionSouthwest);
  EXPECT_EQ(ActionMoveObjectLocationToMouse(marker, 10, 10, 0), 1);
  EXPECT_EQ(module->party.mouseItem, wanted);
  EXPECT_EQ(ActionMoveObjectLocationToMouse(marker, 10, 10, 0), 0);  // the hand is full
}

TEST_F(ActionMove, AnObjectIsSentToTheMarkersTileKeepingItsPosition) {
  Start();
  Place(marker, 13, 12, 0, TilePositionCentre);
  const int16_t sent = Place(rock, 11, 11, 0, TilePositionSoutheast);
  EXPECT_EQ(ActionMoveItemToObjectLocation(Record(sent), beetle, nullptr, 11, 11, 0), 0);
  EXPECT_EQ(ActionMoveItemToObjectLocation(Record(sent), marker, nullptr, 11, 11, 0), 1);
  EXPECT_EQ(Chain(13, 12).back(), sent);
  EXPECT_EQ(Record(sent)->position, TilePositionSoutheast);
  const int16_t another = Place(rock, 11, 11, 0, TilePositionNorthwest);
  EXPECT_EQ(ActionMoveTileToObjectLocation(11, 11, 0, marker), 1);
  EXPECT_EQ(Chain(13, 12).back(), another);
  EXPECT_TRUE(Chain(11, 11).empty());
}

TEST_F(ActionMove, ThePartyGoesToAMarkerNotOnItsOwnTile) {
  Start();
  Place(marker, 10, 10, 0, TilePositionCentre);
  // A marker under the party is no place to go. Once another lies on (12, 7) the same call works,
  // with the first still there.
  EXPECT_EQ(ActionMovePartyToObjectLocation(marker), 0);
  Place(marker, 12, 7, 0, TilePositionCentre);
  module->party.facing = DirectionEast;
  EXPECT_EQ(ActionMovePartyToObjectLocation(marker), 1);
  EXPECT_EQ(module->party.x, 12);
  EXPECT_EQ(module->party.y, 7);
  EXPECT_EQ(module->party.facing, DirectionEast);
}

TEST_F(ActionMove, ATeleportOfPowerOneGoesAtMostOneTileAndNeverOntoStairs) {
  Start();
  Place(stairs, 10, 9, 0, TilePositionCentre);
  // With the stairs north and this block east, two of the four draws lead nowhere and the party
  // stays on (10, 10), while west gives (9, 10) and south (10, 11).
  SetSolid(11, 10, 0, 1);
  struct Case {
    int draw;  // 0 west, 1 south, 2 east, 3 north
    uint8_t x, y;
  };
  const Case cases[] = {{0, 9, 10}, {1, 10, 11}, {2, 10, 10}, {3, 10, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    module->party.x = module->party.y = 10;
    SeedFor({{4, c.draw}});
    EXPECT_EQ(ActionTeleportParty(1), 10);
    EXPECT_EQ(module->party.x, c.x);
    EXPECT_EQ(module->party.y, c.y);
  }
  // Four calls make four counts: the two that left the party in place answer 10 and are counted as
  // well.
  EXPECT_EQ(module->party.counters[CounterTeleportersUsed], 4);
}

TEST_F(ActionMove, PartyTurnsAndStepsAnswerOne) {
  Start();
  for (int32_t (*action)() :
       {ActionRotatePartyNorth, ActionRotatePartyEast, ActionRotateParty180,
        ActionRotatePartyClockwise, ActionMovePartyEast, ActionMovePartyBackward}) {
    EXPECT_EQ(action(), 1);
  }
}

class ActionClimb : public ActionMove {
 protected:
  ActionClimb() {
    AddLevel(20, 20);
    pit = TypeWith(ObjectKindFloor, ObjectRole::Pit);
  }
  ObjectDefinition* pit;
};

TEST_F(ActionClimb, UpThroughAPitNeedsAFreeNeighbourAbove) {
  Start();
  module->party.level = 1;
  module->party.facing = DirectionSouth;
  EXPECT_EQ(ActionClimbUp(), 0);  // no pit overhead
  const int16_t hidden = Place(pit, 10, 10, 0, TilePositionCentre);
  // The inactive pit comes first in the chain, so the later climb works only if the search goes on
  // to the live one placed after it.
  FloorData(hidden).inactive = 1;
  Place(pit, 10, 10, 0, TilePositionCentre);
  // With the four neighbours of the pit blocked on the level above, there is no tile to step out
  // on, and the climb is refused although the pit is open.
  for (const auto& cell : {std::pair<int, int>{10, 9}, {11, 10}, {10, 11}, {9, 10}}) {
    SetSolid(static_cast<uint8_t>(cell.first), static_cast<uint8_t>(cell.second), 0, 1);
  }
  EXPECT_EQ(ActionClimbUp(), 0);
  EXPECT_EQ(module->party.level, 1);
  // North is opened as well as south, so landing on (10, 11) shows a choice and not just the one
  // way left.
  SetSolid(10, 9, 0, 0);
  SetSolid(10, 11, 0, 0);
  EXPECT_EQ(ActionClimbUp(), 10);  // the party's facing first: south
  EXPECT_EQ(module->party.level, 0);
  EXPECT_EQ(module->party.x, 10);
  EXPECT_EQ(module->party.y, 11);
  EXPECT_EQ(module->party.counters[CounterPitsClimbedUp], 1);
  EXPECT_EQ(ActionClimbUp(), 0);  // level 0 has none above
}

TEST_F(ActionClimb, DownIntoAPitInFrontUnlessAMonsterBelowWillNotDie) {
  Start();
  EXPECT_EQ(ActionClimbDown(), 0);  // no pit in front
  Place(pit, 10, 9, 0, TilePositionCentre);
  ObjectDefinition* golem = MakeObject(ObjectKindMonster);
  // An invincible monster under the pit blocks the landing: the party stays on level 0 and the
  // golem on its tile.
  golem->invincible = 1;
  golem->defaultStrength = 500;
  const int16_t below = Place(golem, 10, 9, 1, TilePositionCentre);
  EXPECT_EQ(ActionClimbDown(), 0);
  EXPECT_EQ(module->party.level, 0);
  EXPECT_EQ(Chain(10, 9, 1), std::vector<int16_t>{below});
  ClearTile(10, 9);
  Place(pit, 10, 9, 0, TilePositionCentre);
  uint8_t x = 10, y = 9, level = 1;
  module->RemoveItemFromTile(below, x, y, level);
  EXPECT_EQ(ActionClimbDown(), 10);
  EXPECT_EQ(module->party.level, 1);
  EXPECT_EQ(module->party.y, 9);
  // Only the climb that succeeded is counted. It put the party on (10, 9), so the next pit goes on
  // (10, 8), the tile now in front.
  EXPECT_EQ(module->party.counters[CounterPitsClimbedDown], 1);
  // On the last level there is nowhere to go.
  Place(pit, 10, 8, 1, TilePositionCentre);
  EXPECT_EQ(ActionClimbDown(), 0);
}

TEST_F(ActionMove, HeavyContentsGoFirstAndHoldTheLooseOnesBack) {
  Start();
  ObjectDefinition* table = TypeWith(ObjectKindFloor, ObjectRole::Table);
  table->flags[FlagMovable] = 1;
  struct Case {
    const char* what;
    ObjectDefinition* heavy;
  };
  const Case cases[] = {{"a monster", beetle}, {"a table against the wall", table}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTile(12, 5);
    Place(c.heavy, 12, 5, 0, TilePositionCentre);
    for (int i = 0; i < 3; ++i) Place(rock, 12, 5, 0, TilePositionNorthwest);
    // The heavy object is tried first, and when it cannot leave, the rocks are not moved either. A
    // rock going alone would show on (12, 4) and leave fewer than the one heavy object and three
    // rocks counted here.
    EXPECT_EQ(ActionMoveTileNorth(12, 5, 0), 0);
    EXPECT_EQ(Chain(12, 5).size(), 4u);
    EXPECT_TRUE(Chain(12, 4).empty());
  }
}

}  // namespace
