/*
 * Checks the item lines of the text writer by building small levels and comparing the text that
 * comes out. A test creates types and items through the fixture, sets fields in the item records
 * directly and then has the whole items section written, so an expectation sees the module as it
 * stands at that moment. Full lines, tabs included, pin the layout and the order of the items,
 * while other checks look at the options of a single item. The level is walked row by row, and
 * what an item holds or names may have to come before it. Exclusion lists are local arrays that
 * the module borrows and must give back before the test ends.
 */
#include <gtest/gtest.h>

#include "editor/textwriter/tests/VyrTextWriterFixture.h"
#include "module/VyrModuleItemFields.h"
#include "module/tests/NewTestRecord.h"

namespace {

using Lines = std::vector<std::string>;

// Items are found again in the text by their identifier, so one passed to OptionsOf needs an
// identifier, and one that no other item shares: the first matching line wins, and a null pointer
// must not reach the string comparison.
class VyrTextWriterItemsTest : public VyrTextWriterFixture {
 protected:
  // The one item line, with the identifier, type and coordinates left out.
  std::string OptionsOf(int16_t item) {
    for (const std::string& line : ItemLines()) {
      // Fields drops the empty fields that padding leaves, so whatever the alignment the first
      // five are the identifier, type, x, y and level. What follows from index 5 on is the
      // position word, if the item has one, and the options.
      std::vector<std::string> fields = Fields(line);
      // The size is tested first, so that fields[0] is not read from an empty list.
      if (fields.size() < 5 || fields[0] != module->items[item].identifier) continue;
      std::string options;
      // Single spaces replace the tabs between the fields, which keeps the expected texts free of
      // padding.
      for (size_t i = 5; i < fields.size(); ++i) options += (i > 5 ? " " : "") + fields[i];
      return options;
    }
    // Tells a missing line from a line without options, which gives an empty string.
    return "(no line)";
  }

  // The item's trigger, doing that to the targets given, in the first slots.
  void Trigger(int16_t item, TriggerOperation operation, std::initializer_list<int16_t> targets) {
    // An item that is not a wall item is treated as a floor item, so this may be called for these
    // two kinds only.
    const bool wall = module->ItemObject(item)->kind == ObjectKindWall;
    // A reference to the pointer inside the item's record, so that the assignment below hangs the
    // trigger on the item and not on a local copy.
    TriggerRecord*& trigger = wall ? module->items[item].Wall()->trigger : module->items[item].Floor()->trigger;
    trigger = NewTestTrigger();
    // Of the plain settings here, -1 gives OPBY=(NULL), while any direction and a probability of
    // 100 leave no option in the lines expected below.
    trigger->operatedBy = -1;
    trigger->operation = operation;
    trigger->direction = DirectionAny;
    trigger->probability = 100;
    // What goes without saying differs by kind: the click for a wall trigger, no sound for a floor
    // trigger. With these values neither writes a sound in the expected lines.
    trigger->sound = wall ? clickSound : int16_t{-1};
    ItemFields::SetDefaultCondition(*trigger);
    int slot = 0;
    // Nothing checks the length, so the list must fit the record's target slots. A 0 in the list
    // uses up a slot and names no item.
    for (const int16_t target : targets) trigger->targets[slot++] = target;
  }

