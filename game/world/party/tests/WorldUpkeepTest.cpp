// The party's upkeep (poison, food and water, regeneration, torches, the
// light timers) and the light level of the view.
#include <gtest/gtest.h>

#include "game/world/monsters/WorldTargeting.h"
#include "game/world/party/WorldUpkeep.h"
#include "game/world/tests/WorldTriggerFixture.h"

namespace {

// Runs the party's upkeep one UpdateParty call at a time and reads the view's light through Light,
// which recomputes it first. The constructor gives the level an ambient light of 100, which comes
// out as 255 and is the base that the torch, timer and nearby-source tests add to; its bounds of 0
// and 1000 stay out of the way unless a test moves them. Member supplies a half-healthy champion
// with known rates, and tests that change maxima or attributes recalculate the stats before the
// update. The later fixture adds a glowing stone to the same world.
class WorldUpkeep : public WorldTriggerFixture {
 protected:
  WorldUpkeep() {
    LevelRecord* level = module->levels[0];
    level->lightAmbient = 100;
    level->lightMinimum = 0;
    level->lightMaximum = 1000;
    Start();
  }

  // Health 300 of 600, vitality and wisdom 400, stamina 500 of 500, mana 0
  // of 100, food and water 20000, every rate 100.
  CharacterRecord* Member(int slot = 0) {
    CharacterRecord* member = AddSturdy(slot);
    member->health = 300;
    member->healthMax = 600;
    member->vitality = member->vitalityMax = 400;
    member->wisdom = member->wisdomMax = 400;
    member->mana = 0;
    member->manaMax = 100;
    // The derived values must follow the raw ones set above before an upkeep reads them.
    module->CalculateAllStats(member);
    return member;
  }

  // A standard type that gives light from zero to full charge, held in the
  // hands only.
  ObjectDefinition* LightGiver(int32_t zero, int32_t full, int32_t shape = ShapeLeftHand) {
    ObjectDefinition* type = TypeWith(ObjectKindStandard, ObjectRole::Torch);
    // Both limits are percentages of 255: a light of 60 adds 153.
    type->lightMinimum = zero;
    type->lightMaximum = full;
    type->shape = shape | ShapeRemovable;
    return type;
  }
  int16_t Give(CharacterRecord* member, int32_t slot, ObjectDefinition* type, int16_t charge) {
    const int16_t item = NewItem(type);
    module->items[item].Standard()->charge = charge;
    member->slots[slot] = item;
    return item;
  }

