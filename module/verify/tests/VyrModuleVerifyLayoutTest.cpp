/*
 * Checks the findings about the dungeon as a whole: its levels, starting places, character pool,
 * pits, containers and items on no tile. It also checks what VerifyDungeonLayout changes on the
 * way, such as moving the party inside or drawing new places for held items. Each test adds its
 * own levels, builds items on them, runs the check and compares the log. The log is not emptied
 * between runs unless a test does so. Undefined identifiers come ahead of the tiles, and mirrors,
 * pool and party after them. Messages print tile numbers less the border of 5.
 */
#include <string>
#include <vector>

#include "module/ItemExclusionScope.h"
#include "module/tests/NewTestRecord.h"
#include "module/verify/tests/VyrVerifyFixture.h"
#include "support/utilMaths.h"

namespace {

// Adds builders for pool characters, mirrors and filled containers. A mirror names its character
// by the place in the pool, so mirrors can be built before the pool exists.
class VyrModuleVerifyLayoutTest : public VyrVerifyFixture {
 protected:
  // Places the party inside level 0 so that only what a test builds is found.
  void SetUp() override {
    // No level is added here, because the tests need different numbers and sizes of them, and one
    // needs none.
    module->party.x = module->party.y = LevelBorder;
    module->importTo.x = module->importTo.y = LevelBorder;
  }

