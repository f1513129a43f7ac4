/*
 * Checks moving, copying and creating items in the editor. Moves reorder the chain of items on one
 * cell, linked through next and ended by 0. A copy goes into a slot the caller chooses, while what
 * the item carries or contains is copied into slots found by the way, from the highest free one
 * down. Each copy is named after the cell passed in but is not put on it. The tests therefore look
 * at slots, chains, names and owned memory separately, since a copy can be right in one and wrong
 * in another.
 */
#include "editor/textwriter/VyrEditItems.h"

#include <gtest/gtest.h>

#include <cstring>

#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "editor/textwriter/tests/VyrTextWriterFixture.h"
#include "module/tests/NewTestRecord.h"

namespace {

using Items = std::vector<int16_t>;

class VyrEditItemsTest : public VyrTextWriterFixture {
 protected:
  VyrEditItemsTest() {
    utilStralloc(&module->levels[0]->itemPrefix, "lvl", VyrCategoryLevel, "VyrEditItemsTest", __func__,
                 __LINE__);
  }

  ObjectDefinition* Container(const char* id, int capacity) {
    ObjectDefinition* object = Named(id, ObjectKindStandard);
    object->containerKind = 1;
    object->capacity = capacity;
    return object;
  }

  std::string Identifier(int16_t item) const {
    const char* identifier = module->items[item].identifier;
    return identifier != nullptr ? identifier : "(none)";
  }

  // Counts the slots in use by their object number, -1 marking a free one. Compared before and
  // after, it shows copies that were left behind or made without being asked for.
  int UsedSlots() const {
    int used = 0;
    for (const ItemRecord& record : module->items) used += record.object != -1 ? 1 : 0;
    return used;
  }
};

// Moving up means towards the end of the chain, moving down towards its front. An item at the end
// it moves to, or one that is not on the given cell, leaves the chain as it was.
TEST_F(VyrEditItemsTest, MovesSwapNeighboursAndKeepTheChainWhole) {
  ObjectDefinition* coin = Named("MISC_COIN", ObjectKindStandard);
  const int16_t a = Item(coin, "a", 6, 6);
  const int16_t b = Item(coin, "b", 6, 6);
  const int16_t c = Item(coin, "c", 6, 6);
  const int16_t elsewhere = Item(coin, "elsewhere", 7, 6);
  struct Step {
    bool up;
    int16_t item;
    int x;
    int level;
    Items expected;
  };
  // The steps build on each other: each starts from the chain the one before left. From a, b, c,
  // moving a up gives b, a, c, and moving c down then gives b, c, a.
  const Step steps[] = {
      {true, a, 6, 0, {b, a, c}},   // the first moves on: the cell's first item follows
      {false, c, 6, 0, {b, c, a}},  // the last moves back
      {true, a, 6, 0, {b, c, a}},   // the last cannot move on
      {false, b, 6, 0, {b, c, a}},  // the first cannot move back
      {false, c, 6, 0, {c, b, a}},  // the second moves back to the front
      {true, elsewhere, 6, 0, {c, b, a}},
      {false, elsewhere, 6, 0, {c, b, a}},
      {true, a, 6 + 256, 0, {c, b, a}},  // only the low byte of x counts: same cell
      {true, b, 6, 1, {c, b, a}},        // no such level
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << (step.up ? "up " : "down ") << step.item);
    if (step.up) {
      MoveItemUp(*module, step.item, step.x, 6, step.level);
    } else {
      MoveItemDown(*module, step.item, step.x, 6, step.level);
    }
    EXPECT_EQ(Chain(6, 6), step.expected);
    // The last item must end the chain with 0 even when the swap involved the old last item; a
    // stale link would make a loop.
    EXPECT_EQ(module->items[step.expected.back()].next, 0);
  }
  EXPECT_EQ(Chain(7, 6), Items{elsewhere});
  // An empty cell, and a cell outside the level.
  MoveItemUp(*module, a, 8, 8, 0);
  MoveItemDown(*module, a, 200, 8, 0);
  EXPECT_EQ(Chain(6, 6), (Items{c, b, a}));
}

