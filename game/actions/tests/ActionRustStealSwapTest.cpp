// Rusting carried objects, stealing them and swapping objects of one type
// for another in slots, on tiles and throughout the dungeon.
#include <gtest/gtest.h>

#include "game/actions/ActionRustStealSwap.h"
#include "game/world/tests/WorldTriggerFixture.h"

namespace {

// Checks how objects carried or lying about are rusted, stolen or exchanged for another type. The
// fixture puts Tam and Bo on tile (10, 10) and provides two holdable types, A to be replaced and B
// to replace it. Tests place items straight into slots, tiles or a monster's load, run one action,
// then look at the item indices and types left behind. An unchanged index means the same object
// stayed, while the count of a type over the whole item table shows whether objects were lost or
// doubled.
class ActionRustStealSwap : public WorldTriggerFixture {
 protected:
  ActionRustStealSwap() {
    Start();
    tam = AddSturdy(0, "Tam");
    bo = AddSturdy(1, "Bo");
    typeA = Holdable();
    typeB = Holdable();
    typeB->defaultCharge = -1;  // takes the power as its charge
  }
  ObjectDefinition* Holdable() {
    ObjectDefinition* type = MakeStandard();
    type->shape = ShapeLeftHand | ShapeRightHand | ShapeRemovable;
    return type;
  }
  int16_t Hold(CharacterRecord* member, int32_t slot, ObjectDefinition* type) {
    // The slot is written directly, with no check of the type's shape and no update of the
    // member's load; whatever index stood there is overwritten.
    return member->slots[slot] = NewItem(type);
  }
  const ObjectDefinition* TypeIn(int16_t item) const { return module->ItemObject(item); }
  int16_t Charge(int16_t item) const { return module->items[item].Standard()->charge; }
  int Count(const ObjectDefinition* type) const {
    int count = 0;
    // The scan covers the whole table, so it counts objects on tiles, in slots, in the mouse hand
    // and in a monster's load alike.
    for (int16_t item = 1; item < ItemTableSize; ++item) count += TypeIn(item) == type ? 1 : 0;
    return count;
  }
  MonsterItemData& MonsterData(int16_t monster) { return *module->items[monster].Monster(); }

