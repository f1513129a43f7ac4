// Item conversion: refreshing, vanishing, the action with its member, place
// and facing, and the new object placed by its kind.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/actions/ActionConversion.h"
#include "game/actions/ActionHits.h"
#include "game/world/WorldDepthCaps.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/party/WorldDeparture.h"
#include "game/world/tests/WorldTriggerFixture.h"
#include "module/verify/ItemTableCheck.h"

namespace {

// RecordConverted writes these and the fixture's constructor clears them, so a test sees only its
// own calls. The pointers in seen are compared by address.
ActionArguments seen;
int seenCalls = 0;
// The 10 differs from the 0 that a conversion without an action returns, so a test can tell that
// the handler's result came back through ConvertItem.
int32_t RecordConverted(const ActionArguments& a) {
  seen = a;
  ++seenCalls;
  return 10;
}

// Shared helpers for the tests below: Into builds a conversion, ConvertOnTile runs it on an item
// lying on a tile, and ItemsOf shows what the table holds afterwards. A handler put into
// ActionHandlers stands in for the real action of its slot.
class ActionConversion : public WorldTriggerFixture {
 protected:
  ActionConversion() {
    seen = ActionArguments{};
    seenCalls = 0;
  }

  // A conversion into the type (-1 vanish) with the action of the slot (-1
  // none) and the power.
  ConversionRecord Into(const ObjectDefinition* type, int actionSlot = -1, int32_t power = 0,
                        int16_t sound = -1) const {
    // The fields are filled by position, so a change in the order of ConversionRecord must be
    // followed here. A missing type, sound or action is -1, never 0.
    return ConversionRecord{type != nullptr ? ObjectNumber(type) : int16_t{-1},
                            sound,
                            actionSlot >= 0 ? ActionNumber(actionSlot) : int16_t{-1},
                            -1,
                            -1,
                            power};
  }
  // Converts an item lying on a tile, as given (placement 0).
  int32_t ConvertOnTile(int16_t item, const ConversionRecord& conversion, uint8_t facing = 0,
                        int32_t placement = PlaceAsGiven) {
    // The place comes from the item's own record, so this suits only an item that lies on a tile.
    // Both slot pointers are null, and no charge or range is handed on.
    const ItemRecord& record = module->items[item];
    return ConvertItem(item, conversion, 0, 0, 0, nullptr, nullptr, record.x, record.y,
                       record.level, record.position, facing, placement, nullptr);
  }
  // The items of the type anywhere in the table.
  std::vector<int16_t> ItemsOf(const ObjectDefinition* type) const {
    std::vector<int16_t> found;
    // Item 0 means no item, so the search starts at 1. The result is in table order, which need
    // not be the order on a tile.
    for (int16_t item = 1; item < ItemTableSize; ++item) {
      if (module->ItemObject(item) == type) found.push_back(item);
    }
    return found;
  }
};

// Converting into its own type keeps the item's number and its tile; only its data starts again
// from the type's defaults.
TEST_F(ActionConversion, TheSameTypeKeepsTheItemAndStartsItAfresh) {
  ObjectDefinition* torch = MakeStandard();
  torch->defaultLifetime = 50;
  ObjectDefinition* troll = MakeObject(ObjectKindMonster);
  Start();
  // The three charges cover the cases below zero, at zero and above. Only a negative default is
  // replaced, by 1 here as the conversion has no power; a default of 0 stays 0.
  for (const int16_t charge : {-1, 0, 5}) {
    torch->defaultCharge = charge;
    const int16_t item = Place(torch, 7, 7);
    StandardItemData* data = module->items[item].Standard();
    // Lifetime 3 and charge 9 match none of the expected values, so the checks pass only if both
    // fields were really reset.
    data->lifetime = 3;
    data->charge = 9;
    module->items[item].requiresUpdate = 0;
    int16_t hand = 0;
    // The first slot pointer is null and the second is the hand, so the item's number is written
    // to the hand although the item was not taken from one.
    EXPECT_EQ(ConvertItem(item, Into(torch), 0, 0, 0, nullptr, &hand, 7, 7, 0, 0, 0, PlaceAsGiven,
                          nullptr),
              0);
    EXPECT_EQ(Chain(7, 7), std::vector<int16_t>{item});
    EXPECT_EQ(data->lifetime, 50);
    EXPECT_EQ(data->charge, charge < 0 ? 1 : charge) << charge;
    EXPECT_EQ(hand, item);
    EXPECT_EQ(module->items[item].requiresUpdate, 1);
    uint8_t x = 7, y = 7, level = 0;
    // Clears the tile for the next charge, whose check expects exactly one item on it.
    module->RemoveItemFromTile(item, x, y, level);
  }
  const int16_t monster = Place(troll, 8, 8);
  module->items[monster].Monster()->health = 10;
  module->items[monster].Monster()->healthMax = 400;
  ConvertOnTile(monster, Into(troll));
  // A monster gets back its own maximum of 400, set above on the item itself, not a value from its
  // type.
  EXPECT_EQ(module->items[monster].Monster()->health, 400);
}

TEST_F(ActionConversion, AVanishingObjectPlaysItsSoundAndLeaves) {
  ObjectDefinition* bubble = MakeStandard();
  const int16_t pop = Sound("SOUND_POP");
  const int16_t item = Place(bubble, 7, 6);
  Start();
  // With no action to run the result is 0; the sound still plays, at the item's tile.
  EXPECT_EQ(ConvertOnTile(item, Into(nullptr, -1, 0, pop)), 0);
  // An object number of -1 marks a free slot in the item table.
  EXPECT_EQ(module->items[item].object, -1);
  EXPECT_TRUE(Chain(7, 6).empty());
  EXPECT_EQ(Logged("MakeSoundXYZ"),
            std::vector<std::string>{"MakeSoundXYZ SOUND_POP 7.000 6.000 0 queued=0 repeat=0 "
                                     "reach=2 buffer=none music=0"});
}

// Two members are in the party and the second one drinks, so a conversion that simply took the
// first member would be caught.
TEST_F(ActionConversion, APotionDrunkFromTheHandLeavesItsFlaskThereAndHealsTheDrinker) {
  CharacterRecord* first = AddSturdy(0, "Ann");
  CharacterRecord* drinker = AddSturdy(1, "Tam");
  ObjectDefinition* flask = MakeStandard();
  ObjectDefinition* potion = MakeStandard();
  const int heal = Slot("ACTION_HEAL_CHARACTER");
  potion->conversions[ConvertConsume] = Into(flask, heal, 50, Sound("SOUND_GULP"));
  Start();
  ActionHandlers[heal] = RecordConverted;
  const int16_t drunk = NewItem(potion);
  drinker->slots[SlotActionHand] = drunk;
  int16_t* hand = &drinker->slots[SlotActionHand];
  const PartyRecord& party = module->party;
  // No member is passed: the last argument is null. The drinker has to be found from the slot
  // pointer, which names the action hand as both the old and the new place.
  EXPECT_EQ(
      ConvertItem(drunk, potion->conversions[ConvertConsume], 0, 0, 0, hand, hand, party.x, party.y,
                  party.level, TilePositionCentre, party.facing, PlaceOnPartysTile, nullptr),
      10);
  EXPECT_EQ(seen.member, drinker);
  EXPECT_NE(seen.member, first);
  EXPECT_EQ(seen.power, 50);
  EXPECT_EQ(seen.target, &module->items[drunk]);
  // The call gives the centre of the tile, but the action is told where on the tile the drinker
  // stands.
  EXPECT_EQ(seen.position, module->GetMemberTilePosition(drinker));
  // The slot comes before the placement: the flask is in the hand and the party's tile stays
  // empty, although PlaceOnPartysTile was given.
  EXPECT_EQ(module->ItemObject(*hand), flask);
  EXPECT_TRUE(ItemsOf(potion).empty());
  EXPECT_TRUE(Chain(party.x, party.y).empty());
}

TEST_F(ActionConversion, AConversionWithoutFacingDrawsOneForItsAction) {
  ObjectDefinition* door = MakeObject(ObjectKindDoor);
  const int light = Slot("ACTION_LIGHT");
  const int16_t item = Place(door, 7, 7, 0, TilePositionCentre);
  Start();
  ActionHandlers[light] = RecordConverted;
  // SeedFor sets a seed whose first draw leaves 3 when divided by 4, so the facing drawn must be
  // 3. DrawsSince then shows that it took a single draw.
  const uint32_t seed = SeedFor({{4, 3}});
  // A facing of 255 stands for none given.
  ConvertOnTile(item, Into(door, light), 255);
  EXPECT_EQ(seen.facing, 3);
  EXPECT_EQ(DrawsSince(seed), 1);
  // A facing given is the action's; without an action nothing is drawn.
  const uint32_t again = RandGetSeed();
  ConvertOnTile(item, Into(door, light), 2);
  EXPECT_EQ(seen.facing, 2);
  ConvertOnTile(item, Into(door), 255);
  EXPECT_EQ(DrawsSince(again), 0);
}

// The item lies at (7, 6) northeast flying south, the call names (9, 8) southeast facing west, and
// the party stands elsewhere facing east. No two sources agree, so each expected value shows which
// one was used.
TEST_F(ActionConversion, TheNewObjectGoesWhereThePlacementSays) {
  ObjectDefinition* egg = MakeStandard();
  ObjectDefinition* chick = MakeObject(ObjectKindMonster);
  // With four to a tile a monster may stand in a corner, so the corner it was given can be read
  // back.
  chick->numberPerTile = 4;
  const int light = Slot("ACTION_LIGHT");
  Start();
  ActionHandlers[light] = RecordConverted;
  module->party.facing = DirectionEast;
  struct Case {
    const char* what;
    int32_t placement;
    bool action;
    std::tuple<int, int, int, int> where;  // x, y, position, facing
  };
  // The last case has the same placement as the one before it but no action, and lands as given:
  // the placement counts only when the conversion has an action.
  const Case cases[] = {
      {"as given", PlaceAsGiven, true, {9, 8, TilePositionSoutheast, DirectionWest}},
      {"where it lay, facing its way",
       PlaceWhereItLies,
       true,
       {7, 6, TilePositionNortheast, DirectionSouth}},
      // A monster made on the party's tile steps ahead of it.
      {"on the party's tile", PlaceOnPartysTile, true, {11, 10, TilePositionCentre, DirectionEast}},
      {"without an action, as given",
       PlaceOnPartysTile,
       false,
       {9, 8, TilePositionSoutheast, DirectionWest}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int16_t item = Place(egg, 7, 6, 0, TilePositionNortheast);
    module->items[item].Standard()->flightDirection = DirectionSouth;
    // The 100 is the charge handed on, which gives the monster its power.
    ConvertItem(item, Into(chick, c.action ? light : -1), 100, 0, 0, nullptr, nullptr, 9, 8, 0,
                TilePositionSoutheast, DirectionWest, c.placement, nullptr);
    const std::vector<int16_t> made = ItemsOf(chick);
    ASSERT_EQ(made.size(), 1u);
    const ItemRecord& record = module->items[made[0]];
    EXPECT_EQ(std::make_tuple(int{record.x}, int{record.y}, int{record.position},
                              int{record.Monster()->facing}),
              c.where);
    // The monster must leave both the tile and the table, or the next case would find two of them.
    uint8_t x = record.x, y = record.y, level = 0;
    module->RemoveItemFromTile(made[0], x, y, level);
    module->DestroyItem(made[0], true);
  }
}

// Leaving the head slot turns the helm into a loose helm before the outer conversion is done. The
// outer one must still act on that same item: only the rust may remain, and it sits in the slot.
TEST_F(ActionConversion, AnUnequipConversionOnTheWayOutLeavesTheObjectThatIsFreed) {
  CharacterRecord* member = AddSturdy(0);
  ObjectDefinition* helm = MakeStandard();
  ObjectDefinition* looseHelm = MakeStandard();
  ObjectDefinition* rust = MakeStandard();
  // The types share the head shape so that the head slot suits each of them.
  helm->shape = looseHelm->shape = rust->shape = ShapeHead;
  helm->conversions[ConvertUnequip] = Into(looseHelm);
  Start();
  const int16_t worn = NewItem(helm);
  member->slots[SlotHead] = worn;
  int16_t* head = &member->slots[SlotHead];
  // The same slot is passed as the place the object leaves and the place its product goes to.
  ConvertItem(worn, Into(rust), 0, 0, 0, head, head, 10, 10, 0, TilePositionCentre, 0,
              PlaceOnPartysTile, member);
  EXPECT_EQ(module->ItemObject(*head), rust);
  EXPECT_TRUE(ItemsOf(helm).empty());
  EXPECT_TRUE(ItemsOf(looseHelm).empty());
  EXPECT_TRUE(Chain(10, 10).empty());
}

// Follows one standard object through the ways it can be placed: on floor, on wall, in a member's
// slot, in the mouse hand, and expired as soon as it is made.
TEST_F(ActionConversion, ANewObjectLiesInACornerOfAFloorOrOnASideOfAWallOrGoesToTheHand) {
  ObjectDefinition* coin = MakeStandard();
  ObjectDefinition* ash = MakeStandard();
  ObjectDefinition* ember = MakeStandard();
  ember->defaultLifetime = -1;
  ember->conversions[ConvertExpire] = Into(ash);
  CharacterRecord* member = AddSturdy(0);
  Start();
  // Makes column 6 a wall at row 6 while column 7 stays floor, so x alone chooses between the two
  // halves of the table below.
  SetSolid(6, 6, 0, 1);
  struct Case {
    uint8_t x;
    uint8_t position;
    int draw;  // RandNext mod 4 for the centre
    uint8_t lies;
  };
  // On floor a side becomes a corner, east giving northeast; on a wall a corner becomes a side,
  // northeast giving east. A place that already fits is kept, and the centre is settled by a draw:
  // 2 gives southeast on floor, 3 gives west on a wall.
  const Case cases[] = {
      {7, TilePositionEast, -1, TilePositionNortheast},
      {7, TilePositionSouthwest, -1, TilePositionSouthwest},
      {7, TilePositionCentre, 2, TilePositionSoutheast},
      {6, TilePositionNortheast, -1, TilePositionEast},
      {6, TilePositionWest, -1, TilePositionWest},
      {6, TilePositionCentre, 3, TilePositionWest},
  };
  for (const Case& c : cases) {
    // The new item draws its random value first.
    if (c.draw >= 0) SeedFor({{1, 0}, {4, c.draw}});
    // The last three arguments are power 0, range left 3 and initial range 4.
    const int16_t item =
        ConvertItemToSomething(coin, nullptr, c.x, 6, 0, c.position, DirectionNorth, 0, 3, 4);
    ASSERT_GT(item, 0);
    EXPECT_EQ(module->items[item].position, c.lies) << int{c.x} << " " << int{c.position};
    const StandardItemData* data = module->items[item].Standard();
    // The impact starts equal to the range left, so 3 appears twice. An object made this way has
    // neither thrower nor launcher, both -1.
    EXPECT_EQ(std::make_tuple(data->rangeLeft, data->rangeInitial, data->impact,
                              data->flightDirection, data->throwerMember, data->launcherObject),
              std::make_tuple(3, 4, 3, DirectionNorth, -1, -1));
    uint8_t x = c.x, y = 6, level = 0;
    module->RemoveItemFromTile(item, x, y, level);
  }
  // A charge of -1 is the maker's power, or a drawn one.
  coin->defaultCharge = -1;
  const int16_t strong = ConvertItemToSomething(coin, nullptr, 7, 7, 0, 0, 0, 60, 0, 0);
  EXPECT_EQ(module->items[strong].Standard()->charge, 60);
  // A draw of 41 out of 100 gives a charge of 42: one is added, so a drawn charge is never 0.
  SeedFor({{1, 0}, {100, 41}});
  const int16_t drawn = ConvertItemToSomething(coin, nullptr, 7, 7, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(module->items[drawn].Standard()->charge, 42);
  // With a hand slot it goes there; a member's slot is equipped.
  const int16_t held =
      ConvertItemToSomething(coin, &member->slots[SlotNeck], 7, 7, 0, 0, 0, 1, 0, 0);
  EXPECT_EQ(member->slots[SlotNeck], held);
  const int16_t inMouse =
      ConvertItemToSomething(coin, &module->party.mouseItem, 7, 7, 0, 0, 0, 1, 0, 0);
  EXPECT_EQ(module->party.mouseItem, inMouse);
  // A lifetime below 0 expires at once into what its expiry names.
  ConvertItemToSomething(ember, nullptr, 8, 8, 0, 0, 0, 1, 0, 0);
  EXPECT_TRUE(ItemsOf(ember).empty());
  ASSERT_EQ(ItemsOf(ash).size(), 1u);
  EXPECT_EQ(Chain(8, 8), ItemsOf(ash));
}

// Each monster is made on row 10, and the party stands at (10, 10), so the first two cases begin
// on its tile and the others two columns away.
TEST_F(ActionConversion, AMonsterMadeOnThePartysTileStandsAheadWhenItCan) {
  ObjectDefinition* troll = MakeObject(ObjectKindMonster);
  troll->defaultStrength = 400;
  troll->numberPerTile = 1;
  ObjectDefinition* pair = MakeObject(ObjectKindMonster);
  pair->numberPerTile = 2;
  Start();
  struct Case {
    const char* what;
    ObjectDefinition* type;
    uint8_t x;
    bool wallAhead;
    uint8_t position;
    std::tuple<int, int, int> lands;  // x, y, position
  };
  // With one monster to a tile the corner given is turned into the centre. With two to a tile a
  // corner becomes a side, northeast giving east.
  const Case cases[] = {
      {"ahead of the party", troll, 10, false, TilePositionNorthwest, {10, 9, TilePositionCentre}},
      {"with a wall ahead, pushed off the party's tile to the east",
       troll,
       10,
       true,
       TilePositionNorthwest,
       {11, 10, TilePositionCentre}},
      {"elsewhere, where made",
       troll,
       12,
       false,
       TilePositionNorthwest,
       {12, 10, TilePositionCentre}},
      {"two to a tile stand on sides",
       pair,
       12,
       false,
       TilePositionNortheast,
       {12, 10, TilePositionEast}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set anew in each case, so the wall of the second case is gone again for those after it.
    SetSolid(10, 9, 0, c.wallAhead ? 1 : 0);
    const int16_t item =
        ConvertItemToSomething(c.type, nullptr, c.x, 10, 0, c.position, DirectionSouth, 50, 0, 0);
    const ItemRecord& record = module->items[item];
    EXPECT_EQ(std::make_tuple(int{record.x}, int{record.y}, int{record.position}), c.lands);
    // The monster keeps the facing it was given even when it was moved off the party's tile.
    EXPECT_EQ(record.Monster()->facing, DirectionSouth);
    // The strength may vary, so the check is only that a new monster starts with its full health.
    EXPECT_EQ(record.Monster()->healthMax, record.Monster()->health);
    uint8_t x = record.x, y = record.y, level = 0;
    module->RemoveItemFromTile(item, x, y, level);
  }
}

// Each death makes the other type on the same tile, where it dies in turn. Without a limit this
// would never end, so the test passes only if the chain is cut and leaves a sound table.
TEST_F(ActionConversion, DeathsThatMakeMonstersOnAWalledInPartysTileStop) {
  // Neither can be pushed off the party's tile, so each is killed there,
  // and each dies into the other.
  ObjectDefinition* first = MakeObject(ObjectKindMonster);
  ObjectDefinition* second = MakeObject(ObjectKindMonster);
  for (ObjectDefinition* type : {first, second}) {
    type->defaultStrength = 100;
    type->numberPerTile = 1;
    for (int32_t& factor : type->damageFactors) factor = 100;
  }
  first->conversions[ConvertDeath] = Into(second);
  second->conversions[ConvertDeath] = Into(first);
  // These are the four neighbours of the party's tile at (10, 10), so no side is left to push a
  // monster to.
  for (const auto& [x, y] : {std::pair{10, 9}, {11, 10}, {10, 11}, {9, 10}}) {
    SetSolid(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 1);
  }
  Start();
  ConvertItemToSomething(first, nullptr, 10, 10, 0, TilePositionCentre, DirectionNorth, 100, 0, 0);
  EXPECT_EQ(Chain(10, 10).size(), 1u) << "the last one made stays";
  // Counts both types together, since which one is left depends on where the chain was cut.
  EXPECT_EQ(ItemsOf(first).size() + ItemsOf(second).size(), 1u);
}

// Adds a second level beneath the first and the types a pit treats differently: a walker, a flier,
// and a stone that may rest or be in flight.
class ActionConversionPit : public ActionConversion {
 protected:
  ActionConversionPit() {
    AddLevel(20, 20);
    pit = MakeObject(ObjectKindFloor, FlagPit);
    walker = MakeObject(ObjectKindMonster);
    for (int32_t& factor : walker->damageFactors) factor = 100;
    flier = MakeObject(ObjectKindMonster);
    flier->flying = true;
    stone = MakeStandard();
  }
  // Everything that may fall, on (x, y, level), in this order.
  void Fill(uint8_t x, uint8_t y, uint8_t level) {
    resting = Place(stone, x, y, level);
    flying = Place(stone, x, y, level);
    // Range left is what tells a stone in flight from one at rest, which is of the same type.
    module->items[flying].Standard()->rangeLeft = 5;
    monster = Place(walker, x, y, level, TilePositionSouthwest);
    module->items[monster].Monster()->health = 1000;
    floating = Place(flier, x, y, level);
  }
  ObjectDefinition* pit;
  ObjectDefinition* walker;
  ObjectDefinition* flier;
  ObjectDefinition* stone;
  // Item numbers set by Fill; 0 means none until then.
  int16_t resting = 0, flying = 0, monster = 0, floating = 0;
};

TEST_F(ActionConversionPit, APitDropsWhatRestsAndWalksOneLevelDownButNotALevitatingParty) {
  // Column 10 on the upper level is 10 + 5 = 15 across both levels, which is 15 - 7 = 8 on the
  // lower one. Dropped objects are therefore looked for at (8, 10, 1).
  module->levels[0]->offsetX = 5;
  module->levels[1]->offsetX = 7;  // the level below lies two cells further east
  Fill(10, 10, 0);
  module->party.x = 12;  // monsters never share the party's tile
  module->party.levitationTimer = 5;
  Start();
  const int16_t hole = ConvertItemToSomething(pit, nullptr, 10, 10, 0, 0, 0, 0, 0, 0);
  // The stone in flight and the flier stay, and the new pit joins the end of the chain.
  EXPECT_EQ(Chain(10, 10), (std::vector<int16_t>{flying, floating, hole}));
  // What falls lands in the order in which it lay above.
  EXPECT_EQ(Chain(8, 10, 1), (std::vector<int16_t>{resting, monster}));
  EXPECT_EQ(module->items[monster].position, TilePositionSouthwest);
  // The fall costs the walker 300 of its 1000 health, with its damage factors at 100, and it keeps
  // its corner.
  EXPECT_EQ(module->items[monster].Monster()->health, 700);
  // This second pit opens under the party itself, which has levitation time left: the game state
  // does not change and no falling sound is played.
  ConvertItemToSomething(pit, nullptr, 12, 10, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(worldHost.progState, InDungeonState);
  EXPECT_TRUE(Logged("MakeSoundXYZ").empty());
}

// The first stone to fall presses a plate below that destroys the next
// stone up on the pit's tile: the stone after that one falls all the same.
TEST_F(ActionConversionPit, AStoneTakenAwayByAFallDoesNotHoldUpTheRest) {
  module->party.x = 12;
  // Three stones of one type, so only their order tells them apart. The middle one is destroyed
  // while the first is landing, and the fall must go on to the last without relying on the place
  // the middle one held in the chain.
  const int16_t first = Place(stone, 10, 10, 0);
  const int16_t taken = Place(stone, 10, 10, 0);
  const int16_t last = Place(stone, 10, 10, 0);
  const int16_t plate = Place(TypeWith(ObjectKindFloor, ObjectRole::TriggerFloor), 10, 10, 1);
  // The plate's target is the stone still waiting on the upper level, not the one that presses it.
  TriggerRecord* trigger = Wire(plate, TriggerDestroyTargets, {taken});
  trigger->operatedBy = ObjectNumber(stone);
  trigger->on = 1;
  Start();
  const int16_t hole = ConvertItemToSomething(pit, nullptr, 10, 10, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(module->items[taken].object, -1);
  EXPECT_EQ(Chain(10, 10), std::vector<int16_t>{hole});
  // The plate was there first, so it leads the chain, with the two stones that fell behind it.
  EXPECT_EQ(Chain(10, 10, 1), (std::vector<int16_t>{plate, first, last}));
}

TEST_F(ActionConversionPit, ThePartyFallsUnlessItLevitates) {
  module->party.levitationTimer = 0;
  Start();
  // A timer that is not 0 beforehand shows that the fall starts it again.
  worldHost.stateTimer = 900;
  ConvertItemToSomething(pit, nullptr, 10, 10, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(worldHost.progState, FallDownPitState);
  EXPECT_EQ(worldHost.stateTimer, 0u);
  // The party's fall is heard with reach 0, where the sound of a vanishing object above has reach
  // 2.
  EXPECT_EQ(Logged("MakeSoundXYZ"),
            std::vector<std::string>{"MakeSoundXYZ SOUND_FALL 10.000 10.000 0 queued=0 repeat=0 "
                                     "reach=0 buffer=none music=0"});
}

TEST_F(ActionConversionPit, WithNoCellBelowNothingDrops) {
  struct Case {
    const char* what;
    uint8_t level;
    int16_t belowOffset;
  };
  // The first case has no level beneath it. In the second, the level below is shifted so far east
  // that column 7 above has no cell in it.
  const Case cases[] = {
      {"on the lowest level", 1, 5},
      {"over a cell outside the level below", 0, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    module->levels[1]->offsetX = c.belowOffset;
    // The two cases fill different levels, so what the first leaves behind cannot show up in the
    // chain of the second.
    Fill(7, 7, c.level);
    Start();
    const int16_t hole = ConvertItemToSomething(pit, nullptr, 7, 7, c.level, 0, 0, 0, 0, 0);
    EXPECT_EQ(Chain(7, 7, c.level),
              (std::vector<int16_t>{resting, flying, monster, floating, hole}));
    // A monster that does not fall is not hurt either.
    EXPECT_EQ(module->items[monster].Monster()->health, 1000);
  }
}

// The object is made for (7, 7) but ends up on a neighbouring wall, on the side that looks back at
// that tile: a wall to the west takes it on its east side.
TEST_F(ActionConversion, AWallObjectHangsOnTheWallThatFacesItsTileOrIsFreed) {
  ObjectDefinition* torch = MakeObject(ObjectKindWall);
  Start();
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> walls;
    uint8_t facing;
    std::tuple<int, int, int> hangs;  // x, y, side; x 0 freed
  };
  // In the first case both north and west are walls and the facing picks west, though north comes
  // earlier in the fixed order. In the second, nothing stands to the north, so the search goes on
  // to east before south.
  const Case cases[] = {
      {"the wall ahead first", {{7, 6}, {6, 7}}, DirectionWest, {6, 7, TilePositionEast}},
      {"else the first of north, east, south, west",
       {{8, 7}, {7, 8}},
       DirectionNorth,
       {8, 7, TilePositionWest}},
      {"a wall to the south takes it on its north side", {{7, 8}}, 255, {7, 8, TilePositionNorth}},
      {"on a wall itself, at the given side", {{7, 7}}, DirectionNorth, {7, 7, TilePositionSouth}},
      {"amid open tiles: freed", {}, DirectionNorth, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& wall : c.walls) SetSolid(wall.first, wall.second, 0, 1);
    const int16_t item =
        ConvertItemToSomething(torch, nullptr, 7, 7, 0, TilePositionSouth, c.facing, 0, 0, 0);
    // An expected x of 0 marks the case in which the object finds no wall; the call then returns 0
    // and the table keeps nothing of it.
    if (std::get<0>(c.hangs) == 0) {
      EXPECT_EQ(item, 0);
      EXPECT_TRUE(ItemsOf(torch).empty());
    } else {
      const ItemRecord& record = module->items[item];
      EXPECT_EQ(std::make_tuple(int{record.x}, int{record.y}, int{record.position}), c.hangs);
      EXPECT_EQ(Chain(record.x, record.y), std::vector<int16_t>{item});
      uint8_t x = record.x, y = record.y, level = 0;
      module->RemoveItemFromTile(item, x, y, level);
      module->DestroyItem(item, true);
    }
    // Opens the walls again, since a leftover one could attract the next case's object.
    for (const auto& wall : c.walls) SetSolid(wall.first, wall.second, 0, 0);
  }
}

TEST_F(ActionConversion, ADoorTurnsAcrossThePassageAndACloudHangsOnAClosedDoor) {
  ObjectDefinition* door = MakeObject(ObjectKindDoor);
  ObjectDefinition* cloud = MakeObject(ObjectKindCloud);
  Start();
  // A passage running east-west: solid north and south of the cell.
  SetSolid(7, 6, 0, 1);
  SetSolid(7, 8, 0, 1);
  // Walls to the north and south give axis 0. Opening the north side below is enough to give axis
  // 1.
  const int16_t across = ConvertItemToSomething(door, nullptr, 7, 7, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(module->items[across].Door()->axis, 0);
  EXPECT_EQ(module->items[across].position, TilePositionCentre);
  SetSolid(7, 6, 0, 0);
  const int16_t along = ConvertItemToSomething(door, nullptr, 7, 7, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(module->items[along].Door()->axis, 1);
  // Only the first door counts; it is closed and turned east-west.
  struct Case {
    uint8_t given;
    uint8_t lies;
  };
  // The clouds pile up on the tile from call to call; each check looks only at the position of the
  // cloud just made.
  const auto hangs = [&](std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      const int16_t item = ConvertItemToSomething(cloud, nullptr, 7, 7, 0, c.given, 0, 10, 0, 0);
      EXPECT_EQ(module->items[item].position, c.lies) << int{c.given};
    }
  };
  // With axis 0 a cloud keeps to the east or west side: northeast becomes east, southwest becomes
  // west, and north, which is neither, goes to the centre.
  hangs({{TilePositionNortheast, TilePositionEast},
         {TilePositionSouthwest, TilePositionWest},
         {TilePositionNorth, TilePositionCentre},
         {TilePositionWest, TilePositionWest}});
  // Turning the same door makes north and south the sides that count, so now northeast becomes
  // north and east goes to the centre.
  module->items[across].Door()->axis = 1;
  hangs({{TilePositionSoutheast, TilePositionSouth},
         {TilePositionNortheast, TilePositionNorth},
         {TilePositionEast, TilePositionCentre},
         {TilePositionSouth, TilePositionSouth}});
  // North would be kept on a closed door with this axis, so ending at the centre shows that the
  // open door is ignored.
  module->items[across].Door()->state = DoorStateOpen;
  const int16_t free =
      ConvertItemToSomething(cloud, nullptr, 7, 7, 0, TilePositionNorth, 0, 10, 0, 0);
  EXPECT_EQ(module->items[free].position, TilePositionCentre);
}

TEST_F(ActionConversion, ACloudsStrengthAndLifeFollowItsKind) {
  ObjectDefinition* cloud = MakeObject(ObjectKindCloud);
  Start();
  struct Case {
    int32_t kind;
    int32_t power;
    int16_t strength;
    int16_t life;
  };
  // The power is 40 throughout, so differences come from the kind alone: 6 keeps 2 of it, 8 keeps
  // 12 and 9 none, while only kinds 1 and 4 get a life of 3.
  for (const Case& c :
       {Case{1, 40, 40, 3}, Case{4, 40, 40, 3}, Case{5, 40, 40, 0}, Case{6, 40, 2, 0},
        Case{7, 40, 40, 0}, Case{8, 40, 12, 0}, Case{9, 40, 0, 0}}) {
    cloud->subType = c.kind;
    const int16_t item = ConvertItemToSomething(cloud, nullptr, 7, 7, 0, 0, 0, c.power, 0, 0);
    const CloudItemData* data = module->items[item].Cloud();
    EXPECT_EQ(std::make_tuple(data->strength, data->life), std::make_tuple(c.strength, c.life))
        << c.kind;
  }
  cloud->subType = 1;
  // With no power the strength is drawn as a charge is: the first draw belongs to the new item,
  // and the 7 that follows gives 8.
  SeedFor({{1, 0}, {100, 7}});
  const int16_t drawn = ConvertItemToSomething(cloud, nullptr, 7, 7, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(module->items[drawn].Cloud()->strength, 8);
}

TEST_F(ActionConversion, ASpellWithRangeFliesFromItsTile) {
  ObjectDefinition* fireball = MakeObject(ObjectKindSpell);
  Start();
  // Power 30, range left 6 and initial range 8 land in three separate fields, whereas InjectSpell
  // fills all three from the power.
  const int16_t item = ConvertItemToSomething(fireball, nullptr, 7, 7, 0, TilePositionNorth,
                                              DirectionEast, 30, 6, 8);
  const SpellItemData* data = module->items[item].Spell();
  EXPECT_EQ(std::make_tuple(data->power, data->powerLeft, data->powerInitial, data->direction,
                            data->casterMember, data->sourceObject),
            std::make_tuple(30, 6, 8, DirectionEast, -1, -1));
  EXPECT_EQ(Chain(7, 7), std::vector<int16_t>{item});
  // Without range it bursts where it is made, lying on no tile.
  ConvertItemToSomething(fireball, nullptr, 8, 8, 0, TilePositionNorth, 0, 30, 0, 0);
  EXPECT_TRUE(Chain(8, 8).empty());
}

TEST_F(ActionConversion, ASpellThatExplodesIntoItsOwnTypeIsNotKeptNowhere) {
  ObjectDefinition* fireball = MakeObject(ObjectKindSpell);
  // Converting into the same type normally keeps the item, but this one bursts before it lies on
  // any tile. Kept, it would stay in the table with no place.
  fireball->conversions[ConvertExplode] = Into(fireball);
  Start();
  ConvertItemToSomething(fireball, nullptr, 8, 8, 0, TilePositionNorth, 0, 30, 0, 0);
  EXPECT_TRUE(ItemsOf(fireball).empty());
  // One that flies stays on its tile, starting afresh there.
  const int16_t flying = ConvertItemToSomething(fireball, nullptr, 7, 7, 0, TilePositionNorth,
                                                DirectionEast, 30, 6, 8);
  // Here the spell does lie on a tile, so the same conversion refreshes it and it keeps its number
  // there.
  SpellHitSomething(fireball, flying, 0, 7, 7, 0, TilePositionNorth);
  EXPECT_EQ(Chain(7, 7), std::vector<int16_t>{flying});
}

// An action that ends the converted object and makes something new, which
// takes the freed slot.
ObjectDefinition* newcomerType = nullptr;
// The item's number is read before the item is destroyed, and the destroying comes before the
// creating; only in that order can the newcomer take the freed slot.
int32_t EndAndReplace(const ActionArguments& a) {
  VyrModule& module = *GameModule;
  const int16_t item = a.target->number;
  uint8_t x = a.x, y = a.y, level = a.level;
  module.RemoveItemFromTile(item, x, y, level);
  module.DestroyItem(item, true);
  const int16_t newcomer = module.CreateNewItem(newcomerType);
  // Placed away from the converted object's tile, so the two cannot be mixed up in the checks.
  module.AddItemToTile(newcomer, 9, 9, 0, TilePositionCentre, false);
  return 5;
}

// After the action the item number is valid again but belongs to another object. A conversion that
// looked at the number alone would turn the newcomer into dust.
TEST_F(ActionConversion, AnActionThatEndsTheObjectLeavesTheNewcomerInItsSlotAlone) {
  ObjectDefinition* gem = MakeStandard();
  ObjectDefinition* dust = MakeStandard();
  newcomerType = MakeStandard();
  const int slot = Slot("ACTION_FLIP");
  ActionHandlers[slot] = EndAndReplace;
  Start();
  const int16_t item = Place(gem, 7, 7);
  // The action's result of 5 is still returned, although nothing is left to convert.
  EXPECT_EQ(ConvertOnTile(item, Into(dust, slot)), 5);
  ASSERT_EQ(ItemsOf(newcomerType), std::vector<int16_t>{item}) << "the slot was reused";
  EXPECT_EQ(Chain(9, 9), std::vector<int16_t>{item});
  EXPECT_TRUE(ItemsOf(dust).empty()) << "the ended object converts into nothing";
}

TEST_F(ActionConversion, AFullItemTableMakesNothing) {
  ObjectDefinition* thing = MakeStandard();
  ObjectDefinition* filler = MakeStandard();
  Start();
  // Every free slot taken (by items that own nothing).
  std::vector<int16_t> taken;
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    if (module->items[item].object != -1) continue;
    // Only the object number is set, which is enough for a slot to count as taken. The numbers are
    // kept in taken so that these slots alone are freed at the end.
    module->items[item].object = ObjectNumber(filler);
    taken.push_back(item);
  }
  // Returns 0 for no item, and nothing is left on the tile or in the table.
  EXPECT_EQ(ConvertItemToSomething(thing, nullptr, 7, 7, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_TRUE(ItemsOf(thing).empty());
  EXPECT_TRUE(Chain(7, 7).empty());
  // Set back by hand, as these items never had data of their own to destroy.
  for (const int16_t item : taken) module->items[item].object = -1;
}

}  // namespace

namespace {

// An action that converts its object again, as a type whose equip
// conversion makes itself in the hand does.
int nestedCalls = 0;
// Handlers are plain function pointers and cannot carry state, so the conversion to repeat and the
// count of calls live outside the handler.
ConversionRecord nestedConversion{};
// Each call converts its own target with the same record, whose action is this handler again, so
// only the cap in ConvertItem ends the recursion.
int32_t ConvertAgain(const ActionArguments& a) {
  ++nestedCalls;
  ConvertItem(a.target->number, nestedConversion, 0, 0, 0, nullptr, nullptr, a.x, a.y, a.level,
              TilePositionCentre, 0, PlaceAsGiven, nullptr);
  return 1;
}

TEST_F(ActionConversion, ConversionsWhoseActionsConvertAgainStopAtTheirCap) {
  ObjectDefinition* gem = MakeStandard();
  const int slot = Slot("ACTION_FLIP");
  ActionHandlers[slot] = ConvertAgain;
  nestedConversion = Into(gem, slot);
  nestedCalls = 0;
  Start();
  const int16_t item = Place(gem, 7, 7);
  ConvertOnTile(item, nestedConversion);
  // The first conversion's action counts as well, so the number of calls equals the cap exactly.
  // The gem survives, as every conversion is into its own type.
  EXPECT_EQ(nestedCalls, ConversionActionDepthCap);
  EXPECT_EQ(Chain(7, 7), std::vector<int16_t>{item});
}

// Actions that change the place a product was bound for: one puts the
// converted object down and fills its slot, as a reload fills a hand; one
// frees the member, as a remove-character action does.
ObjectDefinition* fillerType = nullptr;
// Lays the object on the party's tile first and then empties the slot directly, so no unequip
// conversion runs and the object is never held in two places.
int32_t PutDown(const ActionArguments&) {
  VyrModule& module = *GameModule;
  CharacterRecord& member = *module.party.members[0];
  const PartyRecord& party = module.party;
  module.AddItemToTile(member.slots[SlotHead], party.x, party.y, party.level, TilePositionCentre,
                       false);
  member.slots[SlotHead] = 0;
  return 1;
}
// Builds on PutDown, so the slot is empty when the filler goes in. The conversion then finds a
// different item where its product was to go.
int32_t PutDownAndFill(const ActionArguments& a) {
  PutDown(a);
  GameModule->party.members[0]->slots[SlotHead] = GameModule->CreateNewItem(fillerType);
  return 1;
}
// Afterwards the member's entry may be null, and the slot pointer that the running conversion was
// given no longer leads to a member in the party.
int32_t FreeTheMember(const ActionArguments&) {
  const PartyRecord& party = GameModule->party;
  FreePartyMember(GameModule->party.members[0],
                  DepartureTo({party.x, party.y, party.level}, TilePositionCentre, false));
  return 1;
}

// The product goes where the placement says, the party's tile, when the
// slot it was bound for holds something else or is gone: the action of the
// conversion itself, or of the unequip conversion that takes the object
// out of the slot, changed it.
struct ChangedPlace {
  const char* name;
  int32_t (*handler)(const ActionArguments&);
  // Moves the handler from the conversion under test to the helm's unequip conversion, which runs
  // while the helm is being taken out of the slot.
  bool onUnequip;
  bool sameType = false;  // the conversion keeps the object, refreshed
};
// GoogleTest prints a parameter with this function, which it finds only if it stands in the same
// namespace as the type.
void PrintTo(const ChangedPlace& c, std::ostream* out) { *out << c.name; }
class ActionConversionChangedPlace : public ActionConversion,
                                     public testing::WithParamInterface<ChangedPlace> {};

TEST_P(ActionConversionChangedPlace, AProductBoundForItLiesOnThePartysTile) {
  const ChangedPlace& c = GetParam();
  AddSturdy(0, "Tam");
  ObjectDefinition* helm = MakeStandard();
  ObjectDefinition* rust = MakeStandard();
  fillerType = MakeStandard();
  helm->shape = rust->shape = fillerType->shape = ShapeHead;
  const int slot = Slot("ACTION_FLIP");
  ActionHandlers[slot] = c.handler;
  // The helm unequips into its own type, so this step changes nothing itself and serves only to
  // run the action.
  if (c.onUnequip) helm->conversions[ConvertUnequip] = Into(helm, slot);
  Start();
  CharacterRecord* member = module->party.members[0];
  const int16_t item = NewItem(helm);
  member->slots[SlotHead] = item;
  int16_t* head = &member->slots[SlotHead];
  const PartyRecord& party = module->party;
  // The slot is both the old and the new place, and the placement names the party's tile as the
  // place to fall back on.
  ConvertItem(item, Into(c.sameType ? helm : rust, c.onUnequip ? -1 : slot), 0, 0, 0, head, head,
              party.x, party.y, party.level, TilePositionCentre, party.facing, PlaceOnPartysTile,
              member);
  // Exactly one product may exist: none would mean it was lost, two that the object was both kept
  // and made again.
  const std::vector<int16_t> made = ItemsOf(c.sameType ? helm : rust);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(Chain(party.x, party.y, party.level), std::vector<int16_t>{made[0]});
  // The handler that frees the member leaves no slot to look at. Otherwise the slot is empty after
  // PutDown and holds the filler after PutDownAndFill, so the product has not overwritten it.
  if (module->party.members[0] != nullptr) {
    EXPECT_EQ(module->ItemObject(module->party.members[0]->slots[SlotHead]),
              c.handler == PutDown ? nullptr : fillerType);
  }
  std::string fault;
  // Checks the table as a whole, beyond the places looked at above.
  EXPECT_TRUE(CheckItemTable(*module, &fault)) << fault;
}

// GoogleTest makes these names part of the test's name and accepts only letters, digits and
// underscores, so they are written without spaces.
std::string ChangedPlaceName(const testing::TestParamInfo<ChangedPlace>& info) {
  return info.param.name;
}
INSTANTIATE_TEST_SUITE_P(
    Actions, ActionConversionChangedPlace,
    testing::Values(ChangedPlace{"SlotFilledByTheAction", PutDownAndFill, false},
                    ChangedPlace{"MemberFreedByTheAction", FreeTheMember, false},
                    ChangedPlace{"MemberFreedByTheUnequipConversion", FreeTheMember, true},
                    ChangedPlace{"SameTypePutDownByTheAction", PutDown, false, true},
                    ChangedPlace{"SameTypeSlotFilledByTheAction", PutDownAndFill, false, true}),
    ChangedPlaceName);

// Converted with no holder named, an object held inside something lets go
// of its place there: a chest on a tile, a monster, a pouch in a backpack.
TEST_F(ActionConversion, AnObjectHeldWithNoHolderNamedLeavesItsHolder) {
  AddSturdy(0, "Tam");
  ObjectDefinition* thing = MakeStandard();
  ObjectDefinition* chest = MakeStandard(0, 4);
  const int16_t onTile = Place(chest, 12, 12);
  const int16_t monster = Place(MakeObject(ObjectKindMonster), 12, 13);
  const int16_t pouch = NewItem(chest);
  module->party.members[0]->slots[SlotBackpack] = pouch;
  Start();
  // Places other than the first are used in the chest and the monster, so a search that stops at
  // the first one would fail.
  int16_t* places[] = {&module->items[onTile].Standard()->contents[1],
                       &module->items[monster].Monster()->carried[2],
                       &module->items[pouch].Standard()->contents[0]};
  for (int16_t* place : places) {
    const int16_t item = NewItem(thing);
    *place = item;
    const PartyRecord& party = module->party;
    ConvertItem(item, Into(nullptr), 0, 0, 0, nullptr, nullptr, party.x, party.y, party.level,
                TilePositionCentre, party.facing, PlaceAsGiven, nullptr);
    EXPECT_EQ(module->items[item].object, -1);
    // The place must be cleared along with the item; a number left there would point at a free
    // slot, and later at whatever takes it.
    EXPECT_EQ(*place, 0);
  }
  std::string fault;
  EXPECT_TRUE(CheckItemTable(*module, &fault)) << fault;
}

}  // namespace