TEST_F(VyrEditItemsTest, CopyOfAMonsterCopiesWhatItCarriesIntoTheHighestFreeSlots) {
  ObjectDefinition* monster = Named("MONSTER_OGRE", ObjectKindMonster);
  ObjectDefinition* chest = Container("CONTAINER_CHEST", 4);
  ObjectDefinition* key = Named("MISC_KEY", ObjectKindStandard);
  const int16_t ogre = Item(monster, "ogre", 9, 9);
  const int16_t box = Item(chest, "box");
  const int16_t inside = Item(key, "key");
  module->items[box].Standard()->contents[2] = inside;
  module->items[ogre].Monster()->carried[5] = box;
  module->items[ogre].Monster()->health = 450;
  // New items take the highest free slot and the key was made last, so the slot below it is the
  // next one to be taken.
  const int16_t highestFree = static_cast<int16_t>(inside - 1);

  CopyItem(*module, ogre, 100, 7, 8, 0);
  const ItemRecord& copy = module->items[100];
  EXPECT_EQ(copy.number, 100);
  EXPECT_EQ(copy.object, module->items[ogre].object);
  EXPECT_EQ(copy.next, 0);
  // The record keeps the source's x of 9, while the name comes from the cell passed in: 7 and 8
  // less the border of 5 give 0203.
  EXPECT_EQ(copy.x, 9);
  EXPECT_EQ(Identifier(100), "lvl0203-1");
  ASSERT_NE(copy.data, module->items[ogre].data);
  EXPECT_EQ(copy.Monster()->health, 450);
  const int16_t boxCopy = copy.Monster()->carried[5];
  // The chest's copy takes its slot before its contents are copied, so it gets the highest free
  // one and the key the next below. The names count in the same order: ogre 1, chest 2, key 3.
  EXPECT_EQ(boxCopy, highestFree);
  // The chest must stay in place 5 of the copy, with nothing in the other places.
  for (int place = 0; place < MonsterCarriedCount; ++place) {
    if (place != 5) {
      EXPECT_EQ(copy.Monster()->carried[place], 0) << place;
    }
  }
  EXPECT_EQ(Identifier(boxCopy), "lvl0203-2");
  const int16_t* contents = module->items[boxCopy].Standard()->contents;
  ASSERT_NE(contents, module->items[box].Standard()->contents);
  EXPECT_EQ(contents[2], highestFree - 1);
  EXPECT_EQ(contents[0], 0);
  EXPECT_EQ(contents[3], 0);
  EXPECT_EQ(Identifier(highestFree - 1), "lvl0203-3");
  EXPECT_EQ(module->items[highestFree - 1].object, module->items[inside].object);
  // Three sources and three copies.
  EXPECT_EQ(UsedSlots(), 6);
  // The copies lie on no cell.
  EXPECT_EQ(Chain(9, 9), Items{ogre});

  // The sources gone, the copies are whole on their own.
  module->DestroyItem(ogre, true);
  EXPECT_EQ(module->items[boxCopy].Standard()->contents[2], highestFree - 1);
  EXPECT_EQ(Identifier(highestFree - 1), "lvl0203-3");
  // Destroying with true takes the carried items along at every depth. A count of 0 shows that
  // neither tree held on to an item of the other.
  module->DestroyItem(100, true);
  EXPECT_EQ(UsedSlots(), 0);
}

