/*
 * Checks the figures a module derives from its party and dungeon: carrying limit, movement delay,
 * clock, levels, effective statistics, weight, held runes and wall state. A test writes raw
 * fields, calls the matching Calculate method or SetWallState, then reads the result from the
 * character, the level or the return value. Changing a slot, a weight or a fitting does not
 * refresh those results, so the tests calculate again before the next expectation. The expected
 * numbers rest on one member with strength 400 and full stamina, and on a made-up experience
 * table.
 */
#include <gtest/gtest.h>

#include "data/VyrData.h"
#include "module/tests/VyrPartyFixture.h"

VYR_TRACE_MODULE("VyrModuleStatsTest")

namespace {

class VyrModuleStatsTest : public VyrPartyFixture {
 protected:
  VyrModuleStatsTest() {
    // Level n starts at n * 1000 by the first threshold and at n * 900 by the second, so the two
    // ladders drift apart: 9500 points give level 9 by the first and 10 by the second.
    for (int n = 0; n < ExperienceLevelCount; ++n) {
      data->experience[n] = ExperienceLevel{n * 1000, n * 900};
    }
    member = AddMember(0, "Tam");
    member->strength = 400;
    member->staminaMax = 1000;
    member->stamina = 1000;
  }

  // Puts an item of the type into the member's slot.
  int16_t Wear(int slot, ObjectDefinition* object) {
    const int16_t item = NewItem(object);
    member->slots[slot] = item;
    return item;
  }

  CharacterRecord* member;
};

// Strength 400 gives a limit of 420, a quarter of the stamina halves it to 210, injuries lower it
// and load boots raise it. Stamina 500 of 1000 sits exactly on the boundary and must still give
// the full 420.
TEST_F(VyrModuleStatsTest, MaximumLoadFromStrengthStaminaBootsAndInjuries) {
  struct Case {
    const char* what;
    int32_t stamina;
    int32_t injuries;
    bool loadBoots;
    int32_t maxLoad;
  };
  const Case cases[] = {
      {"strength 400", 1000, 0, false, 420},
      {"a quarter of stamina", 250, 0, false, 210},
      {"a quarter of stamina and the feet injury", 250, 4, false, 160},
      {"other injury", 1000, 1, false, 360},
      {"load boots", 1000, 0, true, 440},
      {"half of stamina is not below half", 500, 0, false, 420},
  };
  ObjectDefinition* boots = MakeStandard();
  boots->flags[FlagLoadBoots] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    member->stamina = c.stamina;
    member->injuries = c.injuries;
    // Zero empties the slot, so boots worn in an earlier case do not carry over.
    member->slots[SlotFeet] = c.loadBoots ? Wear(SlotFeet, boots) : 0;
    module->CalculateAllStats(member);
    EXPECT_EQ(member->effStrength, 400);
    EXPECT_EQ(member->maxLoad, c.maxLoad);
  }
}

// Stamina -10 is below half of a zero maximum, so scaling the limit by stamina over maximum would
// divide by zero here. The limit must stay at the unscaled 420.
TEST_F(VyrModuleStatsTest, NoStaminaMaximumDoesNotDivide) {
  member->staminaMax = 0;
  member->stamina = -10;
  module->CalculateAllStats(member);
  EXPECT_EQ(member->maxLoad, 420);
}

// Without speed boots or injuries the delay is 2, 4 or 6 by load. Injury bits 2 and 4 add two, bit
// 1 adds nothing and speed boots take two off, so {true, 4, Over} is 6 + 2 - 2 = 6. The exception
// is the light, uninjured wearer of speed boots, who gets -1 and not 0.
TEST_F(VyrModuleStatsTest, MoveDelayByLoadBootsAndLegs) {
  enum Load { Over, AboveFiveEighths, Light };
  struct Case {
    bool fast;
    int32_t injuries;
    Load load;
    int32_t delay;
  };
  const Case cases[] = {
      {true, 0, Over, 4},  {true, 0, AboveFiveEighths, 2},  {true, 0, Light, -1},
      {false, 2, Over, 8}, {false, 4, AboveFiveEighths, 6}, {false, 2, Light, 4},
      {false, 0, Over, 6}, {false, 0, AboveFiveEighths, 4}, {false, 0, Light, 2},
      {true, 4, Over, 6},  {true, 2, AboveFiveEighths, 4},  {true, 2, Light, 2},
      {false, 1, Over, 6},
  };
  ObjectDefinition* speedBoots = MakeStandard();
  speedBoots->flags[FlagSpeedBoots] = 1;
  ObjectDefinition* goods = MakeStandard();
  const int16_t pack = Wear(SlotBackpack, goods);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fast << " " << c.injuries << " " << c.load);
    member->injuries = c.injuries;
    member->slots[SlotFeet] = c.fast ? Wear(SlotFeet, speedBoots) : 0;
    // The limit depends on the case's boots and injuries, so it is measured with weightless goods
    // first and the weight is then set relative to it.
    goods->weight = 0;
    module->CalculateAllStats(member);
    const int32_t most = member->maxLoad;
    // The boundary itself still counts as light: a limit of 420 gives 420 * 5 / 8 = 262 in
    // integers, so 262 is light, 263 is above five eighths and 421 is over.
    goods->weight = c.load == Over ? most + 1 : c.load == AboveFiveEighths ? most * 5 / 8 + 1
                                                                           : most * 5 / 8;
    module->CalculateAllStats(member);
    ASSERT_EQ(member->load, goods->weight);
    ASSERT_EQ(member->slots[SlotBackpack], pack);
    EXPECT_EQ(member->moveDelay, c.delay);
  }
}

