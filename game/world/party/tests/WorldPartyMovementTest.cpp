// The party's steps and turns, what its tile does to it, pits and the
// monsters pushed off its tile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/party/WorldPartyMovement.h"
#include "game/world/WorldPlacement.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/tests/WorldTriggerFixture.h"

namespace {

// Walks and turns a party on a small map and checks where it ends up, who is hurt and what its
// tiles set off. A test places its walls, fittings and monsters, calls Start and then the movement
// functions; north is towards smaller y and east towards larger x. Results are read from the
// module's records, the host's log and the host's progState. A move onto a pit only sets a state,
// and runner.Step carries the fall out, one level a step.
class WorldPartyMovement : public WorldTriggerFixture {
 protected:
  // A party of four facing north on (10, 10).
  void Four() {
    for (int slot = 0; slot < PartySlotCount; ++slot) {
      // Members start with 6000 health, the figure that the checks of wounds count down from.
      members[slot] = AddSturdy(slot, slot == 0 ? "Tam" : "Bryn");
    }
  }
  std::vector<int32_t> Healths() const {
    std::vector<int32_t> healths;
    for (const CharacterRecord* member : members) healths.push_back(member->health);
    return healths;
  }
  // Returns the item's index, as Place does. The health is written after placing, into the item's
  // own record, so that a later check can tell whether the monster was hurt.
  int16_t Monster(ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t position) {
    const int16_t monster = Place(type, x, y, 0, position);
    module->items[monster].Monster()->health = 500;
    module->items[monster].Monster()->healthMax = 500;
    return monster;
  }
  void Where(uint8_t x, uint8_t y, uint8_t level, uint8_t facing) const {
    const PartyRecord& party = module->party;
    EXPECT_EQ(party.x, x);
    EXPECT_EQ(party.y, y);
    EXPECT_EQ(party.level, level);
    EXPECT_EQ(party.facing, facing);
  }
  size_t Footsteps() const {
    size_t count = 0;
    for (const std::string& line : Logged("MakeSoundCentre")) {
      // Other sounds are played through the same host call, so the lines are picked by the sound's
      // name.
      if (line.find("SOUND_FOOTSTEP") != std::string::npos) ++count;
    }
    return count;
  }

