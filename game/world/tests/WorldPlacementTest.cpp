// Placing items on tiles: pits, stairs, plates, alcoves, reflectors, grates
// and the party react to what arrives; nested placements stop at their cap.
#include <gtest/gtest.h>

#include <vector>

#include "game/actions/ActionHits.h"
#include "game/world/WorldDepthCaps.h"
#include "game/world/WorldPlacement.h"
#include "game/world/tests/WorldTriggerFixture.h"

namespace {

// Each test makes the object types it needs, calls Start(), sets up tiles and then drives
// Vyr::AddItemToTile or Vyr::RemoveItemFromTile. The second level and the two shared types are
// made here, so they exist before Start() runs.
class WorldPlacement : public WorldTriggerFixture {
 protected:
  WorldPlacement() {
    // With the offset of 1, a thing that leaves (8, 8) on level 0 downwards is looked for at (7,
    // 8) on this level. The pit and stairs expectations depend on that shift.
    below = AddLevel(20, 20);
    // The lower level lies one cell further east: x on it is one less.
    module->levels[below]->offsetX = 1;
    rock = MakeStandard();
    doorType = MakeObject(ObjectKindDoor);
  }
  // PlacementTeleport is global and the cap test replaces it. Putting TeleportItem back here keeps
  // the replacement from reaching the next test, whatever state the test ends in.
  ~WorldPlacement() override { PlacementTeleport = TeleportItem; }

  // A new object flying in the direction with the ranges.
  int16_t Flying(int16_t left, int16_t initial, uint8_t direction, int16_t thrower = 0,
                 ObjectDefinition* type = nullptr) {
    // A null type means the shared rock. The distance flown is rangeInitial less rangeLeft, so
    // equal ranges describe an object that has not moved yet.
    const int16_t item = NewItem(type != nullptr ? type : rock);
    StandardItemData& flight = *module->items[item].Standard();
    flight.rangeLeft = left;
    flight.rangeInitial = initial;
    flight.flightDirection = direction;
    flight.throwerMember = thrower;
    flight.launcherObject = -1;
    // The party test counts on this number: its expected health of 5960 is 6000 less 40.
    flight.impact = 40;
    return item;
  }
  int16_t Monster(ObjectDefinition* type, int32_t health) {
    const int16_t monster = NewItem(type);
    // Health and its maximum start equal, so what a test finds missing afterwards is the damage
    // taken.
    module->items[monster].Monster()->health = health;
    module->items[monster].Monster()->healthMax = health;
    return monster;
  }
  // A closed door at (14, 14) that a plate's toggle starts opening.
  int16_t Target() { return Place(doorType, 14, 14, 0, TilePositionCentre); }
  // A plate at the cell toggling the target.
  TriggerRecord* Plate(uint8_t x, uint8_t y, int16_t target, int wildcard, bool on, bool over) {
    const int16_t plate = Place(TypeWith(ObjectKindFloor, ObjectRole::TriggerFloor), x, y);
    // Toggle gives the tests a visible result: a target door that is no longer closed shows that
    // the plate fired. The caller gets the trigger record back to set its direction before
    // anything is placed.
    TriggerRecord* trigger = Wire(plate, TriggerToggle, {target});
    trigger->operatedBy = ObjectNumber(Wildcard(wildcard));
    // The two flags are separate conditions: in the plate test, on answers to resting objects and
    // walkers, over to flyers and objects in flight.
    trigger->on = on ? 1 : 0;
    trigger->over = over ? 1 : 0;
    return trigger;
  }
  bool Lies(int16_t item, uint8_t x, uint8_t y, uint8_t level) const {
    for (const int16_t on : Chain(x, y, level)) {
      if (on == item) return true;
    }
    return false;
  }
  // Lies on the tile still flying: what a hit stops lies there at rest.
  bool InFlight(int16_t item, uint8_t x, uint8_t y, uint8_t level) const {
    // The flight range is read from the item's standard record, so ask this of standard objects
    // and not of monsters or spells.
    return Lies(item, x, y, level) && module->items[item].Standard()->rangeLeft > 0;
  }

