/*
 * Sets up single cells of a small level and checks what the module's tile queries answer about
 * them: what stops the party, a monster, a missile or a new monster, and which item of a cell a
 * lookup picks. The fixture's constructor makes the level, the party's place and two shared object
 * types; the Place helpers put items on cells, and the tests then change an item's state directly
 * in its record. Tests driven by a table take the item off the cell and destroy it after each
 * case, because the next case uses the same cell. The cells used start at coordinate 5, since the
 * border below it answers as wall.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "module/tests/NewTestRecord.h"
#include "module/tests/VyrModuleFixture.h"

VYR_TRACE_MODULE("VyrModuleTilesTest")

namespace {

class VyrModuleTilesTest : public VyrModuleFixture {
 protected:
  // The party's own cell counts as blocked, so tests of other things keep away from 10,10.
  VyrModuleTilesTest() {
    AddLevel(20, 20);
    module->party.x = 10;
    module->party.y = 10;
    module->party.level = 0;
    walker = MakeObject(ObjectKindMonster);
    // Height matters at doors: a monster of height 0 passes under a closed one, and at height 2
    // the walker does not.
    walker->height = 2;
    door = MakeObject(ObjectKindDoor);
  }

  // The state is written straight into the placed item, so a test can start from any value without
  // running the door through the ones before it. The item number is returned for the clean-up.
  int16_t PlaceDoor(uint8_t x, uint8_t y, uint8_t state) {
    const int16_t item = Place(door, x, y);
    module->items[item].Door()->state = state;
    return item;
  }

  // The 0 is the level; it has to be spelled out to reach the position argument behind it.
  int16_t PlaceMonster(ObjectDefinition* kind, uint8_t x, uint8_t y, uint8_t position) {
    return Place(kind, x, y, 0, position);
  }

  // A floor fitting with the flag, switched off when asked.
  int16_t PlaceFitting(int flag, uint8_t x, uint8_t y, bool inactive = false) {
    // Each call makes a new object type for the flag, so fittings placed by separate calls do not
    // share a definition.
    const int16_t item = Place(MakeObject(ObjectKindFloor, flag), x, y);
    module->items[item].Floor()->inactive = inactive ? 1 : 0;
    return item;
  }

  ObjectDefinition* walker;
  ObjectDefinition* door;
};

// On a level 20 cells wide and high the last index is 19, so 20 is the first value outside.
// Outside the map the expected answer is a wall, and the same holds for a level number equal to
// the level count.
TEST_F(VyrModuleTilesTest, RealWallsOutsideTheLevelsAnswerWithoutAMap) {
  EXPECT_TRUE(module->IsTileARealWall(6, 6, 1));  // level = levelCount
  EXPECT_TRUE(module->IsTileARealWall(20, 6, 0));  // x = width
  EXPECT_TRUE(module->IsTileARealWall(6, 20, 0));
  // Column 4 is still wall while 5,5 is open, which puts the edge of the border between 4 and 5.
  EXPECT_TRUE(module->IsTileARealWall(4, 6, 0));  // border
  EXPECT_FALSE(module->IsTileARealWall(5, 5, 0));
  SetSolid(5, 5, 0, 2);  // only 1 is solid
  EXPECT_FALSE(module->IsTileARealWall(5, 5, 0));
}

TEST_F(VyrModuleTilesTest, ThePartysCellIsBlockedButNotAWall) {
  EXPECT_TRUE(module->IsTileBlocked(10, 10, 0));
  EXPECT_FALSE(module->IsTileAWallOrPillar(10, 10, 0));
  PlaceFitting(FlagPillar, 10, 10);
  // The same fitting on 6,6 does make a wall in the pillar test below; here the party's presence
  // decides, whatever else stands on the cell.
  EXPECT_FALSE(module->IsTileAWallOrPillar(10, 10, 0));
  // 1 - 1 is level 0, so this repeats the first check with the pillar now in place.
  EXPECT_TRUE(module->IsTileBlocked(10, 10, 1 - 1));
  EXPECT_FALSE(module->IsTileBlocked(10, 11, 0));
}

// The party gets through at 7 to 10 and at 255, a missile only at 8 and 255. State 7 shows the
// difference: the party passes, a missile does not.
TEST_F(VyrModuleTilesTest, DoorStatesAgainstBlocking) {
  const struct {
    uint8_t state;
    bool blocksParty;
    bool blocksMissiles;
  } cases[] = {{0, true, true},   {6, true, true},   {7, false, true},   {8, false, false},
               {9, false, true},  {10, false, true}, {11, true, true},   {15, true, true},
               {255, false, false}};
  for (const auto& c : cases) {
    const int16_t item = PlaceDoor(7, 7, c.state);
    // The cast makes a failure print the state as a number; a uint8_t would be streamed as a
    // character.
    EXPECT_EQ(module->DoesThisItemBlock(item), c.blocksParty) << int(c.state);
    EXPECT_EQ(module->IsTileBlocked(7, 7, 0), c.blocksParty) << int(c.state);
    EXPECT_EQ(module->IsTileBlockedForRangedAttack(7, 7, 0), c.blocksMissiles) << int(c.state);
    // The walker is held to the stricter rule: in every row this expectation equals the one for
    // missiles, so at 7, 9 and 10 it is stopped where the party is not.
    EXPECT_EQ(module->IsTileBlockedToMonster(walker, 7, 7, 0, TilePositionNorthwest, 4, false),
              c.state != 8 && c.state != 255)
        << int(c.state);
    uint8_t x = 7, y = 7, level = 0;
    // The item leaves the cell before it is destroyed, so that the cell's chain does not go on
    // naming an item that is no longer in use. A door left behind would also decide the next case.
    module->RemoveItemFromTile(item, x, y, level);
    module->DestroyItem(item, false);
  }
}

// The low monster passes even with the door flag off, so height alone is enough. The walker stays
// blocked with the flag on, because it has no method that opens doors.
TEST_F(VyrModuleTilesTest, LowMonstersPassUnderClosedDoors) {
  PlaceDoor(7, 7, DoorStateClosed);
  ObjectDefinition* low = MakeObject(ObjectKindMonster);
  low->height = 0;
  EXPECT_FALSE(module->IsTileBlockedToMonster(low, 7, 7, 0, TilePositionCentre, 1, false));
  EXPECT_TRUE(module->IsTileBlockedToMonster(walker, 7, 7, 0, TilePositionCentre, 1, true));
}

TEST_F(VyrModuleTilesTest, DoorOpeningSpellsGetMonstersThroughWithTheDoorFlag) {
  // The action slot table names the spell-making action by slot.
  ActionDefinition* makeSpell = data->CreateNewAction(Id("ACTION_CREATE_NEW_SPELL"));
  ASSERT_STREQ(ActionSlotNames[31], "ACTION_CREATE_NEW_SPELL");
  // The action is created before this call, and the slot is read only after it; the assertion
  // makes sure that slot 31 really points to the action before the methods rely on it.
  data->TrackSecondary();
  ASSERT_EQ(data->actionSlots[31], makeSpell);
  ObjectDefinition* opening = MakeObject(ObjectKindSpell);
  // Subtype 1 gets a monster through a door by itself, while subtype 4 also needs a button, as the
  // cases below show.
  opening->subType = 1;
  ObjectDefinition* unlocking = MakeObject(ObjectKindSpell);
  unlocking->subType = 4;
  // Methods are named by number in the order they are made: this one is 0 and the unlocking one is
  // 1. These are the values the walker's method entries take below.
  MethodDefinition* cast = data->CreateNewMethod(-1);
  cast->action = 0;  // the spell-making action
  cast->actionObject1 = data->GetObjectNo(opening);
  MethodDefinition* unlock = data->CreateNewMethod(-1);
  unlock->action = 0;
  unlock->actionObject1 = data->GetObjectNo(unlocking);

  PlaceDoor(7, 7, DoorStateClosed);
  walker->methods[4] = 0;  // a ranged method casting the opening spell
  EXPECT_FALSE(module->IsTileBlockedToMonster(walker, 7, 7, 0, TilePositionCentre, 1, true));
  // The same walker and spell with the flag off: the spell counts only when the caller asks for
  // doors to be considered.
  EXPECT_TRUE(module->IsTileBlockedToMonster(walker, 7, 7, 0, TilePositionCentre, 1, false));
  walker->methods[4] = 1;  // the unlocking spell needs a button on the door's cell
  EXPECT_TRUE(module->IsTileBlockedToMonster(walker, 7, 7, 0, TilePositionCentre, 1, true));
  const int16_t button = PlaceFitting(FlagDoorButton, 7, 7);
  EXPECT_FALSE(module->IsTileBlockedToMonster(walker, 7, 7, 0, TilePositionCentre, 1, true));
  // An inactive button counts as no button, so the unlocking spell fails again.
  module->items[button].Floor()->inactive = 1;
  EXPECT_TRUE(module->IsTileBlockedToMonster(walker, 7, 7, 0, TilePositionCentre, 1, true));
  // -1 empties the ranged entry; otherwise the unlocking method would still be there beside the
  // close one.
  walker->methods[4] = -1;
  walker->methods[0] = 0;  // a close method does not count
  EXPECT_TRUE(module->IsTileBlockedToMonster(walker, 7, 7, 0, TilePositionCentre, 1, true));
}

// Two things decide: where both stand and how many of each fit on a tile. An equal position or a
// centre on either side blocks. Different numbers block as well: a pair at north leaves south free
// for a mover of 2, but not for a mover of 4.
TEST_F(VyrModuleTilesTest, MonsterOverlapPerTilePosition) {
  ObjectDefinition* single = MakeObject(ObjectKindMonster);
  single->numberPerTile = 1;
  ObjectDefinition* pair = MakeObject(ObjectKindMonster);
  pair->numberPerTile = 2;
  ObjectDefinition* quad = MakeObject(ObjectKindMonster);
  quad->numberPerTile = 4;
  const struct {
    ObjectDefinition* present;
    uint8_t presentAt;
    uint8_t moverAt;
    uint8_t moverNumber;
    bool blocked;
  } cases[] = {
      {quad, TilePositionNorthwest, TilePositionNorthwest, 4, true},
      {quad, TilePositionNorthwest, TilePositionCentre, 4, true},
      {quad, TilePositionNorthwest, TilePositionSoutheast, 4, false},
      {quad, TilePositionCentre, TilePositionSoutheast, 4, true},
      {single, TilePositionCentre, TilePositionSoutheast, 4, true},
      {pair, TilePositionNorth, TilePositionSouth, 2, false},
      {pair, TilePositionNorth, TilePositionNorth, 2, true},
      {pair, TilePositionNorth, TilePositionSouth, 4, true},
  };
  for (const auto& c : cases) {
    const int16_t item = PlaceMonster(c.present, 8, 8, c.presentAt);
    EXPECT_EQ(module->IsTileBlockedToMonster(walker, 8, 8, 0, c.moverAt, c.moverNumber, false),
              c.blocked)
        << int(c.present->numberPerTile) << " at " << int(c.presentAt) << ", mover at "
        << int(c.moverAt);
    // This query takes no number per tile, so only the positions count. In the last row, north
    // against south with a mover of 4, the whole tile is blocked while the part of it is free.
    EXPECT_EQ(module->IsSubTileBlockedToMonster(walker, 8, 8, 0, c.moverAt),
              c.presentAt == c.moverAt || c.presentAt == TilePositionCentre ||
                  c.moverAt == TilePositionCentre);
    uint8_t x = 8, y = 8, level = 0;
    module->RemoveItemFromTile(item, x, y, level);
    module->DestroyItem(item, false);
  }
  // With the last case's monster removed the cell is empty, and even the centre is free.
  EXPECT_FALSE(module->IsSubTileBlockedToMonster(walker, 8, 8, 0, TilePositionCentre));
}

// Stairs stop even a flyer, and even when inactive. An active pit or table stops only those on
// foot, an active pillar stops flyers too, and the bars stop the unfrozen type but not the walker.
// A damager stops nobody.
TEST_F(VyrModuleTilesTest, FittingsAgainstMonsters) {
  ObjectDefinition* flyer = MakeObject(ObjectKindMonster);
  flyer->flying = true;
  ObjectDefinition* unfrozen = MakeObject(ObjectKindMonster, FlagUnfrozen);
  const struct {
    int flag;
    bool inactive;
    ObjectDefinition* mover;
    bool blocked;
  } cases[] = {
      {FlagStairsUp, false, flyer, true},      {FlagStairsDown, true, walker, true},
      {FlagPit, false, walker, true},          {FlagPit, true, walker, false},
      {FlagPit, false, flyer, false},          {FlagTable, false, walker, true},
      {FlagTable, false, flyer, false},        {FlagTable, true, walker, false},
      {FlagPillar, false, flyer, true},        {FlagPillar, true, flyer, false},
      {FlagBarsUnfrozen, false, unfrozen, true}, {FlagBarsUnfrozen, false, walker, false},
      {FlagIllusoryWall, false, walker, true}, {FlagDamager, false, walker, false},
  };
  for (const auto& c : cases) {
    const int16_t item = PlaceFitting(c.flag, 9, 9, c.inactive);
    EXPECT_EQ(module->IsTileBlockedToMonster(c.mover, 9, 9, 0, TilePositionCentre, 1, false),
              c.blocked)
        << "flag " << c.flag;
    uint8_t x = 9, y = 9, level = 0;
    module->RemoveItemFromTile(item, x, y, level);
    module->DestroyItem(item, false);
  }
  const int16_t wall = PlaceFitting(FlagIllusoryWall, 9, 9);
  // Here subState opens the wall, not inactive, and it does so for monsters and missiles alike.
  // Setting it back to 0 closes the wall again.
  module->items[wall].Floor()->subState = 1;  // opened
  EXPECT_FALSE(module->IsTileBlockedToMonster(walker, 9, 9, 0, TilePositionCentre, 1, false));
  EXPECT_FALSE(module->IsTileBlockedForRangedAttack(9, 9, 0));
  module->items[wall].Floor()->subState = 0;
  EXPECT_TRUE(module->IsTileBlockedForRangedAttack(9, 9, 0));
}

// A cloud blocks when the low two bits of its draw are 0, one value in four. The test draws the
// same numbers in advance and works out from them what each cloud will do.
TEST_F(VyrModuleTilesTest, CloudsBlockOneTimeInFourWithOneDrawEach) {
  ObjectDefinition* cloud = MakeObject(ObjectKindCloud);
  Place(cloud, 11, 11);
  Place(cloud, 11, 11);
  int blocked = 0;
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    RandSetSeed(seed);
    RandNext();
    const bool firstBlocks = (RandNext() & 3) == 0;
    const bool secondBlocks = (RandNext() & 3) == 0;
    // Seeding again and dropping one draw, as above, lines the query up with the predicted
    // numbers; without it the query would read the draws that follow them.
    RandSetSeed(seed);
    RandNext();
    const bool answer =
        module->IsTileBlockedToMonster(walker, 11, 11, 0, TilePositionCentre, 1, false);
    ASSERT_EQ(answer, firstBlocks || secondBlocks) << seed;
    // The walk stops at the first blocking cloud.
    ASSERT_EQ(DrawsSince(seed), firstBlocks ? 2 : 3) << seed;
    blocked += answer ? 1 : 0;
  }
  // Two clouds let the walker by in 3/4 * 3/4 = 9/16 of the cases, so about 7/16 of 400, or 175,
  // should block. A single cloud would give about 100, which the lower bound shuts out.
  EXPECT_GT(blocked, 100);
  EXPECT_LT(blocked, 250);
}

TEST_F(VyrModuleTilesTest, PillarsReflectorsAndStairs) {
  const int16_t pillar = PlaceFitting(FlagPillar, 6, 6);
  EXPECT_TRUE(module->IsTileAWallOrPillar(6, 6, 0));
  EXPECT_TRUE(module->IsTileAWallOrPillarNotReflector(6, 6, 0));
  EXPECT_TRUE(module->IsTileBlocked(6, 6, 0));
  EXPECT_TRUE(module->IsTileBlockedForRangedAttack(6, 6, 0));
  EXPECT_EQ(module->GetPillar(6, 6, 0), pillar);
  // The pillar is still there, but an active reflector on the same cell takes it out of the second
  // query. Once the reflector is inactive the pillar counts again.
  const int16_t reflector = PlaceFitting(FlagReflector2, 6, 6);
  EXPECT_FALSE(module->IsTileAWallOrPillarNotReflector(6, 6, 0));
  module->items[reflector].Floor()->inactive = 1;
  EXPECT_TRUE(module->IsTileAWallOrPillarNotReflector(6, 6, 0));
  module->items[pillar].Floor()->inactive = 1;
  EXPECT_FALSE(module->IsTileAWallOrPillar(6, 6, 0));
  EXPECT_FALSE(module->IsTileBlocked(6, 6, 0));
  EXPECT_EQ(module->GetPillar(6, 6, 0), 0);
  // The border counts as a wall here without any item on it.
  EXPECT_TRUE(module->IsTileAWallOrPillar(4, 6, 0));

  // Stairs leave a cell open to the plain query, so a caller that must keep off them has to use
  // the second one.
  PlaceFitting(FlagStairsDown, 7, 6);
  EXPECT_FALSE(module->IsTileBlocked(7, 6, 0));
  EXPECT_TRUE(module->IsTileBlockedOrStairs(7, 6, 0));
}

// A cell is not free when a new monster would set something off there: a trigger or teleporter
// operated by its type or by the ALL object, or a relay. An operatedBy of -1 leaves the cell free.
TEST_F(VyrModuleTilesTest, FreeForANewMonster) {
  ObjectDefinition* all = MakeObject(ObjectKindFloor);
  data->specialObjects[SpecialObjectAll] = all;
  const int16_t plate = PlaceFitting(FlagFloorTrigger, 12, 12);
  const int16_t portal = PlaceFitting(FlagTeleporter, 13, 13);
  TriggerRecord* trigger = NewTestTrigger();
  trigger->operatedBy = -1;
  module->items[plate].Floor()->trigger = trigger;
  TeleporterRecord* teleporter = nullptr;
  Allocate(teleporter, sizeof(TeleporterRecord), VyrCategoryItemData);
  memset(teleporter, 0, sizeof(TeleporterRecord));
  // Zero is not the empty value of this field, so clearing the record is not enough; -1 stands for
  // no object.
  teleporter->operatedBy = -1;
  module->items[portal].Floor()->teleporter = teleporter;

  // With no MONSTER well-known object, -1 names nothing.
  EXPECT_TRUE(module->IsTileFreeForMonster(walker, 12, 12, 0, TilePositionCentre, 1));
  EXPECT_TRUE(module->IsTileFreeForMonster(walker, 13, 13, 0, TilePositionCentre, 1));
  trigger->operatedBy = data->GetObjectNo(all);
  EXPECT_FALSE(module->IsTileFreeForMonster(walker, 12, 12, 0, TilePositionCentre, 1));
  trigger->operatedBy = data->GetObjectNo(walker);
  EXPECT_FALSE(module->IsTileFreeForMonster(walker, 12, 12, 0, TilePositionCentre, 1));
  teleporter->operatedBy = data->GetObjectNo(all);
  EXPECT_FALSE(module->IsTileFreeForMonster(walker, 13, 13, 0, TilePositionCentre, 1));
  PlaceFitting(FlagRelay, 14, 14);
  EXPECT_FALSE(module->IsTileFreeForMonster(walker, 14, 14, 0, TilePositionCentre, 1));
  // This is the party's cell; the next check shows that an empty neighbour of the relay is free.
  EXPECT_FALSE(module->IsTileFreeForMonster(walker, 10, 10, 0, TilePositionCentre, 1));
  EXPECT_TRUE(module->IsTileFreeForMonster(walker, 14, 13, 0, TilePositionCentre, 1));
  data->specialObjects[SpecialObjectAll] = nullptr;
}

// The item placed last is on top. At northeast that is the one without a bitmap, which the visible
// lookup skips in favour of the second rock. Asking for the centre accepts any position and so
// gives the rock at southwest, the last one placed.
TEST_F(VyrModuleTilesTest, TopAndFirstItemsOfACell) {
  ObjectDefinition* rock = MakeObject(ObjectKindStandard);
  ObjectDefinition* unseen = MakeObject(ObjectKindStandard);
  rock->bitmaps[BitmapsMain][0] = 3;
  const int16_t first = Place(rock, 6, 8, 0, TilePositionNortheast);
  const int16_t second = Place(rock, 6, 8, 0, TilePositionNortheast);
  const int16_t hidden = Place(unseen, 6, 8, 0, TilePositionNortheast);
  const int16_t elsewhere = Place(rock, 6, 8, 0, TilePositionSouthwest);
  EXPECT_EQ(module->GetTopStdObject(6, 8, 0, TilePositionNortheast, false), hidden);
  EXPECT_EQ(module->GetTopStdObjectVisible(6, 8, 0, TilePositionNortheast, false), second);
  EXPECT_EQ(module->GetTopStdObject(6, 8, 0, TilePositionCentre, false), elsewhere);
  EXPECT_EQ(module->GetTopStdObject(6, 8, 0, TilePositionNorthwest, false), 0);
  // With the last argument true an item that has range left is passed over, and the rock below it
  // is found.
  module->items[second].Standard()->rangeLeft = 2;
  EXPECT_EQ(module->GetTopStdObjectVisible(6, 8, 0, TilePositionNortheast, true), first);
  EXPECT_EQ(module->GetTopStdObjectVisible(6, 8, 0, TilePositionNortheast, false), second);

  const int16_t door1 = PlaceDoor(6, 8, 8);
  PlaceDoor(6, 8, 0);
  // Doors go the other way: the one placed first is returned, although a later one shares the
  // cell.
  EXPECT_EQ(module->GetDoor(6, 8, 0), door1);
  EXPECT_EQ(module->GetDoor(7, 8, 0), 0);
  // The inactive table comes first in the cell and has to be skipped for the second one to be
  // found.
  PlaceFitting(FlagTable, 6, 8, true);
  const int16_t table = PlaceFitting(FlagTable, 6, 8);
  EXPECT_EQ(module->GetTable(6, 8, 0), table);
  const int16_t holder = PlaceFitting(FlagHolder, 6, 8);
  EXPECT_EQ(module->GetHolder(6, 8, 0), holder);
}

// Each face has its own alcove. The centre stands for any face and gives the one placed last, here
// west; a face without an alcove gives 0.
TEST_F(VyrModuleTilesTest, TopAlcoveByFace) {
  ObjectDefinition* alcove = MakeObject(ObjectKindWall, FlagAlcove);
  SetSolid(8, 5, 0, 1);
  const int16_t south = Place(alcove, 8, 5, 0, TilePositionSouth);
  const int16_t west = Place(alcove, 8, 5, 0, TilePositionWest);
  EXPECT_EQ(module->GetTopAlcove(8, 5, 0, TilePositionSouth), south);
  EXPECT_EQ(module->GetTopAlcove(8, 5, 0, TilePositionCentre), west);
  EXPECT_EQ(module->GetTopAlcove(8, 5, 0, TilePositionNorth), 0);
}

// Positions match when they overlap: a monster at north covers northwest and northeast, one at
// east covers northeast and southeast, and one in the centre covers the whole tile. Of several
// that match, the one placed last wins.
TEST_F(VyrModuleTilesTest, MonstersByPositionAndHeight) {
  ObjectDefinition* flat = MakeObject(ObjectKindMonster);
  ObjectDefinition* bird = MakeObject(ObjectKindMonster);
  bird->flying = true;
  bird->height = 1;
  const int16_t north = PlaceMonster(flat, 12, 6, TilePositionNorth);
  const int16_t southwest = PlaceMonster(flat, 12, 6, TilePositionSouthwest);
  EXPECT_EQ(module->MonstersOnTile(12, 6, 0), 2);
  // A height of 0 never counts as tallest, so 0 here means no monster was chosen, not that the
  // cell is empty.
  EXPECT_EQ(module->GetTallestMonster(12, 6, 0), 0);  // all of height 0
  EXPECT_EQ(module->GetTopMonster(12, 6, 0, TilePositionNortheast, false), north);
  EXPECT_EQ(module->GetTopMonster(12, 6, 0, TilePositionSoutheast, false), 0);
  EXPECT_EQ(module->GetTopMonster(12, 6, 0, TilePositionCentre, false), southwest);
  EXPECT_EQ(module->GetTopMonster(12, 6, 0, TilePositionWest, false), southwest);
  const int16_t east = PlaceMonster(bird, 12, 6, TilePositionEast);
  EXPECT_EQ(module->GetTopMonster(12, 6, 0, TilePositionNortheast, false), east);
  // With the last argument true the flying bird is left out, and the monster at north is the next
  // match.
  EXPECT_EQ(module->GetTopMonster(12, 6, 0, TilePositionNortheast, true), north);
  const int16_t tall = PlaceMonster(walker, 12, 6, TilePositionSoutheast);
  PlaceMonster(walker, 12, 6, TilePositionNorthwest);
  EXPECT_EQ(module->GetTallestMonster(12, 6, 0), tall);  // the first of equal height
  EXPECT_EQ(module->MonstersOnTile(12, 6, 0), 5);
  const int16_t middle = PlaceMonster(flat, 12, 7, TilePositionCentre);
  EXPECT_EQ(module->GetTopMonster(12, 7, 0, TilePositionSouthwest, false), middle);
}

}  // namespace