  CharacterRecord* members[PartySlotCount] = {};
};

TEST_F(WorldPartyMovement, AStepMovesAndSoundsABumpHurtsTheFrontRow) {
  Four();
  Start();
  MovePartyForward();
  Where(10, 9, 0, DirectionNorth);
  EXPECT_EQ(Footsteps(), 1u);
  EXPECT_EQ(module->party.steps, 1);
  MovePartyRight();
  Where(11, 9, 0, DirectionNorth);
  // The wall goes up after Start, straight ahead of the party, which faces north on (11, 9) after
  // its sidestep.
  SetSolid(11, 8, 0, 1);
  MovePartyForward();
  Where(11, 9, 0, DirectionNorth);
  // Slots 0 and 1 are in front and lose 15 each, 6000 to 5985. The two behind are untouched, and
  // the bump adds no footstep to the two from the real steps.
  EXPECT_EQ(Healths(), (std::vector<int32_t>{5985, 5985, 6000, 6000}));
  EXPECT_EQ(Footsteps(), 2u);
}

TEST_F(WorldPartyMovement, AMonsterAheadNeitherHurtsNorLetsThrough) {
  Four();
  Monster(MakeObject(ObjectKindMonster), 10, 9, TilePositionCentre);
  Start();
  // A refused step has two outcomes: a wall costs the front row health, a monster costs nothing.
  // Neither sounds a footstep.
  MovePartyForward();
  Where(10, 10, 0, DirectionNorth);
  EXPECT_EQ(Healths(), (std::vector<int32_t>{6000, 6000, 6000, 6000}));
  EXPECT_EQ(Footsteps(), 0u);
}

TEST_F(WorldPartyMovement, BackingIntoAWallFromStairsDownTakesThem) {
  Four();
  const uint8_t lower = AddLevel(20, 20);
  Place(TypeWith(ObjectKindFloor, ObjectRole::StairsDown), 10, 10);
  // The cell behind the party, which faces north. The step back cannot be made, and because the
  // party stands on stairs the bump takes them instead of hurting anyone.
  SetSolid(10, 11, 0, 1);
  SetSolid(10, 9, lower, 1);  // north is shut below: the party faces east
  Start();
  MovePartyBackward();
  // The stairs keep x and y and change the level. The facing is chosen by what is open around the
  // arrival cell, north being tried before east.
  Where(10, 10, lower, DirectionEast);
  EXPECT_EQ(module->party.counters[CounterStairsDescended], 1);
  EXPECT_EQ(Healths(), (std::vector<int32_t>{6000, 6000, 6000, 6000}));
}

TEST_F(WorldPartyMovement, StairsUpLeadToTheLevelAboveFacingTheWayOut) {
  Four();
  const uint8_t lower = AddLevel(20, 20);
  Place(TypeWith(ObjectKindFloor, ObjectRole::StairsUp), 10, 10, lower);
  // With north and east shut on the upper level, the next way out is south.
  SetSolid(10, 9, 0, 1);
  SetSolid(11, 10, 0, 1);
  Start();
  // Sets the party down one cell south of the stairs on the lower level, so that the next step
  // arrives on them. Here the arrival itself takes the stairs, with no bump needed.
  ChangePartyLocation(10, 11, lower, DirectionNorth, DirectionNorth, false);
  MovePartyForward();
  Where(10, 10, 0, DirectionSouth);
  EXPECT_EQ(module->party.counters[CounterStairsAscended], 1);
}

TEST_F(WorldPartyMovement, AHolderStopsStepsButNotTurns) {
  Four();
  Place(TypeWith(ObjectKindFloor, ObjectRole::Holder), 10, 10);
  Start();
  MovePartyForward();
  MovePartyLeft();
  Where(10, 10, 0, DirectionNorth);
  // The turns run from north to east, round to west and then left to south, so each of the three
  // functions is seen to work while the steps stay blocked.
  RotatePartyRight();
  Where(10, 10, 0, DirectionEast);
  RotateParty180();
  Where(10, 10, 0, DirectionWest);
  RotatePartyLeft();
  Where(10, 10, 0, DirectionSouth);
  EXPECT_EQ(Footsteps(), 0u);
}

TEST_F(WorldPartyMovement, ADirectionalPlateFiresOnATurnAnAnyWayPlateOnlyOnArrival) {
  Four();
  ObjectDefinition* doorType = MakeObject(ObjectKindDoor);
  const int16_t turnDoor = Place(doorType, 14, 14, 0, TilePositionCentre);
  const int16_t arriveDoor = Place(doorType, 14, 13, 0, TilePositionCentre);
  ObjectDefinition* plateType = TypeWith(ObjectKindFloor, ObjectRole::TriggerFloor);
  // Both plates lie on the party's own tile from the start and answer to the party. They differ in
  // the direction, which one has and the other leaves unset, and in the door they work.
  TriggerRecord* east = Wire(Place(plateType, 10, 10), TriggerToggle, {turnDoor});
  east->operatedBy = ObjectNumber(Wildcard(SpecialObjectParty));
  east->direction = DirectionEast;
  TriggerRecord* any = Wire(Place(plateType, 10, 10), TriggerToggle, {arriveDoor});
  any->operatedBy = ObjectNumber(Wildcard(SpecialObjectParty));
  Start();
  RotatePartyRight();
  // The turn to east matches the first plate's direction, so its door leaves the closed state. The
  // other plate ignores turns, and its door stays closed.
  EXPECT_EQ(DoorData(turnDoor).state, 1);
  EXPECT_EQ(DoorData(arriveDoor).state, DoorStateClosed);
  MovePartyBackward();  // east facing: west off the plates
  MovePartyForward();
  EXPECT_EQ(DoorData(arriveDoor).state, 1);
  // The toggle turns the moving door round, so a second firing shows as 15 where the first left 1.
  EXPECT_EQ(DoorData(turnDoor).state, 15);  // arriving facing east fires it again
}

TEST_F(WorldPartyMovement, ALevitatingPartyCrossesAPitUntilTheSpellEnds) {
  Four();
  ObjectDefinition* footprints = TypeWith(ObjectKindFloor, ObjectRole::Footprints);
  Place(TypeWith(ObjectKindFloor, ObjectRole::Pit), 10, 9);
  // Gives the pit a level to lead to. Without one the party would be held on the tile, as on the
  // lowest level.
  AddLevel(20, 20);
  Start();
  PartyRecord& party = module->party;
  // One tick of levitation is left, so a single step of the runner ends the spell while the party
  // hangs over the pit.
  party.levitationTimer = 1;
  // Footprints are switched on to show that a floating party leaves none, although the timer runs
  // and the object is set.
  party.footprintsTimer = 50;
  party.footprintsObject = footprints;
  MovePartyForward();
  Where(10, 9, 0, DirectionNorth);
  EXPECT_EQ(Footsteps(), 0u);
  EXPECT_EQ(Chain(10, 9).size(), 1u);  // the pit, no footprints
  EXPECT_EQ(worldHost.progState, InDungeonState);
  runner.Step();
  EXPECT_EQ(party.levitationTimer, 0);
  // The tile is looked at again when the spell ends, without any move of the party.
  EXPECT_EQ(worldHost.progState, FallDownPitState);
}

TEST_F(WorldPartyMovement, FallingThroughStackedPitsHurtsOnLandingByLoadAndPits) {
  Four();
  for (int level = 1; level <= 3; ++level) AddLevel(20, 20);
  // Pits on levels 0, 1 and 2 lie under one another, and level 3 has solid ground.
  for (uint8_t level = 0; level <= 2; ++level) {
    Place(TypeWith(ObjectKindFloor, ObjectRole::Pit), 10, 9, level);
  }
  Start();
  for (CharacterRecord* member : members) {
    // The same load and ninja level for everyone makes the living members' losses equal.
    member->load = 32;
    member->effLevels[1] = 1;  // ninja
  }
  // A dead member falls along with the others but must stay at 0, not go below it.
  members[3]->health = 0;
  MovePartyForward();
  EXPECT_EQ(worldHost.progState, FallDownPitState);
  for (int fall = 1; fall <= 3; ++fall) {
    SCOPED_TRACE(fall);
    // Read before each step: after one and two pits nobody is hurt yet, because the damage waits
    // for the landing.
    EXPECT_EQ(Healths(), (std::vector<int32_t>{6000, 6000, 6000, 0}));
    runner.Step();
    EXPECT_EQ(module->party.level, fall);
  }
  EXPECT_EQ(worldHost.progState, InDungeonState);
  // The landing takes 930 from each of the living for three pits, 6000 to 5070.
  EXPECT_EQ(Healths(), (std::vector<int32_t>{5070, 5070, 5070, 0}));
  EXPECT_EQ(module->party.counters[CounterPitsFallen], 3);
  // The count of pits is cleared after the landing, or the next fall would hurt for these three as
  // well.
  EXPECT_EQ(Roster.PitFallCount, 0);
}

TEST_F(WorldPartyMovement, APitOnTheLowestLevelHoldsTheParty) {
  Four();
  // Level 0 is the sole level here, so there is nothing below the pit. The fall is still begun,
  // and the next step calls it off without counting a pit or hurting anyone.
  Place(TypeWith(ObjectKindFloor, ObjectRole::Pit), 10, 9);
  Start();
  MovePartyForward();
  EXPECT_EQ(worldHost.progState, FallDownPitState);
  runner.Step();
  EXPECT_EQ(worldHost.progState, InDungeonState);
  Where(10, 9, 0, DirectionNorth);
  EXPECT_EQ(module->party.counters[CounterPitsFallen], 0);
  EXPECT_EQ(Healths(), (std::vector<int32_t>{6000, 6000, 6000, 6000}));
}

TEST_F(WorldPartyMovement, MonstersOnThePartysTileArePushedOffOrStay) {
  ObjectDefinition* pair = MakeObject(ObjectKindMonster);
  pair->numberPerTile = 2;
  ObjectDefinition* invincible = MakeObject(ObjectKindMonster);
  invincible->numberPerTile = 1;
  invincible->invincible = 1;
  Four();
  Start();
  PartyRecord& party = module->party;
  // North first, facing north; the north cell walled: east next.
  const int16_t pushed = Monster(pair, 10, 10, TilePositionSouth);
  MonsterAndPartyOnSameSquare(true);
  EXPECT_EQ(Chain(10, 9), std::vector<int16_t>{pushed});
  // The monster goes to the north side of its new tile, away from the party to the south.
  EXPECT_EQ(module->items[pushed].position, TilePositionNorth);
  // With the north cell shut the search moves on to the next direction, and the second monster
  // lands east.
  SetSolid(10, 9, 0, 1);
  const int16_t second = Monster(pair, 10, 10, TilePositionSouth);
  MonsterAndPartyOnSameSquare(true);
  EXPECT_EQ(Chain(11, 10), std::vector<int16_t>{second});

  // In frozen life, without kill, it stays.
  const int16_t frozen = Monster(pair, 10, 10, TilePositionSouth);
  party.freezeLifeTimer = 10;
  // The same call is made twice, with the freeze timer at 10 and then at 0. The first leaves the
  // monster standing and the second moves it off, so the timer alone makes the difference.
  MonsterAndPartyOnSameSquare(false);
  EXPECT_EQ(Chain(10, 10), std::vector<int16_t>{frozen});
  party.freezeLifeTimer = 0;
  MonsterAndPartyOnSameSquare(false);
  EXPECT_TRUE(Chain(10, 10).empty());

  // Walled in, an invincible one neither goes nor dies: the loop ends.
  for (const auto& cell : {std::pair<int, int>{11, 10}, {9, 10}, {10, 11}}) {
    SetSolid(cell.first, cell.second, 0, 1);
  }
  const int16_t stuck = Monster(invincible, 10, 10, TilePositionCentre);
  // Killing is allowed here, but the monster cannot be killed and has nowhere to go. The call must
  // still return, leaving it with its 500 health on the party's tile.
  MonsterAndPartyOnSameSquare(true);
  EXPECT_EQ(Chain(10, 10), std::vector<int16_t>{stuck});
  EXPECT_EQ(module->items[stuck].Monster()->health, 500);
}

TEST_F(WorldPartyMovement, ArrivingFromNowhereLeavesTheBorderSolid) {
  Four();
  Start();
  // Writes the position directly, as if the party stood on the corner of the border. Leaving a
  // tile must not open it when that tile is solid border.
  module->party.x = module->party.y = 0;
  ChangePartyLocation(10, 10, 0, DirectionNorth, DirectionNorth, false);
  EXPECT_TRUE(module->IsTileARealWall(0, 0, 0));
  EXPECT_EQ(Footsteps(), 1u);
}

TEST_F(WorldPartyMovement, FootprintsFollowTheWalkingParty) {
  Four();
  ObjectDefinition* footprints = TypeWith(ObjectKindFloor, ObjectRole::Footprints);
  Start();
  module->party.footprintsTimer = 50;
  module->party.footprintsObject = footprints;
  MovePartyForward();
  ASSERT_EQ(Chain(10, 9).size(), 1u);
  // The print lies on the tile the party arrives on, is made from the object stored with the
  // timer, and starts at strength 255.
  EXPECT_EQ(module->ItemObject(Chain(10, 9)[0]), footprints);
  EXPECT_EQ(FloorData(Chain(10, 9)[0]).strength, 255);
}

TEST_F(WorldPartyMovement, HazesNearThePartyMoveFadedOnesFartherOrLeftBehindRest) {
  Four();
  ObjectDefinition* haze = TypeWith(ObjectKindFloor, ObjectRole::Haze);
  const uint8_t lower = AddLevel(20, 20);
  const int16_t near = Place(haze, 12, 12);
  const int16_t ring = Place(haze, 5, 12);  // five cells west
  const int16_t strongRing = Place(haze, 10, 5);
  FloorData(strongRing).strength = 3;
  Start();
  // Set by hand after Start, so that a changed value can be told from one left alone: 2 means
  // untouched.
  for (const int16_t item : {near, ring, strongRing}) module->items[item].requiresUpdate = 2;
  PartyMovement(false);
  // Two cells away the haze is set going with 1. Five cells away the faded one is put to rest with
  // 0, while the one of strength 3, just as far, keeps its 2.
  EXPECT_EQ(module->items[near].requiresUpdate, 1);
  EXPECT_EQ(module->items[ring].requiresUpdate, 0);
  EXPECT_EQ(module->items[strongRing].requiresUpdate, 2);
  // Down a level: every faded haze rests.
  FloorData(near).strength = 0;
  ChangePartyLocation(10, 10, lower, DirectionNorth, DirectionNorth, false);
  EXPECT_EQ(module->items[near].requiresUpdate, 0);
}

TEST_F(WorldPartyMovement, AnObjectInTheMouseHandWorksAnOverPlateOnAClick) {
  Four();
  ObjectDefinition* key = MakeStandard();
  const int16_t door = Place(MakeObject(ObjectKindDoor), 14, 14, 0, TilePositionCentre);
  const int16_t plate = Place(TypeWith(ObjectKindFloor, ObjectRole::TriggerFloor), 10, 10);
  TriggerRecord* trigger = Wire(plate, TriggerToggle, {door});
  trigger->operatedBy = ObjectNumber(key);
  Start();
  // An object of another type than the plate wants. The three clicks change one thing at a time:
  // first the wrong object, then the right one without the over flag, then both right.
  module->party.mouseItem = NewItem(MakeStandard());
  CheckForActivatingObject();
  EXPECT_EQ(DoorData(door).state, DoorStateClosed);
  module->party.mouseItem = NewItem(key);
  CheckForActivatingObject();
  EXPECT_EQ(DoorData(door).state, DoorStateClosed);  // the plate lacks the over flag
  trigger->over = 1;
  CheckForActivatingObject();
  EXPECT_EQ(DoorData(door).state, 1);
}

// A plate hands the party the stone after it, as the party leaves it or
// arrives on it: the stone flying behind that one still meets the party.
TEST_F(WorldPartyMovement, AStoneHandedOverByAPlateDoesNotHideTheOneFlyingAfterIt) {
  struct Case {
    const char* what;
    uint8_t plateY;
    bool constantWeight;
  };
  const Case cases[] = {
      {"leaving a weighed plate", 10, true},
      {"arriving on a plate", 9, false},
  };
  Four();
  ObjectDefinition* stone = MakeStandard();
  ObjectDefinition* plateType = TypeWith(ObjectKindFloor, ObjectRole::TriggerFloor);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int16_t plate = Place(plateType, 10, c.plateY);
    const int16_t handed = Place(stone, 10, c.plateY);
    TriggerRecord* trigger = Wire(plate, TriggerRelease, {handed});
    trigger->operatedBy = ObjectNumber(Wildcard(SpecialObjectParty));
    trigger->constantWeight = c.constantWeight ? 1 : 0;
    // The weighed plate starts as already pressed by the party standing on it, so that stepping
    // off is a change that fires it.
    trigger->weightState = c.constantWeight ? 1 : 0;
    const int16_t flying = Place(stone, 10, c.plateY, 0, TilePositionNorthwest);
    // Range left makes the stone count as flying, and its impact of 50 is what the first member
    // loses, 6000 to 5950.
    module->items[flying].Standard()->rangeLeft = 5;
    module->items[flying].Standard()->impact = 50;
    Start();
    MovePartyForward();
    EXPECT_EQ(module->party.mouseItem, handed);
    EXPECT_EQ(Healths(), (std::vector<int32_t>{5950, 6000, 6000, 6000}));
    // The next case needs bare tiles, an empty hand and a healthy first member. The party is put
    // back by writing y, not by a step, so nothing fires on the way.
    ClearTile(10, c.plateY);
    ClearTile(10, 9);
    module->party.mouseItem = 0;
    module->party.y = 10;
    members[0]->health = 6000;
  }
}

