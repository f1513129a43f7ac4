// Objects that end: eating and drinking (potions by their charge), stopping
// a flight, killing a monster with its drops and remains, exploding a
// spell, and the dungeon-wide walks that do the same everywhere.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/actions/ActionEnding.h"
#include "game/world/tests/ActionFixture.h"
#include "module/verify/ItemTableCheck.h"

namespace {

// Runs the functions that end objects on hand-built items and checks what is left in the member,
// the slot or the tile. The eating tests begin with Eater, which adds the member and starts the
// module, and then pass items through Consume or through the action itself. The flight, kill and
// explosion tests place items on tiles and read the tile's chain afterwards. This counter belongs
// to Count, the handler bound to a slot to count kills, and the fixture constructor clears it for
// each test.
int handled = 0;
int32_t Count(const ActionArguments&) {
  ++handled;
  return 10;
}

class ActionEnding : public ActionFixture {
 protected:
  ActionEnding() { handled = 0; }

  // A member of the health maximum, playing.
  CharacterRecord* Eater(int32_t healthMax) {
    CharacterRecord* member = AddSturdy(0, "Eat");
    Start();
    // Below the maximums the tests pass, 300 and 600, so healing has room to show.
    member->health = 100;
    member->effHealthMax = healthMax;
    return member;
  }
  ObjectDefinition* Potion(int32_t healthAmount) {
    ObjectDefinition* type = MakeStandard(3);
    type->flags[8] = 1;  // the potion role
    // Going by the values the tests read back, bonus 0 feeds, bonus 2 heals and bonus 4 changes
    // mana.
    type->bonuses[2] = healthAmount;
    return type;
  }
  int16_t WithCharge(ObjectDefinition* type, int16_t charge) {
    const int16_t item = NewItem(type);
    // The charge belongs to the item and not to its type, so potions of one type can differ in
    // strength.
    module->items[item].Standard()->charge = charge;
    return item;
  }
  int32_t Consume(CharacterRecord* member, int16_t item) {
    // The item has to be in the hand first: ActionConsume gets the slot by address and empties it
    // or puts the conversion there. The final false means that the consume may be heard.
    member->slots[SlotActionHand] = item;
    return ActionConsume(member, &module->items[item], &member->slots[SlotActionHand], false);
  }
};

// The divisor shrinks as the charge grows, so a stronger charge heals more. At charge 50 the gain
// is 1800 / 4 = 450, which takes health from 100 to 550, still under the maximum.
TEST_F(ActionEnding, APotionHealsByItsCharge) {
  CharacterRecord* member = Eater(600);
  // d = 7 - 0.06 x 50 = 4: 3 x 600 / 4.
  EXPECT_EQ(Consume(member, WithCharge(Potion(3), 50)), 1);
  EXPECT_EQ(member->health, 100 + 450);
  EXPECT_EQ(member->slots[SlotActionHand], 0) << "no consume conversion: nothing is left";
  // Far past the charge where the divisor would turn: still healing.
  for (const int16_t charge : {116, 117, 200, 255}) {
    // By the same formula charge 116 leaves a divisor of 0.04 and 117 gives -0.02, so these two
    // lie on either side of zero. Health returns to 100 each round, or a gain could be hidden by
    // the maximum.
    member->health = 100;
    Consume(member, WithCharge(Potion(3), charge));
    EXPECT_GT(member->health, 100) << charge;
  }
}

TEST_F(ActionEnding, AConsumedObjectLeavesItsConversionInTheHand) {
  CharacterRecord* member = Eater(600);
  ObjectDefinition* flask = MakeStandard(1);
  ObjectDefinition* potion = Potion(3);
  const int16_t gulp = Sound("SOUND_GULP");
  // The record starts with the number of the new object, then a sound, then an action; -1 leaves a
  // part out.
  potion->conversions[ConvertConsume] = ConversionRecord{ObjectNumber(flask), gulp, -1, -1, -1, 0};
  Consume(member, WithCharge(potion, 10));
  EXPECT_EQ(module->ItemObject(member->slots[SlotActionHand]), flask);
  EXPECT_EQ(Logged("MakeSoundXYZ").size(), 1u);
  const int16_t silent = WithCharge(potion, 10);
  // A pouch this time, so the flask has to appear in the slot that was passed and not simply in
  // the hand.
  member->slots[SlotPouch1] = silent;
  ActionConsume(member, &module->items[silent], &member->slots[SlotPouch1], true);
  EXPECT_EQ(module->ItemObject(member->slots[SlotPouch1]), flask);
  // Still the one sound of the first consume.
  EXPECT_EQ(Logged("MakeSoundXYZ").size(), 1u) << "a silent consume plays nothing";
}

TEST_F(ActionEnding, AFoulPotionDrainsManaToNothingAndNoFurther) {
  CharacterRecord* member = Eater(600);
  ObjectDefinition* foul = Potion(0);
  foul->bonuses[4] = -10;  // mana: -10 x (10 + 40) x 240 / 100 = -1200
  // Less than the 1200 the potion drains, so without the floor mana would end at -700.
  member->mana = 500;
  Consume(member, WithCharge(foul, 10));
  EXPECT_EQ(member->mana, 0);
}

TEST_F(ActionEnding, WhatIsEatenFromTheMouseHandLeavesIt) {
  CharacterRecord* member = Eater(600);
  ObjectDefinition* flask = MakeStandard(1);
  ObjectDefinition* water = Potion(1);
  ObjectDefinition* bread = MakeStandard(1);
  water->conversions[ConvertConsume] = ConversionRecord{ObjectNumber(flask), -1, -1, -1, -1, 0};
  // A reference to the party's own field, so each read below sees what the action left there.
  int16_t& hand = module->party.mouseItem;
  // Through the action, which names no holder: the hand lets go all the same.
  hand = NewItem(bread);
  // Bread has no consume conversion, so the hand ends up empty.
  EXPECT_EQ(Act(Slot("ACTION_CONSUME"), member, &module->items[hand]), 1);
  EXPECT_EQ(hand, 0);
  hand = WithCharge(water, 10);
  EXPECT_EQ(Act(Slot("ACTION_CONSUME"), member, &module->items[hand]), 1);
  EXPECT_EQ(module->ItemObject(hand), flask) << "the flask takes its place";
  std::string fault;
  // A right number in the hand is not enough: the item table as a whole must still hold together
  // after both consumes.
  EXPECT_TRUE(CheckItemTable(*module, &fault)) << fault;
}

// Each food item heals one injury and a potion of charge 30 heals two. Bits go in a fixed order
// that is not numeric: 8 before 1, and both 4 and 32 before 2.
TEST_F(ActionEnding, FoodHealsInjuriesInTheirOrder) {
  CharacterRecord* member = Eater(300);
  ObjectDefinition* food = MakeStandard(3);
  // Health 100 plus ten times 30 would be 400, so the maximum of 300 is what stops it.
  food->bonuses[2] = 30;
  food->bonuses[0] = 50;
  member->injuries = 1 | 8;
  const int32_t eaten = member->food;
  Consume(member, NewItem(food));
  EXPECT_EQ(member->injuries, 1) << "one injury, bit 8 first";
  EXPECT_EQ(member->food, eaten + 50);
  EXPECT_EQ(member->health, 300) << "ten times 30, up to the maximum";
  Consume(member, NewItem(food));
  EXPECT_EQ(member->injuries, 0);
  // A potion of charge 30 heals two.
  member->injuries = 4 | 32 | 2;
  Consume(member, WithCharge(Potion(1), 30));
  EXPECT_EQ(member->injuries, 2);
}

// A refusal returns 0 and changes nothing. The monster is refused for its kind while the member
// still lives; the potion is refused because health is 0.
TEST_F(ActionEnding, NothingIsConsumedByTheDeadOrOfAnotherKind) {
  CharacterRecord* member = Eater(600);
  ObjectDefinition* troll = MakeObject(ObjectKindMonster);
  const int16_t monster = Place(troll, 7, 7);
  EXPECT_EQ(ActionConsume(member, &module->items[monster], nullptr, false), 0);
  member->health = 0;
  const int16_t potion = WithCharge(Potion(3), 50);
  EXPECT_EQ(Consume(member, potion), 0);
  // The same item is still in the hand: the refusal comes before anything is used up.
  EXPECT_EQ(member->slots[SlotActionHand], potion);
}

// An item flies while its rangeLeft is above zero. Stopping one at rest answers 1 but changes
// nothing, stopping a flying one applies its break conversion if it has one, and a monster is
// refused with 0.
TEST_F(ActionEnding, StoppingAFlightBreaksWhatBreaks) {
  Start();
  ObjectDefinition* glass = MakeStandard();
  ObjectDefinition* shards = MakeStandard();
  ObjectDefinition* stone = MakeStandard();
  glass->conversions[ConvertBreak] = ConversionRecord{ObjectNumber(shards), -1, -1, -1, -1, 0};
  const int16_t resting = Place(glass, 7, 7, 0, 1);
  EXPECT_EQ(ActionStopFlying(&module->items[resting], 7, 7, 0, 1, 0, 5), 1);
  EXPECT_EQ(Chain(7, 7), std::vector<int16_t>{resting}) << "at rest: unchanged";
  const int16_t flying = Place(glass, 8, 7, 0, 1);
  module->items[flying].Standard()->rangeLeft = 9;
  EXPECT_EQ(ActionStopFlying(&module->items[flying], 8, 7, 0, 1, 0, 5), 1);
  ASSERT_EQ(Chain(8, 7).size(), 1u);
  EXPECT_EQ(module->ItemObject(Chain(8, 7)[0]), shards);
  // Stone has no break conversion, so the same item must stay on the tile with its range cleared.
  const int16_t plain = Place(stone, 9, 7, 0, 1);
  module->items[plain].Standard()->rangeLeft = 9;
  ActionStopFlying(&module->items[plain], 9, 7, 0, 1, 0, 5);
  EXPECT_EQ(module->items[plain].Standard()->rangeLeft, 0);
  EXPECT_EQ(Chain(9, 7), std::vector<int16_t>{plain});
  ObjectDefinition* troll = MakeObject(ObjectKindMonster);
  const int16_t monster = Place(troll, 10, 7);
  EXPECT_EQ(ActionStopFlying(&module->items[monster], 10, 7, 0, 0, 0, 5), 0);
}

TEST_F(ActionEnding, AKilledMonsterDropsWhatItCarriesAndItsRemains) {
  Start();
  ObjectDefinition* troll = MakeObject(ObjectKindMonster);
  ObjectDefinition* coin = MakeStandard();
  ObjectDefinition* bone = MakeStandard();
  // All parts are set to none first, so that bone is the only remains that can fall.
  for (int16_t& part : troll->bodyParts) part = -1;
  troll->bodyParts[1] = ObjectNumber(bone);
  // An equal minimum and maximum take chance out of the count: two bones each time.
  troll->bodyMinimum = troll->bodyMaximum = 2;
  const int16_t monster = Place(troll, 7, 7, 0, TilePositionCentre);
  std::vector<int16_t> carried;
  // The carried slots have gaps between them, so a walk that stopped at the first empty one would
  // lose items.
  for (int slot : {0, 4, 7}) {
    carried.push_back(NewItem(coin));
    module->items[monster].Monster()->carried[slot] = carried.back();
  }
  EXPECT_EQ(ActionKillMonster(&module->items[monster], 7, 7, 0, TilePositionCentre, 0, 50), 1);
  EXPECT_EQ(module->items[monster].object, -1) << "no death conversion: gone";
  const std::vector<int16_t> chain = Chain(7, 7);
  // Three carried items and two bones, the carried ones first in the chain.
  ASSERT_EQ(chain.size(), 5u);
  std::set<uint8_t> positions;
  for (size_t i = 0; i < 3; ++i) {
    // The item numbers match, so the monster's own items were moved and not made anew.
    EXPECT_EQ(chain[i], carried[i]);
    positions.insert(module->items[chain[i]].position);
  }
  EXPECT_EQ(positions.size(), 3u) << "each at its own place";
  EXPECT_EQ(module->ItemObject(chain[3]), bone);
  EXPECT_EQ(module->ItemObject(chain[4]), bone);
}

TEST_F(ActionEnding, KillingTwoTypesThatDieIntoEachOtherStopsAtTheCap) {
  Start();
  ObjectDefinition* first = MakeObject(ObjectKindMonster);
  ObjectDefinition* second = MakeObject(ObjectKindMonster);
  const int16_t counting = ActionNumber(Slot("ACTION_FLIP"));
  ActionHandlers[Slot("ACTION_FLIP")] = Count;
  // Both conversions run the counting action, so handled equals the number of kills.
  first->conversions[ConvertDeath] = ConversionRecord{ObjectNumber(second), -1, counting, -1, -1, 0};
  second->conversions[ConvertDeath] = ConversionRecord{ObjectNumber(first), -1, counting, -1, -1, 0};
  // Each kill appends the other type behind the next monster of the tile,
  // so a tile of two would be walked for ever.
  Place(first, 7, 7, 0, TilePositionNorthwest);
  Place(first, 7, 7, 0, TilePositionSoutheast);
  Place(first, 8, 8, 0, TilePositionCentre);
  EXPECT_EQ(ActionKillAllMonsters(50), 1);
  // The tile of two is cut off at 64 kills. The tile of one takes a single kill, because its
  // replacement is not visited again.
  EXPECT_EQ(handled, 64 + 1);
  // Each kill puts one monster in place of another, so the tile still holds two.
  EXPECT_EQ(Chain(7, 7).size(), 2u);
  EXPECT_EQ(module->ItemObject(Chain(8, 8)[0]), second);
}

// Tile 14 is the last one reached and 15 the first left out, which by width - 6 means a map 20
// wide.
TEST_F(ActionEnding, TheDungeonWideWalksReachOnlyTheInnerTiles) {
  Start();
  ObjectDefinition* spell = MakeObject(ObjectKindSpell);
  ObjectDefinition* cloud = MakeObject(ObjectKindCloud);
  spell->conversions[ConvertExplode] = ConversionRecord{ObjectNumber(cloud), -1, -1, -1, -1, 0};
  ObjectDefinition* stone = MakeStandard();
  Place(spell, 5, 5);
  Place(spell, 14, 14);
  const int16_t outer = Place(spell, 15, 14);
  const int16_t flying = Place(stone, 9, 9);
  module->items[flying].Standard()->rangeLeft = 4;
  EXPECT_EQ(ActionExplodeAllSpells(10), 1);
  EXPECT_EQ(module->ItemObject(Chain(5, 5)[0]), cloud);
  EXPECT_EQ(module->ItemObject(Chain(14, 14)[0]), cloud);
  EXPECT_EQ(Chain(15, 14), std::vector<int16_t>{outer}) << "outside x 5 to width - 6";
  EXPECT_EQ(ActionStopAllFlyings(10), 1);
  EXPECT_EQ(module->items[flying].Standard()->rangeLeft, 0);
  // The walks answer 1 when they ended something, as the two above did, and 0 when there was
  // nothing to end.
  EXPECT_EQ(ActionKillAllMonsters(10), 0) << "no monster anywhere";
}

}  // namespace
