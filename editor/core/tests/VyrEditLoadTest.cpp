#include "editor/core/VyrEditLoad.h"

#include <gtest/gtest.h>

#include "editor/textwriter/tests/VyrTextWriterFixture.h"

namespace {

using VyrEditLoadTest = VyrTextWriterFixture;

TEST_F(VyrEditLoadTest, ItemsWithoutIdentifierAreNamedAfterTheirCellOrNone) {
  utilStralloc(&module->levels[0]->itemPrefix, "lvl", VyrCategoryLevel, "VyrEditLoadTest", __func__,
               __LINE__);
  ObjectDefinition* monster = Named("MONSTER_OGRE", ObjectKindMonster);
  ObjectDefinition* coin = Named("MISC_COIN", ObjectKindStandard);
  const int16_t named = Item(coin, "lvl0101-1", 6, 6);
  const int16_t onCell = Place(coin, 6, 6);
  const int16_t ogre = Place(monster, 7, 9);
  const int16_t carried = NewItem(coin);
  module->items[ogre].Monster()->carried[0] = carried;
  const int16_t loose = NewItem(coin);
  // A record that still names a cell whose chain does not hold it.
  module->items[loose].x = 6;
  module->items[loose].y = 6;

  EnsureItemIdentifiers(*module);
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
}

}  // namespace
