// Scaring, confusing and calming the monsters near the party, and
// teleporting a monster.
#include <gtest/gtest.h>

#include "game/actions/ActionMonsterMoods.h"
#include "game/world/tests/WorldTriggerFixture.h"

namespace {

// Places monsters near the party, calls the mood and teleport actions and reads the changes from
// the monster's own data. Fear is raised by scaring and confusing and lowered by calming, while
// the scare timer holds the immunity. Tests that depend on chance either count the random draws or
// choose the seed.
class ActionMonsterMoods : public WorldTriggerFixture {
 protected:
  ActionMonsterMoods() {
    Start();
    AddSturdy(0, "Tam");
    beast = MakeObject(ObjectKindMonster);
    beast->numberPerTile = 1;
  }
  int16_t Monster(uint8_t x, uint8_t y) { return Place(beast, x, y, 0, TilePositionCentre); }
  MonsterItemData& Mood(int16_t monster) { return *module->items[monster].Monster(); }

  ObjectDefinition* beast = nullptr;
};

TEST_F(ActionMonsterMoods, AScareRollsPerMonsterAndAFailureGivesImmunity) {
  const int16_t monster = Monster(13, 7);
  Monster(14, 10);  // out of reach
  beast->fearfulness = 0;
  uint32_t seed = RandGetSeed();
  EXPECT_EQ(ActionScare(100), 0);
  // Five draws cover the one monster within reach. The one at 14, 10 must add none.
  EXPECT_EQ(DrawsSince(seed), 5);  // the square root of 21 is about 4.6
  EXPECT_EQ(Mood(monster).scareTimer, 90);
  EXPECT_EQ(Mood(monster).fear, 0);
  seed = RandGetSeed();
  EXPECT_EQ(ActionScare(100), 0);
  EXPECT_EQ(DrawsSince(seed), 0);
  EXPECT_EQ(ActionConfuse(30), 0);

  beast->fearfulness = 11;  // every roll succeeds
  // The timer has to be cleared first, since a monster that is still immune gets no roll at all,
  // as the 0 draws above show.
  Mood(monster).scareTimer = 0;
  EXPECT_EQ(ActionScare(100), 12);
  EXPECT_EQ(Mood(monster).fear, 21);
  EXPECT_EQ(module->party.counters[CounterMonstersFrightened], 1);
  EXPECT_EQ(ActionConfuse(30), 15);
  // Confusing adds its power of 30 to the 21 already there instead of replacing it.
  EXPECT_EQ(Mood(monster).fear, 51);
}

TEST_F(ActionMonsterMoods, CalmingLowersFearByAFifthOfThePower) {
  const int16_t monster = Monster(9, 11);
  Mood(monster).fear = 7;
  // A fifth of 4 rounds down to 0, so the fear stays at 7, yet the action still returns 15 because
  // a monster was in reach. Power 25 then takes off 5, and power 50 stops at 0.
  EXPECT_EQ(ActionCalm(4), 15);
  EXPECT_EQ(Mood(monster).fear, 7);
  EXPECT_EQ(ActionCalm(25), 15);
  EXPECT_EQ(Mood(monster).fear, 2);
  EXPECT_EQ(ActionCalm(50), 15);
  EXPECT_EQ(Mood(monster).fear, 0);
  module->RemoveItemFromTile(monster, module->items[monster].x, module->items[monster].y,
                             module->items[monster].level);
  EXPECT_EQ(ActionCalm(50), 0);
}

TEST_F(ActionMonsterMoods, ATeleportNeedsAMonsterAndDangerWhenAskedFor) {
  EXPECT_EQ(ActionTeleportMonster(nullptr, 10, 10, 0, 10), 0);
  const int16_t monster = Monster(12, 12);
  Mood(monster).health = Mood(monster).healthMax = 400;
  Mood(monster).health = 200;
  ItemRecord& item = module->items[monster];
  EXPECT_EQ(ActionTeleportMonsterIfInDanger(&item, 12, 12, 0, 10), 0);
  EXPECT_EQ(Chain(12, 12), (std::vector<int16_t>{monster}));
  // Of 400 health, 79 is just under a fifth and counts as danger, while the half tried above did
  // not.
  Mood(monster).health = 79;
  // One step, to a neighbour: every one is open.
  EXPECT_EQ(ActionTeleportMonsterIfInDanger(&item, 12, 12, 0, 1), 10);
  EXPECT_TRUE(Chain(12, 12).empty());
  // The item is a reference into the table, so its coordinates are already those of the new tile,
  // whichever neighbour was drawn.
  EXPECT_EQ(module->FirstItemOnTile(item.x, item.y, 0), monster);
}

TEST_F(ActionMonsterMoods, ATrappedEndGameMonsterIsInDanger) {
  ObjectDefinition* warden = TypeWith(ObjectKindMonster, ObjectRole::FuseTarget);
  warden->numberPerTile = 1;
  const int16_t monster = Place(warden, 12, 12, 0, TilePositionCentre);
  // Health is full, so only the closed neighbours can put this monster in danger. Two are not
  // enough; the third closed below is.
  Mood(monster).health = Mood(monster).healthMax = 400;
  SetSolid(11, 12, 0, 1);
  SetSolid(13, 12, 0, 1);
  EXPECT_EQ(BlockedNeighbourCount(warden, 12, 12, 0), 2);
  EXPECT_EQ(ActionTeleportMonsterIfInDanger(&module->items[monster], 12, 12, 0, 10), 0);
  SetSolid(12, 11, 0, 1);
  // Of the two steps allowed, the first is drawn towards the closed west and moves nothing, and
  // the second goes south, so the monster ends one tile away at 12, 13.
  SeedFor({{4, 0}, {4, 1}});  // west is closed, south open
  EXPECT_EQ(ActionTeleportMonsterIfInDanger(&module->items[monster], 12, 12, 0, 2), 10);
  EXPECT_EQ(module->items[monster].x, 12);
  EXPECT_EQ(module->items[monster].y, 13);
}

}  // namespace