  CharacterRecord* MakeCharacter(const char* id) {
    CharacterRecord* character = NewTestCharacter();
    character->uniqueId = Id(id);
    return character;
  }
  // An entry may be null and still counts as a place, so the characters after it keep their index.
  void SetPool(std::initializer_list<CharacterRecord*> pool) {
    Allocate(module->characters, sizeof(CharacterRecord*) * pool.size(), VyrCategoryCharacter);
    int i = 0;
    for (CharacterRecord* character : pool) module->characters[i++] = character;
    module->characterCount = static_cast<int16_t>(pool.size());
  }
  // The character is an index into the pool. Column 4 is border wall, so the mirror hangs in the
  // wall facing the open cells, and tests differ only in y.
  int16_t Mirror(ObjectDefinition* mirror, uint8_t y, int16_t character) {
    const int16_t item = Place(mirror, 4, y, 0, TilePositionEast);
    module->items[item].Wall()->mirrorCharacter = character;
    return item;
  }
  // A container of the capacity on an open cell, holding new standard objects.
  int16_t Container(int capacity, int held, std::vector<int16_t>& contents) {
    ObjectDefinition* box = MakeObject(ObjectKindStandard);
    box->capacity = capacity;
    box->containerKind = 3;
    ObjectDefinition* coin = MakeObject(ObjectKindStandard);
    coin->defaultCharge = -1;
    const int16_t container = module->CreateNewItem(box);
    for (int i = 0; i < held; ++i) {
      const int16_t item = module->CreateNewItem(coin);
      // The 7s are a mark: if a check gives the item a new place, they are normally overwritten,
      // and if it leaves the item alone they remain.
      module->items[item].Standard()->pixelX = 7;
      module->items[item].Standard()->pixelY = 7;
      // Held items are linked by number only and are put on no tile. The caller must keep held
      // within the capacity.
      module->items[container].Standard()->contents[i] = item;
      contents.push_back(item);
    }
    // Only the box goes on a tile, after it has been filled. Its contents are reached through it.
    module->AddItemToTile(container, 8, 8, 0, TilePositionNorthwest, false);
    return container;
  }
};

TEST_F(VyrModuleVerifyLayoutTest, CraftedBadModuleGivesEachFindingAtItsItem) {
  AddLevel(20, 20);
  AddLevel(20, 20);
  // Placed first but expected after the torch, since tiles on level 1 follow all those on level 0.
  const int16_t pit = Place(MakeObject(ObjectKindFloor, FlagPit), 7, 7, 1);
  // The matching stairs are looked for on the same tile one level down: 8,8 becomes 3,3,1.
  const int16_t stairs = Place(MakeObject(ObjectKindFloor, FlagStairsDown), 8, 8, 0);
  ObjectDefinition* torch = MakeObject(ObjectKindStandard, FlagTorch2);
  torch->defaultCharge = -1;
  const int16_t plate = Place(MakeObject(ObjectKindFloor), 9, 9, 0);
  // The target was never defined, so the reference is reported once under item 0 and once under
  // this plate.
  GiveTrigger(plate, data->GetObjectNo(torch), TriggerActivate)->targets[0] =
      Undefined(100, "GHOST");
  ObjectDefinition* partysTile = MakeObject(ObjectKindWall, FlagPartysTile);
  // The first of these is accepted and only the second, at 4,7, is reported.
  Place(partysTile, 4, 6, 0, TilePositionEast);
  const int16_t secondPartysTile = Place(partysTile, 4, 7, 0, TilePositionEast);
  ObjectDefinition* mirror = MakeObject(ObjectKindWall, FlagMirror);
  // Both mirrors name pool place 0. The first one met uses up the character, and the finding goes
  // to the second.
  Mirror(mirror, 8, 0);
  const int16_t secondMirror = Mirror(mirror, 9, 0);
  SetPool({MakeCharacter("CHAR_A")});
  const int16_t torchItem = Place(torch, 10, 10, 0, TilePositionNorthwest);
  module->items[torchItem].Standard()->charge = 150;
  module->party.x = 15;  // text 10: one past the last column

  module->VerifyDungeonLayout();

  EXPECT_EQ(
      Findings(),
      (Lines{
          W(0, "Item identifier GHOST is referenced but not defined."),
          C(secondPartysTile,
            "Found additional WALLITEM_PARTYS_TILE object (or clone of it).  Expecting only one "
            "in the dungeon."),
          W(stairs,
            "Stairs down do not have a matching set of stairs up. Expecting stairs up at 3,3,1."),
          C(plate,
            "Trigger pointing at undefined item with reference GHOST. Expecting a valid target."),
          C(torchItem, "Torch charge out of range. Expecting value of 0 to 100."),
          C(pit,
            "This pit is on the lowest level and therefore does not lead anywhere. Expecting no "
            "pits on level 1."),
          C(secondMirror,
            "Character CHAR_A has already been used in a mirror or is part of the starting party. "
            "Expecting characters only to be used once."),
          C(0,
            "Party starting location 10,0 on level 0 is outside the dungeon! Expecting party to "
            "be between co-ordinates 0,0 and 9,9 inclusive, or on a different level.")}));
  // The check also repairs the party's place: x goes from 15 back to the first open tile, so a
  // second run would start from a valid one.
  EXPECT_EQ(module->party.x, LevelBorder);
  // Eight findings are expected, but the identifier and the stairs are only warnings, which leaves
  // 6.
  EXPECT_EQ(module->ErrorLogGetCriticals(), 6);
}

TEST_F(VyrModuleVerifyLayoutTest, NoLevelsGivesOnlyTheLevelsAndIdentifierFindings) {
  Undefined(5, "LOST");
  // There is no level 7, yet this is neither reported nor changed: with no levels at all the
  // party's place is not judged.
  module->party.level = 7;
  module->VerifyDungeonLayout();
  EXPECT_EQ(Findings(), (Lines{C(0, "No levels found in dungeon."),
                               W(0, "Item identifier LOST is referenced but not defined.")}));
  EXPECT_EQ(module->party.level, 7);
}

TEST_F(VyrModuleVerifyLayoutTest, ImportPlaceOutsideIsMovedInside) {
  AddLevel(20, 20);
  module->importTo.level = 3;
  // Tile 2 is inside the border and prints as 2 - 5 = -3. The level is put right first, which is
  // why the second message speaks of level 0 and not 3.
  module->importTo.x = 2;
  module->VerifyDungeonLayout();
  EXPECT_EQ(Findings(),
            (Lines{C(0,
                     "Party import level locaation 3 is outside the dungeon! Expecting "
                     "party to be between levels 0 and 0 inclusive."),
                   C(0,
                     "Party import locaation -3,0 on level 0 is outside the dungeon! "
                     "Expecting party to be between co-ordinates 0,0 and 9,9 inclusive, or "
                     "on a different level.")}));
  EXPECT_EQ(module->importTo.level, 0);
  EXPECT_EQ(module->importTo.x, LevelBorder);
  EXPECT_EQ(module->importTo.y, LevelBorder);
}

TEST_F(VyrModuleVerifyLayoutTest, PoolCharactersAreUsedOnce) {
  AddLevel(20, 20);
  ObjectDefinition* mirror = MakeObject(ObjectKindWall, FlagMirror);
  const int16_t taken = Mirror(mirror, 8, 1);  // slot 1 went into the party
  Mirror(mirror, 9, 0);
  // The null place 1 makes the mirror naming it critical. CHAR_A is used by the other mirror, and
  // CHAR_C by nobody, which gives a warning under item 0 because no item is to blame.
  SetPool({MakeCharacter("CHAR_A"), nullptr, MakeCharacter("CHAR_C")});
  module->VerifyDungeonLayout();
  EXPECT_EQ(Findings(),
            (Lines{C(taken,
                     "Character is already included in the starting party and cannot be "
                     "held in a mirror. Expecting characters only to be used once."),
                   W(0,
                     "Character CHAR_C has not been used. Expecting them to be included in "
                     "the starting party or held in a mirror.")}));
}

TEST_F(VyrModuleVerifyLayoutTest, PitOverACellBeyondTheLevelBelowDropsOntoAWall) {
  AddLevel(20, 20);
  AddLevel(20, 20);
  // The offset shifts the lower level against the upper one. The pit at x 7 falls to 7 - 10 = -3,
  // printed as -8, while y 7 prints as 2. A cell outside the level counts as wall.
  module->levels[1]->offsetX = 10;
  const int16_t pit = Place(MakeObject(ObjectKindFloor, FlagPit), 7, 7, 0);
  module->VerifyDungeonLayout();
  EXPECT_EQ(Findings(), (Lines{W(pit,
                                 "Pit drops onto a wall on the level below. Expecting a "
                                 "floor tile at -8,2,1.")}));
}

TEST_F(VyrModuleVerifyLayoutTest, ChargeLimitsOfTorchesAndOtherItems) {
  AddLevel(20, 20);
  ObjectDefinition* torch = MakeObject(ObjectKindStandard, FlagTorch2);
  torch->defaultCharge = -1;
  ObjectDefinition* rod = MakeObject(ObjectKindStandard);
  rod->defaultCharge = -1;
  // A null finding means that the log must stay empty. The charge of 150 is refused for a torch
  // but accepted for the rod, and a torch at -1 gets the general message rather than the one for
  // torches.
  const struct {
    ObjectDefinition* object;
    int16_t charge;
    const char* finding;
  } cases[] = {
      {torch, 150, "Torch charge out of range. Expecting value of 0 to 100."},
      {torch, -1, "Item charge out of range. Expecting value of 0 to 255."},
      {torch, 100, nullptr},
      {rod, 150, nullptr},
      {rod, 256, "Item charge out of range. Expecting value of 0 to 255."},
  };
  for (const auto& test : cases) {
    // Findings of the case before would otherwise be compared again with this one's.
    host.Clear();
    const int16_t item = Place(test.object, 8, 8, 0, TilePositionNorthwest);
    module->items[item].Standard()->charge = test.charge;
    module->VerifyDungeonLayout();
    std::vector<std::string> expected;
    if (test.finding != nullptr) expected.push_back(C(item, test.finding));
    // The charge is added to a failure's output, as it tells the cases apart better than the item
    // number.
    EXPECT_EQ(Findings(), expected) << test.charge;
    uint8_t x = 8, y = 8, level = 0;
    // The item leaves its tile before it is destroyed, so the tile keeps no number of a dead item
    // and each case is checked alone.
    module->RemoveItemFromTile(item, x, y, level);
    module->DestroyItem(item, false);
  }
}

TEST_F(VyrModuleVerifyLayoutTest, ContainersOfOtherThanEightPlacesDrawNewPlacesForTheirContents) {
  AddLevel(20, 20);
  std::vector<int16_t> eight;
  Container(8, 2, eight);
  // The seed is read after the container is built, so that only draws made by the check itself are
  // counted.
  uint32_t seed = RandGetSeed();
  module->VerifyDungeonLayout();
  EXPECT_EQ(DrawsSince(seed), 0);
  // No draws and the mark of 7 still in place: contents of a box with eight places are left where
  // they are.
  for (int16_t item : eight) EXPECT_EQ(module->items[item].Standard()->pixelX, 7);

  std::vector<int16_t> four;
  // The box of eight is still on the same tile, so the count below also shows that it adds no
  // draws.
  Container(4, 3, four);
  seed = RandGetSeed();
  module->VerifyDungeonLayout();
  EXPECT_EQ(DrawsSince(seed), 6);  // two for each held item
  for (int16_t item : four) {
    const StandardItemData* held = module->items[item].Standard();
    // The old mark of 7 would pass these ranges too. It is the six draws above, an x and a y for
    // each of three items, that show new places were drawn.
    EXPECT_GE(held->pixelX, -93);
    EXPECT_LE(held->pixelX, 93);
    EXPECT_GE(held->pixelY, -45);
    EXPECT_LE(held->pixelY, 45);
  }
  EXPECT_EQ(Findings(), Lines());
}

TEST_F(VyrModuleVerifyLayoutTest, HeldItemsAreCheckedUnderTheirOwnNumbers) {
  AddLevel(20, 20);
  std::vector<int16_t> held;
  const int16_t container = Container(4, 1, held);
  // A charge of 300 is over the general limit of 255, and the finding names the held item, not the
  // box.
  module->items[held[0]].Standard()->charge = 300;
  ObjectDefinition* wall = MakeObject(ObjectKindWall);
  const int16_t lever = module->CreateNewItem(wall);
  // The slot is written directly, which puts an object into the box that is not standard. The
  // finding goes to the container, and since the lever has neither identifier nor name it reads
  // NULL (NULL).
  module->items[container].Standard()->contents[1] = lever;
  // A cloud, which the tick leaves as it is while it is held, is warned of
  // as any object that is not standard.
  const int16_t cloud = module->CreateNewItem(MakeObject(ObjectKindCloud));
  module->items[container].Standard()->contents[2] = cloud;
  module->VerifyDungeonLayout();
  EXPECT_EQ(Findings(), (Lines{C(held[0], "Item charge out of range. Expecting value of 0 to 255."),
                               W(container,
                                 "Container found carrying item reference NULL (NULL). Expecting "
                                 "containers to only carry standard objects."),
                               W(container,
                                 "Container found carrying item reference NULL (NULL). Expecting "
                                 "containers to only carry standard objects.")}));
}

TEST_F(VyrModuleVerifyLayoutTest, MonstersOfTwoPerTileConflictOnlyOnTheSamePlace) {
  AddLevel(20, 20);
  ObjectDefinition* pair = Named(MakeObject(ObjectKindMonster), "MONSTER_PAIR");
  pair->numberPerTile = 2;
  // Two such monsters may share a tile as long as their places differ, so north and south give no
  // finding.
  Place(pair, 8, 8, 0, TilePositionNorth);
  Place(pair, 8, 8, 0, TilePositionSouth);
  module->VerifyDungeonLayout();
  EXPECT_EQ(Findings(), Lines());

  // Now both stand on the north place of one tile. The first pair stays on the level and still
  // adds nothing.
  const int16_t first = Place(pair, 9, 9, 0, TilePositionNorth);
  const int16_t second = Place(pair, 9, 9, 0, TilePositionNorth);
  // The message names the other monster by its identifier, so the two need different ones to show
  // which is meant.
  utilStralloc(&module->items[first].identifier, "FIRST", VyrCategoryItemData, "test", "", 0);
  utilStralloc(&module->items[second].identifier, "SECOND", VyrCategoryItemData, "test", "", 0);
  module->VerifyDungeonLayout();
  const char* overlap =
      "Monster position conflicts with that of item reference %s (MONSTER_PAIR). Expecting "
      "monster starting positions to not over-lap.";
  // Fills in the identifier by hand, so the message text above must keep its %s for the search to
  // find.
  auto with = [&](const char* identifier) {
    std::string text(overlap);
    return text.replace(text.find("%s"), 2, identifier);
  };
  // The conflict is reported from both sides, each finding naming the other monster.
  EXPECT_EQ(Findings(), (Lines{W(first, with("SECOND")), W(second, with("FIRST"))}));
}

// Mended: what the dungeon cannot hold is reported rather than stored or
// walked into for ever.
TEST_F(VyrModuleVerifyLayoutTest, MoreLevelsThanALevelByteCanNameAreCritical) {
  // One level more than the limit of 255. At 11 by 11 each has a single open tile, which is where
  // the party stands, so its place gives no further finding.
  for (int i = 0; i < 256; ++i) AddLevel(11, 11);
  module->VerifyDungeonLayout();
  EXPECT_EQ(Findings(),
            (Lines{C(0, "Found 256 levels in dungeon. Expecting 255 levels or fewer.")}));
}

// The game draws a level that names no wallset with the first one.
TEST_F(VyrModuleVerifyLayoutTest, ALevelWithoutAWallsetIsNoFinding) {
  AddLevel(20, 20);
  AddLevel(20, 20);
  // The value -1 stands for no wallset. It is set on the second level, while the first is left as
  // AddLevel made it.
  module->levels[1]->wallset = -1;
  module->VerifyDungeonLayout();
  EXPECT_EQ(Findings(), Lines{});
}

TEST_F(VyrModuleVerifyLayoutTest, ItemsInALoopOfHoldersAreCriticalAndWalkedOnce) {
  AddLevel(20, 20);
  std::vector<int16_t> held;
  // Built empty, so held stays empty too and the loop is made by hand below.
  const int16_t outer = Container(4, 0, held);
  ObjectDefinition* box = MakeObject(ObjectKindStandard);
  box->capacity = 4;
  box->containerKind = 3;
  const int16_t inner = module->CreateNewItem(box);
  // These two lines close the loop: the box on the tile holds the inner one, which holds the outer
  // one again. Following contents without remembering what was visited would never end.
  module->items[outer].Standard()->contents[0] = inner;
  module->items[inner].Standard()->contents[0] = outer;
  const int16_t alone = module->CreateNewItem(box);
  // The shortest loop, and on no tile: this box holds itself. It gets the loop finding only, not
  // the one for items that nothing holds.
  module->items[alone].Standard()->contents[2] = alone;
  const uint32_t seed = RandGetSeed();
  module->VerifyDungeonLayout();
  const char* loop =
      "Item is held by itself or by one of the items it holds. Expecting every item to be held in "
      "one place only.";
  // New items take the highest free slot, so the box made last has the lowest number and is
  // expected first.
  EXPECT_EQ(Findings(), (Lines{C(alone, loop), C(inner, loop), C(outer, loop)}));
  // One held item costs two draws, so a loop walked a second time would show up here as more.
  EXPECT_EQ(DrawsSince(seed), 2);  // the inner box once, in the outer one's picture
}

// Mended: an item on no tile that nothing holds is no part of the dungeon;
// each is reported, critical when another item names it (missing in play),
// else a warning (the saved text loses it). Items the editor's pile keeps
// out are left alone, and so, mended since, is what the reader left off a
// tile itself: it said so once as it read the line.
TEST_F(VyrModuleVerifyLayoutTest, ItemsThatNoCellReachesAreReported) {
  AddLevel(20, 20);
  ObjectDefinition* door = Named(MakeObject(ObjectKindDoor), "DOOR_TEST");
  ObjectDefinition* coin = Named(MakeObject(ObjectKindStandard), "COIN_TEST");
  coin->defaultCharge = -1;
  ObjectDefinition* chest = Named(MakeObject(ObjectKindStandard), "CHEST_TEST");
  chest->defaultCharge = -1;
  chest->capacity = 8;
  chest->containerKind = 3;
  ObjectDefinition* plate = Named(MakeObject(ObjectKindFloor, FlagFloorTrigger), "PLATE_TEST");
  ObjectDefinition* relay = Named(MakeObject(ObjectKindWall, FlagRelay), "RELAY_TEST");
  ObjectDefinition* lever = Named(MakeObject(ObjectKindWall), "LEVER_TEST");
  ObjectDefinition* shop = Named(MakeObject(ObjectKindWall, FlagShop), "SHOP_TEST");
  ObjectDefinition* front = Named(MakeObject(ObjectKindWall, FlagShopFrontPicture), "FRONT_TEST");
  ObjectDefinition* counter = Named(MakeObject(ObjectKindFloor, FlagShopCounter), "COUNTER_TEST");
  ObjectDefinition* monster = Named(MakeObject(ObjectKindMonster), "MONSTER_TEST");
  // Every item gets an identifier, because the messages name both the lost item and the one that
  // refers to it.
  auto named = [&](int16_t item, const char* identifier) {
    utilStralloc(&module->items[item].identifier, identifier, VyrCategoryItemData, "test", "", 0);
    return item;
  };
  // Each placed item gets its own column of row 8, counting up from 5, so no two share a cell.
  uint8_t column = 5;
  auto onACell = [&](ObjectDefinition* type, const char* identifier) {
    return named(Place(type, column++, 8, 0, TilePositionNorth), identifier);
  };
  // Creates the item without adding it to a tile, so that only a reference from another item can
  // connect it to the dungeon.
  auto onNoCell = [&](ObjectDefinition* type, const char* identifier) {
    return named(module->CreateNewItem(type), identifier);
  };
  // The operation decides what a reference means: a release trigger holds its target, while other
  // triggers merely name it. The target is always created before the item that points at it.
  auto aimed = [&](ObjectDefinition* type, const char* identifier, uint8_t operation, int16_t target) {
    const int16_t item = onACell(type, identifier);
    GiveTrigger(item, data->GetObjectNo(coin), operation)->targets[0] = target;
    return item;
  };

  // Nothing names this door, so it is a warning; the next one is aimed at by a plate and therefore
  // critical.
  const int16_t lostDoor = onNoCell(door, "lost_door");
  const int16_t aimedDoor = onNoCell(door, "aimed_door");
  aimed(plate, "plate", TriggerActivate, aimedDoor);
  const int16_t valued = onNoCell(coin, "valued_coin");
  TriggerRecord* condition = GiveTrigger(onACell(relay, "relay"), data->GetObjectNo(coin), TriggerToggle);
  // A reference in a trigger's condition counts as naming the coin, just as a target does.
  condition->conditionKindB = OperandValue;
  condition->conditionValueB = valued;
  const int16_t frontShop = onNoCell(shop, "front_shop");
  // A shop named by its front picture or by its counter is not held by them, so both lost shops
  // are critical.
  module->items[onACell(front, "front")].Wall()->shop = frontShop;
  const int16_t counterShop = onNoCell(shop, "counter_shop");
  module->items[onACell(counter, "counter")].Floor()->shop = counterShop;
  // From here to the release lever come the four ways of being held: carried, contained, and
  // released by a floor or a wall trigger. None of these coins is reported.
  module->items[onACell(monster, "monster")].Monster()->carried[3] = onNoCell(coin, "carried_coin");
  module->items[onACell(chest, "chest")].Standard()->contents[5] = onNoCell(coin, "chest_coin");
  aimed(plate, "release_plate", TriggerRelease, onNoCell(coin, "plate_coin"));
  aimed(lever, "release_lever", TriggerRelease, onNoCell(coin, "lever_coin"));
  // Only the chest is reported. The coin inside is held by something, even though that is itself
  // on no tile.
  const int16_t lostChest = onNoCell(chest, "lost_chest");
  module->items[lostChest].Standard()->contents[0] = onNoCell(coin, "lost_chest_coin");
  int16_t pile[] = {onNoCell(door, "pile_door"), onNoCell(coin, "pile_coin")};
  // The excluded door is named by a plate and would otherwise be critical, which shows that the
  // exclusion comes first.
  aimed(plate, "pile_plate", TriggerActivate, pile[0]);

  // What the reader put on no tile it has reported itself: a line whose
  // place lies outside the dungeon (x one past the level's last column, a
  // level beyond the dungeon), and a kind that is never placed.
  auto refused = [&](const char* identifier) {
    const int16_t item = onNoCell(door, identifier);
    // The mark on the item is what keeps the check quiet, whether or not another item names it, as
    // the plate below does.
    module->items[item].placeRefused = 1;
    return item;
  };
  refused("beyond_the_level");
  aimed(plate, "beyond_plate", TriggerActivate, refused("beyond_the_dungeon"));
  ObjectDefinition* spell = Named(MakeObject(ObjectKindSpell), "SPELL_TEST");
  // Spells are never placed on tiles, so neither this one nor the one a plate aims at is reported.
  onNoCell(spell, "lost_spell");
  aimed(plate, "spell_plate", TriggerActivate, onNoCell(spell, "aimed_spell"));

  // The scope must be alive while the check runs, so it is declared before the call and lasts to
  // the end of the test.
  ItemExclusionScope scope(*module, 2, pile);
  module->VerifyDungeonLayout();

  // The part saying who refers to the item is empty for a warning and comes from by() for a
  // critical.
  auto nowhere = [](const char* identifier, const char* type, const std::string& namedBy) {
    return std::string("Item reference ") + identifier + " (" + type +
           ") is not on any tile and is not held by anything" + namedBy +
           ". Expecting it to be placed on a tile, or carried, held or released by another item.";
  };
  auto by = [](const char* namer) { return std::string(", but item reference ") + namer + " refers to it"; };
  Lines found;
  // The rest of the log is left out on purpose: wall items on open cells, among others, give
  // findings of their own that have no bearing here.
  for (const std::string& line : Findings()) {
    if (line.find("is not on any tile") != std::string::npos) found.push_back(line);
  }
  // In the order of the item table, where a new item takes the highest free slot.
  EXPECT_EQ(found, (Lines{W(lostChest, nowhere("lost_chest", "CHEST_TEST", "")),
                          C(counterShop, nowhere("counter_shop", "SHOP_TEST", by("counter"))),
                          C(frontShop, nowhere("front_shop", "SHOP_TEST", by("front"))),
                          C(valued, nowhere("valued_coin", "COIN_TEST", by("relay"))),
                          C(aimedDoor, nowhere("aimed_door", "DOOR_TEST", by("plate"))),
                          W(lostDoor, nowhere("lost_door", "DOOR_TEST", ""))}));
}

}  // namespace
