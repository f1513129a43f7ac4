// Working the objects of a type, counters, a level's wallset and combining
// the objects in a member's hands.
#include <gtest/gtest.h>

#include "game/actions/ActionObjects.h"
#include "game/world/tests/WorldTriggerFixture.h"

namespace {

class ActionObjects : public WorldTriggerFixture {
 protected:
  ActionObjects() {
    Start();
    counterType = TypeWith(ObjectKindWall, ObjectRole::Counter);
    counter = Place(counterType, 11, 9, 0, TilePositionSouth);
    // The counter's firings move a meter of another type: down when it
    // fires as activated, up when as deactivated.
    meter = Place(TypeWith(ObjectKindWall, ObjectRole::Counter), 12, 9, 0, TilePositionSouth);
    Wire(meter, TriggerActivate, {})->count = 5;
    Wire(counter, TriggerActivate, {meter});
  }
  int32_t& Count(int16_t item) { return FittingTrigger(item)->count; }
  int32_t Work(int32_t (*handler)(ItemRecord*, ObjectDefinition*, int32_t, int16_t*, uint8_t,
                                  uint8_t, uint8_t, uint8_t, uint8_t),
               ObjectDefinition* type, int32_t power) {
    return handler(nullptr, type, power, nullptr, 10, 10, 0, TilePositionCentre, DirectionNorth);
  }

  ObjectDefinition* counterType = nullptr;
  int16_t counter = 0;
  int16_t meter = 0;
};

struct CounterCase {
  const char* name;
  int32_t (*handler)(ItemRecord*, ObjectDefinition*, int32_t, int16_t*, uint8_t, uint8_t, uint8_t,
                     uint8_t, uint8_t);
  int32_t before;
  int32_t power;
  int32_t after;
  int32_t meter;  // 4 fired as activated, 6 as deactivated, 5 not fired
  int32_t result;
};

TEST_F(ActionObjects, CountersFireWhenTheyReachOrLeaveZero) {
  const CounterCase cases[] = {
      {"set to zero", ActionCounterSet, 3, 0, 0, 4, 0},
      {"set as it is", ActionCounterSet, 0, 0, 0, 5, 1},
      {"set from zero", ActionCounterSet, 0, 2, 2, 6, 0},
      {"down to zero", ActionCounterDecrement, 1, 1, 0, 4, 0},
      {"down from zero", ActionCounterDecrement, 0, 1, -1, 6, 0},
      {"up by nothing", ActionCounterIncrement, 0, 0, 0, 5, 1},
      {"up short of zero", ActionCounterIncrement, -3, 1, -2, 5, 1},
  };
  for (const CounterCase& c : cases) {
    Count(counter) = c.before;
    Count(meter) = 5;
    EXPECT_EQ(Work(c.handler, counterType, c.power), c.result) << c.name;
    EXPECT_EQ(Count(counter), c.after) << c.name;
    EXPECT_EQ(Count(meter), c.meter) << c.name;
  }
  EXPECT_EQ(Work(ActionCounterSet, MakeObject(ObjectKindWall), 0), 0);  // not a counter type
}

TEST_F(ActionObjects, ObjectsOfTheTypeAreWorkedAtOnce) {
  EXPECT_EQ(Work(ActionObjectToggle, MakeObject(ObjectKindWall), 0), 0);
  Count(counter) = 1;
  Work(ActionObjectActivate, counterType, 0);
  EXPECT_EQ(Count(counter), 0);
  EXPECT_EQ(Count(meter), 4);
  Work(ActionObjectDeactivate, counterType, 0);
  EXPECT_EQ(Count(counter), 1);
}

// An action item that activates its own type works itself again and again,
// as deep as the cap lets it.
TEST_F(ActionObjects, AnActionItemWorkingItsOwnTypeStops) {
  const int16_t item = ActionTarget(Slot("ACTION_OBJECT_ACTIVATE"));
  WallData(item).actionObjectsA[0] = ObjectNumber(module->ItemObject(item));
  EXPECT_EQ(ActionObjectActivate(nullptr, module->ItemObject(item), 0, nullptr, 10, 10, 0,
                                 TilePositionCentre, DirectionNorth),
            0);
}

TEST_F(ActionObjects, ALevelTakesTheWallsetOfAnAlternateWallsetType) {
  ObjectDefinition* alternate = TypeWith(ObjectKindFloor, ObjectRole::AlternateWallset);
  alternate->defaultWallset = 0;
  module->levels[0]->wallset = -1;
  EXPECT_EQ(ActionChangeLevelWallset(alternate, 1), 0);  // past the last level
  EXPECT_EQ(ActionChangeLevelWallset(MakeObject(ObjectKindFloor), 0), 0);
  EXPECT_EQ(ActionChangeLevelWallset(alternate, 0), 10);
  EXPECT_EQ(module->levels[0]->wallset, 0);
}

TEST_F(ActionObjects, CombiningNeedsOneOfEachTypeInTheHands) {
  CharacterRecord* member = AddSturdy(0, "Tam");
  ObjectDefinition* blade = MakeStandard();
  ObjectDefinition* hilt = MakeStandard();
  ObjectDefinition* sword = MakeStandard();
  blade->conversions[ConvertCombine].newObject = ObjectNumber(sword);
  member->slots[SlotLeftHand] = NewItem(hilt);
  const int16_t bladeItem = member->slots[SlotActionHand] = NewItem(blade);
  EXPECT_EQ(ActionCombine(member, blade, blade, 50), 0);
  // A in the right hand, B in the left.
  EXPECT_EQ(ActionCombine(member, blade, hilt, 50), 10);
  EXPECT_EQ(module->ItemObject(member->slots[SlotActionHand]), sword);
  EXPECT_NE(member->slots[SlotActionHand], bladeItem);
  // The hilt's combination makes nothing: it is used up.
  EXPECT_EQ(member->slots[SlotLeftHand], 0);
  int hilts = 0;
  for (int16_t item = 1; item < ItemTableSize; ++item) hilts += module->ItemObject(item) == hilt;
  EXPECT_EQ(hilts, 0);
  member->slots[SlotLeftHand] = NewItem(blade);
  member->slots[SlotActionHand] = NewItem(blade);
  EXPECT_EQ(ActionCombine(member, blade, hilt, 50), 0);
  member->slots[SlotLeftHand] = 0;
  EXPECT_EQ(ActionCombine(member, hilt, blade, 50), 0);
}

}  // namespace