  uint8_t below = 0;
  ObjectDefinition* rock = nullptr;
  ObjectDefinition* doorType = nullptr;
};

TEST_F(WorldPlacement, NothingIsPlacedOffTheMapAndRemovingFindsTheItem) {
  Start();
  const int16_t item = NewItem(rock);
  Vyr::AddItemToTile(item, CoordinateNone, 8, 0, TilePositionNorthwest);
  Vyr::AddItemToTile(item, 8, CoordinateNone, 0, TilePositionNorthwest);
  // An empty chain alone would not show that the item stayed unlinked, so its own link is checked
  // too.
  EXPECT_EQ(module->items[item].next, 0);
  EXPECT_TRUE(Chain(8, 8).empty());
  // A standard object asked for the centre lies in a corner; taken away
  // from the wrong cell, it is found where it really lies.
  Vyr::AddItemToTile(item, 8, 8, 0, TilePositionCentre);
  // The corners run clockwise from 0 in the northwest to 3 in the southwest, so any value up to
  // Southwest is a corner and the centre was not kept.
  EXPECT_LE(module->items[item].position, TilePositionSouthwest);
  Vyr::RemoveItemFromTile(item, 7, 7, 0);
  EXPECT_TRUE(Chain(8, 8).empty());
}

// A monster's fall costs health, here 300 of 1000, while an object keeps the corner it was placed
// in. Whether something in flight falls depends on the range it has left.
TEST_F(WorldPlacement, PitsSwallowWhatRestsOrWalksAndHurtMonsters) {
  ObjectDefinition* walker = MakeObject(ObjectKindMonster);
  ObjectDefinition* flyer = MakeObject(ObjectKindMonster);
  flyer->flying = true;
  Start();
  Place(TypeWith(ObjectKindFloor, ObjectRole::Pit), 8, 8);
  struct Case {
    const char* what;
    int16_t item;
    bool falls;
    int32_t healthAfter;  // monsters
  };
  // The first two rows pin the limit: with 2 left the object is still flying and crosses, with 1
  // left it counts as landing and falls. The last column is read for monsters and is 0 for
  // objects.
  const Case cases[] = {
      {"range 2 crosses", Flying(2, 5, DirectionEast), false, 0},
      {"range 1 falls", Flying(1, 5, DirectionEast), true, 0},
      {"at rest falls", NewItem(rock), true, 0},
      {"a walker falls and is hurt", Monster(walker, 1000), true, 700},
      {"a flyer crosses", Monster(flyer, 1000), false, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Vyr::AddItemToTile(c.item, 8, 8, 0, TilePositionNortheast);
    // Both levels are checked, so an item that vanished or lay in two chains would fail too. What
    // crosses stays on the tile while later cases run, which is why the test looks for the item
    // and not for an empty chain.
    EXPECT_EQ(Lies(c.item, 8, 8, 0), !c.falls);
    EXPECT_EQ(Lies(c.item, 7, 8, below), c.falls);
    const ObjectDefinition* type = module->ItemObject(c.item);
    if (type->kind == ObjectKindMonster) {
      EXPECT_EQ(module->items[c.item].Monster()->health, c.healthAfter);
    } else {
      EXPECT_EQ(module->items[c.item].position, TilePositionNortheast);
    }
  }
}

TEST_F(WorldPlacement, APitWithNoCellBelowHoldsWhatFalls) {
  Start();
  Place(TypeWith(ObjectKindFloor, ObjectRole::Pit), 8, 8, below);
  // On the first level, over the lower level's west border.
  Place(TypeWith(ObjectKindFloor, ObjectRole::Pit), 5, 8, 0);
  // There is no level under this pit, so the rock has to stay on the pit's own tile instead of
  // being lost.
  const int16_t deepest = NewItem(rock);
  Vyr::AddItemToTile(deepest, 8, 8, below, TilePositionNorthwest);
  EXPECT_TRUE(Lies(deepest, 8, 8, below));
  // Here a level does exist below, but x 5 becomes 4 there, which is no cell to land on, so the
  // rock stays above.
  const int16_t edge = NewItem(rock);
  Vyr::AddItemToTile(edge, 5, 8, 0, TilePositionNorthwest);
  EXPECT_TRUE(Lies(edge, 5, 8, 0));
}

// Neighbours are tried north, east, south, west. The object lands in the half of the new tile that
// touches the stairs and keeps its place along that edge: pushed north, corner 0 becomes 3 and
// corner 2 stays 2; pushed east, corner 1 becomes 0. With all four sides solid it stays on the
// stairs in its own corner.
TEST_F(WorldPlacement, StairsUpPushObjectsToTheFirstOpenNeighbour) {
  Start();
  Place(TypeWith(ObjectKindFloor, ObjectRole::StairsUp), 8, 8);
  struct Case {
    std::vector<std::pair<int, int>> solid;
    uint8_t position;
    uint8_t toX, toY;
    uint8_t toPosition;
  };
  const Case cases[] = {
      {{}, TilePositionNorthwest, 8, 7, TilePositionSouthwest},
      {{}, TilePositionNortheast, 8, 7, TilePositionSoutheast},
      {{}, TilePositionSoutheast, 8, 7, TilePositionSoutheast},
      {{{8, 7}}, TilePositionNortheast, 9, 8, TilePositionNorthwest},
      {{{8, 7}}, TilePositionSoutheast, 9, 8, TilePositionSouthwest},
      {{{8, 7}, {9, 8}}, TilePositionSouthwest, 8, 9, TilePositionNorthwest},
      {{{8, 7}, {9, 8}, {8, 9}}, TilePositionNorthwest, 7, 8, TilePositionNortheast},
      {{{8, 7}, {9, 8}, {8, 9}, {7, 8}}, TilePositionNorthwest, 8, 8, TilePositionNorthwest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.solid.size() << " solid, corner " << int(c.position));
    for (const auto& cell : c.solid) SetSolid(cell.first, cell.second, 0, 1);
    const int16_t item = NewItem(rock);
    Vyr::AddItemToTile(item, 8, 8, 0, c.position);
    EXPECT_TRUE(Lies(item, c.toX, c.toY, 0));
    EXPECT_EQ(module->items[item].position, c.toPosition);
    // The walls come down again because each row lists its full set; one left standing would
    // change the first open side for the next row.
    for (const auto& cell : c.solid) SetSolid(cell.first, cell.second, 0, 0);
  }
}

// Two searches, both in the order north, east, south, west, decide the landing: the first open
// side above and the first open side around (7, 8) below. The side below gives a pair of corners:
// north 0 and 1, east 1 and 2, south 2 and 3, west 3 and 0. Whether the object's corner counts as
// on the upper side picks the first or second. With (7, 7) solid, east gives corner 1 landing on 1
// and corner 0 on 2.
TEST_F(WorldPlacement, StairsDownSetObjectsBesideTheLowerExit) {
  Start();
  Place(TypeWith(ObjectKindFloor, ObjectRole::StairsDown), 8, 8);
  struct Case {
    std::vector<std::pair<int, int>> upperSolid;
    std::vector<std::pair<int, int>> lowerSolid;  // around (7, 8) below
    uint8_t position;
    uint8_t landing;
  };
  const Case cases[] = {
      {{}, {}, 1, 0},                              // N open: corner 1 is on the side
      {{}, {}, 0, 1},                              // corner 0 is not
      {{}, {{7, 7}}, 1, 1},                        // E' open below
      {{}, {{7, 7}}, 0, 2},
      {{{8, 7}}, {}, 2, 0},                        // E open above: 2 or more
      {{{8, 7}}, {}, 1, 1},
      {{{8, 7}, {9, 8}}, {{7, 7}, {8, 8}}, 3, 2},  // S and S'
      {{{8, 7}, {9, 8}}, {{7, 7}, {8, 8}}, 1, 3},
      {{{8, 7}, {9, 8}, {8, 9}}, {{7, 7}, {8, 8}, {7, 9}}, 1, 3},  // W and W'
      {{{8, 7}, {9, 8}, {8, 9}}, {{7, 7}, {8, 8}, {7, 9}}, 2, 0},
      {{}, {{7, 7}, {8, 8}, {7, 9}, {6, 8}}, 2, 2},  // walled in below: kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.upperSolid.size() << "/" << c.lowerSolid.size()
                                    << " corner " << int(c.position));
    for (const auto& cell : c.upperSolid) SetSolid(cell.first, cell.second, 0, 1);
    for (const auto& cell : c.lowerSolid) SetSolid(cell.first, cell.second, below, 1);
    const int16_t item = NewItem(rock);
    Vyr::AddItemToTile(item, 8, 8, 0, c.position);
    // The cell below is the same in every row, walled in or not; the walls change the corner
    // alone.
    EXPECT_TRUE(Lies(item, 7, 8, below));
    EXPECT_EQ(module->items[item].position, c.landing);
    for (const auto& cell : c.upperSolid) SetSolid(cell.first, cell.second, 0, 0);
    for (const auto& cell : c.lowerSolid) SetSolid(cell.first, cell.second, below, 0);
  }
  // An object in flight passes over them.
  const int16_t flying = Flying(3, 5, DirectionNorth);
  Vyr::AddItemToTile(flying, 8, 8, 0, TilePositionNorthwest);
  EXPECT_TRUE(Lies(flying, 8, 8, 0));
}

TEST_F(WorldPlacement, PlatesFeelWhatRestsOnThemOrPassesOverThem) {
  ObjectDefinition* walker = MakeObject(ObjectKindMonster);
  ObjectDefinition* flyer = MakeObject(ObjectKindMonster);
  flyer->flying = true;
  Start();
  struct Case {
    const char* what;
    bool on;
    bool over;
    uint8_t direction;
    int16_t item;
    bool fires;
  };
  // Hands the monster back so that its facing can be set inside the table row that uses it.
  const auto facing = [&](int16_t monster, uint8_t direction) {
    module->items[monster].Monster()->facing = direction;
    return monster;
  };
  const Case cases[] = {
      {"a flyer over an on plate", true, false, 5, Monster(flyer, 100), false},
      {"a walker on an on plate", true, false, 5, Monster(walker, 100), true},
      {"a walker facing the wrong way", true, false, DirectionEast,
       facing(Monster(walker, 100), DirectionNorth), false},
      {"a walker facing the plate's way", true, false, DirectionEast,
       facing(Monster(walker, 100), DirectionEast), true},
      {"a flyer over an over plate", false, true, 5, Monster(flyer, 100), true},
      {"a resting object on an on plate whatever its way", true, false, DirectionEast,
       NewItem(rock), true},
      {"an object in flight the plate's way", false, true, DirectionWest,
       Flying(3, 5, DirectionWest), true},
      {"an object in flight another way", false, true, DirectionWest,
       Flying(3, 5, DirectionNorth), false},
  };
  // Each case gets a cell of its own, so plates and items from earlier cases cannot fire for a
  // later one.
  uint8_t x = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh door for each case starts closed; reusing one that an earlier plate had toggled
    // would make the state check below meaningless.
    const int16_t door = Target();
    TriggerRecord* trigger = Plate(x, 6, door, SpecialObjectAll, c.on, c.over);
    trigger->direction = c.direction;
    Vyr::AddItemToTile(c.item, x, 6, 0, TilePositionCentre);
    EXPECT_EQ(DoorData(door).state != DoorStateClosed, c.fires);
    ++x;
  }
}