// Time left is the maximum minus the time played and stops at zero, as for 100 - 200000. As time
// taken, 200000 splits into 2 days (172800), 7 hours (25200), 33 minutes (1980) and 20 seconds.
TEST_F(VyrModuleStatsTest, TimeTakenAndLeftSplitIntoDaysHoursMinutesSeconds) {
  struct Case {
    int32_t played;
    int32_t maxTime;
    int32_t taken[4];
    int32_t left[4];
  };
  const Case cases[] = {
      {86400 + 3600 + 60 + 1, 0, {1, 1, 1, 1}, {0, 0, 0, 0}},
      {59, 3600 + 59, {0, 0, 0, 59}, {0, 1, 0, 0}},
      {200000, 100, {2, 7, 33, 20}, {0, 0, 0, 0}},
      {0, 2 * 86400 + 23 * 3600 + 59 * 60 + 58, {0, 0, 0, 0}, {2, 23, 59, 58}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.played);
    module->party.secondsPlayed = c.played;
    module->maxTime = c.maxTime;
    int32_t t[4] = {-1, -1, -1, -1};
    module->CalculateTimeTaken(t[0], t[1], t[2], t[3]);
    EXPECT_EQ(std::vector<int32_t>(t, t + 4), std::vector<int32_t>(c.taken, c.taken + 4));
    module->CalculateTimeLeft(t[0], t[1], t[2], t[3]);
    EXPECT_EQ(std::vector<int32_t>(t, t + 4), std::vector<int32_t>(c.left, c.left + 4));
  }
}

TEST_F(VyrModuleStatsTest, LevelsFromBothThresholds) {
  member->experience[0] = 9500;  // between levels 9 and 10; nine tenths of 10 is 9000
  member->experience[1] = -5;    // below level 0's threshold
  member->experience[3] = 99999;
  module->CalculateLevel(member);
  EXPECT_EQ(member->levels[0], 9);
  EXPECT_EQ(member->subLevels[0], 10);
  EXPECT_EQ(member->levels[1], 0);
  EXPECT_EQ(member->subLevels[1], 0);
  EXPECT_EQ(member->levels[3], 15);
}

// A health bonus of 5 adds 50 and a strength bonus of 3 adds 30, ten per point. Fighter level 20
// is held at 15, luck 10 grows by half to 15, and base values of 0 and 20000 come out as 1 and
// 9999.
TEST_F(VyrModuleStatsTest, WornObjectsBoostOnlyInTheirSlotAndValuesAreClamped) {
  ObjectDefinition* helmet = MakeStandard();
  helmet->shape = ShapeHead;
  helmet->bonuses[2] = 5;   // health
  helmet->bonuses[5] = 20;  // fighter levels
  helmet->bonuses[9] = 3;   // strength
  helmet->furtherBonuses[3] = 50;  // luck +50 %
  member->healthMax = 500;
  member->luck = 10;
  member->antiHunger = 0;
  member->recoveryAwake = 20000;
  Wear(SlotHead, helmet);
  module->CalculateAllStats(member);
  EXPECT_EQ(member->effHealthMax, 550);
  EXPECT_EQ(member->effStrength, 430);
  EXPECT_EQ(member->effStrengthMax, 30);
  EXPECT_EQ(member->effLevels[0], 15);
  EXPECT_EQ(member->effLuck, 15);
  EXPECT_EQ(member->effAntiHunger, 1);
  EXPECT_EQ(member->effRecoveryAwake, 9999);

  member->slots[SlotHead] = 0;
  Wear(SlotNeck, helmet);
  module->CalculateAllStats(member);
  EXPECT_EQ(member->effHealthMax, 500);
  EXPECT_EQ(member->effStrength, 400);
}

// The shape names both slots, so both items count and their bonuses and weights would overflow 32
// bits if simply added. The results must stop at the limits instead of wrapping round.
TEST_F(VyrModuleStatsTest, HugeBonusesAndWeightsHoldAtTheEndsOfTheRange) {
  ObjectDefinition* cursed = MakeStandard(INT32_MAX);
  cursed->shape = ShapeHead | ShapeBody;
  cursed->bonuses[9] = INT32_MAX;
  cursed->bonuses[5] = INT32_MIN;
  cursed->furtherBonuses[0] = INT32_MAX;
  member->antiHunger = 9999;
  Wear(SlotHead, cursed);
  Wear(SlotBody, cursed);
  module->CalculateAllStats(member);
  EXPECT_EQ(member->effStrength, 2550);
  EXPECT_EQ(member->effLevels[0], 0);
  EXPECT_EQ(member->effAntiHunger, 9999);
  EXPECT_EQ(member->load, INT32_MAX);
}