  CharacterRecord* tam = nullptr;
  CharacterRecord* bo = nullptr;
  ObjectDefinition* typeA = nullptr;
  ObjectDefinition* typeB = nullptr;
};

TEST_F(ActionRustStealSwap, RustStopsAtTheFirstObjectThatRusts) {
  // Only type A can rust. The plain object on the head has no such conversion and is passed over,
  // the legs change, and the walk ends before the backpack.
  typeA->conversions[ConvertRust].newObject = ObjectNumber(typeB);
  const int16_t plain = Hold(tam, SlotHead, MakeStandard());
  Hold(tam, SlotLegs, typeA);
  const int16_t spared = Hold(tam, SlotBackpack, typeA);
  EXPECT_EQ(ActionRustCharacter(tam, 100, SlotRangeAll[0], SlotRangeAll[1]), 1);
  EXPECT_EQ(tam->slots[SlotHead], plain);
  EXPECT_EQ(TypeIn(tam->slots[SlotLegs]), typeB);
  EXPECT_EQ(tam->slots[SlotBackpack], spared);
  EXPECT_EQ(ActionRustCharacter(tam, 100, 5, 4), 0);  // an empty range
  EXPECT_EQ(ActionRustMouse(100), 0);
}

TEST_F(ActionRustStealSwap, AThiefTakesOneObjectPerMemberThenOnlyRuns) {
  const int16_t thief = Place(MakeObject(ObjectKindMonster), 10, 9);
  MonsterItemData& carried = MonsterData(thief);
  // Places 0 and 1 stay free, just enough for one object from each member.
  for (int i = 2; i < MonsterCarriedCount; ++i) carried.carried[i] = NewItem(typeA);
  const int16_t tamsLeft = Hold(tam, SlotLeftHand, typeA);
  const int16_t tamsRight = Hold(tam, SlotActionHand, typeA);
  const int16_t bosRight = Hold(bo, SlotActionHand, typeA);
  // Slots 4 and 5 are the two hands. Tam loses the left and keeps the other, as the thief moves on
  // to Bo after one success.
  EXPECT_EQ(ActionStealPartyHands(&module->items[thief], 100, 4, 5), 1);
  EXPECT_EQ(carried.carried[0], tamsLeft);
  EXPECT_EQ(carried.carried[1], bosRight);
  EXPECT_EQ(tam->slots[SlotActionHand], tamsRight);
  EXPECT_EQ(carried.fear, 32767);
  // Fear is cleared so that the 32767 found afterwards must come from the second theft. The thief
  // is full by then: it takes nothing, still returns 1 and runs.
  carried.fear = 0;
  EXPECT_EQ(ActionStealCharacter(tam, &module->items[thief], 100, 4, 5), 1);
  EXPECT_EQ(tam->slots[SlotActionHand], tamsRight);
  EXPECT_EQ(carried.fear, 32767);
}

TEST_F(ActionRustStealSwap, WithNoThiefTheObjectDropsWhereTheMemberStands) {
  const int16_t item = Hold(bo, SlotActionHand, typeA);
  EXPECT_EQ(ActionStealCharacter(bo, nullptr, 100, 5, 5), 1);
  EXPECT_EQ(bo->slots[SlotActionHand], 0);
  EXPECT_EQ(Chain(10, 10), (std::vector<int16_t>{item}));
  // The object lands in the member's own corner of the party's tile.
  EXPECT_EQ(module->items[item].position, module->GetMemberTilePosition(bo));
}

TEST_F(ActionRustStealSwap, WithoutTypeAOnlyAnEmptySlotGetsAB) {
  // With no member named, Tam gets the new object. The second call finds his hand full and returns
  // 0, without trying Bo's empty one.
  EXPECT_EQ(ActionSwapCharacterHands(nullptr, nullptr, typeB, 40, 5, 5), 1);
  const int16_t made = tam->slots[SlotActionHand];
  EXPECT_EQ(TypeIn(made), typeB);
  EXPECT_EQ(Charge(made), 40);
  EXPECT_EQ(ActionSwapCharacterHands(nullptr, nullptr, typeB, 40, 5, 5), 0);
  EXPECT_EQ(tam->slots[SlotActionHand], made);
}

TEST_F(ActionRustStealSwap, TheSwapOnThePartysTileReachesSlotsAndTheMouseHand) {
  Hold(bo, SlotBackpack + 2, typeA);
  module->party.mouseItem = NewItem(typeA);
  Place(typeA, 10, 10);
  // One A lies in a pack, one in the mouse hand and one on the tile. All three become B, and only
  // the last may appear in the tile's chain.
  EXPECT_EQ(ActionSwapTile(typeA, typeB, 30, 10, 10, 0), 1);
  EXPECT_EQ(TypeIn(bo->slots[SlotBackpack + 2]), typeB);
  EXPECT_EQ(TypeIn(module->party.mouseItem), typeB);
  EXPECT_EQ(Count(typeA), 0);
  EXPECT_EQ(Count(typeB), 3);
  const std::vector<int16_t> chain = Chain(10, 10);
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_EQ(TypeIn(chain[0]), typeB);
  EXPECT_EQ(Charge(chain[0]), 30);
}

TEST_F(ActionRustStealSwap, ASwappedMonsterGivesItsHealthInPercent) {
  ObjectDefinition* beast = MakeObject(ObjectKindMonster);
  const int16_t monster = Place(beast, 12, 12, 0, TilePositionCentre);
  MonsterData(monster).health = 150;
  MonsterData(monster).healthMax = 600;
  MonsterData(monster).carried[0] = NewItem(typeA);
  EXPECT_EQ(ActionSwapTile(beast, typeB, 0, 12, 12, 0), 1);
  EXPECT_EQ(Count(beast), 0);
  const std::vector<int16_t> chain = Chain(12, 12);
  ASSERT_EQ(chain.size(), 1u);
  // The power passed is 0, so the charge comes from the monster's health: 150 x 100 / 600 = 25.
  EXPECT_EQ(Charge(chain[0]), 25);
  // What the monster carried (not of its type) went with it.
  EXPECT_EQ(Count(typeA), 0);
  EXPECT_EQ(Count(typeB), 1);

  // No health to measure: a drawn power.
  const int16_t feeble = Place(beast, 12, 13, 0, TilePositionCentre);
  MonsterData(feeble).healthMax = 0;
  // Its eight empty places draw a power each before its own is drawn.
  SeedWhere([] {
    for (int place = 0; place < MonsterCarriedCount; ++place) RandNext();
    // The ninth draw must leave 6, because the eight before it go to the empty places.
    return RandNext() % 100 == 6;
  });
  ActionSwapTile(beast, typeB, 0, 12, 13, 0);
  // The drawn power is the remainder plus one, so 6 gives 7 and a power of 0 cannot come up.
  EXPECT_EQ(Charge(Chain(12, 13)[0]), 7);
}

// The new A's join the chain's end and are not swapped again.
TEST_F(ActionRustStealSwap, SwappingATypeForItselfTakesOnePass) {
  Place(typeA, 12, 12);
  Place(typeA, 12, 12);
  // Were the new objects visited as well, a swap of A for A would never run out of A's to replace.
  // Two go in and two must remain.
  EXPECT_EQ(ActionSwapTile(typeA, typeA, 5, 12, 12, 0), 1);
  EXPECT_EQ(Chain(12, 12).size(), 2u);
  EXPECT_EQ(Count(typeA), 2);
  // South of (12, 11) is (12, 12), the tile just filled. A null second type removes the A's and
  // puts nothing in their place.
  EXPECT_EQ(ActionSwapTileInFront(typeA, nullptr, 5, 12, 11, 0, DirectionSouth), 1);
  EXPECT_EQ(Count(typeA), 0);
}

TEST_F(ActionRustStealSwap, TheFastSwapRetypesInPlaceOnlyWithinAKind) {
  const int16_t onTile = Place(typeA, 12, 12, 0, TilePositionSoutheast);
  const int16_t held = Hold(tam, SlotBackpack, typeA);
  module->items[onTile].Standard()->charge = 17;
  // A standard object cannot be retyped as a floor item, so the call returns 0 and changes
  // nothing. A null type is refused too, unlike in the tile swap, where it deletes.
  EXPECT_EQ(ActionSwapGlobalFast(typeA, MakeObject(ObjectKindFloor)), 0);
  EXPECT_EQ(ActionSwapGlobalFast(typeA, nullptr), 0);
  EXPECT_EQ(TypeIn(onTile), typeA);
  // The items keep their indices, so the slot and the tile chain that refer to them need no
  // change.
  EXPECT_EQ(ActionSwapGlobalFast(typeA, typeB), 1);
  EXPECT_EQ(TypeIn(onTile), typeB);
  EXPECT_EQ(TypeIn(held), typeB);
  EXPECT_EQ(tam->slots[SlotBackpack], held);
  EXPECT_EQ(Chain(12, 12), (std::vector<int16_t>{onTile}));
  EXPECT_EQ(module->items[onTile].position, TilePositionSoutheast);
  // The charge of 17 survives, although type B takes the power as its charge when it is newly
  // made.
  EXPECT_EQ(Charge(onTile), 17);
  // No A is left to retype, so the same call now returns 0.
  EXPECT_EQ(ActionSwapGlobalFast(typeA, typeB), 0);
}

}  // namespace
