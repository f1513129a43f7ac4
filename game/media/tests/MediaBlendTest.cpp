/*
 * Fixes the exact rounding of the pixel blend functions at the ends and in the middle of their
 * ranges. Each table row calls a function on grey pixels and names the one level expected in all
 * three channels, which Check compares. Results such as 254 for full alpha are deliberate
 * expectations here, not tolerances.
 */
#include <gtest/gtest.h>

#include "game/media/MediaBlend.h"
#include "game/media/tests/GreyLevel.h"

namespace {

// result is a whole pixel, while expected is a single level from 0 to 255 that Check widens with
// Grey.
struct Case {
  const char* name;
  uint32_t result;
  uint32_t expected;
};

void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(c.result, Grey(c.expected)) << c.name;
}

// The results fit a step from the destination of (source - destination) * a / 256, truncated
// towards zero: 255 * 255 / 256 gives 254, and -255 * 1 / 256 gives 0, which leaves 255.
TEST(MediaBlend, PerPixelAlpha) {
  Check({
      {"a 1: 0 over 255 truncates to nothing", MediaBlendAlpha(Grey(0), Grey(255), 1), 255},
      {"a 0 keeps the destination", MediaBlendAlpha(Grey(200), Grey(10), 0), 10},
      {"a 255 falls short of the source", MediaBlendAlpha(Grey(255), Grey(0), 255), 254},
      {"a 255 downwards", MediaBlendAlpha(Grey(0), Grey(255), 255), 1},
      {"a 128", MediaBlendAlpha(Grey(200), Grey(100), 128), 150},
  });
  // One channel rises, one stays and one falls, so a carry or borrow between channels would show.
  EXPECT_EQ(MediaBlendAlpha(0x102030, 0x302010, 128), 0x202020u);
}

// A weighs the destination, the other way round from the per-pixel alpha: 0 gives the source and
// 256 the destination.
TEST(MediaBlend, ConstantAlpha) {
  Check({
      {"A 0 is the source", MediaBlendConstant(Grey(77), Grey(200), 0), 77},
      {"A 128 up", MediaBlendConstant(Grey(0), Grey(255), 128), 127},
      {"A 128 down truncates towards zero", MediaBlendConstant(Grey(255), Grey(0), 128), 128},
      {"A 256 is the destination", MediaBlendConstant(Grey(77), Grey(200), 256), 200},
      {"A 300 counts as 256", MediaBlendConstant(Grey(77), Grey(200), 300), 200},
  });
}

// Full alpha with A at 0 gives 253, not the 254 of MediaBlendAlpha, so the two are not
// interchangeable.
TEST(MediaBlend, PerPixelWithConstantAlpha) {
  Check({
      {"A 0, a 255", MediaBlendAlphaConstant(Grey(255), Grey(0), 255, 0), 253},
      {"A 128 up", MediaBlendAlphaConstant(Grey(255), Grey(0), 255, 128), 126},
      {"A 128 down", MediaBlendAlphaConstant(Grey(0), Grey(255), 255, 128), 129},
      {"A 256 keeps the destination", MediaBlendAlphaConstant(Grey(255), Grey(0), 255, 256), 0},
      {"A 300 counts as 256", MediaBlendAlphaConstant(Grey(0), Grey(255), 255, 300), 255},
      {"a 0", MediaBlendAlphaConstant(Grey(255), Grey(9), 0, 0), 9},
  });
}

// Half truncates each pixel before adding: 127 + 127 is 254, and 0 + 0 is 0. Fade takes off 256
// less its argument, so 200 takes 56 from 100.
TEST(MediaBlend, HalfShadowFadeAndLight) {
  Check({
      {"half of 255 and 255", MediaBlendHalf(Grey(255), Grey(255)), 254},
      {"half of 1 and 1", MediaBlendHalf(Grey(1), Grey(1)), 0},
      {"half of 200 and 100", MediaBlendHalf(Grey(200), Grey(100)), 150},
      {"shadow 128", MediaBlendShadow(Grey(255), 128), 127},
      {"shadow 0", MediaBlendShadow(Grey(255), 0), 0},
      {"shadow 256", MediaBlendShadow(Grey(255), 256), 255},
      {"shadow 300 counts as 256", MediaBlendShadow(Grey(255), 300), 255},
      {"fade 256 is the source", MediaBlendFade(Grey(100), 256), 100},
      {"fade 200", MediaBlendFade(Grey(100), 200), 44},
      {"fade stops at 0", MediaBlendFade(Grey(50), 200), 0},
      {"light 100", MediaBlendLight(Grey(100), 100), 200},
      {"light stops at 255", MediaBlendLight(Grey(200), 100), 255},
  });
  // Alpha 255 keeps the shadow strength of 128, and alpha 0 brings it to 254, close to the 256
  // that leaves a pixel as it was.
  EXPECT_EQ(MediaShadowForAlpha(128, 255), 128);
  EXPECT_EQ(MediaShadowForAlpha(128, 0), 254);
  EXPECT_EQ(MediaShadowForAlpha(0, 128), 126);
}

}  // namespace
