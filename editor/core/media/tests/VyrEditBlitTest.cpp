/*
 * Checks how bitmap records are drawn by painting small pictures on a target and reading its
 * pixels back. The tests cover fitting into a box, choosing an animation's frame, quarter turns,
 * scaled and ghosted icons with their cache, and shrinking with magenta as the transparent colour.
 * Pictures and records come from the fixture's helpers, and Extent gives the box that a colour
 * fills, its right and bottom edges one past the last pixel.
 */
#include "editor/core/media/VyrEditBlit.h"

#include <gtest/gtest.h>

#include "data/VyrData.h"
#include "editor/core/tests/EditCoreFixture.h"

namespace {

using VyrEditBlitTest = EditCoreFixture;

bool SameBox(const PlatformRect& a, const PlatformRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Dividing by 3 leaves 200 pixels at 66, too wide for 64, so the divisor is 4 and the picture 50 x
// 25. Centring gives (64 - 50) / 2 = 7 and (64 - 25) / 2 = 19, rounded down, hence the box 7, 19,
// 57, 44.
TEST_F(VyrEditBlitTest, FittingShrinksByTheSmallestWholeDivisorAndCentres) {
  BitmapDefinition* wide = Bitmap(Picture(200, 100, red));
  EditPixmap target;
  target.Make(64, 64);
  // With no target the call just answers the divisor; the pixel that the next call paints is still
  // 0.
  EXPECT_EQ(DrawBitmapToFit(nullptr, wide, PlatformRect{0, 0, 64, 64}, 0), 4);
  EXPECT_EQ(target.GetPixel(7, 19), 0u);
  EXPECT_EQ(DrawBitmapToFit(&target, wide, PlatformRect{0, 0, 64, 64}, 0), 4);
  EXPECT_TRUE(SameBox(Extent(target, red), PlatformRect{7, 19, 57, 44}));
  EXPECT_EQ(DrawBitmapToFit(nullptr, Bitmap(Picture(20, 10, red)), PlatformRect{5, 5, 64, 64}, 0), 1);
  // Nothing to draw, or no room at all.
  EXPECT_EQ(DrawBitmapToFit(&target, nullptr, PlatformRect{0, 0, 64, 64}, 0), 1);
  // No divisor makes a picture fit a negative width, so the answer ends one past the picture's 200
  // pixels.
  EXPECT_EQ(DrawBitmapToFit(nullptr, wide, PlatformRect{0, 0, -5, 64}, 0), 201);
}

TEST_F(VyrEditBlitTest, AFittedPictureLeavesMagentaOutAtEverySize) {
  // A red square on magenta: whatever lies behind shows round it.
  EditPixmap* picture = Picture(8, 8, EditMagenta);
  picture->FillRect(2, 2, 6, 6, red);
  BitmapDefinition* bitmap = Bitmap(picture);
  struct Case {
    int32_t side;
    int divisor;
    PlatformRect square;
  };
  // At side 4 the divisor is 2, and the square's edges 2 and 6 become 1 and 3.
  for (const Case& c : {Case{8, 1, {2, 2, 6, 6}}, Case{4, 2, {1, 1, 3, 3}}}) {
    EditPixmap target;
    target.Make(c.side, c.side);
    target.Fill(blue);
    EXPECT_EQ(DrawBitmapToFit(&target, bitmap, PlatformRect{0, 0, c.side, c.side}, 0), c.divisor);
    EXPECT_TRUE(SameBox(Extent(target, red), c.square)) << c.side;
    // A right edge of 0 means the colour was not found, as one pixel of it would make the edge at
    // least 1.
    EXPECT_EQ(Extent(target, EditMagenta).right, 0) << c.side;
    EXPECT_EQ(target.GetPixel(0, 0), blue) << c.side;
  }
}

TEST_F(VyrEditBlitTest, AnAnimationShowsTheFrameDueAtTheTimeModuloItsEnd) {
  const int16_t frames[] = {Number(Bitmap(Picture(4, 4, red))), Number(Bitmap(Picture(4, 4, green))),
                            Number(Bitmap(Picture(4, 4, blue)))};
  BitmapDefinition* animation = data->CreateNewBitmap(-1);
  animation->animation = 1;
  animation->frameCount = 3;
  const int16_t ends[] = {100, 300, 600};
  for (int i = 0; i < 3; ++i) {
    animation->frames[i] = frames[i];
    animation->frameEnds[i] = ends[i];
  }
  struct Case {
    uint32_t time;
    uint32_t colour;
  };
  // A frame's end belongs to the next frame: 99 is still red and 100 is green. The last end, 600,
  // is the length of the loop, so 700 becomes 100 and is green again.
  for (const Case& c : {Case{0, red}, Case{99, red}, Case{100, green}, Case{599, blue}, Case{700, green}}) {
    EditPixmap target;
    target.Make(4, 4);
    EXPECT_EQ(DrawBitmapToFit(&target, animation, PlatformRect{0, 0, 4, 4}, c.time), 1);
    EXPECT_EQ(target.GetPixel(0, 0), c.colour) << c.time;
  }
  // Frames that end at 0, or none at all, show the first frame.
  for (int16_t count : {int16_t{3}, int16_t{0}}) {
    // Both passes have a last end of 0, which cannot serve as the modulus; the second also has no
    // frames counted.
    animation->frameCount = count;
    animation->frameEnds[2] = 0;
    EditPixmap target;
    target.Make(4, 4);
    EXPECT_EQ(DrawBitmapToFit(&target, animation, PlatformRect{0, 0, 4, 4}, 700), 1);
    EXPECT_EQ(target.GetPixel(0, 0), red) << count;
  }
  // A frame that is none has nothing to draw.
  animation->frameCount = 3;
  animation->frameEnds[2] = 600;
  // Time 150 lies between the ends 100 and 300, so the missing middle frame is the one due. The
  // answer is 1, the same as for a null bitmap.
  animation->frames[1] = -1;
  EXPECT_EQ(DrawBitmapToFit(nullptr, animation, PlatformRect{0, 0, 1, 1}, 150), 1);
}

TEST_F(VyrEditBlitTest, TransparentBlitsTurnAndLeaveMagentaOut) {
  EditPixmap* picture = Picture(3, 2, EditMagenta);
  picture->SetPixel(0, 0, red);
  picture->SetPixel(2, 1, green);
  BitmapDefinition* bitmap = Bitmap(picture);
  struct Case {
    int32_t rotation;
    int32_t redX, redY, greenX, greenY;
  };
  // The turn is clockwise and the turned picture stays at the given corner. At 90 the 3 x 2
  // picture becomes 2 x 3: red moves from 0, 0 to 1, 0 and green from 2, 1 to 0, 2.
  for (const Case& c : {Case{0, 0, 0, 2, 1}, Case{90, 1, 0, 0, 2}, Case{180, 2, 1, 0, 0}, Case{270, 0, 2, 1, 0}}) {
    EditPixmap target;
    target.Make(3, 3);
    target.Fill(blue);
    DrawBitmapTrans(target, bitmap, 0, 0, c.rotation);
    EXPECT_EQ(target.GetPixel(c.redX, c.redY), red) << c.rotation;
    EXPECT_EQ(target.GetPixel(c.greenX, c.greenY), green) << c.rotation;
    int kept = 0;
    for (int32_t y = 0; y < 3; ++y) {
      for (int32_t x = 0; x < 3; ++x) kept += target.GetPixel(x, y) == blue ? 1 : 0;
    }
    // Two of the nine pixels are painted; the picture's four magenta ones leave the blue as it
    // was.
    EXPECT_EQ(kept, 7) << c.rotation;
  }
  EditPixmap target;
  target.Make(3, 3);
  // An angle that is no quarter turn draws nothing, so the new target is still 0 over its full 3 x
  // 3.
  DrawBitmapTrans(target, bitmap, 0, 0, 45);
  EXPECT_TRUE(SameBox(Extent(target, 0), PlatformRect{0, 0, 3, 3}));
}

TEST_F(VyrEditBlitTest, IconsUpTo48PixelsAreScaledOnceAndLargerOnesEachTime) {
  EditPixmap* icon = Picture(32, 32, red);
  BitmapDefinition* bitmap = Bitmap(icon);
  EditPixmap target;
  target.Make(80, 90);
  DrawBitmapTransEx(target, bitmap, 0, 0, false, 0.5);
  EXPECT_TRUE(SameBox(Extent(target, red), PlatformRect{0, 0, 16, 16}));
  // Drawn again at the size, the icon comes from the copy made the first time.
  icon->Fill(green);
  // Red now reaches from 0 to 20 + 16 = 36, although the picture itself is green: proof that the
  // copy was used.
  DrawBitmapTransEx(target, bitmap, 20, 0, false, 0.5);
  EXPECT_TRUE(SameBox(Extent(target, red), PlatformRect{0, 0, 36, 16}));
  // At 1.5 the icon is stretched to 48, and made again from the new picture.
  DrawBitmapTransEx(target, bitmap, 0, 20, false, 1.5);
  EXPECT_TRUE(SameBox(Extent(target, green), PlatformRect{0, 20, 48, 68}));
  icon->Fill(blue);
  DrawBitmapTransEx(target, bitmap, 0, 20, false, 2.0);
  EXPECT_TRUE(SameBox(Extent(target, blue), PlatformRect{0, 20, 64, 84}));
  // The copies at 16 and 48 pixels do not add up, since a picture has one entry, and the draw at
  // 64 adds none.
  EXPECT_EQ(media->Icons().Count(), 1u);
  // Deleting the picture forgets its copy.
  data->DeleteBitmapNo(Number(bitmap));
  EXPECT_EQ(media->Icons().Count(), 0u);
}

TEST_F(VyrEditBlitTest, OnlyIconsOf32By32PixelsAreDrawnScaled) {
  EditPixmap target;
  target.Make(64, 64);
  // One row short of 32 is enough to be left out; the next two calls have the right size but a
  // scale that is not above zero.
  DrawBitmapTransEx(target, Bitmap(Picture(32, 31, red)), 0, 0, false, 1.0);
  DrawBitmapTransEx(target, Bitmap(Picture(32, 32, red)), 0, 0, false, 0.0);
  DrawBitmapTransEx(target, Bitmap(Picture(32, 32, red)), 0, 0, false, -1.0);
  EXPECT_EQ(Extent(target, red).right, 0);
}

TEST_F(VyrEditBlitTest, AGhostedIconIsAThirdIconAndTwoThirdsBackground) {
  EditPixmap* icon = Picture(32, 32, red);
  icon->SetPixel(0, 0, EditMagenta);
  EditPixmap target;
  target.Make(32, 32);
  // Gives the pixel under the icon's magenta corner a colour of its own, so that any blending
  // there would show.
  target.SetPixel(0, 0, 0x123456);
  DrawBitmapTransEx(target, Bitmap(icon), 0, 0, true, 1.0);
  // A third of 255 is 85, and the black background adds nothing to it.
  EXPECT_EQ(target.GetPixel(1, 1), EditRgb(85, 0, 0));
  EXPECT_EQ(target.GetPixel(0, 0), 0x123456u);
}

TEST_F(VyrEditBlitTest, AShrunkPixelIsOpaqueWhenAtLeastHalfOfItIsCovered) {
  EditPixmap source;
  source.Make(4, 2);
  source.Fill(EditMagenta);
  // Left target pixel: half red, half magenta. Right: a quarter green.
  source.SetPixel(0, 0, red);
  source.SetPixel(1, 0, red);
  source.SetPixel(3, 1, EditRgb(0, 200, 0));
  EditPixmap target;
  target.Make(2, 1);
  // A target pixel covers 2 x 2 source pixels. On the left 2 of 4 are red, which is just enough,
  // and the result is full red because magenta takes no part in the average. On the right 1 of 4
  // is too few.
  DrawBitmapTransScale(source, 4, 2, target, 2, 1);
  EXPECT_EQ(target.GetPixel(0, 0), red);
  EXPECT_EQ(target.GetPixel(1, 0), EditMagenta);

  // Three source pixels into two: the middle one is shared half and half.
  EditPixmap row;
  row.Make(3, 1);
  row.SetPixel(0, 0, EditRgb(90, 0, 0));
  row.SetPixel(1, 0, EditRgb(30, 0, 0));
  row.SetPixel(2, 0, EditMagenta);
  // A target pixel now covers 1.5 source pixels. The left one is (90 + 30 / 2) / 1.5 = 70; the
  // right one has 0.5 of 1.5 covered, a third, and turns magenta.
  DrawBitmapTransScale(row, 3, 1, target, 2, 1);
  EXPECT_EQ(target.GetPixel(0, 0), EditRgb(70, 0, 0));
  EXPECT_EQ(target.GetPixel(1, 0), EditMagenta);
}

}  // namespace