  // Items of such a type list what they hold as HOLDS. The capacity has to cover the highest slot
  // a test fills, such as 4 for slot 2.
  ObjectDefinition* Container(const char* id, int capacity) {
    ObjectDefinition* object = Named(id, ObjectKindStandard);
    object->containerKind = 1;
    object->capacity = capacity;
    return object;
  }
};

// Coordinates start at column 42 and options at column 72, with tab stops 6 apart: door1 and its
// tab reach 6, the type ends at 17 and five tabs lead to 42. A line without options stops after
// its level, with no padding behind it. Stored coordinates are 5 higher than the written ones, so
// 5, 5 becomes 0, 0.
TEST_F(VyrTextWriterItemsTest, DoorLinesAreAlignedAndCarryOnlyWhatDiffers) {
  ObjectDefinition* door = Named("DOOR_WOODEN", ObjectKindDoor);
  const int16_t closed = Item(door, "door1", 5, 5);
  module->items[closed].Door()->state = DoorStateClosed;
  // STRENGTH is left out when both values are 100. One lower value, here the fire strength of 50,
  // brings back the pair.
  module->items[closed].Door()->bashStrength = 100;
  module->items[closed].Door()->fireStrength = 50;
  const int16_t open = Item(door, "an_open_door", 6, 5);
  module->items[open].Door()->state = DoorStateOpen;
  module->items[open].Door()->bashStrength = 100;
  module->items[open].Door()->fireStrength = 100;
  // Its strengths stay unset, and as 0 is not the usual 100 they are written.
  const int16_t hacked = Item(door, "hacked", 7, 5);
  module->items[hacked].Door()->state = DoorStateHacked;
  const int16_t opening = Item(door, "opening", 8, 5);
  // No state word belongs to 4, so the line goes without STATE.
  module->items[opening].Door()->state = 4;
  module->items[opening].Door()->bashStrength = 100;
  module->items[opening].Door()->fireStrength = 100;
  EXPECT_EQ(ItemLines(), (Lines{"door1\tDOOR_WOODEN\t\t\t\t\t0\t0\t0\t\t\tSTATE=(CLOSED)\tSTRENGTH=(BASH:100,FIRE:50)",
                                "an_open_door\tDOOR_WOODEN\t\t\t1\t0\t0\t\t\tSTATE=(OPEN)",
                                "hacked\tDOOR_WOODEN\t\t\t\t2\t0\t0\t\t\tSTATE=(HACKED)\tSTRENGTH=(BASH:0,FIRE:0)",
                                "opening\tDOOR_WOODEN\t\t\t\t3\t0\t0"}));
}

// Holders come after what they hold, to any depth shown here: the walk reaches the ogre, goes
// through the box to the key, and writes key, box and ogre in that order. Position words fill 12
// columns, so EAST takes two tabs and CENTRE one.
TEST_F(VyrTextWriterItemsTest, MonstersWriteTheirPositionHealthAndWhatTheyCarryFirst) {
  ObjectDefinition* monster = Named("MONSTER_OGRE", ObjectKindMonster);
  ObjectDefinition* chest = Container("CONTAINER_CHEST", 4);
  ObjectDefinition* key = Named("MISC_KEY", ObjectKindStandard);
  const int16_t ogre = Item(monster, "ogre", 9, 9, TilePositionEast);
  const int16_t box = Item(chest, "box");
  const int16_t inside = Item(key, "key");
  // Both this slot and the ogre's slot 3 have empty ones before them, which are passed over and
  // leave no gap or NULL in the lists.
  module->items[box].Standard()->contents[2] = inside;
  module->items[ogre].Monster()->carried[3] = box;
  const int16_t weak = Item(monster, "weak", 10, 9, TilePositionCentre);
  // Health is stored in tenths and cut to whole points, so 1005 gives 100. A result of 0 is raised
  // to 1, as happens with the 5 of the next monster.
  module->items[ogre].Monster()->health = 1005;
  module->items[weak].Monster()->health = 5;
  // The key and the box lie on no cell. Their stored 255 is not converted like a real coordinate
  // but written as -1, and so is the level.
  EXPECT_EQ(ItemLines(), (Lines{"key\tMISC_KEY\t\t\t\t\t-1\t-1\t-1\tNORTHWEST",
                                "box\tCONTAINER_CHEST\t\t\t\t-1\t-1\t-1\tNORTHWEST\tHOLDS=(key)",
                                "ogre\tMONSTER_OGRE\t\t\t\t4\t4\t0\tEAST\t\tHEALTH=(100)\tCARRYING=(box)",
                                "weak\tMONSTER_OGRE\t\t\t\t5\t4\t0\tCENTRE\tHEALTH=(1)"}));
}

// Exclusion works on two sides: the item gets no line, and its holders no longer name it. The ogre
// carries nothing but the excluded item, so CARRYING disappears altogether instead of being
// written empty.
TEST_F(VyrTextWriterItemsTest, ExcludedItemsAreLeftOutOfTilesAndOfEveryList) {
  ObjectDefinition* monster = Named("MONSTER_OGRE", ObjectKindMonster);
  ObjectDefinition* chest = Container("CONTAINER_CHEST", 2);
  ObjectDefinition* coin = Named("MISC_COIN", ObjectKindStandard);
  const int16_t ogre = Item(monster, "ogre", 6, 6, TilePositionCentre);
  const int16_t box = Item(chest, "box", 7, 6);
  const int16_t kept = Item(coin, "kept");
  const int16_t cut = Item(coin, "cut");
  // Lies on the same cell as the box, so that the pile covers an item the walk meets itself as
  // well as one that is held.
  const int16_t lying = Item(coin, "lying", 7, 6);
  module->items[ogre].Monster()->health = 100;
  module->items[ogre].Monster()->carried[0] = cut;
  module->items[box].Standard()->contents[0] = cut;
  module->items[box].Standard()->contents[1] = kept;
  int16_t pile[] = {cut, lying};
  module->writerExclusions = pile;
  module->writerExclusionCount = 2;
  EXPECT_EQ(OptionsOf(ogre), "CENTRE HEALTH=(10)");
  EXPECT_EQ(OptionsOf(box), "NORTHWEST HOLDS=(kept)");
  EXPECT_EQ(OptionsOf(cut), "(no line)");
  EXPECT_EQ(OptionsOf(lying), "(no line)");
  // Once the list is gone the held item is back in HOLDS, which shows that nothing in the items
  // was changed by leaving them out. The reset must also come before the local array ends.
  module->writerExclusions = nullptr;
  module->writerExclusionCount = 0;
  EXPECT_EQ(OptionsOf(box), "NORTHWEST HOLDS=(cut,kept)");
}

TEST_F(VyrTextWriterItemsTest, AChainEndsAtAFreedSlotAndEveryItemIsWrittenOnce) {
  ObjectDefinition* coin = Named("MISC_COIN", ObjectKindStandard);
  const int16_t first = Item(coin, "first", 5, 7);
  const int16_t freed = Item(coin, "freed", 5, 7);
  Item(coin, "after", 5, 7);
  // An object of -1 marks the slot as freed. The walk of the cell stops at it, so the item behind
  // it in the chain gets no line either.
  module->items[freed].object = -1;
  EXPECT_EQ(ItemLines(), (Lines{"first\tMISC_COIN\t\t\t\t\t0\t2\t0\tNORTHWEST"}));
  module->items[freed].object = module->items[first].object;

  // Two chests holding each other: each is written once, after what it
  // holds. A coin that lies on a tile met earlier is listed but not written again.
  ObjectDefinition* chest = Container("CONTAINER_CHEST", 2);
  // Row 7 is walked before row 8, so this coin is already written when the chest at 6, 8 names it.
  // A walk by columns would meet the chest first.
  const int16_t loose = Item(coin, "loose", 7, 7);
  const int16_t outer = Item(chest, "outer", 6, 8);
  const int16_t inner = Item(chest, "inner");
  module->items[outer].Standard()->contents[0] = inner;
  module->items[outer].Standard()->contents[1] = loose;
  // Closes the ring, which has to end by itself: the walk takes up outer, follows it to inner,
  // finds outer already under way, and so writes inner first and then outer.
  module->items[inner].Standard()->contents[0] = outer;
  const Lines lines = ItemLines();
  // Stops the test here on a wrong count, since the indexes 3 to 5 would otherwise reach past the
  // end.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[3], "loose\tMISC_COIN\t\t\t\t\t2\t2\t0\tNORTHWEST");
  EXPECT_EQ(lines[4], "inner\tCONTAINER_CHEST\t\t\t\t-1\t-1\t-1\tNORTHWEST\tHOLDS=(outer)");
  EXPECT_EQ(lines[5], "outer\tCONTAINER_CHEST\t\t\t\t1\t3\t0\tNORTHWEST\tHOLDS=(inner,loose)");
}

// A release trigger keeps its targets on no cell until it hands them out,
// and any other item the dungeon names may lie on no cell too: each is
// written once, just before the first item written that names it, unless a
// cell's walk writes it anyway or it waits in the pile.
TEST_F(VyrTextWriterItemsTest, WhatAnItemNamesOnNoCellIsWrittenJustBeforeIt) {
  ObjectDefinition* plate = Named("FLOOR_PLATE", ObjectKindFloor, FlagFloorTrigger);
  ObjectDefinition* lever = Named("WALL_LEVER", ObjectKindWall);
  ObjectDefinition* coin = Named("MISC_COIN", ObjectKindStandard);
  ObjectDefinition* chest = Container("CONTAINER_CHEST", 2);
  const int16_t toggle = Item(plate, "toggle", 5, 5);
  const int16_t release = Item(plate, "release", 6, 5);
  const int16_t switched = Item(lever, "switched", 7, 5, TilePositionSouth);
  const int16_t box = Item(chest, "box", 8, 8);
  const int16_t lying = Item(coin, "lying", 8, 8);
  const int16_t boxed = Item(coin, "boxed");
  const int16_t gift = Item(coin, "gift");
  const int16_t bag = Item(chest, "bag");
  const int16_t inBag = Item(coin, "in_bag");
  const int16_t cut = Item(coin, "cut");
  const int16_t loose = Item(coin, "loose");
  module->items[box].Standard()->contents[0] = boxed;
  // The bag lies on no cell itself, so naming it draws in its contents as well: in_bag first, then
  // the bag, then the lever.
  module->items[bag].Standard()->contents[1] = inBag;
  Trigger(toggle, TriggerToggle, {loose});
  // Four targets, four outcomes. The walk will write boxed with its chest, so it is not written
  // early; gift is on no cell and goes right before this plate; lying has its own cell; cut waits
  // in the pile and is missing even from TARGET.
  Trigger(release, TriggerRelease, {boxed, gift, lying, cut});
  // The 0 is an empty slot and is passed over. The release plate has already brought out gift, so
  // here it is named without a second line.
  Trigger(switched, TriggerRelease, {0, bag, gift});
  int16_t pile[] = {cut};
  module->writerExclusions = pile;
  module->writerExclusionCount = 1;
  // Complete lines in sequence, because the sequence is the point: cells 5 to 7 of row 5, each
  // with what it draws in, then the cell at 8, 8 with the chest's contents before the chest.
  EXPECT_EQ(ItemLines(),
            (Lines{"loose\tMISC_COIN\t\t\t\t\t-1\t-1\t-1\tNORTHWEST",
                   "toggle\tFLOOR_PLATE\t\t\t\t0\t0\t0\t\t\tOPBY=(NULL)\tACTION=(TOGGLE)\tTARGET=(loose)",
                   "gift\tMISC_COIN\t\t\t\t\t-1\t-1\t-1\tNORTHWEST",
                   "release\tFLOOR_PLATE\t\t\t\t1\t0\t0\t\t\tOPBY=(NULL)\tACTION=(RELEASE)\tTARGET=(boxed,gift,lying)",
                   "in_bag\tMISC_COIN\t\t\t\t-1\t-1\t-1\tNORTHWEST",
                   "bag\tCONTAINER_CHEST\t\t\t\t-1\t-1\t-1\tNORTHWEST\tHOLDS=(in_bag)",
                   "switched\tWALL_LEVER\t\t\t\t2\t0\t0\tSOUTH\t\tOPBY=(NULL)\tACTION=(RELEASE)\tTARGET=(bag,gift)",
                   "boxed\tMISC_COIN\t\t\t\t\t-1\t-1\t-1\tNORTHWEST",
                   "box\tCONTAINER_CHEST\t\t\t\t3\t3\t0\tNORTHWEST\tHOLDS=(boxed)",
                   "lying\tMISC_COIN\t\t\t\t\t3\t3\t0\tNORTHWEST"}));
  module->writerExclusions = nullptr;
  module->writerExclusionCount = 0;
}

// Mended: a door on no cell that a plate opens, an item whose value a
// relay's condition reads and a shop that a front names were left out, and
// the text named what it no longer defined. What nothing names is still
// left out, and so is what only an item left out names.
TEST_F(VyrTextWriterItemsTest, WhatAConditionOrAShopNamesOnNoCellIsKeptAndTheUnnamedIsNot) {
  ObjectDefinition* plate = Named("FLOOR_PLATE", ObjectKindFloor, FlagFloorTrigger);
  ObjectDefinition* relay = Named("WALL_RELAY", ObjectKindWall, FlagRelay);
  ObjectDefinition* shop = Named("WALL_SHOP", ObjectKindWall, FlagShop);
  ObjectDefinition* front = Named("WALL_SHOP_FRONT", ObjectKindWall, FlagShopFrontPicture);
  ObjectDefinition* door = Named("DOOR_WOODEN", ObjectKindDoor);
  ObjectDefinition* coin = Named("MISC_COIN", ObjectKindStandard);
  const int16_t opener = Item(plate, "opener", 5, 5);
  const int16_t watcher = Item(relay, "watcher", 6, 5, TilePositionEast);
  const int16_t shopFront = Item(front, "front", 7, 5, TilePositionSouth);
  const int16_t offDoor = Item(door, "off_door");
  const int16_t valued = Item(coin, "valued");
  // The front's link is the one mention of the shop, which lies on no cell, so the shop's line has
  // to come just before the front's.
  module->items[shopFront].Wall()->shop = Item(shop, "the_shop");
  Item(door, "lost_door");
  const int16_t unsaid = Item(door, "unsaid_door");
  // The plate is on no cell and nothing names it, so it gets no line, and what it names is not
  // followed. That leaves out unsaid_door, just like lost_door, which has no mention at all.
  Trigger(Item(plate, "off_plate"), TriggerActivate, {unsaid});
  Trigger(opener, TriggerActivate, {offDoor});
  // A second naming of the same door, which must not give it a second line.
  Trigger(watcher, TriggerToggle, {offDoor});
  TriggerRecord* condition = module->items[watcher].Wall()->trigger;
  // This operand kind makes conditionValueB an item number. It is set after Trigger, which puts a
  // new record with the default condition on the item.
  condition->conditionKindB = OperandValue;
  condition->conditionValueB = valued;
  const Lines lines = ItemLines();
  // The identifiers, cut at the first tab, are enough to check the order and what was left out,
  // without tying the test to the options of the relay or the front.
  Lines starts;
  for (const std::string& line : lines) starts.push_back(line.substr(0, line.find('\t')));
  EXPECT_EQ(starts, (Lines{"off_door", "opener", "valued", "watcher", "the_shop", "front"}));
  // The door was not set up after its creation: it counts as closed, and its strengths of 0 are
  // written because they are not 100.
  EXPECT_EQ(lines[0], "off_door\tDOOR_WOODEN\t\t\t\t-1\t-1\t-1\t\t\tSTATE=(CLOSED)\tSTRENGTH=(BASH:0,FIRE:0)");
  EXPECT_EQ(lines[2], "valued\tMISC_COIN\t\t\t\t-1\t-1\t-1\tNORTHWEST");
}

TEST_F(VyrTextWriterItemsTest, StandardItemsWriteOnlyTheValuesThatAreSet) {
  ObjectDefinition* torch = Named("MISC_TORCH", ObjectKindStandard);
  const int16_t plain = Item(torch, "plain", 5, 5, TilePositionSouthwest);
  const int16_t full = Item(torch, "full", 5, 5, TilePositionNorth);
  StandardItemData& data = *module->items[full].Standard();
  // A negative number counts as set and is written. The plain torch, with nothing set, shows its
  // position word alone.
  data.charge = -3;
  data.lifetime = 2000;
  // Bit 0 opens the first group and bit 23 closes the last, while bit 28 lies outside the 24 that
  // are written.
  data.runes = (1 << 0) | (1 << 23) | (1 << 28);
  // A tab inside a text would split the line into one field more, so it comes out as a space. The
  // backslash is kept as it is.
  utilStralloc(&data.text, "Two\tparts\\here", VyrCategoryItemData, "test", __func__, __LINE__);
  EXPECT_EQ(OptionsOf(plain), "SOUTHWEST");
  EXPECT_EQ(OptionsOf(full),
            "NORTH CHARGE=(-3) LIFETIME=(2000) TEXT=(Two parts\\here) RUNES=(100000,000000,000000,000001)");
  // No line may end in padding. Calling back() needs a line that is not empty, and ItemLines
  // passes on no others.
  for (const std::string& line : ItemLines()) EXPECT_NE(line.back(), '\t') << line;
}

// The flags have a fixed order, and the first one set decides which options are written. A type
// with both text and speech writes as a text; one with both shop and stock writes as a shop, which
// adds nothing to its position.
TEST_F(VyrTextWriterItemsTest, WallItemsTakeTheFirstBehaviourTheirTypeHas) {
  ObjectDefinition* both = Named("WALL_BOTH", ObjectKindWall, FlagWallText);
  both->flags[FlagSpeech] = 1;
  ObjectDefinition* speech = Named("WALL_SPEECH", ObjectKindWall, FlagSpeech);
  ObjectDefinition* shooter = Named("WALL_SHOOTER", ObjectKindWall, FlagShooter);
  ObjectDefinition* relay = Named("WALL_RELAY", ObjectKindWall, FlagRelay);
  ObjectDefinition* screen = Named("WALL_SCREEN", ObjectKindWall, FlagInformationScreen);
  ObjectDefinition* front = Named("WALL_FRONT", ObjectKindWall, FlagShopFrontName);
  ObjectDefinition* shop = Named("WALL_SHOP", ObjectKindWall, FlagShop);
  shop->flags[FlagShopStock] = 1;
  const int16_t text = Item(both, "text", 5, 5, TilePositionSouth);
  WallItemData* wall = module->items[text].Wall();
  utilStralloc(&wall->text, "HELLO", VyrCategoryItemData, "test", __func__, __LINE__);
  // More than a yes or no: 2 is written as INVISIBLE, and 1, as on the shooter below, as INACTIVE.
  wall->inactive = 2;
  const int16_t said = Item(speech, "said", 5, 5, TilePositionSouth);
  // 7 is written as PARTY. The missing text still gives TEXT=(), where a standard item would leave
  // it out.
  module->items[said].Wall()->speechType = 7;
  const int16_t gun = Item(shooter, "gun", 6, 5, TilePositionWest);
  module->items[gun].Wall()->inactive = 1;
  // 9 is written as SINGLE. A shooter always states what it shoots and its strength here, even
  // when they are NULL and 0.
  module->items[gun].Wall()->shooterType = 9;
  module->items[gun].Wall()->shoots = -1;
  const int16_t lone = Item(relay, "lone", 7, 5, TilePositionEast);
  const int16_t info = Item(screen, "info", 8, 5, TilePositionNorth);
  // A button bitmap of 0 reads NULL like the others. The 0 that ends BUTTON is a number of its own
  // and not a bitmap.
  module->items[info].Wall()->buttonBitmaps[3] = 0;
  const int16_t sign = Item(front, "sign", 9, 5, TilePositionNorth);
  // The link is written as the identifier of the item it points to, whatever type that has, so a
  // text item serves as well as a shop.
  module->items[sign].Wall()->shop = text;
  const int16_t store = Item(shop, "store", 9, 5, TilePositionNorth);
  EXPECT_EQ(OptionsOf(text), "SOUTH STATE=(INVISIBLE) TEXT=(HELLO)");
  EXPECT_EQ(OptionsOf(said), "SOUTH TYPE=(PARTY) TEXT=()");
  EXPECT_EQ(OptionsOf(gun), "WEST STATE=(INACTIVE) TYPE=(SINGLE) SHOOTS=(NULL) STRENGTH=(0)");
  EXPECT_EQ(OptionsOf(lone), "EAST");  // a relay without its trigger
  EXPECT_EQ(OptionsOf(info),
            "NORTH BITMAPS=(NULL,NULL,NULL,NULL,NULL) BUTTON=(NULL,NULL,NULL,NULL,0) "
            "OPTIONS=(FADE_IN:5,FADE_OUT:5,SHOW_MOUSE:TRUE)");
  EXPECT_EQ(OptionsOf(sign), "NORTH SHOP=(text)");
  EXPECT_EQ(OptionsOf(store), "NORTH");  // the shop flag comes before its stock
}

// The word for an inactive floor item depends on its type: the same value 1 reads CLOSED for a
// pit, INACTIVE for a teleporter or damager and INVISIBLE for a plain item. Floor items write no
// position word, so their options come first.
TEST_F(VyrTextWriterItemsTest, FloorStatesAndGeneratorsByKind) {
  ObjectDefinition* pit = Named("FLOOR_PIT", ObjectKindFloor, FlagPit);
  ObjectDefinition* port = Named("FLOOR_PORT", ObjectKindFloor, FlagTeleporter);
  ObjectDefinition* plain = Named("FLOOR_PLAIN", ObjectKindFloor);
  ObjectDefinition* harm = Named("FLOOR_HARM", ObjectKindFloor, FlagDamager);
  ObjectDefinition* nest = Named("FLOOR_NEST", ObjectKindFloor, FlagMonsterGenerator);
  ObjectDefinition* lure = Named("FLOOR_LURE", ObjectKindFloor, FlagMonsterAttractor);
  const int16_t hole = Item(pit, "hole", 5, 5);
  const int16_t gate = Item(port, "gate", 6, 5);
  const int16_t mark = Item(plain, "mark", 7, 5);
  const int16_t sting = Item(harm, "sting", 8, 5);
  for (int16_t item : {hole, gate, mark, sting}) module->items[item].Floor()->inactive = 1;
  module->items[sting].Floor()->subState = 3;
  // Damage is stored in tenths and cut, so 57 gives 5. The subState set above leaves nothing in
  // the line.
  module->items[sting].Floor()->strength = 57;
  const int16_t lured = Item(lure, "lured", 9, 5);
  EXPECT_EQ(OptionsOf(hole), "STATE=(CLOSED)");
  EXPECT_EQ(OptionsOf(gate), "STATE=(INACTIVE)");  // a teleporter without its record
  EXPECT_EQ(OptionsOf(mark), "STATE=(INVISIBLE)");
  EXPECT_EQ(OptionsOf(sting), "STATE=(INACTIVE) DAMAGE=(5)");
  // Empty and not "(no line)": the item is written but has no option to show.
  EXPECT_EQ(OptionsOf(lured), "");

  const int16_t source = Item(nest, "source", 10, 5);
  // The table below keeps changing this one record through the reference, and no item is created
  // after it is taken.
  FloorItemData& floor = *module->items[source].Floor();
  floor.generatorTotal = 4;
  // Tenths again, cut to 30, whereas the total is written as it stands.
  floor.generatorHealth = 305;
  const struct {
    // Bit n stands for the number n + 1: 5 is binary 101 and gives 1,3, and 15 gives 1 to 4. With
    // 0, or with 16, whose bit lies past the fourth, NUMBERS is left out.
    uint8_t mask;
    // Written when above 0, so both 0 and -3 leave it out.
    int16_t recharge;
    // -1 is no sound. OPTIONS appears when the time or the sound has something to say, with the
    // time first.
    int16_t sound;
    const char* expected;
  } cases[] = {
      {5, 0, -1, "GENERATES=(NULL) NUMBERS=(1,3) TOTAL=(4) HEALTH=(30)"},
      {1, 400, -1, "GENERATES=(NULL) NUMBERS=(1) TOTAL=(4) HEALTH=(30) OPTIONS=(RECHARGE_TIME:400)"},
      {15, 10, clickSound, "GENERATES=(NULL) NUMBERS=(1,2,3,4) TOTAL=(4) HEALTH=(30) "
                           "OPTIONS=(RECHARGE_TIME:10,SOUND:SOUND_OTHER_CLICK)"},
      {0, 0, clickSound, "GENERATES=(NULL) TOTAL=(4) HEALTH=(30) OPTIONS=(SOUND:SOUND_OTHER_CLICK)"},
      {16, -3, -1, "GENERATES=(NULL) TOTAL=(4) HEALTH=(30)"},
  };
  for (const auto& c : cases) {
    floor.generatorNumbers = c.mask;
    floor.rechargeTime = c.recharge;
    floor.sound = c.sound;
    EXPECT_EQ(OptionsOf(source), c.expected) << int{c.mask};
  }
}

}  // namespace
