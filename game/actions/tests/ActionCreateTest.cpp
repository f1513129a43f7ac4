// The creating actions: objects on the floor, in a hand, in the mouse hand,
// in an empty flask, and hazes.
#include <gtest/gtest.h>

#include "game/actions/ActionCreate.h"
#include "game/world/tests/WorldTriggerFixture.h"

namespace {

// Runs the creating actions in a small dungeon and reads the outcome straight from the item table,
// the member's slots, the mouse hand and the tile chains. The constructor starts the world first,
// then adds Tam and the type to be made, whose shape allows either hand. A test may fill slots
// with Hold, then calls an action and follows the item number it finds to its type, charge or
// strength. Where a return value is checked, 10 means the thing was made and 0 that it was not.
class ActionCreate : public WorldTriggerFixture {
 protected:
  ActionCreate() {
    Start();
    member = AddSturdy(0, "Tam");
    made = MakeStandard();
    made->shape = ShapeLeftHand | ShapeRightHand | ShapeRemovable;
  }
  // Writes the slot directly, so a number already there is overwritten and its item stays in the
  // table without a holder.
  int16_t Hold(int32_t slot, ObjectDefinition* type) {
    const int16_t item = NewItem(type);
    member->slots[slot] = item;
    return item;
  }
  // Reads the Standard() data, so the item must be of the standard kind; spells and hazes are read
  // through Spell() and Floor() instead.
  int16_t Charge(int16_t item) const { return module->items[item].Standard()->charge; }
  const ObjectDefinition* TypeIn(int16_t item) const { return module->ItemObject(item); }

  CharacterRecord* member = nullptr;
  ObjectDefinition* made = nullptr;
};

TEST_F(ActionCreate, InHandSparesTheHandBeingConverted) {
  const int16_t converted = Hold(SlotActionHand, MakeStandard());
  // The second argument points at the slot whose item is being converted. That item keeps the
  // action hand, and the new one goes to the left.
  ActionCreateNewInHand(member, &member->slots[SlotActionHand], made, 10);
  EXPECT_EQ(member->slots[SlotActionHand], converted);
  EXPECT_EQ(TypeIn(member->slots[SlotLeftHand]), made);
  // Both hands full: onto the party's tile where the member stands.
  ActionCreateNewInHand(member, nullptr, made, 10);
  const std::vector<int16_t> chain = Chain(10, 10);
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_EQ(TypeIn(chain[0]), made);
  EXPECT_EQ(module->items[chain[0]].position, module->GetMemberTilePosition(member));
  // An empty action hand takes it first.
  member->slots[SlotActionHand] = 0;
  ActionCreateNewInHand(member, nullptr, made, 10);
  EXPECT_EQ(TypeIn(member->slots[SlotActionHand]), made);
}

TEST_F(ActionCreate, InFlaskFillsTheHandThatHoldsTheFlask) {
  ObjectDefinition* flask = TypeWith(ObjectKindStandard, ObjectRole::Flask);
  made->defaultCharge = 5;
  Hold(SlotActionHand, MakeStandard());
  Hold(SlotLeftHand, flask);
  // No member is passed, yet Tam's hands are searched, and the flask is found in the left one.
  // Power 150 gives a charge of 100, and the type's default of 5 plays no part.
  EXPECT_EQ(ActionCreateNewInFlask(nullptr, made, 150), 10);
  EXPECT_EQ(TypeIn(member->slots[SlotLeftHand]), made);
  EXPECT_EQ(Charge(member->slots[SlotLeftHand]), 100);
  int flasks = 0;
  // Number 0 stands for no item, so the count starts at 1. Going through the whole table shows
  // that the flask is used up, not just out of the hand.
  for (int16_t item = 1; item < ItemTableSize; ++item) flasks += TypeIn(item) == flask ? 1 : 0;
  EXPECT_EQ(flasks, 0);
  EXPECT_EQ(ActionCreateNewInFlask(nullptr, made, 150), 0);
  EXPECT_EQ(Logged("AddMessage"),
            (std::vector<std::string>{
                "AddMessage \"Tam NEEDS AN EMPTY FLASK IN HAND FOR POTION.\" 32"}));
}

TEST_F(ActionCreate, AFullItemTableMakesNothing) {
  made->defaultCharge = -1;  // the charge is set on what was made
  // Full hands leave the floor as the place for the new thing, so the party's tile is where it
  // would show.
  Hold(SlotActionHand, MakeStandard());
  Hold(SlotLeftHand, MakeStandard());
  std::vector<int16_t> filled;
  // An object of -1 marks a free entry. The entries taken here are remembered, so that only they
  // are freed at the end and items in use keep their types.
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    if (module->items[item].object != -1) continue;
    module->items[item].object = 0;
    filled.push_back(item);
  }
  ActionCreateNewInHand(member, nullptr, made, 10);
  EXPECT_TRUE(Chain(10, 10).empty());
  for (const int16_t item : filled) module->items[item].object = -1;
}