// A constant-weight trigger acts when its weight state changes, not on each arrival. The first
// rock sets the state to 1 and toggles the door, the second changes nothing, and the state falls
// to 0 when the last rock is lifted.
TEST_F(WorldPlacement, LiftingTheLastMatchingObjectFromAnAlcoveReleasesItAtOnce) {
  Start();
  SetSolid(11, 9, 0, 1);  // an alcove is in a wall
  const int16_t door = Target();
  const int16_t shelf = Place(TypeWith(ObjectKindWall, ObjectRole::Alcove), 11, 9, 0,
                              TilePositionEast);
  TriggerRecord* trigger = Wire(shelf, TriggerToggle, {door});
  trigger->operatedBy = ObjectNumber(rock);
  trigger->constantWeight = 1;
  const int16_t first = NewItem(rock);
  const int16_t second = NewItem(rock);
  Vyr::AddItemToTile(first, 11, 9, 0, TilePositionEast);
  EXPECT_EQ(trigger->weightState, 1);
  EXPECT_EQ(DoorData(door).state, DoorStateClosed + 1);
  Vyr::AddItemToTile(second, 11, 9, 0, TilePositionEast);
  // The second rock still lies in the alcove, so the state must hold; this tells a search for any
  // remaining match from a release on every lift.
  Vyr::RemoveItemFromTile(first, 11, 9, 0);
  EXPECT_EQ(trigger->weightState, 1);
  Vyr::RemoveItemFromTile(second, 11, 9, 0);
  EXPECT_EQ(trigger->weightState, 0);
  // The toggle turned the opening door back.
  EXPECT_EQ(DoorData(door).state, 15);
}

