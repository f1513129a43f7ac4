// Objects taken off a tile while they fly: each road that takes one catches
// it where it takes it, so that the ticks after leave it there, in one place.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "game/actions/ActionMoveTiles.h"
#include "game/actions/ActionPickup.h"
#include "game/world/tests/WorldTriggerFixture.h"
#include "module/verify/ItemTableCheck.h"

namespace {

constexpr uint8_t FlightX = 12, FlightY = 10;
constexpr int16_t Range = 9;

class TakenInFlight : public WorldTriggerFixture {
 public:
  // The roads that take an object off its tile into someone's keeping.
  enum class Road { MouseByObject, MouseByTile, Backpack, MonsterKeeping, ReleaseTrigger };

 protected:
  TakenInFlight() {
    Start();
    member = AddSturdy(0, "Tam");
    thing = MakeStandard();
    thing->shape = ShapeLeftHand | ShapeRemovable;
  }
  // A thing flying east from the north-west corner of the flight's cell.
  int16_t Flying() {
    const int16_t item = Place(thing, FlightX, FlightY, 0, TilePositionNorthwest);
    StandardItemData& flight = *module->items[item].Standard();
    flight.rangeLeft = flight.rangeInitial = Range;
    flight.flightDirection = DirectionEast;
    module->SetItemRequiresUpdate(item);
    return item;
  }
  int16_t RangeLeft(int16_t item) const { return module->items[item].Standard()->rangeLeft; }
  bool Held(int16_t item) const {
    return std::find(std::begin(member->slots), std::end(member->slots), item) !=
           std::end(member->slots);
  }
  // Ticks, the item table checked after each.
  void Ticks(int count) {
    for (int tick = 0; tick < count; ++tick) {
      ASSERT_TRUE(runner.Step());
      std::string fault;
      ASSERT_TRUE(CheckItemTable(*module, &fault)) << "tick " << tick << ": " << fault;
    }
  }

  void Take(Road road, int16_t item) {
    switch (road) {
      case Road::MouseByObject:
        EXPECT_EQ(Act(Slot("ACTION_MOVE_ITEM_TO_MOUSE"), nullptr, &module->items[item]), 1);
        break;
      case Road::MouseByTile:
        EXPECT_EQ(ActionMoveTileToMouse(FlightX, FlightY, 0), 1);
        break;
      case Road::Backpack:
        EXPECT_EQ(ActionPickupAnyTile(member, nullptr, 0, FlightX, FlightY, 0), 1);
        break;
      case Road::MonsterKeeping:
        monster = Place(MakeObject(ObjectKindMonster), FlightX, FlightY, 0, TilePositionSoutheast);
        EXPECT_EQ(ActionPickupAnyTile(nullptr, &module->items[monster], 0, FlightX, FlightY, 0), 1);
        break;
      case Road::ReleaseTrigger: {
        const int16_t plate = Place(MakeObject(ObjectKindFloor), FlightX, FlightY);
        Wire(plate, TriggerRelease, {});
        EXPECT_EQ(Fire(plate), 1);
        break;
      }
    }
  }
  bool Holds(Road road, int16_t item) const {
    switch (road) {
      case Road::Backpack:
        return Held(item);
      case Road::MonsterKeeping: {
        const int16_t* carried = module->items[monster].Monster()->carried;
        return std::find(carried, carried + MonsterCarriedCount, item) !=
               carried + MonsterCarriedCount;
      }
      default:
        return module->party.mouseItem == item;
    }
  }

  CharacterRecord* member = nullptr;
  ObjectDefinition* thing = nullptr;
  int16_t monster = 0;
};

class EveryRoad : public TakenInFlight,
                  public ::testing::WithParamInterface<TakenInFlight::Road> {};

TEST_P(EveryRoad, CatchesTheObjectWhereItTakesIt) {
  const int16_t item = Flying();
  Take(GetParam(), item);
  EXPECT_TRUE(Holds(GetParam(), item));
  EXPECT_EQ(RangeLeft(item), 0);
  Ticks(3);
  EXPECT_TRUE(Holds(GetParam(), item));
}

std::string RoadName(const ::testing::TestParamInfo<TakenInFlight::Road>& road) {
  static const char* const names[] = {"MouseByObject", "MouseByTile", "Backpack",
                                      "MonsterKeeping", "ReleaseTrigger"};
  return names[static_cast<int>(road.param)];
}

INSTANTIATE_TEST_SUITE_P(TakenInFlight, EveryRoad,
                         ::testing::Values(TakenInFlight::Road::MouseByObject,
                                           TakenInFlight::Road::MouseByTile,
                                           TakenInFlight::Road::Backpack,
                                           TakenInFlight::Road::MonsterKeeping,
                                           TakenInFlight::Road::ReleaseTrigger),
                         RoadName);

// A member with no room takes nothing: the object flies on from the tile.
TEST_F(TakenInFlight, WhatFindsNoPlaceFliesOn) {
  for (int16_t& slot : member->slots) slot = NewItem(thing);
  const int16_t item = Flying();
  EXPECT_EQ(ActionPickupAnyTile(member, nullptr, 0, FlightX, FlightY, 0), 1);
  EXPECT_EQ(RangeLeft(item), Range);
  EXPECT_EQ(Chain(FlightX, FlightY), std::vector<int16_t>{item});
}

// However a flying object came to be held, the flight step leaves it where
// it is held and ends its flight there.
TEST_F(TakenInFlight, NothingHeldFlies) {
  const int16_t item = NewItem(thing);
  StandardItemData& flight = *module->items[item].Standard();
  flight.rangeLeft = flight.rangeInitial = Range;
  flight.flightDirection = DirectionEast;
  member->slots[SlotBackpack] = item;
  module->SetItemRequiresUpdate(item);
  Ticks(2);
  EXPECT_EQ(member->slots[SlotBackpack], item);
  EXPECT_EQ(RangeLeft(item), 0);
}

}  // namespace
