// A whole scene drawn with every blit and resampler, compared by the hash of
// its colour bits. With VYR_TEST_IMAGES=DIR it is also written as a PNG.
#include <cmath>
#include <cstdio>

#include "game/media/tests/MediaFixture.h"

namespace {

constexpr uint32_t transparent = 0xFF00FF;

class VyrMediaGoldenTest : public MediaFixture {
 protected:
  void SetUp() override {
    MediaFixture::SetUp();
    graphics.ColourTable[0] = transparent;
    graphics.SurfaceCreate(&graphics.ShadeScratch, 1600, 1200);
  }

  // A stretch of brick wall: rows of bricks in two reds, offset every other
  // course, with grey mortar.
  MediaSurface* BrickWall(int32_t width, int32_t height) {
    MediaSurface* wall = Blank(width, height);
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) {
        const int32_t course = y / 12;
        const int32_t shifted = x + (course % 2) * 12;
        const bool mortar = y % 12 == 0 || shifted % 24 == 0;
        const int32_t brick = shifted / 24 + course * 7;
        const uint32_t red = (brick * 37) % 3 == 0 ? 0x9A3A28 : 0xB4503A;
        const uint32_t grain = static_cast<uint32_t>((x * 7 + y * 13) % 5) * 0x060303;
        wall->Pixels()->SetPixel(x, y, mortar ? 0x8C8C84 : red - grain);
      }
    }
    return wall;
  }

  // A round shield: a blue face with a gold cross and rim, soft at its edge
  // through the alpha plane; transparent around it.
  MediaSurface* Shield(int32_t size) {
    MediaSurface* shield = Blank(size, size);
    const double centre = (size - 1) / 2.0, radius = size / 2.0 - 1;
    for (int32_t y = 0; y < size; ++y) {
      for (int32_t x = 0; x < size; ++x) {
        const double distance = std::hypot(x - centre, y - centre);
        uint32_t colour = transparent;
        uint8_t alpha = 0;
        if (distance <= radius) {
          const bool rim = distance > radius - 3;
          const bool cross =
              std::fabs(x - centre) < size / 12.0 || std::fabs(y - centre) < size / 12.0;
          colour = rim || cross ? 0xD8B040 : 0x2850A0;
          alpha = static_cast<uint8_t>(std::min(255.0, (radius - distance) * 255));
        }
        shield->Pixels()->SetPixel(x, y, colour);
        shield->alpha[y * size + x] = alpha;
      }
    }
    shield->ignoreAlpha = 0;
    return shield;
  }
};

TEST_F(VyrMediaGoldenTest, EveryBlitAndResampler) {
  graphics.SurfaceCreate(&graphics.BackBuffer, 640, 400);
  MediaSurface* screen = graphics.BackBuffer;
  screen->Pixels()->Fill(0x203040);
  MediaSurface* wall = BrickWall(96, 88);
  const float factors[] = {1.0f, 0.816f, 0.667f, 0.544f, 0.444f, 0.363f};
  const int32_t shades[] = {0, 25, 51, 76, 102, 153};
  for (int row = 0; row < 3; ++row) {
    int32_t x = 4;
    for (int slot = 0; slot < 6; ++slot) {
      const int32_t w = static_cast<int32_t>(96 * factors[slot]),
                    h = static_cast<int32_t>(88 * factors[slot]);
      graphics.ScaleBitmap(wall, screen, 0, 0, 96, 88, x, 4 + row * 94, w, h, shades[slot],
                           shades[slot], 0x000000, row == 2, row == 1);
      x += w + 4;
    }
  }
  // Shields beside the walls: scaled with a gradient shade, then every blit mode.
  MediaSurface* shield = Shield(48);
  const MediaRect all{0, 0, 48, 48};
  graphics.ScaleBitmap(shield, screen, 0, 0, 48, 48, 440, 4, 90, 90, 51, 255, 0x000000, false,
                       true);
  graphics.ScaleBitmap(shield, screen, 0, 0, 48, 48, 540, 4, 90, 90, 0, 0, 0, true, false);
  graphics.DrawTrans(shield, screen, 440, 110, all);
  graphics.DrawTransAlpha(shield, screen, 494, 110, all, 128);
  graphics.DrawTransShadow(shield, screen, 548, 110, all, 100);
  graphics.DrawBlk(shield, screen, 440, 170, all);
  graphics.DrawTransHFlip(wall, screen, 494, 170, MediaRect{0, 0, 48, 48});
  graphics.DrawTransVFlip(wall, screen, 548, 170, MediaRect{0, 0, 48, 48});
  shield->ignoreAlpha = 1;
  graphics.DrawTransRotate90(wall, screen, 440, 230, MediaRect{0, 0, 48, 30});
  graphics.DrawTransRotate180(wall, screen, 494, 230, MediaRect{0, 0, 48, 30});
  graphics.DrawTransRotate270(wall, screen, 548, 230, MediaRect{0, 0, 48, 30});
  graphics.ProgFade(wall, screen, 440, 290, MediaRect{0, 0, 90, 40}, 128);
  graphics.ProgLight(wall, screen, 540, 290, MediaRect{0, 0, 90, 40}, 80);
  // Half off the screen at every edge.
  graphics.DrawTrans(shield, screen, -24, 350, all);
  graphics.DrawTrans(shield, screen, 616, 370, all);
  graphics.ScaleBitmap(wall, screen, 0, 0, 96, 88, 300, 360, 96, 88, 0, 0, 0, false, true);
  graphics.ConvertBitmapToLowResolution(screen, 440, 340, 90, 40);
  graphics.DrawTrans(shield, screen, 460, 336, all);

  Show(screen, "golden-scene");
  EXPECT_EQ(SurfaceHash24(*screen->Pixels()), 0x7a691dcd25097c98ull)
      << std::hex << SurfaceHash24(*screen->Pixels());
}

}  // namespace