// Copies a floor item, a wall item and a standard item that own triggers, a teleporter and texts.
// Different pointers alone would not show that the contents came over, so the sources are
// destroyed and the copies read afterwards.
TEST_F(VyrEditItemsTest, CopySharesNoOwnedRecordOrText) {
  ObjectDefinition* pad = Named("FLOOR_PAD", ObjectKindFloor);
  ObjectDefinition* lever = Named("WALL_LEVER", ObjectKindWall);
  ObjectDefinition* scroll = Named("MISC_SCROLL", ObjectKindStandard);
  auto text = [](char*& field, const char* value) {
    utilStralloc(&field, value, VyrCategoryItemData, "VyrEditItemsTest", "text", __LINE__);
  };
  auto trigger = [](int16_t target) {
    TriggerRecord* record = NewTestTrigger();
    record->targets[0] = target;
    return record;
  };
  const int16_t floor = Item(pad, "pad", 6, 6);
  FloorItemData* floorData = module->items[floor].Floor();
  utilMallocTyped(floorData->teleporter, sizeof(TeleporterRecord), VyrCategoryItemData, "VyrEditItemsTest",
                  __func__, __LINE__);
  // Clears the whole record first, so that the fields the test does not set have a defined value
  // when the record is copied.
  memset(floorData->teleporter, 0, sizeof(TeleporterRecord));
  floorData->teleporter->destX = 12;
  floorData->trigger = trigger(floor);
  text(floorData->text, "A PAD");
  text(floorData->discoveryText, "FOUND");
  const int16_t wall = Item(lever, "lever", 6, 6);
  module->items[wall].Wall()->trigger = trigger(floor);
  text(module->items[wall].Wall()->text, "PULL");
  const int16_t standard = Item(scroll, "scroll", 6, 6);
  text(module->items[standard].Standard()->text, "READ ME");

  CopyItem(*module, floor, 10, 6, 6, 0);
  CopyItem(*module, wall, 11, 6, 6, 0);
  CopyItem(*module, standard, 12, 6, 6, 0);
  const FloorItemData* floorCopy = module->items[10].Floor();
  const WallItemData* wallCopy = module->items[11].Wall();
  const StandardItemData* standardCopy = module->items[12].Standard();
  EXPECT_NE(floorCopy->teleporter, floorData->teleporter);
  EXPECT_NE(floorCopy->trigger, floorData->trigger);
  EXPECT_NE(floorCopy->text, floorData->text);
  EXPECT_NE(floorCopy->discoveryText, floorData->discoveryText);
  EXPECT_NE(wallCopy->trigger, module->items[wall].Wall()->trigger);
  EXPECT_NE(wallCopy->text, module->items[wall].Wall()->text);
  EXPECT_NE(standardCopy->text, module->items[standard].Standard()->text);
  // All three copies are named after the same cell, so they differ by the counter alone.
  EXPECT_EQ(Identifier(10), "lvl0101-1");
  EXPECT_EQ(Identifier(11), "lvl0101-2");
  EXPECT_EQ(Identifier(12), "lvl0101-3");

  for (int16_t source : {floor, wall, standard}) {
    uint8_t x = 6;
    uint8_t y = 6;
    uint8_t level = 0;
    module->RemoveItemFromTile(source, x, y, level);
    module->DestroyItem(source, false);
  }
  EXPECT_EQ(floorCopy->teleporter->destX, 12);
  // A target is an item number and is copied as it stands: the copy in slot 10 still targets the
  // original pad's slot, not itself.
  EXPECT_EQ(floorCopy->trigger->targets[0], floor);
  EXPECT_STREQ(floorCopy->text, "A PAD");
  EXPECT_STREQ(floorCopy->discoveryText, "FOUND");
  EXPECT_EQ(wallCopy->trigger->targets[0], floor);
  EXPECT_STREQ(wallCopy->text, "PULL");
  EXPECT_STREQ(standardCopy->text, "READ ME");
}