TEST_F(VyrModuleStatsTest, LoadCountsContentsAtAnyDepthAndTheLeadersMouse) {
  ObjectDefinition* bag = MakeStandard(10, 2);
  const int16_t outer = Wear(SlotBackpack, bag);
  const int16_t inner = NewItem(bag);
  module->items[outer].Standard()->contents[0] = inner;
  module->items[inner].Standard()->contents[1] = NewItem(MakeStandard(7));
  EXPECT_EQ(module->CalculateLoadItem(outer), 27);

  // A bag that holds itself is weighed once.
  module->items[inner].Standard()->contents[0] = outer;
  EXPECT_EQ(module->CalculateLoadItem(outer), 27);

  module->party.mouseItem = NewItem(MakeStandard(100));
  CharacterRecord* other = AddMember(1, "Ro");
  other->slots[SlotHead] = NewItem(MakeStandard(5));
  module->CalculateLoad(other);
  EXPECT_EQ(other->load, 5);
  EXPECT_EQ(member->load, 127);  // the leader's load is recomputed too
}

// Without restrictRunes the full 24-bit mask comes back. With it the masks are merged: 0x1 from
// the pouch and 0x100 from the mouse give 0x101, while the dead member's 0x2 is left out.
TEST_F(VyrModuleStatsTest, RunesHeldByLivingMembersAndTheMouse) {
  EXPECT_EQ(module->CalculateRunesHeld(), 0xFFFFFF);
  module->restrictRunes = 1;
  ObjectDefinition* book = MakeStandard(0, 1);
  book->flags[FlagRunes] = 1;
  auto bookWith = [&](int32_t runes) {
    const int16_t item = NewItem(book);
    module->items[item].Standard()->runes = runes;
    return item;
  };
  member->slots[SlotPouch1] = bookWith(0x1);
  module->party.mouseItem = bookWith(0x100);
  CharacterRecord* dead = AddMember(1, "Ro", 0);
  dead->slots[SlotPouch1] = bookWith(0x2);
  // Inside a container it does not count.
  module->items[member->slots[SlotPouch1]].Standard()->contents[0] = bookWith(0x4);
  EXPECT_EQ(module->CalculateRunesHeld(), 0x101);
}

// The pairs read as solid, then drawn. An illusory wall is drawn but not solid, an invisible one
// solid but not drawn, and an inactive fitting has no effect. Where two share a cell, the illusory
// wall placed after the fake one decides.
TEST_F(VyrModuleStatsTest, WallStateFollowsActiveFittingsInChainOrder) {
  ObjectDefinition* fake = MakeObject(ObjectKindFloor, FlagFakeWall);
  ObjectDefinition* illusory = MakeObject(ObjectKindFloor, FlagIllusoryWall);
  ObjectDefinition* invisible = MakeObject(ObjectKindFloor, FlagInvisibleWall);
  const LevelRecord* level = module->levels[0];
  auto state = [&](uint8_t x, uint8_t y) {
    return std::make_pair(level->solid[y * level->width + x], level->drawn[y * level->width + x]);
  };

  Place(fake, 7, 7);
  Place(illusory, 7, 7);
  module->SetWallState(7, 7, 0);
  EXPECT_EQ(state(7, 7), std::make_pair(uint8_t{0}, uint8_t{1}));

  Place(invisible, 8, 8);
  module->SetWallState(8, 8, 0);
  EXPECT_EQ(state(8, 8), std::make_pair(uint8_t{1}, uint8_t{0}));

  const int16_t off = Place(fake, 9, 9);
  module->items[off].Floor()->inactive = 1;
  module->SetWallState(9, 9, 0);
  EXPECT_EQ(state(9, 9), std::make_pair(uint8_t{0}, uint8_t{0}));

  // A standard object on a corner moves to a wall face once the cell is solid.
  const int16_t wallMaker = Place(fake, 11, 11);
  const int16_t stone = Place(MakeStandard(), 11, 11, 0, TilePositionSoutheast);
  module->SetWallState(11, 11, 0);
  EXPECT_EQ(state(11, 11), std::make_pair(uint8_t{1}, uint8_t{1}));
  EXPECT_EQ(module->items[stone].position, TilePositionSouth);
  module->items[wallMaker].Floor()->inactive = 1;
  module->SetWallState(11, 11, 0);
  EXPECT_EQ(module->items[stone].position, TilePositionSoutheast);
}

TEST_F(VyrModuleStatsTest, NullCharacterIsLeftAlone) {
  module->CalculateAllStats(nullptr);
  module->CalculateLoad(nullptr);
  module->CalculateMaxLoad(nullptr);
  SUCCEED();
}

}  // namespace
