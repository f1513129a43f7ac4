// Throwing, shooting and spell injection: the strength of the throw, the
// flight and impact from load, drag and percentage, the thrower's effort,
// ammunition found in hands and quivers, and spells set flying.
#include <gtest/gtest.h>

#include <vector>

#include "game/actions/ActionShoot.h"
#include "game/actions/ActionThrowing.h"
#include "game/world/WorldState.h"
#include "game/world/tests/ActionFixture.h"

namespace {

// Checks the numbers behind a throw, a shot and an injected spell. Most throws start on (12, 10)
// heading east, away from the party on (10, 10), and the tests then read range, impact and thrower
// from the item's own record. Strength gives both range and impact: load and drag shape them, and
// percentages scale the result. A seed is fixed only where a drawn value must be exact. A derived
// fixture adds a bow, arrows and a quiver to test how ammunition is found and what a launcher
// contributes.
class ActionThrowing : public ActionFixture {
 protected:
  // A ninja of level 2 and dexterity 500 in slot 0, playing.
  CharacterRecord* Ninja() {
    CharacterRecord* member = AddSturdy(0, "Nin");
    Start();
    // Index 1 holds the ninja level. Together with the dexterity it fixes the strength of the
    // throw at 54, on which the figures in these tests rest.
    member->effLevels[1] = 2;
    member->effDexterity = 500;
    return member;
  }
  // An object of the load (tenths) with the ATTACK percentage and drag.
  ObjectDefinition* Thrown(int32_t load, int32_t attack = 100, int32_t drag = 0) {
    ObjectDefinition* type = MakeStandard(load);
    type->attack = attack;
    type->drag = drag;
    return type;
  }
  int32_t Throw(int16_t item, CharacterRecord* member, int32_t strength = 0, int32_t percent = 100,
                int16_t launcher = 0) {
    // The launcher comes third here but last in the helper, where 0 stands for none.
    return ThrowItem(item, member, launcher, strength, percent, 12, 10, 0, TilePositionNorthwest,
                     DirectionEast, false);
  }
  const StandardItemData& Flight(int16_t item) const { return *module->items[item].Standard(); }
  // The range of a throw of the type whose spread draws the lowest (or
  // the highest) value.
  int32_t Range(ObjectDefinition* type, CharacterRecord* member, int32_t strength, bool least) {
    const int16_t item = NewItem(type);
    // The seed is picked by its first draw, so this holds only while the spread is the first thing
    // a throw draws. The values 0 and 32767 give the two ends of the range.
    SeedWhere([least] { return RandNext() == (least ? 0 : 32767); });
    Throw(item, member, strength);
    // A fresh throw has used up none of its range, so both fields must agree.
    EXPECT_EQ(Flight(item).rangeInitial, Flight(item).rangeLeft);
    return Flight(item).rangeLeft;
  }
};

TEST_F(ActionThrowing, AMembersThrowFliesByItsSkillLoadAndDrag) {
  CharacterRecord* ninja = Ninja();
  // s = 54: r = 13, o = 60, range 45 to 75.
  EXPECT_EQ(Range(Thrown(5), ninja, 0, true), 45);
  // The spread is a quarter of o either way: 60 - 15 = 45 and 60 + 15 = 75.
  EXPECT_EQ(Range(Thrown(5), ninja, 0, false), 75);
  // Drag shortens the flight before the spread applies: 12 and 18 lie 3 either side of 15, and 3
  // is a quarter of 15 rounded down.
  EXPECT_EQ(Range(Thrown(5, 100, 4), ninja, 0, true), 12);
  EXPECT_EQ(Range(Thrown(5, 100, 4), ninja, 0, false), 18);
  // Without a member, the strength given: s = 110, o = 140.
  EXPECT_EQ(Range(Thrown(5), nullptr, 30, true), 105);
  // The same quarter applies here: 140 - 35 = 105 and 140 + 35 = 175.
  EXPECT_EQ(Range(Thrown(5), nullptr, 30, false), 175);
}

TEST_F(ActionThrowing, TheThrowLiesInFlightWithItsImpactThrowerAndDirection) {
  CharacterRecord* ninja = Ninja();
  ObjectDefinition* bow = MakeStandard();
  const int16_t launcher = NewItem(bow);
  const int16_t item = NewItem(Thrown(5));
  // An ordinary object returns 8, while one with the missile shape, like the arrow below, returns
  // 12.
  EXPECT_EQ(Throw(item, ninja, 0, 100, launcher), 8);
  EXPECT_EQ(Chain(12, 10), std::vector<int16_t>{item});
  // A load of 5 turns 45 percent of the strength into impact: 54 x 45 / 100 = 24.
  EXPECT_EQ(Flight(item).impact, 24);
  EXPECT_EQ(Flight(item).flightDirection, DirectionEast);
  // This is the thrower's party slot, so 0 means Tam's place and not nobody; a throw without a
  // member stores -1.
  EXPECT_EQ(Flight(item).throwerMember, 0);
  // The launcher is kept as an object type number and not as an item index.
  EXPECT_EQ(Flight(item).launcherObject, ObjectNumber(bow));
  EXPECT_EQ(module->items[item].requiresUpdate, 1);

  ObjectDefinition* arrow = Thrown(5);
  arrow->shape = ShapeMissile;
  const int16_t missile = NewItem(arrow);
  EXPECT_EQ(Throw(missile, nullptr, 0, 100), 12);
  EXPECT_EQ(Flight(missile).throwerMember, -1);
  EXPECT_EQ(Flight(missile).launcherObject, -1);
}

TEST_F(ActionThrowing, PercentageAndAttackScaleRangeAndImpact) {
  CharacterRecord* ninja = Ninja();
  const int16_t still = NewItem(Thrown(5));
  // At 0 percent both range and impact vanish. The type's own attack percentage, set to 0 further
  // down, takes away the impact alone.
  Throw(still, ninja, 0, 0);
  EXPECT_EQ(Flight(still).rangeLeft, 0);
  EXPECT_EQ(Flight(still).impact, 0);
  const int16_t harmless = NewItem(Thrown(5, 0));
  Throw(harmless, ninja);
  EXPECT_GT(Flight(harmless).rangeLeft, 0);
  EXPECT_EQ(Flight(harmless).impact, 0);
}

TEST_F(ActionThrowing, AThrowWithoutAMemberTakesTheGivenOrADrawnStrength) {
  Start();
  // s = 110 whatever throws: impact 110 x 45 / 100 = 49.
  const int16_t given = NewItem(Thrown(5));
  Throw(given, nullptr, 30);
  EXPECT_EQ(Flight(given).impact, 49);
  // A drawn strength of 52 to 250.
  const int16_t drawn = NewItem(Thrown(5));
  // The lowest of a hundred draws gives a strength of 52, hence an impact of 52 x 45 / 100 = 23.
  SeedFor({{100, 0}});
  Throw(drawn, nullptr, 0);
  EXPECT_EQ(Flight(drawn).impact, 52 * 45 / 100);
}

TEST_F(ActionThrowing, TheThrowerPaysTheSameEffortWhateverTheFlight) {
  CharacterRecord* ninja = Ninja();
  World.MoveCountdown = -1;
  for (const int32_t percent : {0, 100}) {
    // The values are read afresh on each pass, since the first throw has already changed them.
    const int32_t stamina = ninja->stamina;
    const int32_t busy = ninja->busy;
    const int32_t tally = ninja->scoreInputs[TallyNinja];
    const int16_t item = NewItem(Thrown(60));
    Throw(item, ninja, 0, percent);
    EXPECT_EQ(ninja->stamina, stamina - 10) << percent;
    EXPECT_EQ(ninja->busy, busy + 6);
    // The tally grows by the impact, so the throw at 0 percent adds nothing even though it costs
    // the same stamina and time.
    EXPECT_EQ(ninja->scoreInputs[TallyNinja], tally + Flight(item).impact);
    EXPECT_EQ(World.MoveCountdown, 3);
  }
  // A monster's throw far away still holds the party back.
  World.MoveCountdown = 1;
  // The countdown is raised to 3 if it is lower and never cut: 1 becomes 3, while 7 stays.
  Throw(NewItem(Thrown(5)), nullptr, 30);
  EXPECT_EQ(World.MoveCountdown, 3);
  World.MoveCountdown = 7;
  Throw(NewItem(Thrown(5)), nullptr, 30);
  EXPECT_EQ(World.MoveCountdown, 7);
}

TEST_F(ActionThrowing, AThrowConversionHandsTheRangesOnToWhatItMakes) {
  CharacterRecord* ninja = Ninja();
  ObjectDefinition* spark = MakeStandard();
  ObjectDefinition* type = Thrown(5);
  type->conversions[ConvertThrow] = ConversionRecord{ObjectNumber(spark), -1, -1, -1, -1, 0};
  const int16_t item = NewItem(type);
  Throw(item, ninja);
  EXPECT_EQ(module->items[item].object == ObjectNumber(type), false);
  // The result is looked up through the tile, because the thrown item's entry no longer holds its
  // old type.
  const std::vector<int16_t> chain = Chain(12, 10);
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_EQ(module->ItemObject(chain[0]), spark);
  // No seed is set, so only the lowest possible range for this load, 45, can be asserted.
  EXPECT_GE(Flight(chain[0]).rangeLeft, 45);
  EXPECT_EQ(Flight(chain[0]).rangeInitial, Flight(chain[0]).rangeLeft);
}

TEST_F(ActionThrowing, AnInjectedSpellFliesWithItsPowerAsRange) {
  CharacterRecord* caster = AddSturdy(2, "Wiz");
  Start();
  ObjectDefinition* fireball = MakeObject(ObjectKindSpell);
  ObjectDefinition* wand = MakeStandard();
  const int16_t source = NewItem(wand);
  // An odd tick value makes it plain that the new spell is stamped with the current tick.
  World.TickCounter = 77;
  World.MoveCountdown = 0;
  InjectSpell(fireball, caster, source, 100, 12, 10, 0, TilePositionNorth, DirectionWest);
  const std::vector<int16_t> chain = Chain(12, 10);
  ASSERT_EQ(chain.size(), 1u);
  const ItemRecord& record = module->items[chain[0]];
  EXPECT_EQ(record.Spell()->powerLeft, 100);
  EXPECT_EQ(record.Spell()->powerInitial, 100);
  EXPECT_EQ(record.Spell()->power, 100);
  EXPECT_EQ(record.Spell()->direction, DirectionWest);
  EXPECT_EQ(record.Spell()->casterMember, 2);
  EXPECT_EQ(record.Spell()->sourceObject, ObjectNumber(wand));
  EXPECT_EQ(record.lastTick, 77);
  // A spell set flying elsewhere leaves the countdown alone, unlike a throw, which raises it from
  // anywhere. Only the last injection, on the party's tile, brings it to 3.
  EXPECT_EQ(World.MoveCountdown, 0) << "away from the party";
  // No caster and source item 0 are both valid, and each is recorded as -1.
  InjectSpell(fireball, nullptr, 0, 5, 13, 10, 0, TilePositionNorth, DirectionWest);
  ASSERT_EQ(Chain(13, 10).size(), 1u);
  EXPECT_EQ(module->items[Chain(13, 10)[0]].Spell()->casterMember, -1);
  EXPECT_EQ(module->items[Chain(13, 10)[0]].Spell()->sourceObject, -1);
  InjectSpell(fireball, nullptr, 0, 5, 10, 10, 0, TilePositionNorth, DirectionWest);
  EXPECT_EQ(World.MoveCountdown, 3) << "on the party's tile";
}

TEST_F(ActionThrowing, AFullItemTableCastsNothing) {
  Start();
  ObjectDefinition* fireball = MakeObject(ObjectKindSpell);
  ObjectDefinition* filler = MakeStandard();
  std::vector<int16_t> filled;
  for (int16_t slot = 1; slot < ItemTableSize; ++slot) {
    if (module->items[slot].object != -1) continue;
    // The entries are only marked as used and belong to no tile or slot. Their indices are kept so
    // that exactly these are freed at the end, and none of those the fixture made.
    module->items[slot].object = ObjectNumber(filler);
    filled.push_back(slot);
  }
  InjectSpell(fireball, nullptr, 0, 50, 10, 10, 0, TilePositionNorth, DirectionNorth);
  // With no free entry the spell cannot be created, and nothing may be linked into the tile's
  // chain.
  EXPECT_TRUE(Chain(10, 10).empty());
  for (int16_t slot : filled) module->items[slot].object = -1;
}

// --- Throwing and shooting as actions ---------------------------------------------

class ActionShooting : public ActionThrowing {
 protected:
  ActionShooting() {
    arrow = MakeStandard(2);
    arrow->flags[FlagArrow] = 1;
    // The missile shape is what makes a shot or throw of the arrow return 12 instead of 8.
    arrow->shape = ShapeMissile;
    arrow->attack = 100;
    bow = MakeStandard(15);
    bow->attack = 100;
    quiver = MakeStandard(8, 8);
  }
  ObjectDefinition* arrow;
  ObjectDefinition* bow;
  ObjectDefinition* quiver;
};

TEST_F(ActionShooting, TheFirstArrowOfAQuiverInTheOtherHandFlies) {
  CharacterRecord* ninja = Ninja();
  const int16_t launcher = NewItem(bow);
  const int16_t holder = NewItem(quiver);
  const int16_t first = NewItem(arrow);
  const int16_t second = NewItem(arrow);
  int16_t* contents = module->items[holder].Standard()->contents;
  // The arrows sit behind empty places, so the search has to pass over gaps and take the lower
  // index.
  contents[2] = first;
  contents[5] = second;
  ninja->slots[SlotActionHand] = launcher;
  ninja->slots[SlotLeftHand] = holder;
  module->CalculateLoad(ninja);
  const int32_t loaded = ninja->load;
  const int32_t result = ActionShootSomething(ninja, nullptr, &module->items[launcher], 100,
                                              AmmunitionArrow);
  EXPECT_EQ(result, 12);
  // The load the action left is saved before the recount, which would otherwise hide a weight that
  // had not been taken off.
  const int32_t carried = ninja->load;
  module->CalculateLoad(ninja);
  EXPECT_EQ(carried, ninja->load) << "the arrow's weight has left the load";
  EXPECT_LT(carried, loaded);
  EXPECT_EQ(contents[2], 0);
  EXPECT_EQ(contents[5], second);
  // A shot starts on the party's own tile, whichever way it then flies.
  EXPECT_EQ(Chain(module->party.x, module->party.y), std::vector<int16_t>{first});
  EXPECT_GT(Flight(first).rangeLeft, 0);
  EXPECT_GT(Flight(first).impact, 0);
  EXPECT_EQ(ninja->slots[SlotActionHand], launcher);
}

TEST_F(ActionShooting, NoAmmunitionIsToldAndStillCostsTheReload) {
  CharacterRecord* ninja = Ninja();
  ninja->slots[SlotActionHand] = NewItem(bow);
  ninja->slots[SlotLeftHand] = NewItem(quiver);
  // The result is cleared so that the -2 can only come from this attempt.
  World.AttackResult = 0;
  ninja->reloadTimer = 4;
  EXPECT_EQ(Act(Slot("ACTION_SHOOT_ROCK"), ninja, nullptr, 0, 0, 10), 0);
  EXPECT_EQ(World.AttackResult, -2);
  // The failed shot adds its full 10 to the 4 still running, so an empty quiver does not shorten
  // the wait.
  EXPECT_EQ(ninja->reloadTimer, 14);
}

TEST_F(ActionShooting, TheLaunchersPercentageScalesTheShot) {
  CharacterRecord* ninja = Ninja();
  bow->attack = 150;
  const int16_t launcher = NewItem(bow);
  // s = 54, load 2: impact 54 x 42 / 100 = 22, at 120 percent 26.
  const int16_t shot = NewItem(arrow);
  ActionShoot(ninja, nullptr, &module->items[launcher], shot, 80);
  // The launcher's 150 percent acts on the 80 given, which makes 120. The impact is rounded to 22
  // before scaling, giving 26; multiplying it all out first would give 27.
  EXPECT_EQ(Flight(shot).impact, 22 * 120 / 100);
  const int16_t plain = NewItem(arrow);
  ActionShoot(ninja, nullptr, nullptr, plain, 80);
  // Without a launcher the 80 stands alone: 22 x 80 / 100 = 17.
  EXPECT_EQ(Flight(plain).impact, 22 * 80 / 100);
}

TEST_F(ActionShooting, ThrowingTakesTheActionHandOrAMonstersLoad) {
  CharacterRecord* ninja = Ninja();
  // An empty hand is no error: the action returns 0 and nothing is thrown.
  EXPECT_EQ(ActionThrowItem(ninja, nullptr, nullptr, 10, 10, 0, 0, 0, 100), 0) << "empty hand";
  const int16_t held = NewItem(arrow);
  ninja->slots[SlotActionHand] = held;
  EXPECT_EQ(ActionThrowItem(ninja, nullptr, nullptr, 10, 10, 0, 0, 0, 100), 12);
  EXPECT_EQ(ninja->slots[SlotActionHand], 0);
  EXPECT_EQ(Chain(10, 10), std::vector<int16_t>{held});

  ObjectDefinition* troll = MakeObject(ObjectKindMonster);
  const int16_t monster = Place(troll, 12, 12);
  EXPECT_EQ(ActionThrowItem(nullptr, nullptr, &module->items[monster], 12, 12, 0, 0, 1, 30), 0)
      << "a monster carrying nothing";
  const int16_t rock = NewItem(MakeStandard(5));
  // The first three places are empty, so the monster's whole load has to be searched for something
  // to throw.
  module->items[monster].Monster()->carried[3] = rock;
  // The 1 is the direction, east, and the result is 8 because the rock lacks the missile shape.
  EXPECT_EQ(ActionThrowItem(nullptr, nullptr, &module->items[monster], 12, 12, 0, 0, 1, 30), 8);
  EXPECT_EQ(module->items[monster].Monster()->carried[3], 0);
  EXPECT_EQ(Flight(rock).throwerMember, -1);
  EXPECT_EQ(Flight(rock).flightDirection, DirectionEast);
  // The rock joins the chain behind the monster, which stays on its tile.
  EXPECT_EQ(Chain(12, 12), (std::vector<int16_t>{monster, rock}));
}

}  // namespace