// The plate the test action takes off its cell, with the module's own
// unlink and link, which re-check nothing.
int16_t plateToMove = 0;

int32_t MovePlateAway(const ActionArguments&) {
  uint8_t x = 12, y = 12, level = 0;
  GameModule->RemoveItemFromTile(plateToMove, x, y, level);
  // Linking the plate into another cell changes its next link, the very link that a walk over the
  // old cell's chain would follow.
  GameModule->AddItemToTile(plateToMove, 13, 12, 0, TilePositionCentre, false);
  return 1;
}

TEST_F(WorldPlacement, TakingAnItemAwayRechecksEveryWeightPlateEvenWhenOneMovesAnother) {
  Start();
  const int slot = Slot("ACTION_LIGHT");
  ActionHandlers[slot] = MovePlateAway;
  const int16_t mover = ActionTarget(slot);
  ObjectDefinition* plateType = TypeWith(ObjectKindFloor, ObjectRole::TriggerFloor);
  // Three weight plates pressed by the rock; released, the first one moves
  // the second off the cell.
  std::vector<TriggerRecord*> triggers;
  std::vector<int16_t> plates;
  // Plate 0 alone is wired to the mover. The weight state is set to 1 by hand, so the plates count
  // as pressed before the rock lies there.
  for (int n = 0; n < 3; ++n) {
    plates.push_back(Place(plateType, 12, 12));
    TriggerRecord* trigger =
        Wire(plates.back(), TriggerDeactivate, {n == 0 ? mover : int16_t{0}});
    trigger->operatedBy = ObjectNumber(rock);
    trigger->constantWeight = 1;
    trigger->weightState = 1;
    triggers.push_back(trigger);
  }
  // Must be set before the rock is taken away, because the action runs inside that removal. It is
  // a file-level variable since the handler is a plain function that cannot capture.
  plateToMove = plates[1];
  const int16_t pressing = Place(rock, 12, 12);
  // Releasing plate 0 runs the action, which takes plate 1 away in the middle of the check. A walk
  // that went on from plate 1 would leave for (13, 12) and miss plate 2, whose state of 0 below
  // shows that it had its turn.
  Vyr::RemoveItemFromTile(pressing, 12, 12, 0);
  EXPECT_EQ(Chain(12, 12), (std::vector<int16_t>{plates[0], plates[2]}));
  EXPECT_EQ(Chain(13, 12), std::vector<int16_t>{plates[1]});
  EXPECT_EQ(triggers[0]->weightState, 0);
  EXPECT_EQ(triggers[1]->weightState, 1);  // gone before its turn
  EXPECT_EQ(triggers[2]->weightState, 0);
}