TEST_F(VyrEditItemsTest, HolderMetAgainOrNoFreeSlotLeavesAnEmptyPlace) {
  ObjectDefinition* monster = Named("MONSTER_OGRE", ObjectKindMonster);
  ObjectDefinition* chest = Container("CONTAINER_CHEST", 2);
  // A monster carrying a chest that holds the monster and itself.
  const int16_t ogre = Item(monster, "ogre");
  const int16_t box = Item(chest, "box");
  module->items[ogre].Monster()->carried[0] = box;
  module->items[box].Standard()->contents[0] = ogre;
  module->items[box].Standard()->contents[1] = box;
  // Copying follows contents, so the ring of ogre and chest would go on without end if a holder
  // already being copied were copied again. Such a place becomes 0 instead.
  CopyItem(*module, ogre, 50, 255, 255, 255);
  const int16_t boxCopy = module->items[50].Monster()->carried[0];
  ASSERT_NE(boxCopy, 0);
  EXPECT_EQ(module->items[boxCopy].Standard()->contents[0], 0);
  EXPECT_EQ(module->items[boxCopy].Standard()->contents[1], 0);
  // The two sources and one copy of each.
  EXPECT_EQ(UsedSlots(), 4);
  EXPECT_EQ(Identifier(50), "refxx250250-1");

  // Every slot taken but the destination's: the copy is whole without what it carries.
  for (int slot = 1; slot < ItemTableSize; ++slot) {
    // Setting the object number is enough to make a slot count as taken. Slot 0 is left out
    // because it stands for no item.
    if (module->items[slot].object == -1 && slot != 60) module->items[slot].object = Number(monster);
  }
  CopyItem(*module, ogre, 60, 6, 6, 0);
  EXPECT_EQ(module->items[60].object, Number(monster));
  EXPECT_EQ(Identifier(60), "lvl0101-1");
  ASSERT_NE(module->items[60].data, nullptr);
  // The ogre still carries its chest, but there is no slot left for the chest's copy. The place
  // must be 0 and not the source's number, or two monsters would carry one chest.
  EXPECT_EQ(module->items[60].Monster()->carried[0], 0);
}

TEST_F(VyrEditItemsTest, CopyNeedsAnItemAndAFreeDestination) {
  ObjectDefinition* coin = Named("MISC_COIN", ObjectKindStandard);
  const int16_t a = Item(coin, "a", 6, 6);
  const int16_t b = Item(coin, "b", 6, 6);
  // In order: a destination in use, the item onto itself, an empty source slot, destination 0, a
  // destination one past the table, and sources 0 and below 0.
  const int cases[][2] = {{a, b}, {a, a}, {5, 6}, {a, 0}, {a, ItemTableSize}, {0, 6}, {-3, 6}};
  for (const auto& c : cases) {
    CopyItem(*module, static_cast<int16_t>(c[0]), static_cast<int16_t>(c[1]), 6, 6, 0);
  }
  EXPECT_EQ(UsedSlots(), 2);
  EXPECT_EQ(Identifier(a), "a");
  EXPECT_EQ(Identifier(b), "b");
  // Slot 6 was the free destination of three refused copies; a name left there would show that the
  // copy had begun.
  EXPECT_EQ(module->items[6].identifier, nullptr);
}

// A new item holds what its line will carry: a damager names a kind of
// damage (its reader refuses a line without one), a speech speaks as the
// party, as a line of no other kind reads back.
TEST_F(VyrEditItemsTest, ANewItemHoldsWhatItsLineReadsBackAs) {
  ObjectDefinition* damager = Named("FLOORITEM_DAMAGER", ObjectKindFloor, FlagDamager);
  ObjectDefinition* speech = Named("WALLITEM_SPEECH", ObjectKindWall, FlagSpeech);
  ObjectDefinition* plain = Named("FLOORITEM_PLAIN", ObjectKindFloor);
  const int16_t harm = EditNewItem(*module, damager);
  const int16_t voice = EditNewItem(*module, speech);
  const int16_t floor = EditNewItem(*module, plain);
  ASSERT_GT(harm, 0);
  ASSERT_GT(voice, 0);
  ASSERT_GT(floor, 0);
  // The braces turn the value into an int, so a failed check prints a number.
  EXPECT_EQ(int{module->items[harm].Floor()->subState}, int{FloorDamageHealth});
  EXPECT_EQ(int{module->items[voice].Wall()->speechType}, int{SpeechParty});
  EXPECT_EQ(int{module->items[floor].Floor()->subState}, 0);
  // The speech and the plain item stay off every cell and so write no line, which is why one line
  // is expected.
  module->AddItemToTile(harm, 6, 6, 0, TilePositionCentre, false);
  Identify(harm, "harm");
  const std::vector<std::string> lines = ItemLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("TYPE=(HEALTH)"), std::string::npos) << lines[0];
}

}  // namespace
