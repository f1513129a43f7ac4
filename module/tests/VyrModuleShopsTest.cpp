/*
 * Checks paying out, counting and taking coins and goods on a shop counter. The shop and its
 * fittings share one cell, where each fitting names an object type and its worth, while the goods
 * and coins lie on the counter's cell. The calls under test are given only the counter and reach
 * the fittings through its link to the shop. Fittings are looked at in the order they were placed,
 * which some tests vary on purpose. Where a coin's place in a purse is random, a test draws the
 * same numbers from the same seed and works out the expected place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/VyrData.h"
#include "module/tests/VyrPartyFixture.h"

VYR_TRACE_MODULE("VyrModuleShopsTest")

namespace {

// A shop on (12, 12) whose counter lies on the cell ahead of the party, (10, 9).
class VyrModuleShopsTest : public VyrPartyFixture {
 protected:
  VyrModuleShopsTest() {
    shop = Place(MakeObject(ObjectKindWall, FlagShop), 12, 12);
    counter = Place(MakeObject(ObjectKindFloor, FlagShopCounter), 10, 9);
    // Without this link the counter belongs to no shop, and the fittings on the other cell could
    // not be found from it.
    module->items[counter].Floor()->shop = shop;
    // One type serves for many fittings; what sets them apart is the wall data of each placed
    // item.
    coinKind = MakeObject(ObjectKindWall, FlagShopCurrency);
    stockKind = MakeObject(ObjectKindWall, FlagShopStock);
  }

  // A currency fitting paying in a new coin type worth the value, with
  // places for other coins when it is a purse.
  ObjectDefinition* AddCurrency(int32_t value, int32_t capacity = 0) {
    ObjectDefinition* coin = MakeStandard(0, capacity);
    coin->flags[FlagCoins] = 1;
    const int16_t fitting = Place(coinKind, 12, 12);
    module->items[fitting].Wall()->shopObject = data->GetObjectNo(coin);
    // A currency's worth is kept in valueBuy, whereas a stock fitting keeps its price in
    // valueSell.
    module->items[fitting].Wall()->valueBuy = value;
    return coin;
  }

  // Returns the fitting's own data so that a test can read the stock number afterwards. A number
  // of -1 stays as it is when goods come in, while others are counted up.
  WallItemData* AddStock(ObjectDefinition* goods, int32_t value, int16_t inStock) {
    const int16_t fitting = Place(stockKind, 12, 12);
    WallItemData* wall = module->items[fitting].Wall();
    wall->shopObject = data->GetObjectNo(goods);
    wall->valueSell = value;
    wall->numberInStock = inStock;
    return wall;
  }

  // The object types of what lies on the counter's cell after the counter.
  std::vector<const ObjectDefinition*> OnCounter() {
    std::vector<const ObjectDefinition*> kinds;
    for (int16_t item : Chain(10, 9)) {
      if (item != counter) kinds.push_back(module->ItemObject(item));
    }
    return kinds;
  }

  // Destroys everything on the cell but the item kept.
  void Clear(uint8_t cellX, uint8_t cellY, int16_t kept) {
    for (int16_t item : Chain(cellX, cellY)) {
      if (item == kept) continue;
      // Fresh copies for each item, so that whatever the call does with them, the next removal
      // starts from the same cell.
      uint8_t x = cellX, y = cellY, level = 0;
      // The item is unlinked before it is destroyed, so the cell's chain does not run through a
      // destroyed item.
      module->RemoveItemFromTile(item, x, y, level);
      module->DestroyItem(item, true);
    }
  }

  int16_t shop;
  int16_t counter;
  ObjectDefinition* coinKind;
  ObjectDefinition* stockKind;
};

TEST_F(VyrModuleShopsTest, PayingTakesTheLargestCoinsFirst) {
  // The currencies are placed as 10, 1, 5, so the order of the coins below cannot come from the
  // order of the fittings. The amount 17 is paid as 10 + 5 + 1 + 1.
  ObjectDefinition* ten = AddCurrency(10);
  ObjectDefinition* one = AddCurrency(1);
  ObjectDefinition* five = AddCurrency(5);
  module->PutCurrencyOnShopCounter(counter, 17, TilePositionSoutheast);
  EXPECT_EQ(OnCounter(), (std::vector<const ObjectDefinition*>{ten, five, one, one}));
  for (int16_t item : Chain(10, 9)) {
    if (item != counter) {
      EXPECT_EQ(module->items[item].position, TilePositionSoutheast);
    }
  }
  EXPECT_EQ(module->GetCurrencyOnShopCounter(counter, false, nullptr), 17);
}

TEST_F(VyrModuleShopsTest, TooSmallAnAmountOrWorthlessCurrenciesStop) {
  AddCurrency(5);
  // The smallest coin is worth 5, so an amount of 4 pays nothing; it is never rounded up to a
  // coin.
  module->PutCurrencyOnShopCounter(counter, 4, TilePositionNorthwest);
  EXPECT_TRUE(OnCounter().empty());

  // Currencies worth nothing never pay; the rest pays what it can.
  AddCurrency(0);
  AddCurrency(-3);
  // Two coins of 5 cover 10 of the 12 and the remaining 2 stay unpaid. A coin worth 0 would never
  // lower the amount and one worth -3 would raise it, so paying with either could go on without
  // end.
  module->PutCurrencyOnShopCounter(counter, 12, TilePositionNorthwest);
  EXPECT_EQ(OnCounter().size(), 2u);
}

TEST_F(VyrModuleShopsTest, PayingStopsWhenTheItemTableIsFull) {
  AddCurrency(1);
  std::vector<int> taken;
  // The search starts at 1 because item number 0 stands for no item. Only slots marked free with
  // -1 are borrowed, so they alone are given back before the counter is checked.
  for (int slot = 1; slot < ItemTableSize; ++slot) {
    if (module->items[slot].object != -1) continue;
    module->items[slot].object = 0;
    taken.push_back(slot);
  }
  module->PutCurrencyOnShopCounter(counter, 3, TilePositionNorthwest);
  for (int slot : taken) module->items[slot].object = -1;
  EXPECT_TRUE(OnCounter().empty());
}

TEST_F(VyrModuleShopsTest, CoinsGoIntoAFittingPurseAtTheirPlaceInThePicture) {
  AddCurrency(1);
  AddCurrency(10);  // two currencies: the 10 is index 1, left column
  ObjectDefinition* gemBag = MakeStandard(0, 2);
  // This bag has room too but is of another container kind, and it has to stay empty.
  gemBag->containerKind = 15;
  ObjectDefinition* purse = MakeStandard(0, 2);
  purse->containerKind = 14;
  const int16_t gems = Place(gemBag, 10, 9);
  const int16_t coins = Place(purse, 10, 9);

  const uint32_t seed = 99;
  RandSetSeed(seed);
  // The draws come in a fixed order, first the coin's own value, then the place across, then the
  // place down. Replaying them with the same seed gives the numbers the module will see.
  RandNext();  // the coin's random value
  const int drawX = RandNext();
  const int drawY = RandNext();
  RandSetSeed(seed);
  module->PutCurrencyOnShopCounter(counter, 10, TilePositionNorthwest);
  EXPECT_EQ(DrawsSince(seed), 3);
  EXPECT_EQ(module->items[gems].Standard()->contents[0], 0);
  const int16_t coin = module->items[coins].Standard()->contents[0];
  ASSERT_NE(coin, 0);
  // Draws from 0 upwards give -93 to -16 across and -45 to 45 down, which is the left one of two
  // columns.
  EXPECT_EQ(module->items[coin].Standard()->pixelX, drawX % 78 - 93);
  EXPECT_EQ(module->items[coin].Standard()->pixelY, drawY % 91 - 45);

  // When the purse is full the coins go onto the counter.
  module->PutCurrencyOnShopCounter(counter, 3, TilePositionNorthwest);
  // An amount of 3 is below 10, so it is paid in three coins of 1: one takes the last place in the
  // purse and two lie on the counter.
  EXPECT_NE(module->items[coins].Standard()->contents[1], 0);
  EXPECT_EQ(OnCounter().size(), 4u);  // the two bags and two coins
}

TEST_F(VyrModuleShopsTest, CoinPlacesByNumberOfCurrencies) {
  struct Case {
    int currencies;
    int index;  // of the paying currency
    int xModulo;
    int xOffset;
    int yModulo;
    int yOffset;
  };
  // A draw is reduced by the modulo and moved by the offset. For {6, 0} this gives 47 to 93 across
  // and 16 to 45 down, and for {6, 5} it gives -93 to -47 and -45 to -16. With seven currencies
  // the coin may lie anywhere in the area used for a single one.
  const Case cases[] = {
      {1, 0, 187, -93, 91, -45}, {3, 1, 31, -15, 91, -45}, {3, 2, 47, -93, 91, -45},
      {4, 2, 78, 16, 30, -45},   {5, 3, 78, 16, 30, -45},  {6, 5, 47, -93, 30, -45},
      {6, 0, 47, 47, 30, 16},    {7, 0, 187, -93, 91, -45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.currencies << " " << c.index);
    // Only the paying currency is worth as much as the amount.
    for (int i = 0; i < c.currencies; ++i) AddCurrency(i == c.index ? 100 : 1000);
    const int16_t purse = Place(MakeStandard(0, 3), 10, 9);
    module->items[purse].Standard()->contents[0] = 0;
    module->ItemObject(purse)->containerKind = 14;
    RandSetSeed(5);
    RandNext();
    const int drawX = RandNext();
    const int drawY = RandNext();
    RandSetSeed(5);
    module->PutCurrencyOnShopCounter(counter, 100, TilePositionNorthwest);
    const int16_t coin = module->items[purse].Standard()->contents[0];
    ASSERT_NE(coin, 0);
    EXPECT_EQ(module->items[coin].Standard()->pixelX, drawX % c.xModulo + c.xOffset);
    EXPECT_EQ(module->items[coin].Standard()->pixelY, drawY % c.yModulo + c.yOffset);
    // Clear this case's shop for the next one.
    Clear(12, 12, shop);
    // The number of fittings decides how the area is divided, so currencies left over from one
    // case would change the places in the next.
    Clear(10, 9, counter);
  }
}

TEST_F(VyrModuleShopsTest, ACoinPurseOfEightSlotsDrawsNoPlace) {
  AddCurrency(1);
  ObjectDefinition* purse = MakeStandard(0, 8);
  purse->containerKind = 14;
  const int16_t bag = Place(purse, 10, 9);
  RandSetSeed(3);
  module->PutCurrencyOnShopCounter(counter, 1, TilePositionNorthwest);
  // The single draw is the coin's own value. Smaller purses use two more draws for the place, so
  // this purse leaves the random sequence two steps earlier.
  EXPECT_EQ(DrawsSince(3), 1);
  EXPECT_NE(module->items[bag].Standard()->contents[0], 0);
}

TEST_F(VyrModuleShopsTest, StockIsCountedAndTakenWithTheContentsOfTakenBags) {
  ObjectDefinition* sword = MakeStandard();
  ObjectDefinition* bag = MakeStandard(0, 3);
  ObjectDefinition* apple = MakeStandard();
  WallItemData* swords = AddStock(sword, 30, 2);
  WallItemData* bags = AddStock(bag, 5, -1);
  const int16_t filled = Place(bag, 10, 9, 0, TilePositionSouthwest);
  module->items[filled].Standard()->contents[0] = NewItem(sword);
  // Slot 1 stays empty between the two, so emptying the bag must not stop at the first gap.
  module->items[filled].Standard()->contents[2] = NewItem(apple);

  // The sword fitting finds the sword inside the bag, the bag fitting the bag.
  EXPECT_EQ(module->GetStockOnShopCounter(counter, false, nullptr), 35);
  // A count without taking has to leave the stock numbers alone, or asking twice would change the
  // shop.
  EXPECT_EQ(swords->numberInStock, 2);

  uint8_t position = 0;
  EXPECT_EQ(module->GetStockOnShopCounter(counter, true, &position), 35);
  // The position reported is that of the bag on the counter, also for the sword that lay inside
  // it.
  EXPECT_EQ(position, TilePositionSouthwest);
  // The apple has no fitting, so it is not bought; it drops onto the counter when the bag around
  // it is taken.
  EXPECT_EQ(OnCounter(), (std::vector<const ObjectDefinition*>{apple}));
  EXPECT_EQ(swords->numberInStock, 3);
  EXPECT_EQ(bags->numberInStock, -1);
}

TEST_F(VyrModuleShopsTest, ContentsOfATakenBagAreLookedAtOnTheCounter) {
  ObjectDefinition* sword = MakeStandard();
  ObjectDefinition* bag = MakeStandard(0, 2);
  // The bag's fitting comes first. Taking the bag for 5 drops the sword onto the counter, where
  // the second fitting finds it for 30, which makes 35.
  AddStock(bag, 5, 0);
  WallItemData* swords = AddStock(sword, 30, 0);
  const int16_t filled = Place(bag, 10, 9);
  module->items[filled].Standard()->contents[1] = NewItem(sword);
  EXPECT_EQ(module->GetStockOnShopCounter(counter, true, nullptr), 35);
  EXPECT_TRUE(OnCounter().empty());
  EXPECT_EQ(swords->numberInStock, 1);
}

TEST_F(VyrModuleShopsTest, StockInsideAnUnsoldChestIsTakenOutOfIt) {
  ObjectDefinition* sword = MakeStandard();
  AddStock(sword, 30, 0);
  // No fitting names the chest, so it stays, and the two swords are taken out of it for 2 * 30 =
  // 60.
  const int16_t chest = Place(MakeStandard(0, 3), 10, 9);
  module->items[chest].Standard()->contents[0] = NewItem(sword);
  module->items[chest].Standard()->contents[1] = NewItem(sword);
  EXPECT_EQ(module->GetStockOnShopCounter(counter, false, nullptr), 60);
  EXPECT_EQ(module->GetStockOnShopCounter(counter, true, nullptr), 60);
  EXPECT_EQ(module->items[chest].Standard()->contents[0], 0);
  EXPECT_EQ(module->items[chest].Standard()->contents[1], 0);
  // The two items left are the counter and the emptied chest.
  EXPECT_EQ(Chain(10, 9).size(), 2u);
}

TEST_F(VyrModuleShopsTest, GoodsHoldingTheirOwnChestAreLeftAlone) {
  ObjectDefinition* box = MakeStandard(0, 1);
  AddStock(box, 30, 0);
  const int16_t chest = Place(MakeStandard(0, 1), 10, 9);
  const int16_t inner = NewItem(box);
  module->items[chest].Standard()->contents[0] = inner;
  // The box has a fitting and would be worth 30, but it also holds the chest it lies in. Taking it
  // would tear that loop apart, so it counts 0 and both stay linked as they were.
  module->items[inner].Standard()->contents[0] = chest;  // a broken file's loop
  EXPECT_EQ(module->GetStockOnShopCounter(counter, true, nullptr), 0);
  EXPECT_EQ(module->items[chest].Standard()->contents[0], inner);
  // Breaks the loop before the fixture is torn down, so that following the contents comes to an
  // end again.
  module->items[inner].Standard()->contents[0] = 0;
}

TEST_F(VyrModuleShopsTest, CurrencyIsCountedAndTakenButPursesStay) {
  ObjectDefinition* coin = AddCurrency(10);
  ObjectDefinition* purseKind = MakeStandard(0, 2);
  Place(coin, 10, 9);
  const int16_t purse = Place(purseKind, 10, 9);
  module->items[purse].Standard()->contents[0] = NewItem(coin);
  module->items[purse].Standard()->contents[1] = NewItem(coin);
  // One loose coin and two in the purse make 3 * 10. The first count takes nothing, which is why
  // the second gives the same sum.
  EXPECT_EQ(module->GetCurrencyOnShopCounter(counter, false, nullptr), 30);
  EXPECT_EQ(module->GetCurrencyOnShopCounter(counter, true, nullptr), 30);
  EXPECT_EQ(OnCounter(), (std::vector<const ObjectDefinition*>{purseKind}));
  EXPECT_EQ(module->items[purse].Standard()->contents[0], 0);
}

// Counting without taking looks at every fitting for each of the goods, so
// what a purse or bag holds counts whatever the fittings' order.
TEST_F(VyrModuleShopsTest, ACountWithoutTakingSeesTheContentsInEitherOrder) {
  for (const bool holderFirst : {true, false}) {
    SCOPED_TRACE(holderFirst ? "the holder's fitting first" : "the contents' fitting first");
    Clear(12, 12, shop);
    Clear(10, 9, counter);
    ObjectDefinition* purse = nullptr;
    ObjectDefinition* coin = nullptr;
    ObjectDefinition* bag = MakeStandard(0, 1);
    ObjectDefinition* sword = MakeStandard();
    if (holderFirst) {
      purse = AddCurrency(10, 2);
      coin = AddCurrency(1);
      AddStock(bag, 5, 0);
      AddStock(sword, 30, 0);
    } else {
      coin = AddCurrency(1);
      purse = AddCurrency(10, 2);
      AddStock(sword, 30, 0);
      AddStock(bag, 5, 0);
    }
    const int16_t held = Place(purse, 10, 9);
    module->items[held].Standard()->contents[0] = NewItem(coin);
    module->items[held].Standard()->contents[1] = NewItem(coin);
    const int16_t filled = Place(bag, 10, 9);
    module->items[filled].Standard()->contents[0] = NewItem(sword);
    // The purse is itself a coin worth 10 and holds two coins of 1, which gives 12 in both orders.
    // The bag for 5 and the sword for 30 give 35 in the same way.
    EXPECT_EQ(module->GetCurrencyOnShopCounter(counter, false, nullptr), 12);
    EXPECT_EQ(module->GetStockOnShopCounter(counter, false, nullptr), 35);
  }
}

TEST_F(VyrModuleShopsTest, AClosedShopOrInactiveFittingsCountNothing) {
  ObjectDefinition* coin = AddCurrency(10);
  Place(coin, 10, 9);
  // Shows that the coin counts while the shop is open, so the zeros below come from the flags and
  // not from a faulty setup.
  ASSERT_EQ(module->GetCurrencyOnShopCounter(counter, false, nullptr), 10);
  module->items[shop].Wall()->inactive = 1;
  EXPECT_EQ(module->GetCurrencyOnShopCounter(counter, false, nullptr), 0);
  module->PutCurrencyOnShopCounter(counter, 10, TilePositionNorthwest);
  // The one item is the coin placed at the start; a closed shop pays nothing out.
  EXPECT_EQ(OnCounter().size(), 1u);
  module->items[shop].Wall()->inactive = 0;
  for (int16_t item : Chain(12, 12)) {
    if (item != shop) module->items[item].Wall()->inactive = 1;
  }
  EXPECT_EQ(module->GetCurrencyOnShopCounter(counter, false, nullptr), 0);
  // Number 0 is no item, so a missing counter has to give 0 and must not be looked up as a
  // counter.
  EXPECT_EQ(module->GetCurrencyOnShopCounter(0, false, nullptr), 0);
}

}  // namespace