// A spell counts as moved once powerLeft is below powerInitial, here 5 against 6. A moved spell
// meets the reflector and leaves the discoverable alone, even when the reflector does not turn it;
// one at 6 of 6 does the reverse.
TEST_F(WorldPlacement, MovedSpellsMeetReflectorsAndNothingElseThere) {
  ObjectDefinition* spellType = MakeObject(ObjectKindSpell);
  ObjectDefinition* discoverable = TypeWith(ObjectKindFloor, ObjectRole::Discoverable);
  Start();
  struct Case {
    const char* what;
    ObjectRole reflector;
    uint8_t position;
    int16_t powerLeft;
    uint8_t direction;
    bool discovered;
  };
  // All spells start northward. The reversing reflector turns north to south; the diagonals turn
  // it west or east, and the third row shows that the corner matters, since the first diagonal
  // leaves a spell in corner 1 on its way.
  const Case cases[] = {
      {"reversed", ObjectRole::SpellReversing, TilePositionNortheast, 5, DirectionSouth, false},
      {"first diagonal, corner 0", ObjectRole::DiagonalReflectorA, TilePositionNorthwest, 5,
       DirectionWest, false},
      {"first diagonal, wrong corner", ObjectRole::DiagonalReflectorA, TilePositionNortheast, 5,
       DirectionNorth, false},
      {"second diagonal, corner 3", ObjectRole::DiagonalReflectorB, TilePositionSouthwest, 5,
       DirectionEast, false},
      {"not moved yet", ObjectRole::SpellReversing, TilePositionNortheast, 6, DirectionNorth,
       true},
  };
  uint8_t x = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Place(TypeWith(ObjectKindFloor, c.reflector), x, 6);
    const int16_t found = Place(discoverable, x, 6);
    const int16_t spell = NewItem(spellType);
    SpellItemData& data = *module->items[spell].Spell();
    data.powerLeft = c.powerLeft;
    data.powerInitial = 6;
    data.direction = DirectionNorth;
    data.casterMember = 0;
    Vyr::AddItemToTile(spell, x, 6, 0, c.position);
    EXPECT_EQ(module->items[spell].Spell()->direction, c.direction);
    EXPECT_EQ(FloorData(found).subState != 0, c.discovered);
    ++x;
  }
}

