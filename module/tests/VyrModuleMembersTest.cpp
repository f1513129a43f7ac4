/*
 * Checks the module's party member, item and hall of fame queries against tables and small scenes
 * built by hand. Each test sets up its scene with the fixture's helpers, calls the module and
 * compares the pointers, slots, item numbers or texts it gives back; an item number of 0 means
 * that nothing was found. The party stands at (10, 10) on level 0, so while it faces north, things
 * placed at (10, 9) lie ahead of it. Several tests change facing, turn or health midway, so the
 * order of lines within a test matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/VyrData.h"
#include "module/tests/VyrPartyFixture.h"

VYR_TRACE_MODULE("VyrModuleMembersTest")

namespace {

class VyrModuleMembersTest : public VyrPartyFixture {
 protected:
  // A member of the slot standing at the marching position.
  CharacterRecord* AddMarching(int slot, int marching, int32_t health = 100) {
    CharacterRecord* member = AddMember(slot, "M", health);
    member->partyPosition = marching;
    return member;
  }

  ObjectDefinition* Named(ObjectKind kind, const char* name) {
    ObjectDefinition* object = MakeObject(kind);
    utilStralloc(&object->name, name, VyrCategoryObject, "Test", __func__, __LINE__);
    return object;
  }
};

TEST_F(VyrModuleMembersTest, MemberAtEachCornerByFacing) {
  CharacterRecord* byMarching[4];
  // Slot and marching position run in opposite directions and never agree, so a lookup that took
  // one for the other would return the wrong member.
  for (int m = 0; m < 4; ++m) byMarching[m] = AddMarching(3 - m, m);
  // Rows are facings, columns are corners clockwise from the northwest, values are marching
  // positions: 0 and 1 front left and right, 2 and 3 rear left and right. A clockwise quarter turn
  // shifts the row one place to the right, so position 0 is at corner 0 facing north and at corner
  // 1 facing east.
  const int expected[4][4] = {{0, 1, 3, 2}, {2, 0, 1, 3}, {3, 2, 0, 1}, {1, 3, 2, 0}};
  for (int facing = 0; facing < 4; ++facing) {
    module->party.facing = static_cast<uint8_t>(facing);
    for (int corner = 0; corner < 4; ++corner) {
      EXPECT_EQ(module->GetMemberInTilePos(corner), byMarching[expected[facing][corner]])
          << facing << " " << corner;
    }
  }
  module->party.facing = DirectionEast;
  EXPECT_EQ(module->GetMemberInTilePos(TilePositionNortheast), byMarching[0]);
  // A dead member keeps its marching position but no longer fills the corner.
  byMarching[0]->health = 0;
  EXPECT_EQ(module->GetMemberInTilePos(TilePositionNortheast), nullptr);
  EXPECT_EQ(module->GetMemberInTilePos(4), nullptr);
  EXPECT_EQ(module->GetMemberInTilePos(-1), nullptr);
}

TEST_F(VyrModuleMembersTest, MemberPositionsSkipTheDeadAndTheUnplaced) {
  CharacterRecord* first = AddMarching(0, 2);
  CharacterRecord* later = AddMarching(1, 2);  // the later slot wins the place
  AddMarching(2, 1, 0);
  // A position of -1 has to be skipped before it can serve as an index into the four places.
  AddMarching(3, -1);
  // The array starts uninitialised, so the nulls below hold only because the call writes all four
  // places, including those that no living member takes.
  CharacterRecord* out[4];
  module->GetMemberPositions(out);
  EXPECT_EQ(out[0], nullptr);
  EXPECT_EQ(out[1], nullptr);
  EXPECT_EQ(out[2], later);
  EXPECT_EQ(out[3], nullptr);
  EXPECT_NE(first, later);
}

TEST_F(VyrModuleMembersTest, SafeMemberNumber) {
  CharacterRecord* a = AddMember(0, "A");
  CharacterRecord* c = AddMember(2, "C");
  EXPECT_EQ(module->GetSafeMemberNo(a), 0);
  EXPECT_EQ(module->GetSafeMemberNo(c), 2);
  // Slots 1 and 3 are both empty and the answer is 3, so the last matching slot wins.
  EXPECT_EQ(module->GetSafeMemberNo(nullptr), 3);  // an empty slot
  CharacterRecord* stranger = MakeCharacter("S");
  EXPECT_EQ(module->GetSafeMemberNo(stranger), -1);
  // The stranger never joined the party, so the test has to release it.
  module->FreeCharacter(stranger);
}

TEST_F(VyrModuleMembersTest, AttackPositionDirectionAndCornerAhead) {
  // Rows are marching positions, columns are quarter turns away from the party's facing. Position
  // 1 with turn 1 reads row 1, column 1 and attacks from position 0.
  const int table[4][4] = {{0, 2, 3, 1}, {1, 0, 2, 3}, {2, 3, 1, 0}, {3, 1, 0, 2}};
  CharacterRecord* member = AddMember(0, "A");
  for (int marching = 0; marching < 4; ++marching) {
    for (int turn = 0; turn < 4; ++turn) {
      member->partyPosition = marching;
      member->turn = turn;
      EXPECT_EQ(module->GetMemberAttackPosition(member), table[marching][turn]);
    }
  }
  member->partyPosition = 1;
  member->turn = 1;
  module->party.facing = DirectionNorth;
  EXPECT_EQ(module->GetMemberAttackPosition(member), 0);
  // The direction is the facing plus the turn: north and one quarter turn give east.
  EXPECT_EQ(module->GetMemberAttackDirection(member), DirectionEast);
  EXPECT_EQ(module->GetMemberTilePosition(member), 1);  // left side facing east
  member->turn = 3;  // attack position 3 (right), direction west
  // The result is the front corner on the attacking side, seen along the attack direction. Looking
  // west, the right front corner is the northwest one, 0.
  EXPECT_EQ(module->GetMemberTilePosition(member), 0);
  // Turns above 3 are not wrapped: 7 modulo 4 would be 3 and give position 3, but the answer is
  // the fallback 0, the same as for null.
  member->turn = 7;
  EXPECT_EQ(module->GetMemberAttackPosition(member), 0);
  EXPECT_EQ(module->GetMemberAttackPosition(nullptr), 0);
  EXPECT_EQ(module->GetMemberAttackDirection(nullptr), 0);

  uint8_t x = 0;
  uint8_t y = 0;
  // Starts at a value other than the party's level, so the 0 below shows that the call writes it.
  uint8_t level = 9;
  member->turn = 2;  // south
  // y grows southward, so from (10, 10) the tile to the south is (10, 11).
  module->GetTileInFront(member, x, y, level);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 11);
  EXPECT_EQ(level, 0);
}

TEST_F(VyrModuleMembersTest, MonsterInFrontByTheMembersSide) {
  CharacterRecord* left = AddMarching(0, 0);
  CharacterRecord* right = AddMarching(1, 1);
  ObjectDefinition* rat = MakeObject(ObjectKindMonster);
  // Facing north the cell ahead is (10, 9); its near corners are 3 and 2.
  const int16_t farLeft = Place(rat, 10, 9, 0, TilePositionNorthwest);
  const int16_t farRight = Place(rat, 10, 9, 0, TilePositionNortheast);
  // With the near row empty, each member gets the far monster on their own side.
  EXPECT_EQ(module->GetMonsterInFront(left), farLeft);
  EXPECT_EQ(module->GetMonsterInFront(right), farRight);
  const int16_t nearRight = Place(rat, 10, 9, 0, TilePositionSoutheast);
  // The near row goes before the far row, even across sides: the left member gets the southeast
  // monster although one stands at northwest on their own side.
  EXPECT_EQ(module->GetMonsterInFront(left), nearRight);
  EXPECT_EQ(module->GetMonsterInFront(right), nearRight);
  module->party.facing = DirectionSouth;
  EXPECT_EQ(module->GetMonsterInFront(left), 0);
}

TEST_F(VyrModuleMembersTest, DoorPillarAndTableInFront) {
  CharacterRecord* member = AddMarching(0, 0);
  EXPECT_EQ(module->GetDoorInFront(member), 0);
  const int16_t door = Place(MakeObject(ObjectKindDoor), 10, 9);
  EXPECT_EQ(module->GetDoorInFront(member), door);
  const int16_t table = Place(MakeObject(ObjectKindFloor, FlagTable), 10, 9);
  // The door is still on the cell and has to be passed over.
  EXPECT_EQ(module->GetPillarOrTableInFront(member), table);
  const int16_t pillar = Place(MakeObject(ObjectKindFloor, FlagPillar), 10, 9);
  // The table is still there too, so with both on one cell the pillar is the answer.
  EXPECT_EQ(module->GetPillarOrTableInFront(member), pillar);
}

TEST_F(VyrModuleMembersTest, ThrowingAndShootingByTheFirstThreeMethods) {
  ActionDefinition* throwing = data->CreateNewAction(-1);
  ActionDefinition* shooting = data->CreateNewAction(-1);
  ActionDefinition* other = data->CreateNewAction(-1);
  data->actionSlots[120] = throwing;  // ACTION_THROW
  data->actionSlots[124] = shooting;  // ACTION_SHOOT_DART
  // Actions are recognised by their place in actionSlots. These asserts stop the test if the
  // literal numbers no longer match the name table.
  ASSERT_STREQ(ActionSlotNames[120], "ACTION_THROW");
  ASSERT_STREQ(ActionSlotNames[124], "ACTION_SHOOT_DART");
  // Appends a method whose action is the index of the given action in the data's list, and returns
  // the method's own index, the last one. Objects refer to their methods by that number.
  auto method = [&](const ActionDefinition* action) {
    MethodDefinition* m = data->CreateNewMethod(-1);
    for (int i = 0; i < data->actions.count; ++i) {
      if (data->actions.records[i] == action) m->action = static_cast<int16_t>(i);
    }
    return static_cast<int16_t>(data->methods.count - 1);
  };
  const int16_t throwMethod = method(throwing);
  const int16_t shootMethod = method(shooting);
  const int16_t otherMethod = method(other);

  ObjectDefinition* dagger = MakeStandard();
  // The first method neither throws nor shoots, so the search has to go on to index 2, the last
  // one that counts.
  dagger->methods[0] = otherMethod;
  dagger->methods[2] = throwMethod;
  ObjectDefinition* bow = MakeStandard();
  bow->methods[1] = shootMethod;
  ObjectDefinition* late = MakeStandard();
  late->methods[3] = throwMethod;  // only the first three count
  const int16_t daggerItem = NewItem(dagger);
  const int16_t bowItem = NewItem(bow);
  const int16_t lateItem = NewItem(late);
  EXPECT_TRUE(module->IsItemThrowable(daggerItem));
  EXPECT_FALSE(module->DoesItemShoot(daggerItem));
  EXPECT_TRUE(module->DoesItemShoot(bowItem));
  EXPECT_FALSE(module->IsItemThrowable(bowItem));
  EXPECT_FALSE(module->IsItemThrowable(lateItem));
  EXPECT_FALSE(module->IsItemThrowable(0));
  EXPECT_FALSE(module->DoesItemShoot(5));  // a free slot
}

TEST_F(VyrModuleMembersTest, ScrollNamesTheKindsAheadSorted) {
  char text[64];
  EXPECT_STREQ(module->GetScrollCreatureText(text, sizeof text), "NO CREATURE");
  ObjectDefinition* rat = Named(ObjectKindMonster, "RAT");
  ObjectDefinition* goblin = Named(ObjectKindMonster, "GOBLIN");
  Place(rat, 10, 9);
  Place(goblin, 10, 9);
  Place(goblin, 10, 9);
  Place(Named(ObjectKindStandard, "AXE"), 10, 9);
  // Two goblins give one name, the axe is no monster, and the order is alphabetical although the
  // rat was placed first. The separator is two backslashes once the literal is unescaped.
  EXPECT_STREQ(module->GetScrollCreatureText(text, sizeof text), "GOBLIN\\\\RAT");

  Place(Named(ObjectKindMonster, "BAT"), 10, 9);
  Place(Named(ObjectKindMonster, "ANT"), 10, 9);
  Place(Named(ObjectKindMonster, "AARDVARK"), 10, 9);  // a fifth kind is not looked at
  // AARDVARK would sort first, so its absence shows that the limit of four kinds applies before
  // the sorting.
  EXPECT_STREQ(module->GetScrollCreatureText(text, sizeof text),
               "ANT\\\\BAT\\\\GOBLIN\\\\RAT");

  // Six bytes hold ANT, the two backslashes and the terminator, so the text is cut exactly there.
  char tiny[6];
  EXPECT_STREQ(module->GetScrollCreatureText(tiny, sizeof tiny), "ANT\\\\");
}

TEST_F(VyrModuleMembersTest, HallOfFameEntryCopiesTextsAndNumbers) {
  HighScoreEntry& source = module->highScores[0];
  HighScoreEntry& destination = module->highScores[1];
  utilStralloc(&source.name, "Ann Brave", VyrCategoryModuleText, "Test", __func__, __LINE__);
  utilStralloc(&source.methodNames[1], "SWING", VyrCategoryModuleText, "Test", __func__,
               __LINE__);
  utilStralloc(&destination.name, "old", VyrCategoryModuleText, "Test", __func__, __LINE__);
  // The source has no text at index 2, so the copy must turn this one into null and not leave it
  // standing.
  utilStralloc(&destination.methodNames[2], "old", VyrCategoryModuleText, "Test", __func__,
               __LINE__);
  source.score = 1234;
  source.gameId = 7;
  source.scoreFactor = 90;
  source.secretsPercent = 50;
  source.scoreInputs[7] = 8;
  source.steps = 99;
  source.secondsPlayed = 3600;
  module->CopyHSTableEntry(destination, source);
  // Each entry owns its texts, so the copy needs its own allocation; with a shared pointer,
  // freeing one entry would leave the other dangling.
  ASSERT_NE(destination.name, source.name);
  EXPECT_STREQ(destination.name, "Ann Brave");
  EXPECT_EQ(destination.methodNames[0], nullptr);
  EXPECT_STREQ(destination.methodNames[1], "SWING");
  EXPECT_EQ(destination.methodNames[2], nullptr);
  EXPECT_EQ(destination.score, 1234);
  EXPECT_EQ(destination.gameId, 7);
  EXPECT_EQ(destination.scoreFactor, 90);
  EXPECT_EQ(destination.secretsPercent, 50);
  EXPECT_EQ(destination.scoreInputs[7], 8);
  EXPECT_EQ(destination.steps, 99);
  EXPECT_EQ(destination.secondsPlayed, 3600);
  // Copying an entry onto itself has to keep its texts; releasing the destination's texts first
  // would destroy the source.
  module->CopyHSTableEntry(source, source);
  EXPECT_STREQ(source.name, "Ann Brave");
}

TEST_F(VyrModuleMembersTest, ContainerFitRule) {
  struct Case {
    int32_t kind;
    int32_t size;
    int flag;  // -1 none
    bool fits;
  };
  // For the low kinds the size decides: kind 1 takes size 1 and refuses size 2. From kind 6 on a
  // flag decides: an arrow of size 5 fits kind 6, while an unflagged thing of size 1 does not.
  // Kind 12 accepts four different flags.
  const Case cases[] = {
      {0, 1, -1, false},          {1, 1, -1, true},          {1, 2, -1, false},
      {3, 3, -1, true},           {5, 5, -1, true},          {6, 5, FlagArrow, true},
      {6, 1, -1, false},          {7, 1, FlagDarts, true},   {8, 1, FlagStars, true},
      {9, 1, FlagRock, true},     {10, 1, FlagDaggers, true}, {11, 1, FlagKeys, true},
      {11, 1, FlagArrow, false},  {12, 1, FlagScroll, true}, {12, 1, FlagSmallAnchoredMap, true},
      {12, 1, FlagCreatureScroll, true}, {12, 1, FlagLargeAnchoredMap, true},
      {13, 1, FlagFlasks, true},  {14, 1, FlagCoins, true},  {15, 1, FlagGems, true},
      {16, 1, FlagValuables, true}, {17, 1, FlagValuables, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.size << " " << c.flag);
    ObjectDefinition* holder = MakeStandard(0, 4);
    holder->containerKind = c.kind;
    ObjectDefinition* thing = MakeStandard();
    thing->size = c.size;
    // The value -1 must not reach the array as an index.
    if (c.flag >= 0) thing->flags[c.flag] = 1;
    EXPECT_EQ(module->DoesItemFitInContainer(NewItem(thing), NewItem(holder)), c.fits);
  }
  EXPECT_FALSE(module->DoesItemFitInContainer(0, 0));
}

}  // namespace
