/*
 * Checks the life of items in the module's table: creating them with data suited to their kind,
 * linking them into the chain of a cell, finding them again, and destroying them with all they
 * hold. An item is either on a cell's chain or in a slot of a chest or monster, and it is known by
 * its slot number throughout. Tests link holders by hand to reach nested and looped states. Side
 * effects are measured by counting memory blocks and draws from the random generator, so a change
 * in either number makes a test fail even when the visible result is right.
 */
#include <gtest/gtest.h>

#include "module/tests/NewTestRecord.h"
#include "module/tests/VyrModuleFixture.h"

VYR_TRACE_MODULE("VyrModuleItemsTest")

namespace {

class VyrModuleItemsTest : public VyrModuleFixture {
 protected:
  // The 20 by 20 level has a border of 5, so its inner cells run from 5 to 14 both ways. The chest
  // differs from the rock only in its capacity of 4, which is what makes it a container.
  VyrModuleItemsTest() {
    AddLevel(20, 20);
    rock = MakeObject(ObjectKindStandard);
    chest = MakeObject(ObjectKindStandard);
    chest->capacity = 4;
    door = MakeObject(ObjectKindDoor);
    monster = MakeObject(ObjectKindMonster);
    plate = MakeObject(ObjectKindFloor, FlagFloorTrigger);
    lever = MakeObject(ObjectKindWall);
  }

  // Attaches a trigger to an item made from plate or lever; any item not of the plate type is
  // taken to be a wall. The item owns the trigger, and the returned pointer is good only until
  // that item is destroyed.
  TriggerRecord* GiveTrigger(int16_t item, std::initializer_list<int16_t> targets) {
    TriggerRecord* trigger = NewTestTrigger();
    int slot = 0;
    for (int16_t target : targets) trigger->targets[slot++] = target;
    if (module->items[item].object == data->GetObjectNo(plate)) {
      module->items[item].Floor()->trigger = trigger;
    } else {
      module->items[item].Wall()->trigger = trigger;
    }
    return trigger;
  }

  // Writes the slot directly, with no check for loops and without taking the item off its cell.
  // That is how the tests build containment loops, but the caller must keep the slot within the
  // holder's capacity.
  void Hold(int16_t holder, int slot, int16_t item) {
    if (module->ItemObject(holder)->kind == ObjectKindMonster) {
      module->items[holder].Monster()->carried[slot] = item;
    } else {
      module->items[holder].Standard()->contents[slot] = item;
    }
  }

  struct Cell {
    uint8_t x, y, level;
    bool operator==(const Cell& other) const {
      return x == other.x && y == other.y && level == other.level;
    }
  };
  // The result starts as (9, 9, 9), so the (0, 0, 0) expected for an item that is not found must
  // have been written by GetItemXYZ.
  Cell Find(int16_t item, Cell hint, bool inside) {
    Cell found{9, 9, 9};
    module->GetItemXYZ(item, found.x, found.y, found.level, hint.x, hint.y, hint.level, inside);
    return found;
  }

