// Picking objects up from a tile into a member's slots or a monster's
// carried places, and putting them down again.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "game/actions/ActionPickup.h"
#include "game/world/tests/WorldTriggerFixture.h"

namespace {

// Moves objects between a tile's chain and the places where a member or a monster carries them, in
// both directions. The handlers are given a member or a monster; with neither, the object goes to
// the party's one member. The fixture supplies that member and one object type, and its helper
// puts monsters on (11, 10) with some of their places filled. The tests check the order of the
// chain as well as the slots, since objects are taken and put back one after another.
class ActionPickup : public WorldTriggerFixture {
 protected:
  ActionPickup() {
    Start();
    member = AddSturdy(0, "Tam");
    thing = MakeStandard();
    thing->shape = ShapeLeftHand | ShapeRightHand | ShapeRemovable;
  }
  // A monster on (11, 10) at the position, carrying count things.
  int16_t Monster(uint8_t position, int count) {
    const int16_t monster = Place(MakeObject(ObjectKindMonster), 11, 10, 0, position);
    // Fills the places from 0 up, so count is also the first place left empty; it may be at most
    // MonsterCarriedCount.
    for (int i = 0; i < count; ++i) {
      module->items[monster].Monster()->carried[i] = NewItem(thing);
    }
    return monster;
  }
  MonsterItemData& Carried(int16_t monster) { return *module->items[monster].Monster(); }

  CharacterRecord* member = nullptr;
  ObjectDefinition* thing = nullptr;
};

// Refused objects go back to the chain's end; the walk still ends.
TEST_F(ActionPickup, AFullInventoryLeavesEverythingAndStillMatches) {
  for (int16_t& slot : member->slots) slot = NewItem(thing);
  const int16_t first = Place(thing, 10, 11);
  const int16_t second = Place(thing, 10, 11);
  // The answer of 1 says that something matched, not that it was taken. Each refused object goes
  // to the end in turn: first, second becomes second, first and then first, second again.
  EXPECT_EQ(ActionPickupAnyTile(member, nullptr, 0, 10, 11, 0), 1);
  EXPECT_EQ(Chain(10, 11), (std::vector<int16_t>{first, second}));
  EXPECT_EQ(ActionPickupObjectTile(member, nullptr, MakeStandard(), 0, 10, 11, 0), 0);
}

TEST_F(ActionPickup, AMemberTakesWhatFitsFromTheCellInFront) {
  const int16_t item = Place(thing, 10, 9);
  Place(MakeObject(ObjectKindFloor), 10, 9);
  EXPECT_EQ(ActionPickupAnyTileInFront(nullptr, nullptr, 0, 10, 10, 0, DirectionNorth), 1);
  EXPECT_EQ(Chain(10, 9).size(), 1u);
  EXPECT_NE(std::find(std::begin(member->slots), std::end(member->slots), item),
            std::end(member->slots));
  // A facing of 255 leads to no cell in front, so nothing is looked at and the answer is 0.
  EXPECT_EQ(ActionPickupAnyTileInFront(nullptr, nullptr, 0, 10, 10, 0, 255), 0);
}

TEST_F(ActionPickup, AMonsterFillsItsEmptyPlacesInOrder) {
  const int16_t full = Monster(TilePositionCentre, MonsterCarriedCount);
  const int16_t item = Place(thing, 11, 10);
  EXPECT_EQ(ActionPickupObjectTile(nullptr, &module->items[full], thing, 0, 11, 10, 0), 1);
  EXPECT_EQ(Chain(11, 10), (std::vector<int16_t>{full, item}));

  const int16_t collector = Monster(TilePositionCentre, 1);
  EXPECT_EQ(ActionPickupAnyTile(nullptr, &module->items[collector], 0, 11, 10, 0), 1);
  EXPECT_EQ(Carried(collector).carried[1], item);
  EXPECT_EQ(Chain(11, 10), (std::vector<int16_t>{full, collector}));
}

TEST_F(ActionPickup, AMemberDropsBothHandsAndTheBackpackWhereItStands) {
  const int16_t left = member->slots[SlotLeftHand] = NewItem(thing);
  const int16_t right = member->slots[SlotActionHand] = NewItem(thing);
  // The backpack slots before this one are empty and must not end the search.
  const int16_t packed = member->slots[SlotBackpack + 3] = NewItem(thing);
  // A plate under the drop is not worked: the drop places without reactions.
  const int16_t plate = Place(TypeWith(ObjectKindFloor, ObjectRole::TriggerFloor), 10, 11);
  const int16_t counter = Place(TypeWith(ObjectKindWall, ObjectRole::Counter), 12, 12);
  Wire(plate, TriggerActivate, {counter});
  // A firing of the plate would count this down, so the 5 found at the end shows that it stayed
  // quiet.
  Wire(counter, TriggerActivate, {})->count = 5;
  EXPECT_EQ(ActionPutdownAnyTile(member, nullptr, 0, 10, 11, 0), 1);
  EXPECT_EQ(Chain(10, 11), (std::vector<int16_t>{plate, left, right, packed}));
  for (const int16_t item : {left, right, packed}) {
    EXPECT_EQ(module->items[item].position, module->GetMemberTilePosition(member));
  }
  EXPECT_EQ(FittingTrigger(counter)->count, 5);
  EXPECT_EQ(ActionPutdownAnyTile(member, nullptr, 0, 10, 11, 0), 0);
}

TEST_F(ActionPickup, AMonsterDropsAtTheCornerOfItsSide) {
  const int16_t west = Monster(TilePositionWest, 2);
  // This is a copy, because the drop clears the monster's own places and the item numbers are
  // needed afterwards.
  const MonsterItemData carried = Carried(west);
  EXPECT_EQ(ActionPutdownAnyTile(nullptr, &module->items[west], 0, 12, 12, 0), 1);
  EXPECT_EQ(Chain(12, 12), (std::vector<int16_t>{carried.carried[0], carried.carried[1]}));
  for (const int16_t item : Chain(12, 12)) {
    EXPECT_EQ(module->items[item].position, TilePositionNorthwest);
  }
  EXPECT_EQ(Carried(west).carried[0], 0);

  const int16_t south = Monster(TilePositionSouth, 1);
  // The south side has two corners and the choice is a draw out of two; the seeded 1 gives
  // southwest.
  SeedFor({{2, 1}});
  EXPECT_EQ(ActionPutdownObjectTile(nullptr, &module->items[south], thing, 0, 12, 13, 0), 1);
  EXPECT_EQ(module->items[Chain(12, 13)[0]].position, TilePositionSouthwest);
  EXPECT_EQ(ActionPutdownObjectTile(nullptr, &module->items[south], thing, 0, 12, 13, 0), 0);
}

}  // namespace