  int32_t Light() {
    UpdateLight();
    return World.LightLevel;
  }
};

TEST_F(WorldUpkeep, FirstUpkeepAwakeAsleepAndPoisoned) {
  struct Case {
    const char* name;
    int32_t state;
    int32_t poison;
    int32_t health, stamina, mana, food, water;
  };
  // Stamina starts full, so only the price of mana shows, half of it in whole numbers: 5 costs 2,
  // 11 costs 5. Sleep and poison both double the food and water used, 19 to 38 and 11 to 22.
  const Case cases[] = {
      {"awake", InDungeonState, 0, 318, 498, 5, 19981, 19989},
      {"asleep", SleepState, 0, 364, 495, 11, 19962, 19978},
      {"poisoned", InDungeonState, 3, 275, 498, 4, 19962, 19978},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh party, as upkeep changes nearly everything compared here.
    NewParty();
    CharacterRecord* member = Member();
    member->poison = c.poison;
    worldHost.progState = c.state;
    UpdateParty();
    EXPECT_EQ(member->health, c.health) << c.name;
    EXPECT_EQ(member->stamina, c.stamina) << c.name;
    EXPECT_EQ(member->mana, c.mana) << c.name;
    EXPECT_EQ(member->food, c.food) << c.name;
    EXPECT_EQ(member->water, c.water) << c.name;
    EXPECT_EQ(member->poison, c.poison > 0 ? c.poison - 1 : 0) << c.name;
  }
}

TEST_F(WorldUpkeep, StarvingMembersRecoverButDoNotRegenerate) {
  CharacterRecord* member = Member();
  // No food stops the gain of health and mana, while the lowered strength still climbs by 2.
  member->food = 0;
  member->strength = 300;
  module->CalculateAllStats(member);
  UpdateParty();
  EXPECT_EQ(member->health, 300);
  EXPECT_EQ(member->mana, 0);
  EXPECT_EQ(member->strength, 302);
}

TEST_F(WorldUpkeep, ManaGainIsCappedAndCostsHalfInStamina) {
  CharacterRecord* member = Member();
  // A huge maximum makes the gain run into its limits: twice the stamina, or 250 when stamina is
  // plentiful.
  member->manaMax = 99990;
  member->stamina = 60;
  module->CalculateAllStats(member);
  UpdateParty();
  EXPECT_EQ(member->mana, 152);   // twice the stamina after its own gain of 16
  EXPECT_EQ(member->stamina, 0);  // half the mana paid
  NewParty();
  member = Member();
  member->manaMax = 99990;
  module->CalculateAllStats(member);
  UpdateParty();
  EXPECT_EQ(member->mana, 250);
}

TEST_F(WorldUpkeep, DeadMembersAreLeftAloneAndTheLightTimersRunDown) {
  CharacterRecord* dead = Member();
  dead->health = 0;
  module->party.lightTimer = 5;
  // A timer of -1 is not running and must stay there, while one above zero falls by one even
  // though no member lives.
  module->party.darkTimer = -1;
  UpdateParty();
  EXPECT_EQ(dead->food, 20000);
  EXPECT_EQ(module->party.lightTimer, 4);
  EXPECT_EQ(module->party.darkTimer, -1);
}

TEST_F(WorldUpkeep, TheLevelLightCurve) {
  struct Case {
    int16_t level;
    int32_t ambient;
    bool stepped;
    int32_t light;
  };
  // Up to 200 the light is 2.55 a unit, 100 giving 255 and 200 giving 510; beyond that it
  // flattens, as 300 gives 572 and not 765. Stepped lighting jumps instead: at level 200 an
  // ambient timer of 1 turns 255 into 595.
  const Case cases[] = {
      {100, 0, false, 255}, {200, 0, false, 510},  {300, 0, false, 572},
      {300, 0, true, 595},  {200, 0, true, 255},   {200, 1, true, 595},
      {0, 0, true, 16},     {60, 0, true, 175},
  };
  for (const Case& c : cases) {
    module->levels[0]->lightAmbient = c.level;
    module->party.ambientLightTimer = c.ambient;
    worldHost.stepLighting = c.stepped;
    EXPECT_EQ(Light(), c.light) << c.level << " " << c.ambient << " " << c.stepped;
  }
}

TEST_F(WorldUpkeep, TheLevelsBoundsHoldTheUpperOneWinning) {
  LevelRecord* level = module->levels[0];
  level->lightAmbient = 0;
  level->lightMinimum = 50;
  // The minimum of 50 replaces ambient 0: 50 x 2.55 is 127 in whole numbers.
  EXPECT_EQ(Light(), 127);
  level->lightAmbient = 100;
  level->lightMinimum = 80;
  level->lightMaximum = 60;
  // With the bounds crossed, the maximum is applied last: 60 x 2.55 = 153.
  EXPECT_EQ(Light(), 153);
}

TEST_F(WorldUpkeep, TimersAndDarknessCount) {
  module->party.lightTimer = 131;
  // The timer adds directly, 255 + 131. Both darkness timers subtract directly below, 386 - 200 -
  // 100 = 86.
  EXPECT_EQ(Light(), 386);
  module->party.darkTimer = 200;
  module->party.ambientDarkTimer = 100;
  EXPECT_EQ(Light(), 86);
}

TEST_F(WorldUpkeep, ATorchLightsAndBurnsDown) {
  CharacterRecord* member = Member();
  ObjectDefinition* type = LightGiver(10, 60, ShapeLeftHand | ShapeRightHand);
  const int16_t torch = Give(member, SlotActionHand, type, 100);
  // Charge 100 gives the full 60, so 255 + 153. After the update charge 97 gives 10 + 50 x 97 /
  // 100 = 58, which adds 147.
  EXPECT_EQ(Light(), 408);
  UpdateParty();
  EXPECT_EQ(module->items[torch].Standard()->charge, 97);
  EXPECT_EQ(Light(), 402);
  module->items[torch].Standard()->charge = 0;
  EXPECT_EQ(Light(), 280);  // its zero-charge light
  member->health = 0;
  // A dead bearer's torch gives no light.
  EXPECT_EQ(Light(), 255);
}

TEST_F(WorldUpkeep, WornThingsCountInTheirPlacesHandsOnlyForHandThings) {
  CharacterRecord* member = Member();
  ObjectDefinition* helmet = LightGiver(40, 40, ShapeHead);
  const int16_t item = Give(member, SlotLeftHand, helmet, 0);
  // The helmet fits the head only, so holding it adds nothing.
  EXPECT_EQ(Light(), 255);
  member->slots[SlotLeftHand] = 0;
  member->slots[SlotHead] = item;
  EXPECT_EQ(Light(), 357);
  Give(member, SlotNeck, LightGiver(-20, -20, ShapeNeck), 0);
  // Negative light darkens: -20 takes 51 from 357.
  EXPECT_EQ(Light(), 306);
}

// Puts a luminous floor stone of strength 100 three tiles east of the party, so its light depends
// on distance and on a path to the viewer.
class WorldNearbyLight : public WorldUpkeep {
 protected:
  WorldNearbyLight() {
    stone = TypeWith(ObjectKindFloor, ObjectRole::Luminous);
    glowstone = Place(stone, 13, 10, 0, TilePositionCentre);
    module->items[glowstone].Floor()->strength = 100;
  }
  ObjectDefinition* stone = nullptr;
  int16_t glowstone = 0;
};

TEST_F(WorldNearbyLight, ASourceBehindAWallWithoutAPathGivesNothing) {
  // The wall stands between the party at x 10 and the stone at x 13, down to y 14, and leaves no
  // path the light accepts.
  for (uint8_t y = LevelBorder; y < 15; ++y) SetSolid(12, y, 0, 1);
  EXPECT_EQ(Light(), 255);
}

TEST_F(WorldNearbyLight, ASourceAPathJoinsLightsByItsDistance) {
  // Confirms the path first, so that a wrong light below cannot be blamed on a blocked way.
  ASSERT_TRUE(PathExists(nullptr, 13, 10, 10, 10, 0, false, 7));
  // Strength 100 at distance 3 adds 2 x 100 / (2 x 3 + 2) = 25.
  EXPECT_EQ(Light(), 280);
  module->items[glowstone].Floor()->inactive = 1;
  EXPECT_EQ(Light(), 255);
}

// A cloud's brightness keeps its half or quarter until the distance divides
// it: one diagonal step away, 2B / (sqrt 8 + 2).
TEST_F(WorldNearbyLight, ACloudsBrightnessKeepsItsFractionToTheDivision) {
  struct Case {
    int32_t kind;
    int16_t strength;
    int32_t added;
  };
  // A brightness of 7.5 adds 15 / 4.83 = 3.1, kept as 3, whereas 7 would add 2.9 and count as 2.
  // The first two cases therefore fail if the fraction is dropped early.
  const Case cases[] = {{1, 5, 3}, {2, 10, 3}, {1, 4, 2}, {2, 4, 1}, {3, 50, 0}};
  // The stone is switched off so that the cloud is the only source beyond the level's own light.
  module->items[glowstone].Floor()->inactive = 1;
  ObjectDefinition* cloudType = MakeObject(ObjectKindCloud);
  const int16_t cloud = Place(cloudType, 11, 11, 0, TilePositionCentre);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " strength " << c.strength);
    cloudType->subType = c.kind;
    module->items[cloud].Cloud()->strength = c.strength;
    EXPECT_EQ(Light(), 255 + c.added);
  }
}

}  // namespace