// A missile may go through freely while it is still in the half it entered by or has flown fewer
// than 3 of its range. After that one draw decides, and an odd one stops it.
TEST_F(WorldPlacement, MissilesPassGratesFreelyAtFirstThenOnEvenDraws) {
  ObjectDefinition* arrow = MakeStandard();
  arrow->shape = ShapeMissile;
  ObjectDefinition* grate = MakeObject(ObjectKindDoor);
  grate->shape = 1;  // lets missiles through
  Start();
  const int16_t door = Place(grate, 8, 8, 0, TilePositionCentre);
  // An open door would let everything by and make the cases pass for the wrong reason, so the test
  // ends here if the door is not closed.
  ASSERT_EQ(DoorData(door).state, DoorStateClosed);
  struct Case {
    const char* what;
    int16_t left;
    uint8_t position;
    int draw;  // -1: no draw
    bool passes;
  };
  // Flying north, the southern corners are the near half. Of an initial 10, a range of 8 means 2
  // flown and no draw; 7 means 3 flown, which brings in the draw.
  const Case cases[] = {
      {"not moved", 10, TilePositionNorthwest, -1, true},
      {"still in the near half", 8, TilePositionSouthwest, -1, true},
      {"within 3 tiles", 8, TilePositionNorthwest, -1, true},
      {"past 3 tiles, even draw", 7, TilePositionNorthwest, 0, true},
      {"past 3 tiles, odd draw", 7, TilePositionNorthwest, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int16_t missile = Flying(c.left, 10, DirectionNorth, 0, arrow);
    // Placing an object draws its two drawing offsets first.
    const uint32_t seed = SeedWhere([&c] {
      RandNext();
      RandNext();
      // The third draw is the grate's. For -1 the test stops before drawing, so the first seed
      // tried is accepted.
      return c.draw < 0 || RandNext() % 2 == c.draw;
    });
    // No draw may come between finding the seed and this call, or the grate would get a different
    // number from the one chosen.
    Vyr::AddItemToTile(missile, 8, 8, 0, c.position);
    EXPECT_EQ(InFlight(missile, 8, 8, 0), c.passes);
    // A stopped missile drops onto the tile, drawing its offsets again.
    EXPECT_EQ(DrawsSince(seed), c.draw < 0 ? 2 : c.passes ? 3 : 5);
    // Clears the tile, so that each missile meets the door alone.
    Vyr::RemoveItemFromTile(missile, 8, 8, 0);
  }
  // A rock is no missile: a closed door stops it.
  const int16_t thrown = Flying(2, 5, DirectionNorth);
  Vyr::AddItemToTile(thrown, 8, 8, 0, TilePositionNorthwest);
  EXPECT_FALSE(InFlight(thrown, 8, 8, 0));
}

// An object thrown by a member starts in that member's own corner, so it must not hit at full
// range. With thrower -1 the same flight hits at once.
TEST_F(WorldPlacement, AnObjectHitsThePartyOnceMovedOrWhenNobodyThrewIt) {
  CharacterRecord* front = AddSturdy(0, "Tam");
  Start();
  const PartyRecord& party = module->party;
  // Facing north, the front left member stands in corner 0.
  const int16_t launched = Flying(5, 5, DirectionNorth, 0);
  Vyr::AddItemToTile(launched, party.x, party.y, party.level, TilePositionNorthwest);
  EXPECT_TRUE(InFlight(launched, party.x, party.y, party.level));
  EXPECT_EQ(front->health, 6000);
  const int16_t shot = Flying(5, 5, DirectionNorth, -1);
  Vyr::AddItemToTile(shot, party.x, party.y, party.level, TilePositionNorthwest);
  EXPECT_FALSE(InFlight(shot, party.x, party.y, party.level));
  EXPECT_EQ(front->health, 5960);
  // Nobody stands in corner 2: it flies on.
  const int16_t missed = Flying(4, 5, DirectionNorth, 0);
  Vyr::AddItemToTile(missed, party.x, party.y, party.level, TilePositionSoutheast);
  EXPECT_TRUE(InFlight(missed, party.x, party.y, party.level));
}

TEST_F(WorldPlacement, PlacementsThatPlaceAgainStopAtTheCap) {
  Start();
  // Two teleporters that send everything to each other.
  const int16_t west = Place(TypeWith(ObjectKindFloor, ObjectRole::Teleporter), 8, 8);
  Place(TypeWith(ObjectKindFloor, ObjectRole::Teleporter), 9, 8);
  static int sends = 0;
  // A static is initialised once per process, so without this line a repeated run of the test
  // would go on counting from the last one.
  sends = 0;
  // The replacement has no captures, so it can stand in for a plain function; the counter is
  // static for that reason. Placing the item again from inside a placement is what makes the calls
  // nest.
  PlacementTeleport = [](int16_t teleporter, int16_t item, uint8_t x, uint8_t y, uint8_t level) {
    ++sends;
    const uint8_t to = x == 8 ? 9 : 8;
    (void)teleporter;
    Vyr::RemoveItemFromTile(item, x, y, level);
    Vyr::AddItemToTile(item, to, y, level, TilePositionNorthwest);
    return true;
  };
  const int16_t item = NewItem(rock);
  Vyr::AddItemToTile(item, 8, 8, 0, TilePositionNorthwest);
  EXPECT_EQ(sends, PlacementDepthCap);
  // Which of the two tiles holds the item depends on whether the cap is even or odd; what matters
  // is that the item is not lost when the nesting stops.
  EXPECT_TRUE(Lies(item, 8, 8, 0) || Lies(item, 9, 8, 0));
  (void)west;
  // Stairs up that push to each other: walled so that each way out is the other.
  PlacementTeleport = TeleportItem;
  Place(TypeWith(ObjectKindFloor, ObjectRole::StairsUp), 12, 12);
  Place(TypeWith(ObjectKindFloor, ObjectRole::StairsUp), 13, 12);
  // With (12, 11) solid, the first way out of (12, 12) is east onto (13, 12). There north, east
  // and south are solid, so the way out is west, back to (12, 12), and the pushing would go on
  // without end but for the cap.
  for (const auto& cell : {std::pair<int, int>{12, 11}, {13, 11}, {13, 13}, {14, 12}}) {
    SetSolid(cell.first, cell.second, 0, 1);
  }
  const int16_t pushed = NewItem(rock);
  Vyr::AddItemToTile(pushed, 12, 12, 0, TilePositionNortheast);
  EXPECT_TRUE(Lies(pushed, 12, 12, 0) || Lies(pushed, 13, 12, 0));
}

}  // namespace
