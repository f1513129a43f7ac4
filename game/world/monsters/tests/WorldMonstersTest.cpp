// Monsters: the path search, their countdowns, steps and turns, and the
// attacks they choose against the party and each other.
#include <gtest/gtest.h>

#include <set>

#include "game/world/monsters/MonsterMethods.h"
#include "game/world/monsters/WorldAttacks.h"
#include "game/world/monsters/WorldMonsterMovement.h"
#include "game/world/monsters/WorldMonsterTick.h"
#include "game/world/monsters/WorldTargeting.h"
#include "game/world/tests/ActionFixture.h"

namespace {

// Tests how monsters search for a path, count down, turn, step and strike. The fixture starts the
// world before each test body, so types, monsters, doors and walls are added to a running level,
// and the tests then call the tick, movement and attack functions directly. Outcomes that hang on
// a random draw are either gathered over many seeds or pinned by a seed picked for its first draw.
// Unless a test moves it, the party stands at (10, 10) facing north, so a monster at (10, 9)
// facing south confronts its front.
class WorldMonsters : public ActionFixture {
 protected:
  void SetUp() override { Start(); }

  // A monster type that sees `range` tiles and stands four to a tile.
  ObjectDefinition* MonsterType(uint8_t range = 4, int32_t height = 0) {
    ObjectDefinition* type = MakeObject(ObjectKindMonster);
    type->viewRange = range;
    type->height = height;
    type->movement = 100;
    type->attacksParty = 1;
    type->defaultStrength = 1000;
    return type;
  }
  // The facing is written last, because CreateNewItemData sets up the monster data that holds it.
  int16_t Monster(ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t position,
                  uint8_t facing = DirectionNorth) {
    const int16_t monster = Place(type, x, y, 0, position);
    module->CreateNewItemData(monster);
    module->items[monster].Monster()->facing = facing;
    return monster;
  }
  // A method that runs the action of the slot and makes the object type.
  int16_t Method(const char* slot, ObjectDefinition* made = nullptr) {
    MethodDefinition* method = data->CreateNewMethod(Id("ATTACK_METHOD_TEST"));
    method->action = ActionNumber(Slot(slot));
    method->actionObject1 = made != nullptr ? ObjectNumber(made) : -1;
    method->actionObject2 = -1;
    method->successSound = method->failureSound = -1;
    method->time = 10;
    return static_cast<int16_t>(data->methods.count - 1);
  }
  int16_t Door(uint8_t x, uint8_t y, uint8_t state) {
    ObjectDefinition* type = MakeObject(ObjectKindDoor);
    const int16_t door = Place(type, x, y, 0, TilePositionCentre);
    module->CreateNewItemData(door);
    module->items[door].Door()->state = state;
    return door;
  }
  // Walls every cell of the column but one row (255 for none).
  void WallColumn(uint8_t x, uint8_t gapY) {
    const LevelRecord* level = module->levels[0];
    for (uint8_t y = LevelBorder; y < level->height - LevelBorder; ++y) {
      if (y != gapY) SetSolid(x, y, 0, 1);
    }
  }
};

TEST_F(WorldMonsters, ThePathSearchStaysInItsBoxAndHeedsDoors) {
  ObjectDefinition* low = MonsterType(4, 0);
  ObjectDefinition* tall = MonsterType(4, 3);
  ObjectDefinition* caster = MonsterType(4, 3);
  // A ranged method that makes a spell is the only difference from the tall type, so it alone
  // accounts for the caster getting past the shut door.
  caster->methods[MethodsRanged] =
      Method("ACTION_CREATE_NEW_SPELL", MakeObject(ObjectKindSpell));
  // Open floor: the box is four tiles from (8, 10) each way.
  EXPECT_TRUE(PathExists(tall, 8, 10, 12, 10, 0, false, 0));
  // The goal is 13 - 8 = 5 tiles away and the view range is 4. An extra range of 2 widens the box
  // to 6, which takes it in.
  EXPECT_FALSE(PathExists(tall, 8, 10, 13, 10, 0, false, 0));
  EXPECT_TRUE(PathExists(tall, 8, 10, 13, 10, 0, false, 2));  // a hurt monster looks further
  // Without a type there is no view range, so an extra range of 0 leaves a box of the start tile
  // alone and even the neighbour is out of reach.
  EXPECT_FALSE(PathExists(nullptr, 8, 10, 9, 10, 0, false, 0));
  // A wall with one doorway at (10, 10).
  WallColumn(10, 10);
  const int16_t door = Door(10, 10, DoorStateClosed);
  struct Case {
    ObjectDefinition* type;
    uint8_t state;
    bool found;
  };
  const Case cases[] = {
      {tall, DoorStateClosed, false}, {tall, 3, true},        {low, DoorStateClosed, true},
      {caster, DoorStateClosed, true}, {nullptr, DoorStateClosed, false},
  };
  for (const Case& c : cases) {
    module->items[door].Door()->state = c.state;
    // The null type gets an extra range of 4 to match the others' box. The goal at x = 12 is then
    // inside it, and the failure comes from the door rather than the distance.
    EXPECT_EQ(PathExists(c.type, 8, 10, 12, 10, 0, false, c.type == nullptr ? 4 : 0), c.found)
        << int{c.state};
  }
  // From inside the shut doorway the way on is found.
  module->items[door].Door()->state = DoorStateClosed;
  // A shut door bars entry to its tile but not the way out: the start tile is not tested against
  // its own door.
  EXPECT_TRUE(PathExists(tall, 10, 10, 12, 10, 0, false, 0));
}

TEST_F(WorldMonsters, ASearchAcrossTheLargestLevelEndsWithoutAPath) {
  const uint8_t level = AddLevel(210, 210);
  // From tile 5 a range of 255 reaches 260, which does not fit in uint8_t. Bounds kept in eight
  // bits would wrap to 4 and cut off both goals below.
  ObjectDefinition* type = MonsterType(255, 3);
  // The goal is walled in on its four sides.
  for (const auto& cell : {std::make_pair(200, 201), std::make_pair(200, 199),
                           std::make_pair(199, 200), std::make_pair(201, 200)}) {
    SetSolid(static_cast<uint8_t>(cell.first), static_cast<uint8_t>(cell.second), level, 1);
  }
  // The goal itself is open and inside the box, so the search has to exhaust the reachable floor,
  // some 40000 tiles, before it can answer no.
  EXPECT_FALSE(PathExists(type, 5, 5, 200, 200, level, false, 0));
  // The far corner lies beyond the walled goal, which shows that the failure above was due to the
  // walls and not to the range.
  EXPECT_TRUE(PathExists(type, 5, 5, 204, 204, level, false, 0));
}

TEST_F(WorldMonsters, MoveCountdownsFollowTheSpeed) {
  // Speed 100 at difficulty 0: 50 to 150 ticks in the middle, 25 to 75 at corners.
  ObjectDefinition* wanderer = MonsterType(0);
  wanderer->attacksParty = 0;
  module->party.x = 14;
  struct Case {
    int numberPerTile;
    uint8_t position;
    int low;
    int high;
  };
  for (const Case& c : {Case{1, TilePositionCentre, 50, 150}, Case{4, TilePositionNorthwest, 25, 75}}) {
    wanderer->numberPerTile = static_cast<uint8_t>(c.numberPerTile);
    std::set<int> seen;
    for (uint32_t seed = 1; seed < 200; ++seed) {
      const int16_t monster = Monster(wanderer, 8, 8, c.position);
      RandSetSeed(seed);
      const uint8_t before = module->items[monster].position;
      MonsterMove(monster, 8, 8, 0);
      const ItemRecord& record = module->items[monster];
      // A call may end without a step, and then the countdown says nothing about walking. A change
      // of position within the tile counts as a step too.
      const bool moved = record.position != before || record.x != 8 || record.y != 8;
      if (moved) {
        const int countdown = record.Monster()->moveTimer;
        // Positions below TilePositionNorth are the corners. The place after the step decides the
        // range, not the one it started from.
        if (record.position < TilePositionNorth) {
          EXPECT_GE(countdown, 25);
          EXPECT_LE(countdown, 75);
        } else {
          EXPECT_GE(countdown, 50);
          EXPECT_LE(countdown, 150);
        }
        seen.insert(countdown);
      }
      uint8_t x = record.x, y = record.y, l = record.level;
      // Taken from where it stands now, which may no longer be (8, 8), so that the next seed finds
      // the tile empty.
      module->RemoveItemFromTile(monster, x, y, l);
      module->DestroyItem(monster, false);
    }
    // Guards against an empty pass: without any steps the range checks would never run, and a
    // fixed countdown would satisfy them.
    EXPECT_GT(seen.size(), 5u) << c.numberPerTile;
  }
}

TEST_F(WorldMonsters, AnImmobileMonsterOrAnIdleRateOfMinusOneNeverDividesByZero) {
  ObjectDefinition* statue = MonsterType(0);
  statue->attacksParty = 0;
  statue->movement = -1;
  statue->jiggle = -1;
  statue->flip = -1;
  const int16_t monster = Monster(statue, 10, 12, TilePositionCentre);
  // A timer that has run out makes the first tick act at once, so the rates of -1 are really put
  // to use.
  module->items[monster].Monster()->moveTimer = 0;
  for (int tick = 0; tick < 5; ++tick) UpdateItemMonster(monster, statue, 10, 12, 0);
  MonsterMove(monster, 10, 12, 0);  // as the fuse would
  // It faces against the party's facing.
  EXPECT_EQ(module->items[monster].Monster()->facing, DirectionSouth);
}

TEST_F(WorldMonsters, AStrikeOnThePartyFallsOnTheMembersItFaces) {
  CharacterRecord* places[4] = {AddSturdy(0, "A"), AddSturdy(1, "B"), AddSturdy(2, "C"),
                                AddSturdy(3, "D")};
  // Places 0 and 1 form the front row while the party faces north, 2 and 3 the back row.
  for (int i = 0; i < 4; ++i) places[i]->partyPosition = i;
  std::set<CharacterRecord*> struck;
  ObjectDefinition* type = MonsterType();
  type->methods[MethodsClose] = Method("ACTION_DAMAGE_BYMONSTER_HEALTH");
  // Facing the party's front (the party faces north, the monster south).
  const int16_t monster = Monster(type, 10, 9, TilePositionCentre, DirectionSouth);
  // Static, because a lambda that captures nothing, as a plain function pointer requires, can
  // still reach it.
  static CharacterRecord* last = nullptr;
  // Records the member instead of harming anyone, so health stays as the test sets it through all
  // the draws.
  ActionHandlers[Slot("ACTION_DAMAGE_BYMONSTER_HEALTH")] = [](const ActionArguments& a) {
    last = a.member;
    return 1;
  };
  for (uint32_t seed = 1; seed < 40; ++seed) {
    RandSetSeed(seed);
    MonsterCloseAttack(monster, 0, 10, 9, 0);
    struck.insert(last);
  }
  // Equality over 39 seeds shows both that each front member is struck at some time and that
  // nobody else is.
  EXPECT_EQ(struck, (std::set<CharacterRecord*>{places[0], places[1]}));
  // With the front row dead, the strikes must pass to the row behind rather than fall on the dead
  // or be lost.
  places[0]->health = places[1]->health = 0;
  struck.clear();
  for (uint32_t seed = 1; seed < 40; ++seed) {
    RandSetSeed(seed);
    MonsterCloseAttack(monster, 0, 10, 9, 0);
    struck.insert(last);
  }
  EXPECT_EQ(struck, (std::set<CharacterRecord*>{places[2], places[3]}));
  EXPECT_EQ(module->items[monster].Monster()->attackTimer, 6);
}

TEST_F(WorldMonsters, AStrikeAtAPartyOfTheDeadHitsNobody) {
  CharacterRecord* member = AddSturdy(0);
  member->health = 0;
  ObjectDefinition* type = MonsterType();
  // Factors of 100 and a strength of 50 make sure that a blow gone astray would show in the
  // monster's health; otherwise the check below could pass for want of damage.
  for (int32_t& factor : type->damageFactors) factor = 100;
  type->methods[MethodsClose] = Method("ACTION_DAMAGE_BYMONSTER_HEALTH");
  data->methods.records[type->methods[MethodsClose]]->strength = 50;
  const int16_t monster = Monster(type, 10, 9, TilePositionCentre, DirectionSouth);
  const int32_t health = module->items[monster].Monster()->health;
  for (uint32_t seed = 1; seed < 20; ++seed) {
    RandSetSeed(seed);
    MonsterCloseAttack(monster, 0, 10, 9, 0);
  }
  EXPECT_EQ(module->items[monster].Monster()->health, health) << "the monster never hits itself";
}

TEST_F(WorldMonsters, ABackCornerMonsterStrikesOnlyBehindAnother) {
  AddSturdy(0);
  ObjectDefinition* type = MonsterType();
  type->methods[MethodsClose] = Method("ACTION_DAMAGE_BYMONSTER_HEALTH");
  // North of the party and facing south: its back corners are 0 and 1.
  const int16_t monster = Monster(type, 10, 9, TilePositionNortheast, DirectionSouth);
  // The corner ahead of it is still empty, so the attack is refused although the party is on the
  // next tile.
  EXPECT_FALSE(UpdateItemMonsterAttackParty(monster, type, 10, 9, 0));
  // The second monster takes the front corner on the same side, and the one behind may now strike
  // past it.
  Monster(type, 10, 9, TilePositionSoutheast, DirectionSouth);
  EXPECT_TRUE(UpdateItemMonsterAttackParty(monster, type, 10, 9, 0));
}

TEST_F(WorldMonsters, AnInvisiblePartyIsStruckBesideButNotShotFromAfar) {
  AddSturdy(0);
  module->party.invisibilityTimer = 50;
  ObjectDefinition* type = MonsterType();
  const int16_t near = Monster(type, 10, 9, TilePositionCentre, DirectionSouth);
  const int16_t far = Monster(type, 10, 8, TilePositionCentre, DirectionSouth);
  EXPECT_TRUE(UpdateItemMonsterAttackParty(near, type, 10, 9, 0));
  // Two tiles away, the far monster needs to see the party. Once the timer is 0 it attacks, even
  // though the near one was placed between them.
  EXPECT_FALSE(UpdateItemMonsterAttackParty(far, type, 10, 8, 0));
  module->party.invisibilityTimer = 0;
  EXPECT_TRUE(UpdateItemMonsterAttackParty(far, type, 10, 8, 0));
}

TEST_F(WorldMonsters, OfTwoCloseMethodsTheDrawsParityChooses) {
  AddSturdy(0);
  ObjectDefinition* type = MonsterType();
  type->methods[1] = Method("ACTION_DAMAGE_BYMONSTER_HEALTH");
  type->methods[2] = Method("ACTION_DAMAGE_BYMONSTER_STAMINA");
  const int16_t monster = Monster(type, 10, 9, TilePositionCentre, DirectionSouth);
  for (int parity : {0, 1}) {
    // The choice must be the first draw the attack makes: an even one takes entry 1 of the type's
    // methods, an odd one entry 2.
    SeedWhere([parity] { return RandNext() % 2 == parity; });
    MonsterCloseAttack(monster, 0, 10, 9, 0);
    EXPECT_EQ(module->items[monster].Monster()->attackMethod, 1 + parity);
  }
}

TEST_F(WorldMonsters, FrozenLifeHoldsAllButTheMonstersThatActInIt) {
  module->party.freezeLifeTimer = 10;
  ObjectDefinition* type = MonsterType();
  ObjectDefinition* golem = MonsterType();
  golem->flags[FlagUnfrozen] = 1;
  const int16_t still = Monster(type, 6, 6, TilePositionCentre);
  const int16_t moving = Monster(golem, 6, 14, TilePositionCentre);
  // A countdown of 5 cannot run out in a single tick, so the difference between 5 and 4 shows
  // purely whether the tick counted.
  module->items[still].Monster()->moveTimer = 5;
  module->items[moving].Monster()->moveTimer = 5;
  UpdateItemMonster(still, type, 6, 6, 0);
  UpdateItemMonster(moving, golem, 6, 14, 0);
  EXPECT_EQ(module->items[still].Monster()->moveTimer, 5);
  EXPECT_EQ(module->items[moving].Monster()->moveTimer, 4);
}

TEST_F(WorldMonsters, AMonsterFacingAwayTurnsTwiceBeforeItSteps) {
  AddSturdy(0);
  // The party is moved north of the monster, leaving (10, 8) free for one step and (10, 7) to
  // refuse the next.
  module->party.x = 10;
  module->party.y = 7;
  ObjectDefinition* type = MonsterType();
  type->numberPerTile = 1;
  const int16_t monster = Monster(type, 10, 9, TilePositionCentre, DirectionSouth);
  std::set<int> sideways;
  for (int parity : {0, 1}) {
    module->items[monster].Monster()->facing = DirectionSouth;
    SeedWhere([parity] { return RandNext() % 2 == parity; });
    uint8_t x = 10, y = 9, level = 0;
    // A turn also returns true, so success alone does not mean that the monster has left its tile.
    // Going from south to north it first turns sideways, east or west by the parity of the draw.
    EXPECT_TRUE(MoveMonsterNorth(monster, x, y, level, true));
    sideways.insert(module->items[monster].Monster()->facing);
    EXPECT_TRUE(MoveMonsterNorth(monster, x, y, level, true));
    EXPECT_EQ(module->items[monster].Monster()->facing, DirectionNorth);
    EXPECT_EQ(y, 9);
  }
  EXPECT_EQ(sideways, (std::set<int>{DirectionEast, DirectionWest}));
  // It already faces north after the loop, so this call steps at once and writes the new tile back
  // through x, y and level.
  uint8_t x = 10, y = 9, level = 0;
  EXPECT_TRUE(MoveMonsterNorth(monster, x, y, level, true));
  EXPECT_EQ(y, 8);
  // Never onto the party's tile.
  EXPECT_FALSE(MoveMonsterNorth(monster, x, y, level, true));
  EXPECT_EQ(y, 8);
}

TEST_F(WorldMonsters, AnAfraidMonsterWithNoWayOutCalmsAtOnce) {
  ObjectDefinition* type = MonsterType();
  type->numberPerTile = 1;
  const int16_t monster = Monster(type, 10, 12, TilePositionCentre);
  module->items[monster].Monster()->fear = 5;
  uint8_t x = 10, y = 12, level = 0;
  // No walls are set around it, so it is the four true arguments that leave no way out. The fear
  // must then drop straight from 5 to 0 rather than count down.
  MoveMonsterFear(monster, x, y, level, true, true, true, true);
  EXPECT_EQ(module->items[monster].Monster()->fear, 0);
}

}  // namespace