// A click with the key in hand works a plate that destroys the fitting after
// it: the plate after that one still fires.
TEST_F(WorldPartyMovement, AFittingDestroyedByAClickedPlateDoesNotHideThePlateAfterIt) {
  Four();
  ObjectDefinition* key = MakeStandard();
  ObjectDefinition* plateType = TypeWith(ObjectKindFloor, ObjectRole::TriggerFloor);
  const int16_t door = Place(MakeObject(ObjectKindDoor), 14, 14, 0, TilePositionCentre);
  // The order of placing matters: the first plate destroys its direct neighbour in the chain, and
  // the third can be reached only if the walk survives that.
  const int16_t destroying = Place(plateType, 10, 10);
  const int16_t taken = Place(plateType, 10, 10);
  const int16_t opening = Place(plateType, 10, 10);
  for (TriggerRecord* trigger :
       {Wire(destroying, TriggerDestroyTargets, {taken}), Wire(opening, TriggerToggle, {door})}) {
    trigger->operatedBy = ObjectNumber(key);
    trigger->over = 1;
  }
  Start();
  module->party.mouseItem = NewItem(key);
  CheckForActivatingObject();
  // An object of -1 marks an item that has been freed.
  EXPECT_EQ(module->items[taken].object, -1);
  EXPECT_EQ(DoorData(door).state, 1);
}

}  // namespace