TEST_F(ActionCreate, AChargeFromThePowerOnlyForTypesThatAskForIt) {
  // A default of -1 asks for the power as the charge. On the floor 150 is kept whole, unlike in a
  // flask.
  made->defaultCharge = -1;
  EXPECT_EQ(ActionCreateNewOnFloor(made, 150, 11, 11, 0, TilePositionNortheast, DirectionNorth),
            10);
  const std::vector<int16_t> chain = Chain(11, 11);
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_EQ(Charge(chain[0]), 150);
  EXPECT_EQ(ActionCreateNewInMouse(made, 60), 10);
  const int16_t mouse = module->party.mouseItem;
  EXPECT_EQ(Charge(mouse), 60);
  ActionCreateNewInMouse(made, 70);  // the mouse hand is full
  EXPECT_EQ(module->party.mouseItem, mouse);
  // Any real default wins over the power: 40 is expected although 70 is passed. The mouse hand
  // must be emptied first, since a full one keeps its item.
  made->defaultCharge = 40;
  module->party.mouseItem = 0;
  ActionCreateNewInMouse(made, 70);
  EXPECT_EQ(Charge(module->party.mouseItem), 40);
}

// The new thing of each creating action in the air: the spell's power and
// the launched object's thrower.
TEST_F(ActionCreate, ASpellIsMadeAtMostAHundredStrongAndAnObjectInTheAirFlies) {
  ObjectDefinition* spark = MakeObject(ObjectKindSpell);
  struct Case {
    int32_t power;
    int16_t made;
  };
  // The powers lie above, at and below the limit: 150 is cut to 100, while 100 and 60 pass
  // unchanged.
  for (const Case& c : {Case{150, 100}, Case{100, 100}, Case{60, 60}}) {
    EXPECT_EQ(ActionCreateNewSpell(member, nullptr, spark, c.power, 12, 12, 0, TilePositionNorthwest,
                                   DirectionEast),
              10);
    const std::vector<int16_t> chain = Chain(12, 12);
    ASSERT_EQ(chain.size(), 1u) << c.power;
    EXPECT_EQ(module->items[chain[0]].Spell()->power, c.made) << c.power;
    uint8_t x = 12, y = 12, level = 0;
    // Each pass clears its tile, so the next one can again expect a chain of one.
    module->RemoveItemFromTile(chain[0], x, y, level);
    module->DestroyItem(chain[0], true);
  }
  // Away from the party nobody throws; on its tile the member does.
  struct Launch {
    uint8_t x;
    int16_t thrower;
  };
  // The party stands on (10, 10), so only the second launch starts from its tile. Its thrower 0 is
  // the number Tam was added under.
  for (const Launch& l : {Launch{12, -1}, Launch{10, 0}}) {
    EXPECT_EQ(ActionCreateNewInAir(member, nullptr, made, 100, l.x, 10, 0, TilePositionNorthwest,
                                   DirectionNorth),
              10);
    const std::vector<int16_t> chain = Chain(l.x, 10);
    ASSERT_EQ(chain.size(), 1u) << int{l.x};
    const int16_t flying = chain[0];
    EXPECT_EQ(TypeIn(flying), made);
    // No tick has run, so the object is still on its launch tile, but it already has range left
    // and a direction.
    EXPECT_GT(module->items[flying].Standard()->rangeLeft, 0) << int{l.x};
    EXPECT_EQ(module->items[flying].Standard()->throwerMember, l.thrower) << int{l.x};
    EXPECT_EQ(module->items[flying].Standard()->flightDirection, DirectionNorth);
    uint8_t x = l.x, y = 10, level = 0;
    module->RemoveItemFromTile(flying, x, y, level);
    module->DestroyItem(flying, true);
  }
}

TEST_F(ActionCreate, HazesAddUpByTheirKind) {
  ObjectDefinition* haze = TypeWith(ObjectKindFloor, ObjectRole::Haze);
  ObjectDefinition* mirror = TypeWith(ObjectKindFloor, ObjectRole::Haze);
  mirror->flags[FlagReflector] = 1;
  // Four calls leave two items, because a haze adds to one of its own type. Each type gets a power
  // of 40 in all, so 200 is five per point and 80 is two.
  for (ObjectDefinition* type : {haze, mirror}) {
    ActionCreateHazeOnTile(type, 12, 12, 0, 20);
    ActionCreateHazeOnTile(type, 12, 12, 0, 20);
  }
  const std::vector<int16_t> chain = Chain(12, 12);
  ASSERT_EQ(chain.size(), 2u);
  EXPECT_EQ(module->items[chain[0]].Floor()->strength, 200);
  EXPECT_EQ(module->items[chain[1]].Floor()->strength, 80);
  // East of (12, 12) is (13, 12). That tile holds no haze yet, so the strength is that of a single
  // call: 5 x 20 = 100.
  ActionCreateHazeOnTileInFront(mirror, 12, 12, 0, DirectionEast, 20);
  ASSERT_EQ(Chain(13, 12).size(), 1u);
  EXPECT_EQ(module->items[Chain(13, 12)[0]].Floor()->strength, 100);
}

}  // namespace
