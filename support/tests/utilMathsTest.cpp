/*
 * Pins the random generator to its exact numbers and then tests the scaled draws built on it. The
 * seed is shared global state, so the tests set it before they draw. StateBeforeDraw works the
 * generator backwards to force a chosen draw, such as 0 or 32767.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/utilMaths.h"

namespace {

// The state that makes the next RandNext() return r.
uint32_t StateBeforeDraw(int r) {
  // An odd number is its own inverse modulo 8, so three bits are right at the start and each round
  // doubles them: 3, 6, 12, 24, 48, past the 32 needed.
  uint32_t inverse = 214013u;  // Newton's iteration for the inverse modulo 2^32
  for (int i = 0; i < 5; ++i) inverse *= 2u - 214013u * inverse;
  uint32_t next = static_cast<uint32_t>(r) << 16;
  return (next - 2531011u) * inverse;
}

TEST(utilMaths, ClassicSequenceFromSeedOne) {
  RandSetSeed(1);
  EXPECT_EQ(RandNext(), 41);
  EXPECT_EQ(RandGetSeed(), 2531011u + 214013u);
  EXPECT_EQ(RandNext(), 18467);
  EXPECT_EQ(RandNext(), 6334);
}

TEST(utilMaths, NormalAtItsEdges) {
  struct Case {
    int a, b, r, expected;
  };
  const Case cases[] = {
      {0, 9, 0, 0}, {0, 9, 32767, 9}, {0, 9, 16382, 4}, {0, 9, 16383, 4}, {3, 3, 0, 3},
      {3, 3, 32767, 3}, {3, 3, 16383, 3},
  };
  for (const Case& c : cases) {
    RandSetSeed(StateBeforeDraw(c.r));
    EXPECT_EQ(RandNormal(c.a, c.b), c.expected) << "r=" << c.r;
  }
}

TEST(utilMaths, NormalSpreadRanges) {
  struct Case {
    int x, low, high;
  };
  // The range is x plus and minus half of x, rounded down: 7 gives 7 - 3 to 7 + 3.
  const Case cases[] = {{10, 5, 15}, {7, 4, 10}, {1, 1, 1}};
  for (const Case& c : cases) {
    RandSetSeed(StateBeforeDraw(0));
    EXPECT_EQ(RandNormalSpread(c.x), c.low);
    RandSetSeed(StateBeforeDraw(32767));
    EXPECT_EQ(RandNormalSpread(c.x), c.high);
  }
}

TEST(utilMaths, NormalDrawsOnceAndStaysInRange) {
  RandSetSeed(12345);
  for (int i = 0; i < 1000; ++i) {
    uint32_t before = RandGetSeed();
    int value = RandNormal(-3, 12);
    uint32_t after = RandGetSeed();
    EXPECT_GE(value, -3);
    EXPECT_LE(value, 12);
    // Replaying one plain draw from the same seed must end in the same state.
    RandSetSeed(before);
    RandNext();
    EXPECT_EQ(RandGetSeed(), after);
  }
}

std::vector<int> observed;
void Observe(int value) { observed.push_back(value); }

TEST(utilMaths, ObserverSeesEveryDrawUntilRemoved) {
  observed.clear();
  RandSetSeed(1);
  RandSetDrawObserver(Observe);
  RandNext();
  RandNormal(0, 9);
  RandSetDrawObserver(nullptr);
  RandNext();
  ASSERT_EQ(observed.size(), 2u);
  EXPECT_EQ(observed[0], 41);
  EXPECT_EQ(observed[1], 18467);
}

}  // namespace
