/*
 * Checks how a level's open cells get their weights and how a weighted draw turns into a cell.
 * Some tests compare the map of a drawn level cell by cell; others fill a map by hand through
 * EmptyMap and Weigh, so that the cell for each draw can be worked out beforehand. To predict a
 * pick, a test seeds the generator, draws, then seeds it again with the same value before the
 * selection, so both see the same numbers.
 */
#include "editor/textwriter/VyrEditRandomLocations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "editor/textwriter/tests/VyrEditRandomFixture.h"

namespace {

class VyrEditRandomLocationsTest : public VyrEditRandomFixture {
 protected:
  // A map of the size with every weight 0, for a test to fill.
  static WeightMap EmptyMap(int width, int height) {
    WeightMap map;
    uint8_t* cells = nullptr;
    utilMallocTyped(cells, static_cast<size_t>(width) * height, VyrCategoryEditWork, "VyrEditRandomLocationsTest",
                    __func__, __LINE__);
    memset(cells, 0, static_cast<size_t>(width) * height);
    map.cells = utilBlockPtr<uint8_t>(cells, utilBlockFree{VyrCategoryEditWork});
    map.width = static_cast<uint8_t>(width);
    map.height = static_cast<uint8_t>(height);
    return map;
  }
  // Keeps total equal to the sum of the cells, which selection draws against. The old weight is
  // not subtracted, so weigh a cell only once.
  static void Weigh(WeightMap& map, int x, int y, uint8_t weight) {
    map.at(x, y) = weight;
    map.total += weight;
  }
};

TEST_F(VyrEditRandomLocationsTest, EveryOpenCellWeighsByTheWallsAroundIt) {
  const uint8_t level = DrawLevel(drawnLevel);
  LocationWeights weights{};
  const std::map<char, uint8_t> byClass = {{'R', 11}, {'D', 22}, {'I', 33}, {'E', 44}, {'C', 55}, {'X', 0}, {'#', 0}};
  // Each open class has its own weight, so a cell put in the wrong class shows up as a wrong
  // number.
  weights.weights[LocationCorridors] = byClass.at('R');
  weights.weights[LocationDeadEnds] = byClass.at('D');
  weights.weights[LocationRoomInterior] = byClass.at('I');
  weights.weights[LocationRoomEdge] = byClass.at('E');
  weights.weights[LocationRoomCorner] = byClass.at('C');
  weights.weights[LocationRooms] = 99;  // the rooms weighting itself weighs no cell
  const WeightMap map = RandomWeightMap(*module, level, weights);
  ASSERT_EQ(map.width, 20);
  ASSERT_EQ(map.height, 20);
  int32_t total = 0;
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      const bool inner = x >= LevelBorder && x < 15 && y >= LevelBorder && y < 15;
      const uint8_t expected = inner ? byClass.at(ClassAt(x, y)) : 0;
      EXPECT_EQ(map.cells.get()[y * map.width + x], expected) << "cell " << x - 5 << "," << y - 5;
      total += expected;
    }
  }
  EXPECT_EQ(map.total, total);
}

