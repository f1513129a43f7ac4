/*
 * Checks how dungeon items without an identifier get one. A name is made of the level's item
 * prefix, the cell counted from inside the border, and the lowest counter no other item uses.
 * Single items go through EnsureValidIdentifier with a cell given by the caller, while
 * EnsureItemIdentifiers walks the whole item table and finds the cells itself. Names must be
 * unique across the table, so items made for one case have to be gone before the next.
 */
#include "editor/textwriter/VyrEditIdentifiers.h"

#include <gtest/gtest.h>

#include "editor/textwriter/tests/VyrTextWriterFixture.h"

namespace {

class VyrEditIdentifiersTest : public VyrTextWriterFixture {
 protected:
  VyrEditIdentifiersTest() {
    utilStralloc(&module->levels[0]->itemPrefix, "lvl", VyrCategoryLevel, "VyrEditIdentifiersTest",
                 __func__, __LINE__);
    coin = Named("MISC_COIN", ObjectKindStandard);
  }

  ObjectDefinition* coin = nullptr;
};

TEST_F(VyrEditIdentifiersTest, IdentifierIsTheFirstFreeOneOfTheCell) {
  struct Case {
    const char* what;
    int x;
    int y;
    int level;
    std::vector<const char*> taken;
    const char* expected;
  };
  // Stored coordinates include a border of 5 cells, so x 5, y 12 is written 0007. A stored 0
  // becomes xx, a border cell goes negative (3 gives -2), and a level that does not exist gives
  // the prefix refxx.
  const Case cases[] = {
      {"inner cell", 5, 12, 0, {}, "lvl0007-1"},
      {"first taken", 5, 12, 0, {"lvl0007-1"}, "lvl0007-2"},
      {"gap filled first", 5, 12, 0, {"lvl0007-1", "lvl0007-3"}, "lvl0007-2"},
      {"case differs", 5, 12, 0, {"LVL0007-1", "lvl0007-1x"}, "lvl0007-1"},
      {"stored 0", 0, 0, 0, {}, "lvlxxxx-1"},
      {"stored x 0", 0, 14, 0, {}, "lvlxx09-1"},
      {"border cell", 3, 5, 0, {}, "lvl-200-1"},
      {"level past the last", 5, 12, 1, {"lvl0007-1"}, "refxx0007-1"},
      {"on no cell", 255, 255, 255, {}, "refxx250250-1"},
      {"low byte only", 5 + 256, 12 - 256, 256, {}, "lvl0007-1"},
      {"counter past nine", 6, 6, 0,
       {"lvl0101-1", "lvl0101-2", "lvl0101-3", "lvl0101-4", "lvl0101-5", "lvl0101-6", "lvl0101-7",
        "lvl0101-8", "lvl0101-9"},
       "lvl0101-10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int16_t> made;
    for (const char* identifier : c.taken) made.push_back(Item(coin, identifier));
    const int16_t item = module->CreateNewItem(coin);
    made.push_back(item);
    EnsureValidIdentifier(*module, item, c.x, c.y, c.level);
    ASSERT_NE(module->items[item].identifier, nullptr);
    EXPECT_STREQ(module->items[item].identifier, c.expected);
    // The cases share one module: a name left behind here would push the next case's counter up.
    for (int16_t each : made) module->DestroyItem(each, false);
  }
}

TEST_F(VyrEditIdentifiersTest, AnItemWithAnIdentifierKeepsIt) {
  const int16_t named = Item(coin, "kept");
  char* before = module->items[named].identifier;
  EnsureValidIdentifier(*module, named, 5, 5, 0);
  // Compares the pointers, so replacing the text by an equal one would fail too.
  EXPECT_EQ(module->items[named].identifier, before);
  EXPECT_STREQ(module->items[named].identifier, "kept");
  // A freed slot's old name is free again.
  const int16_t gone = Item(coin, "lvl0000-1");
  module->DestroyItem(gone, false);
  const int16_t fresh = module->CreateNewItem(coin);
  EnsureValidIdentifier(*module, fresh, 5, 5, 0);
  EXPECT_STREQ(module->items[fresh].identifier, "lvl0000-1");
  // Outside the table nothing happens.
  EnsureValidIdentifier(*module, 0, 5, 5, 0);
  EnsureValidIdentifier(*module, -1, 5, 5, 0);
  // Slot 0 stands for no item, the value that ends a chain, so it must not get a name.
  EXPECT_EQ(module->items[0].identifier, nullptr);
}

TEST_F(VyrEditIdentifiersTest, ItemsWithoutIdentifierAreNamedAfterTheirCellOrNone) {
  ObjectDefinition* monster = Named("MONSTER_OGRE", ObjectKindMonster);
  const int16_t named = Item(coin, "lvl0101-1", 6, 6);
  const int16_t onCell = Place(coin, 6, 6);
  const int16_t ogre = Place(monster, 7, 9);
  const int16_t carried = NewItem(coin);
  module->items[ogre].Monster()->carried[0] = carried;
  const int16_t loose = NewItem(coin);
  // A record that still names a cell whose chain does not hold it.
  module->items[loose].x = 6;
  module->items[loose].y = 6;

  const std::vector<int16_t> given = EnsureItemIdentifiers(*module);
  auto identifier = [this](int16_t item) -> std::string {
    const char* text = module->items[item].identifier;
    return text != nullptr ? text : "(none)";
  };
  EXPECT_EQ(identifier(named), "lvl0101-1");
  EXPECT_EQ(identifier(onCell), "lvl0101-2");
  EXPECT_EQ(identifier(ogre), "lvl0204-1");
  // Slots are visited in order; the low slots hold the items made last.
  EXPECT_EQ(identifier(loose), "refxx250250-1");
  EXPECT_EQ(identifier(carried), "refxx250250-2");
  // The result lists just the items that were given a name, in slot order; the one already named
  // is left out.
  EXPECT_EQ(given, (std::vector<int16_t>{loose, carried, ogre, onCell}));
}

}  // namespace