  ObjectDefinition* rock;
  ObjectDefinition* chest;
  ObjectDefinition* door;
  ObjectDefinition* monster;
  ObjectDefinition* plate;
  ObjectDefinition* lever;
};

TEST_F(VyrModuleItemsTest, NewItemsTakeTheHighestFreeSlot) {
  EXPECT_EQ(module->CreateNewItem(rock), 19999);
  EXPECT_EQ(module->CreateNewItem(rock), 19998);
  EXPECT_EQ(module->items[19999].object, data->GetObjectNo(rock));
  module->DestroyItem(19999, false);
  EXPECT_EQ(module->items[19999].object, -1);
  // The number belongs to the slot, not to the item, and survives its destruction.
  EXPECT_EQ(module->items[19999].number, 19999);
  EXPECT_EQ(module->CreateNewItem(rock), 19999);
}

TEST_F(VyrModuleItemsTest, FullTableGivesMinusOneAndChangesNothing) {
  // Marks every usable slot as taken without creating items, so none of them has data.
  for (int slot = 1; slot < ItemTableSize; ++slot) module->items[slot].object = 0;
  const uint32_t seed = RandGetSeed();
  const int blocks = utilMemoryCountBlocks(VyrCategoryItemData);
  EXPECT_EQ(module->CreateNewItem(rock), -1);
  EXPECT_EQ(module->items[0].object, -1);  // slot 0 is never handed out
  // The refusal comes before any work is done: no draw is used up and no block is allocated.
  EXPECT_EQ(RandGetSeed(), seed);
  EXPECT_EQ(utilMemoryCountBlocks(VyrCategoryItemData), blocks);
  // Frees the slots again, since the module should not be torn down with items that have no data.
  for (int slot = 1; slot < ItemTableSize; ++slot) module->items[slot].object = -1;
}

TEST_F(VyrModuleItemsTest, ObjectOutsideTheCatalogueIsRefused) {
  // A copy with the same contents is refused because it is not one of the catalogue's own records.
  ObjectDefinition stranger = *rock;
  EXPECT_EQ(module->CreateNewItem(&stranger), -1);
}

TEST_F(VyrModuleItemsTest, ItemDataDefaultsAndDraws) {
  monster->defaultStrength = 400;
  monster->movement = 12;
  monster->jiggle = 7;
  monster->flip = 30;
  door->doorDefaultState = DoorStateOpen;
  door->bashStrength = 40;
  rock->defaultCharge = -1;
  rock->defaultLifetime = 90;
  chest->defaultCharge = 3;

  uint32_t seed = RandGetSeed();
  const int16_t beast = module->CreateNewItem(monster);
  EXPECT_EQ(DrawsSince(seed), 2);  // random value, then health
  const MonsterItemData* beastData = module->items[beast].Monster();
  // Health is drawn between half and one and a half times the default strength: 400 gives 200 to
  // 600.
  EXPECT_GE(beastData->health, 200);
  EXPECT_LE(beastData->health, 600);
  EXPECT_EQ(beastData->moveTimer, 12);
  EXPECT_EQ(beastData->idleTimer, 7);
  EXPECT_EQ(beastData->flipTimer, 30);
  EXPECT_EQ(beastData->reactionTimer, 10);
  EXPECT_EQ(beastData->attackMethod, 255);
  EXPECT_EQ(module->items[beast].requiresUpdate, 1);

  seed = RandGetSeed();
  const int16_t portal = module->CreateNewItem(door);
  EXPECT_EQ(DrawsSince(seed), 1);
  EXPECT_EQ(module->items[portal].Door()->state, DoorStateOpen);
  EXPECT_EQ(module->items[portal].Door()->bashStrength, 40);

  const StandardItemData* stone = module->items[module->CreateNewItem(rock)].Standard();
  // A default charge of -1 becomes 100, while the chest's 3 is taken as it is.
  EXPECT_EQ(stone->charge, 100);
  EXPECT_EQ(stone->lifetime, 90);
  EXPECT_EQ(stone->throwerMember, -1);
  // A capacity of 0 gets no contents array at all, so code that reads contents has to check for
  // null first.
  EXPECT_EQ(stone->contents, nullptr);
  const StandardItemData* box = module->items[module->CreateNewItem(chest)].Standard();
  EXPECT_EQ(box->charge, 3);
  // Stops the test here on failure, as the loop below reads through the pointer.
  ASSERT_NE(box->contents, nullptr);
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(box->contents[slot], 0);

  const WallItemData* wall = module->items[module->CreateNewItem(lever)].Wall();
  EXPECT_EQ(wall->mirrorCharacter, -1);
  EXPECT_EQ(wall->actionObjectsB[7], -1);
  EXPECT_EQ(wall->actions[7], 0);
  EXPECT_EQ(wall->screenBitmaps[4], -1);
  EXPECT_EQ(wall->showMouse, 1);
  EXPECT_EQ(wall->fadeOut, 5);
  EXPECT_EQ(wall->timeout, -1);
  const FloorItemData* floor = module->items[module->CreateNewItem(plate)].Floor();
  EXPECT_EQ(floor->linkedObject, -1);
  EXPECT_EQ(floor->soundBuffer, 255);
}

TEST_F(VyrModuleItemsTest, RequiresUpdateByKindAndState) {
  ObjectDefinition* generator = MakeObject(ObjectKindFloor, FlagMonsterGenerator);
  ObjectDefinition* haze = MakeObject(ObjectKindFloor, FlagHaze);
  ObjectDefinition* shooter = MakeObject(ObjectKindWall, FlagShooter);
  ObjectDefinition* front = MakeObject(ObjectKindWall, FlagShopFrontName);
  ObjectDefinition* shop = MakeObject(ObjectKindWall, FlagShop);
  ObjectDefinition* turning = MakeObject(ObjectKindStandard);
  // Object 0 is a real object, so this conversion counts; MakeObject set the others to -1 for
  // none.
  turning->conversions[ConvertWest].newObject = 0;
  ObjectDefinition* spell = MakeObject(ObjectKindSpell);
  ObjectDefinition* cloud = MakeObject(ObjectKindCloud);
  haze->defaultStrength = 5;
  const struct {
    ObjectDefinition* object;
    int expected;
  } cases[] = {{monster, 1}, {door, 1},  {spell, 1},   {cloud, 1}, {generator, 1},
               {haze, 1},    {plate, 0}, {shooter, 1}, {front, 1}, {shop, 1},
               {lever, 0},   {chest, 1}, {rock, 0},    {turning, 1}};
  // The chest and the rock are both standard objects, yet only the chest needs updates, because of
  // its capacity; the last type needs them because of its conversion.
  for (const auto& c : cases) {
    const int16_t item = module->CreateNewItem(c.object);
    EXPECT_EQ(module->items[item].requiresUpdate, c.expected)
        << "object " << data->GetObjectNo(c.object);
  }
  // The flag is worked out from the item's state when asked, not kept up to date by itself, so a
  // change to strength or rangeLeft shows only after SetItemRequiresUpdate is called.
  const int16_t spent = module->CreateNewItem(haze);
  module->items[spent].Floor()->strength = 0;
  module->SetItemRequiresUpdate(spent);
  EXPECT_EQ(module->items[spent].requiresUpdate, 0);
  const int16_t flying = module->CreateNewItem(rock);
  module->items[flying].Standard()->rangeLeft = 3;
  module->SetItemRequiresUpdate(flying);
  EXPECT_EQ(module->items[flying].requiresUpdate, 1);
  module->items[1].requiresUpdate = 1;
  module->SetItemRequiresUpdate(1);
  EXPECT_EQ(module->items[1].requiresUpdate, 0);  // a free slot
}

TEST_F(VyrModuleItemsTest, ChainsAppendAtTheTailAndUnlink) {
  const int16_t a = Place(rock, 7, 8);
  const int16_t b = Place(door, 7, 8);
  const int16_t c = Place(rock, 7, 8);
  EXPECT_EQ(Chain(7, 8), (std::vector<int16_t>{a, b, c}));
  EXPECT_EQ(module->items[b].x, 7);
  EXPECT_EQ(module->items[b].y, 8);

  // The cell is passed by reference because the call may correct it, hence the variables.
  uint8_t x = 7, y = 8, level = 0;
  // Takes out the middle item first, then the head, then the last one, so each way of relinking
  // the chain is covered.
  module->RemoveItemFromTile(b, x, y, level);
  EXPECT_EQ(Chain(7, 8), (std::vector<int16_t>{a, c}));
  EXPECT_EQ(module->items[b].next, 0);
  module->RemoveItemFromTile(a, x, y, level);
  EXPECT_EQ(Chain(7, 8), (std::vector<int16_t>{c}));
  module->RemoveItemFromTile(c, x, y, level);
  EXPECT_TRUE(Chain(7, 8).empty());
}

TEST_F(VyrModuleItemsTest, RemovingWithAWrongCellFindsTheItemAndWritesTheCellBack) {
  const uint8_t second = AddLevel(15, 15);
  const int16_t a = Place(rock, 9, 6, second);
  const int16_t b = Place(rock, 9, 6, second);
  const int16_t c = Place(rock, 9, 6, second);
  module->items[b].x = 12;  // its record no longer names its cell
  // Names a wrong cell on the wrong level. The call has to search the chains for the item, as its
  // own record is wrong too, and returns the cell where it was found.
  uint8_t x = 5, y = 5, level = 0;
  module->RemoveItemFromTile(b, x, y, level);
  EXPECT_EQ(x, 9);
  EXPECT_EQ(y, 6);
  EXPECT_EQ(level, second);
  EXPECT_EQ(Chain(9, 6, second), (std::vector<int16_t>{a, c}));
  EXPECT_EQ(module->items[b].next, 0);

  // An item on no cell leaves everything unchanged.
  x = 5, y = 5, level = 0;
  // The item is already off its cell, so the search finds nothing and the cell passed in stays as
  // it was.
  module->RemoveItemFromTile(b, x, y, level);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(Chain(9, 6, second), (std::vector<int16_t>{a, c}));
}

TEST_F(VyrModuleItemsTest, ALoopedChainEndsEveryWalk) {
  const int16_t a = Place(rock, 7, 9);
  const int16_t b = Place(rock, 7, 9);
  // The chain now runs a, b, a, b without an end, so a walk that waits for 0 would not finish.
  module->items[b].next = a;  // a damaged chain
  EXPECT_NE(module->GetTopStdObject(7, 9, 0, TilePositionCentre, false), 0);
  EXPECT_EQ(Find(b, {5, 5, 0}, true), (Cell{7, 9, 0}));
  const int16_t c = Place(rock, 7, 9);
  // Appending looks for the tail, which a loop does not have; it must still finish and leave the
  // new item as an end.
  EXPECT_EQ(module->items[c].next, 0);
  EXPECT_FALSE(Chain(7, 9).empty());
}

TEST_F(VyrModuleItemsTest, NoCellMeansNoChain) {
  const int16_t item = module->CreateNewItem(rock);
  // Each of the three calls must return without linking the item; the loop below then finds every
  // cell of the only level empty.
  module->AddItemToTile(item, CoordinateNone, 6, 0, TilePositionNorthwest, false);
  module->AddItemToTile(item, 6, CoordinateNone, 0, TilePositionNorthwest, false);
  module->AddItemToTile(item, 6, 6, 7, TilePositionNorthwest, false);  // no such level
  for (int x = 0; x < 20; ++x) {
    for (int y = 0; y < 20; ++y) ASSERT_TRUE(Chain(x, y).empty());
  }
}

TEST_F(VyrModuleItemsTest, StandardObjectsDrawTheirPixelOffsetsWhenPlaced) {
  const int16_t item = module->CreateNewItem(rock);
  const int16_t portal = module->CreateNewItem(door);
  uint32_t seed = RandGetSeed();
  module->AddItemToTile(item, 6, 6, 0, TilePositionSoutheast, true);
  // One draw for each axis, giving offsets from -8 to 8. A door placed with the same flag uses no
  // draw.
  EXPECT_EQ(DrawsSince(seed), 2);
  EXPECT_GE(module->items[item].Standard()->pixelX, -8);
  EXPECT_LE(module->items[item].Standard()->pixelY, 8);
  seed = RandGetSeed();
  module->AddItemToTile(portal, 6, 6, 0, TilePositionCentre, true);
  EXPECT_EQ(DrawsSince(seed), 0);
  EXPECT_EQ(module->items[portal].position, TilePositionCentre);
}

TEST_F(VyrModuleItemsTest, SafePositionsOfStandardObjects) {
  // Open cell: faces become corners, the centre a random corner.
  EXPECT_EQ(module->GetSafeTpos(rock, 6, 6, 0, TilePositionEast), TilePositionNortheast);
  EXPECT_EQ(module->GetSafeTpos(rock, 6, 6, 0, TilePositionSouthwest), TilePositionSouthwest);
  uint32_t seed = RandGetSeed();
  EXPECT_LE(module->GetSafeTpos(rock, 6, 6, 0, TilePositionCentre), TilePositionSouthwest);
  // Only the centre needs a draw; the two positions above are settled by rule.
  EXPECT_EQ(DrawsSince(seed), 1);
  // Other kinds keep their position.
  EXPECT_EQ(module->GetSafeTpos(door, 6, 6, 0, TilePositionCentre), TilePositionCentre);

  // Solid cell: the centre becomes a random face, a corner the first face
  // with an alcove counted from its own, a face stays.
  SetSolid(8, 8, 0, 1);
  seed = RandGetSeed();
  const uint8_t face = module->GetSafeTpos(rock, 8, 8, 0, TilePositionCentre);
  EXPECT_EQ(DrawsSince(seed), 1);
  EXPECT_GE(face, TilePositionNorth);
  EXPECT_LE(face, TilePositionWest);
  // No face has an alcove yet, so the corner falls back to its own face, south.
  EXPECT_EQ(module->GetSafeTpos(rock, 8, 8, 0, TilePositionSoutheast), TilePositionSouth);
  ObjectDefinition* alcove = MakeObject(ObjectKindWall, FlagAlcove);
  Place(alcove, 8, 8, 0, TilePositionWest);
  // With the only alcove in the west, both corners end up there. East stays east although it has
  // no alcove.
  EXPECT_EQ(module->GetSafeTpos(rock, 8, 8, 0, TilePositionSoutheast), TilePositionWest);
  EXPECT_EQ(module->GetSafeTpos(rock, 8, 8, 0, TilePositionNorthwest), TilePositionWest);
  EXPECT_EQ(module->GetSafeTpos(rock, 8, 8, 0, TilePositionEast), TilePositionEast);
}

TEST_F(VyrModuleItemsTest, FindingAnItemFollowsTheSearchOrder) {
  const uint8_t small = AddLevel(10, 10);  // no inner cells: skipped
  const uint8_t third = AddLevel(20, 20);
  const int16_t item = Place(rock, 11, 12, third);
  const int16_t other = Place(rock, 11, 12, third);
  // The item's record now names level 0 while its chain is on the third level, so the answer has
  // to come from the chains.
  module->items[item].level = 0;  // stale record

  EXPECT_EQ(Find(item, {6, 6, 0}, false), (Cell{11, 12, third}));
  // Hints outside the dungeon are clamped, not read.
  EXPECT_EQ(Find(item, {200, 200, 99}, false), (Cell{11, 12, third}));
  // Here the hint is already right, and the item is second in its chain.
  EXPECT_EQ(Find(other, {11, 12, third}, false), (Cell{11, 12, third}));
  (void)small;

  // Inside a holder only with the flag.
  const int16_t box = Place(chest, 6, 7);
  const int16_t inside = module->CreateNewItem(rock);
  Hold(box, 2, inside);
  // Without the flag an item in a chest counts as not found, which gives (0, 0, 0) and not the
  // cell of its holder.
  EXPECT_EQ(Find(inside, {6, 6, 0}, false), (Cell{0, 0, 0}));
  EXPECT_EQ(Find(inside, {6, 6, 0}, true), (Cell{6, 7, 0}));
  // And deeper: a monster carrying the chest.
  uint8_t x = 6, y = 7, level = 0;
  // Takes the chest off its cell before the monster gets it; otherwise the chest would be on a
  // chain and in a holder at the same time.
  module->RemoveItemFromTile(box, x, y, level);
  const int16_t beast = Place(monster, 13, 14, third);
  Hold(beast, 5, box);
  // The path is rock in chest, chest in monster, monster on the cell, and it is the cell of the
  // outermost holder that is returned.
  EXPECT_EQ(Find(inside, {6, 6, 0}, true), (Cell{13, 14, third}));
}

TEST_F(VyrModuleItemsTest, ContainmentAtAnyDepth) {
  const int16_t outer = module->CreateNewItem(chest);
  const int16_t middle = module->CreateNewItem(chest);
  const int16_t beast = module->CreateNewItem(monster);
  const int16_t coin = module->CreateNewItem(rock);
  Hold(outer, 3, middle);
  Hold(middle, 0, beast);
  Hold(beast, 7, coin);
  // The coin is three steps down: outer holds middle, middle holds the beast, the beast holds the
  // coin. The relation runs one way only, as the reversed questions below show.
  EXPECT_TRUE(module->IsItemInContainerOrMonster(coin, outer));
  EXPECT_TRUE(module->IsItemInContainerOrMonster(beast, middle));
  EXPECT_FALSE(module->IsItemInContainerOrMonster(outer, coin));
  EXPECT_FALSE(module->IsItemInContainerOrMonster(outer, middle));
  EXPECT_FALSE(module->IsItemInContainmentCycle(outer));
}

TEST_F(VyrModuleItemsTest, ContainmentLoopsEndEveryWalk) {
  const int16_t self = Place(chest, 6, 6);
  // The shortest loop, a chest in itself; a and b below form one of two holders.
  Hold(self, 0, self);
  const int16_t a = module->CreateNewItem(chest);
  const int16_t b = module->CreateNewItem(monster);
  const int16_t loose = module->CreateNewItem(rock);
  Hold(a, 1, b);
  Hold(b, 0, a);
  Hold(a, 2, loose);
  EXPECT_TRUE(module->IsItemInContainmentCycle(self));
  EXPECT_TRUE(module->IsItemInContainmentCycle(a));
  EXPECT_TRUE(module->IsItemInContainmentCycle(b));
  // The rock is held by a member of the loop but holds nothing, so it is not part of the loop
  // itself.
  EXPECT_FALSE(module->IsItemInContainmentCycle(loose));
  EXPECT_FALSE(module->IsItemInContainerOrMonster(self, a));
  // Neither a nor b is on a cell, so there is no place to report, and the search has to end
  // although the holders go round.
  EXPECT_EQ(Find(loose, {6, 6, 0}, true), (Cell{0, 0, 0}));

  uint8_t x = 6, y = 6, level = 0;
  // Only self is on a cell. It is unlinked first, so that the chain does not keep the number of a
  // freed slot.
  module->RemoveItemFromTile(self, x, y, level);
  const int blocks = utilMemoryCountBlocks(VyrCategoryItemData);
  module->DestroyItem(self, true);
  // Destroying b reaches a through slot 0, and from a the loose rock, and meets b again on the
  // way; each must be freed just once.
  module->DestroyItem(b, true);
  EXPECT_EQ(module->items[self].object, -1);
  EXPECT_EQ(module->items[a].object, -1);
  EXPECT_EQ(module->items[b].object, -1);
  EXPECT_EQ(module->items[loose].object, -1);
  // chest data and contents twice, monster data, rock data
  EXPECT_EQ(utilMemoryCountBlocks(VyrCategoryItemData), blocks - 6);
}

TEST_F(VyrModuleItemsTest, DeepNestingIsWalkedWithoutRecursion) {
  std::vector<int16_t> nest{module->CreateNewItem(chest)};
  // Builds 15000 chests, each inside the one before, which still fits the 19999 usable slots.
  // Taking depth % 4 spreads the inner chests over all four contents slots, so a walk that looks
  // at slot 0 alone would fail.
  for (int depth = 1; depth < 15000; ++depth) {
    nest.push_back(module->CreateNewItem(chest));
    Hold(nest[depth - 1], depth % 4, nest[depth]);
  }
  EXPECT_TRUE(module->IsItemInContainerOrMonster(nest.back(), nest.front()));
  EXPECT_FALSE(module->IsItemInContainmentCycle(nest.front()));
  const int blocks = utilMemoryCountBlocks(VyrCategoryItemData);
  module->DestroyItem(nest.front(), false);
  // Each chest has two blocks, its data and its contents array, so 30000 are freed.
  EXPECT_EQ(utilMemoryCountBlocks(VyrCategoryItemData), blocks - 2 * 15000);
  EXPECT_EQ(module->items[nest.back()].object, -1);
}

TEST_F(VyrModuleItemsTest, DestroyingAChestFreesEverythingInsideAndClearsTargets) {
  const int16_t outer = Place(chest, 6, 6);
  const int16_t inner = module->CreateNewItem(chest);
  const int16_t scroll = module->CreateNewItem(rock);
  const int16_t kept = Place(rock, 6, 6);
  Hold(outer, 0, inner);
  Hold(inner, 3, scroll);
  char* text = nullptr;
  Allocate(text, 8, VyrCategoryItemData);
  strcpy(text, "SCROLL");
  module->items[scroll].Standard()->text = text;
  const int16_t plateItem = Place(plate, 7, 7);
  const int16_t leverItem = Place(lever, 5, 6, 0, TilePositionEast);
  // Both kinds of trigger get the items to be destroyed mixed with one that stays, and the lever
  // names the scroll twice.
  TriggerRecord* onPlate = GiveTrigger(plateItem, {outer, kept, scroll, inner});
  TriggerRecord* onLever = GiveTrigger(leverItem, {scroll, scroll, 0, kept});

  const int blocks = utilMemoryCountBlocks(VyrCategoryItemData);
  uint8_t x = 6, y = 6, level = 0;
  // DestroyItem is given items already off their cell, so the chest is unlinked first and the
  // chain keeps only the other rock.
  module->RemoveItemFromTile(outer, x, y, level);
  module->DestroyItem(outer, true);
  for (int16_t item : {outer, inner, scroll}) {
    EXPECT_EQ(module->items[item].object, -1);
    EXPECT_EQ(module->items[item].data, nullptr);
    EXPECT_EQ(module->items[item].number, item);
  }
  // Two blocks each for outer and inner, one for the scroll's data and one for its text make 6.
  EXPECT_EQ(utilMemoryCountBlocks(VyrCategoryItemData), blocks - 6);
  EXPECT_EQ(Chain(6, 6), (std::vector<int16_t>{kept}));
  // Targets are cleared in place and not moved up: {outer, kept, scroll, inner} becomes {0, kept,
  // 0, 0}. Every mention goes, including the repeated one, and items inside the chest count as
  // much as the chest.
  const int16_t plateTargets[] = {0, kept, 0, 0};
  const int16_t leverTargets[] = {0, 0, 0, kept};
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(onPlate->targets[slot], plateTargets[slot]) << slot;
    EXPECT_EQ(onLever->targets[slot], leverTargets[slot]) << slot;
  }