TEST_F(VyrEditRandomLocationsTest, LevelsWithoutInnerCellsWeighNothing) {
  const LocationWeights weights = LocationWeightsFrom(100, 100, 100);
  for (const auto& size : {std::pair{10, 20}, std::pair{20, 10}, std::pair{11, 11}}) {
    const uint8_t level = AddLevel(size.first, size.second);
    const WeightMap map = RandomWeightMap(*module, level, weights);
    // Eleven across leaves one inner cell, walled in on every side.
    EXPECT_EQ(map.total, 0) << size.first << " by " << size.second;
  }
  EXPECT_EQ(RandomWeightMap(*module, module->levelCount, weights).total, 0);
  // Both start at 1 so that the 0 expected below proves the call wrote them; with a total of 0 it
  // must also take no draw.
  uint8_t x = 1;
  uint8_t y = 1;
  const uint32_t seed = RandGetSeed();
  RandomSelectLocation(RandomWeightMap(*module, module->levelCount, weights), x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(DrawsSince(seed), 0);
}

TEST_F(VyrEditRandomLocationsTest, WeightingsSaturateAtTheWeightsRange) {
  // 300 is cut to 255 and -4 raised to 0, where plain narrowing to eight bits would give 44 and
  // 252.
  const LocationWeights weights = LocationWeightsFrom(300, -4, 255);
  EXPECT_EQ(weights.weights[LocationRooms], 255);
  EXPECT_EQ(weights.weights[LocationCorridors], 0);
  EXPECT_EQ(weights.weights[LocationDeadEnds], 255);
}

TEST_F(VyrEditRandomLocationsTest, SelectionScansColumnByColumnAndClearingTakesTheCellOut) {
  WeightMap map = EmptyMap(20, 20);
  Weigh(map, 5, 7, 1);
  Weigh(map, 6, 5, 2);
  Weigh(map, 5, 9, 3);
  // Down the first column, then the next: the running sum passes each draw there.
  const std::pair<int, int> byDraw[] = {{5, 7}, {5, 9}, {5, 9}, {5, 9}, {6, 5}, {6, 5}};
  // The running sum is 1 after (5,7), 4 after (5,9) and 6 after (6,5), so draw 0 takes the first,
  // 1 to 3 the second, 4 and 5 the third.
  for (uint32_t seed = 1; seed < 40; ++seed) {
    RandSetSeed(seed);
    const int r = RandLinear(0, map.total - 1);
    RandSetSeed(seed);
    uint8_t x = 0;
    uint8_t y = 0;
    RandomSelectLocation(map, x, y);
    EXPECT_EQ((std::pair<int, int>(x, y)), byDraw[r]) << "draw " << r;
  }
  RandomClearLocation(map, 5, 9);
  EXPECT_EQ(map.total, 3);
  EXPECT_EQ(map.at(5, 9), 0);
  // The cell weighs 0 by now, so clearing it again takes nothing from the total.
  RandomClearLocation(map, 5, 9);
  EXPECT_EQ(map.total, 3);
}

TEST_F(VyrEditRandomLocationsTest, CellsScannedLastAreReachedWhenTheTotalPassesFifteenBits) {
  // 32 by 32 cells of 255: the running sum passes 32767 in the fifth column.
  WeightMap map = EmptyMap(42, 42);
  for (int x = 5; x < 37; ++x) {
    for (int y = 5; y < 37; ++y) Weigh(map, x, y, 255);
  }
  RandSetSeed(3);
  int lastColumn = 0;
  for (int draw = 0; draw < 500; ++draw) {
    uint8_t x = 0;
    uint8_t y = 0;
    RandomSelectLocation(map, x, y);
    ASSERT_GE(x, 5);
    ASSERT_LT(x, 37);
    lastColumn = std::max<int>(lastColumn, x);
  }
  // A column sums to 32 * 255 = 8160, so a draw of at most 32767 never gets past column 9; column
  // 33 needs at least 28 * 8160 = 228480.
  EXPECT_GE(lastColumn, 33);
}

TEST_F(VyrEditRandomLocationsTest, OneDrawPicksTheCellUpToATotalOf32768AndTwoAbove) {
  struct Case {
    int32_t total;
    int draws;
  };
  constexpr int innerHeight = 190;
  for (const Case& c : {Case{6, 1}, Case{5100, 1}, Case{32768, 1}, Case{32769, 2}}) {
    // Weight 1 on the first cells in scan order: the draw names the cell.
    WeightMap map = EmptyMap(200, 200);
    // Index i lands at column 5 + i / 190, row 5 + i % 190, so 200 gives (6,15).
    for (int i = 0; i < c.total; ++i) Weigh(map, 5 + i / innerHeight, 5 + i % innerHeight, 1);
    for (uint32_t seed : {7u, 12345u, 99999u}) {
      RandSetSeed(seed);
      // Up to a total of 32768 the pick is one raw draw modulo the total, even at 5100, where
      // RandLinear would already take two.
      const int r = c.draws == 1 ? RandNext() % c.total : RandLinear(0, c.total - 1);
      RandSetSeed(seed);
      uint8_t x = 0;
      uint8_t y = 0;
      RandomSelectLocation(map, x, y);
      EXPECT_EQ(DrawsSince(seed), c.draws) << c.total;
      EXPECT_EQ(x, 5 + r / innerHeight) << c.total << " seed " << seed;
      EXPECT_EQ(y, 5 + r % innerHeight) << c.total << " seed " << seed;
    }
  }
}

TEST_F(VyrEditRandomLocationsTest, RandLinearTakesOneDrawBelow4095ValuesAndTwoFromThere) {
  struct Case {
    int a;
    int b;
    int draws;
  };
  // 0 to 4093 is 4094 values and takes one draw, 0 to 4094 takes two; 5 to 4 is an empty range,
  // which takes none and answers a.
  const Case cases[] = {{0, 0, 1}, {0, 4093, 1}, {0, 4094, 2}, {-7, 7, 1}, {0, 1000000, 2}, {5, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " to " << c.b);
    for (uint32_t seed = 1; seed < 200; ++seed) {
      RandSetSeed(seed);
      const int value = RandLinear(c.a, c.b);
      ASSERT_EQ(DrawsSince(seed), c.draws);
      if (c.b < c.a) {
        ASSERT_EQ(value, c.a);
      } else {
        ASSERT_GE(value, c.a);
        ASSERT_LE(value, c.b);
      }
    }
  }
  // Two draws make the high and the low part.
  RandSetSeed(11);
  const int high = RandNext();
  const int low = RandNext();
  RandSetSeed(11);
  // The first draw is shifted up 15 bits and the second added; the modulus is the number of values
  // from 0 to 1000000.
  EXPECT_EQ(RandLinear(0, 1000000), ((high << 15) + low) % 1000001);
  EXPECT_EQ(RandLinear(0, 0), 0);
}

}  // namespace