  // Without the flag the targets keep the number.
  module->DestroyItem(kept, false);
  EXPECT_EQ(onPlate->targets[1], kept);
}

TEST_F(VyrModuleItemsTest, DestroyingAMonsterDestroysWhatItCarries) {
  const int16_t beast = Place(monster, 9, 9);
  const int16_t club = module->CreateNewItem(rock);
  const int16_t pouch = module->CreateNewItem(chest);
  const int16_t gem = module->CreateNewItem(rock);
  Hold(beast, 0, club);
  Hold(beast, 7, pouch);
  Hold(pouch, 1, gem);
  uint8_t x = 9, y = 9, level = 0;
  module->RemoveItemFromTile(beast, x, y, level);
  // The flag concerns trigger targets only; with false the carried items, and the gem inside the
  // pouch, are still destroyed.
  module->DestroyItem(beast, false);
  for (int16_t item : {beast, club, pouch, gem}) EXPECT_EQ(module->items[item].object, -1);
}

TEST_F(VyrModuleItemsTest, DestroyingFittingsFreesTheirRecords) {
  const int16_t plateItem = module->CreateNewItem(plate);
  const int16_t leverItem = module->CreateNewItem(lever);
  GiveTrigger(plateItem, {});
  GiveTrigger(leverItem, {});
  Allocate(module->items[plateItem].Floor()->teleporter, sizeof(TeleporterRecord),
           VyrCategoryItemData);
  Allocate(module->items[plateItem].Floor()->discoveryText, 4, VyrCategoryItemData);
  Allocate(module->items[leverItem].Wall()->text, 4, VyrCategoryItemData);
  Allocate(module->items[leverItem].identifier, 4, VyrCategoryItemData);
  // Counted after all allocations, so the difference below is purely what the two calls free.
  const int blocks = utilMemoryCountBlocks(VyrCategoryItemData);
  module->DestroyItem(plateItem, false);
  module->DestroyItem(leverItem, false);
  // Two item data blocks, two triggers, the teleporter, the discovery text, the wall text and the
  // identifier make 8.
  EXPECT_EQ(utilMemoryCountBlocks(VyrCategoryItemData), blocks - 8);
  // A free slot only loses its identifier.
  Allocate(module->items[12].identifier, 4, VyrCategoryItemData);
  module->DestroyItem(12, true);
  EXPECT_EQ(module->items[12].identifier, nullptr);
  EXPECT_EQ(module->items[12].object, -1);
}

}  // namespace
