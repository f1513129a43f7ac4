/*
 * Draws on tiny surfaces written as rows of palette letters, where '.' is the transparent colour
 * and 'w' the usual background, and checks what each kind of blit leaves behind. The tests compare
 * whole pictures, single pixels against the blend helpers, and the alpha plane. Setting
 * ignoreAlpha on a source selects the plain paths and clearing it makes its plane live, so one
 * source can serve both. Plane digits 0 to 9 read back as digit * 255 / 9 rounded down: 3 is 85
 * and 4 is 113. Rectangles are left, top, right, bottom, the last two exclusive.
 */
#include <functional>
#include <string>
#include <vector>

#include "game/media/MediaBlend.h"
#include "game/media/tests/MediaFixture.h"

namespace {

using Rows = std::vector<std::string>;

// Adds raw pixel values to the fixture's pictures. A picture shows a blended colour only as '?',
// so a blend has to be compared by value.
class VyrMediaBlitTest : public MediaFixture {
 protected:
  uint32_t Pixel(const MediaSurface* surface, int32_t x, int32_t y) const {
    return surface->Pixels()->GetPixel(x, y);
  }
  static uint32_t Colour(char letter) { return MediaPalette().at(letter); }
};

TEST_F(VyrMediaBlitTest, BlkCopiesOrHalfBlendsWhenAlphaIsLive) {
  MediaSurface* source = Surface({"rg", "b."});
  MediaSurface* plain = Surface({"www", "www"});
  // The block lands one pixel to the right, so column 0 keeps its 'w'. The '.' is copied like any
  // other colour, because this blit has no colour key.
  graphics.DrawBlk(source, plain, 1, 0, MediaRect{0, 0, 2, 2});
  EXPECT_EQ(Picture(plain), (Rows{"wrg", "wb."}));
  EXPECT_TRUE(graphics.GetIgnoreAlpha(plain));

  // Live alpha: half blend of the whole rectangle, key pixels too; the alpha comes along.
  GiveAlpha(source, {"99", "90"});
  MediaSurface* blended = Surface({"www", "www"});
  graphics.DrawBlk(source, blended, 1, 0, MediaRect{0, 0, 2, 2});
  EXPECT_EQ(Pixel(blended, 1, 0), MediaBlendHalf(Colour('r'), Colour('w')));
  EXPECT_EQ(Pixel(blended, 2, 1), MediaBlendHalf(Colour('.'), Colour('w')));
  EXPECT_EQ(Pixel(blended, 0, 0), Colour('w'));
  EXPECT_FALSE(graphics.GetIgnoreAlpha(blended));
  // Column 0 lies outside the block and keeps its 255; the source row "90" arrives beside it as
  // 255 and 0.
  EXPECT_EQ(AlphaRow(blended, 1), (std::vector<int>{255, 255, 0}));

  MediaSurface* forced = Surface({"www", "www"});
  // The last argument forces the plain copy although the alpha is live. The picture equals the
  // first one, yet the plane is still copied.
  graphics.DrawBlk(source, forced, 1, 0, MediaRect{0, 0, 2, 2}, true);
  EXPECT_EQ(Picture(forced), (Rows{"wrg", "wb."}));
  EXPECT_EQ(AlphaRow(forced, 1), (std::vector<int>{255, 255, 0}));

  // A final surface gets the pixels and never a plane.
  graphics.SurfaceCreate(&graphics.BackBuffer, 3, 2);
  graphics.DrawBlk(source, graphics.BackBuffer, 0, 0, MediaRect{0, 0, 2, 2}, true);
  EXPECT_EQ(graphics.BackBuffer->alpha, nullptr);
}

TEST_F(VyrMediaBlitTest, TransIsColourKeyedAndBlendsLiveAlpha) {
  MediaSurface* source = Surface({"r.", "gb"});
  MediaSurface* destination = Surface({"www", "www"});
  graphics.DrawTrans(source, destination, 1, 0, MediaRect{0, 0, 2, 2});
  EXPECT_EQ(Picture(destination), (Rows{"wrw", "wgb"}));

  GiveAlpha(source, {"90", "03"});
  MediaSurface* blended = Surface({"www", "www"});
  graphics.DrawTrans(source, blended, 0, 0, MediaRect{0, 0, 2, 2});
  // With 9 the 'r' and with 3 the 'b' go through the blend and leave colours outside the palette,
  // shown as '?'. The '.' is skipped, and the 'g' with alpha 0 leaves the 'w' exactly as it was.
  EXPECT_EQ(Picture(blended), (Rows{"?ww", "w?w"}));
  EXPECT_EQ(Pixel(blended, 0, 0), MediaBlendAlpha(Colour('r'), Colour('w'), 255));
  EXPECT_EQ(Pixel(blended, 1, 1), MediaBlendAlpha(Colour('b'), Colour('w'), 85));
  // The 0 under 'g' reaches the destination's plane even though its pixel did not change; column 2
  // was not drawn and stays 255.
  EXPECT_EQ(AlphaRow(blended, 1), (std::vector<int>{0, 85, 255}));

  // A source without live alpha leaves the destination's plane ignored.
  blended->ignoreAlpha = 0;
  // The flag was cleared by hand just before, so finding it set afterwards shows that this call
  // did it.
  graphics.DrawTrans(destination, blended, 0, 0, MediaRect{0, 0, 1, 1});
  EXPECT_TRUE(graphics.GetIgnoreAlpha(blended));
}

TEST_F(VyrMediaBlitTest, MirrorsTurnPixelsAndAlpha) {
  // The draws are wrapped in functions because the left-right ones take an extra force argument.
  // The picture is expected from the plain path, topAlpha from a second draw with the plane live.
  struct Case {
    const char* name;
    std::function<void(MediaSurface*, MediaSurface*)> draw;
    Rows picture;
    std::vector<int> topAlpha;
  };
  const MediaRect all{0, 0, 3, 2};
  // The plane rows are "123" and "456", that is 28, 56, 85 and 113, 141, 170. Turned left-right
  // the top row reads 85, 56, 28; turned top-bottom the second row comes up unchanged in order.
  const std::vector<Case> cases = {
      {"blk left-right",
       [&](MediaSurface* s, MediaSurface* d) { graphics.DrawBlkHFlip(s, d, 0, 0, all, true); },
       {"b.r", "mcy"},
       {85, 56, 28}},
      {"blk top-bottom",
       [&](MediaSurface* s, MediaSurface* d) { graphics.DrawBlkVFlip(s, d, 0, 0, all); },
       {"ycm", "r.b"},
       {113, 141, 170}},
      {"trans left-right",
       [&](MediaSurface* s, MediaSurface* d) { graphics.DrawTransHFlip(s, d, 0, 0, all, true); },
       {"bwr", "mcy"},
       {85, 56, 28}},
      {"trans top-bottom",
       [&](MediaSurface* s, MediaSurface* d) { graphics.DrawTransVFlip(s, d, 0, 0, all); },
       {"ycm", "rwb"},
       {113, 141, 170}},
  };
  for (const Case& c : cases) {
    MediaSurface* source = Surface({"r.b", "ycm"});
    GiveAlpha(source, {"123", "456"});
    source->ignoreAlpha = 1;  // the plain paths; the plane still travels when live
    MediaSurface* destination = Surface({"www", "www"});
    c.draw(source, destination);
    EXPECT_EQ(Picture(destination), c.picture) << c.name;
    source->ignoreAlpha = 0;
    // A fresh destination keeps the first draw from influencing the plane that is checked here.
    MediaSurface* withAlpha = Surface({"www", "www"});
    c.draw(source, withAlpha);
    EXPECT_EQ(AlphaRow(withAlpha, 0), c.topAlpha) << c.name;
  }
}

TEST_F(VyrMediaBlitTest, ConstantAlphaAndShadow) {
  MediaSurface* source = Surface({"r."});
  MediaSurface* destination = Surface({"ww"});
  graphics.DrawTransAlpha(source, destination, 0, 0, MediaRect{0, 0, 2, 1}, 128);
  EXPECT_EQ(Pixel(destination, 0, 0), MediaBlendConstant(Colour('r'), Colour('w'), 128));
  EXPECT_EQ(Pixel(destination, 1, 0), Colour('w'));

  GiveAlpha(source, {"90"});
  MediaSurface* live = Surface({"ww"});
  graphics.DrawTransAlpha(source, live, 0, 0, MediaRect{0, 0, 2, 1}, 128);
  // With a live plane both factors enter the blend: 255 from the pixel's digit 9 and the constant
  // 128.
  EXPECT_EQ(Pixel(live, 0, 0), MediaBlendAlphaConstant(Colour('r'), Colour('w'), 255, 128));
  MediaSurface* forced = Surface({"ww"});
  graphics.DrawTransAlpha(source, forced, 0, 0, MediaRect{0, 0, 2, 1}, 128, true);
  // Forcing drops the pixel's own alpha, so the result must equal the draw made before the source
  // had a plane.
  EXPECT_EQ(Pixel(forced, 0, 0), Pixel(destination, 0, 0));

  MediaSurface* shadowed = Surface({"ww"});
  // The source still carries its plane from above; ignoring it makes the shadow depend on the
  // constant 128 alone.
  source->ignoreAlpha = 1;
  graphics.DrawTransShadow(source, shadowed, 0, 0, MediaRect{0, 0, 2, 1}, 128);
  // Only the shape of the source matters. The pixel under 'r' becomes an even grey of 127 in each
  // channel, without any of the source's colour.
  EXPECT_EQ(Pixel(shadowed, 0, 0), 0x7F7F7Fu);
  EXPECT_EQ(Pixel(shadowed, 1, 0), Colour('w'));
  // With live alpha the shadow lightens as the alpha falls.
  GiveAlpha(source, {"40"});
  MediaSurface* faint = Surface({"ww"});
  graphics.DrawTransShadow(source, faint, 0, 0, MediaRect{0, 0, 2, 1}, 128);
  // GiveAlpha has made the plane live again, and digit 4 is 113. That value scales the shadow
  // constant before the destination is darkened; the source colour is not part of the rule.
  EXPECT_EQ(Pixel(faint, 0, 0), MediaBlendShadow(Colour('w'), MediaShadowForAlpha(128, 113)));
}

TEST_F(VyrMediaBlitTest, RotationsTurnClockwiseAndSkipTheTransparentColour) {
  struct Case {
    const char* name;
    // The three rotations share one signature, so plain member pointers are enough here.
    void (VyrMediaGraphics::*rotate)(MediaSurface*, MediaSurface*, int32_t, int32_t,
                                     const MediaRect&);
    Rows picture;
  };
  // A quarter turn makes the three by two source two wide and three high. Clockwise, its left
  // column "r" over "y" becomes the top row "yr", then ".c" gives "cw" with the key skipped, then
  // "mb". The 270 turn starts from the right column instead and gives "bm", "wc", "ry".
  const Case cases[] = {
      {"90", &VyrMediaGraphics::DrawTransRotate90, {"yr.", "cww", "mbw", "www"}},
      {"180", &VyrMediaGraphics::DrawTransRotate180, {"mcy", "bwr", "www", "www"}},
      {"270", &VyrMediaGraphics::DrawTransRotate270, {"bm.", "wcw", "ryw", "www"}},
  };
  for (const Case& c : cases) {
    MediaSurface* source = Surface({"r.b", "ycm"});
    // The '.' in the top right corner lies outside the quarter turns and must survive them; the
    // half turn is three wide and covers it with 'y'.
    MediaSurface* destination = Surface({"ww.", "www", "www", "www"});
    (graphics.*c.rotate)(source, destination, 0, 0, MediaRect{0, 0, 3, 2});
    EXPECT_EQ(Picture(destination), c.picture) << c.name;
    EXPECT_TRUE(graphics.GetIgnoreAlpha(destination));
  }
}

TEST_F(VyrMediaBlitTest, RotationsOfLiveAlphaOnlyIntoFinalSurfaces) {
  MediaSurface* source = Surface({"rg"});
  GiveAlpha(source, {"99"});
  // One wide and two high, since the quarter turn swaps the sides of the two by one source.
  graphics.SurfaceCreate(&graphics.Scratch2, 1, 2);
  graphics.SurfaceFill(graphics.Scratch2, 2);
  graphics.DrawTransRotate90(source, graphics.Scratch2, 0, 0, MediaRect{0, 0, 2, 1});
  // Scratch2 is not a final surface, so a source with live alpha is refused and the fill stays.
  // ViewSurface below takes the same draw.
  EXPECT_EQ(Picture(graphics.Scratch2), (Rows{"w", "w"}));
  graphics.SurfaceCreate(&graphics.ViewSurface, 1, 2);
  graphics.DrawTransRotate90(source, graphics.ViewSurface, 0, 0, MediaRect{0, 0, 2, 1});
  EXPECT_EQ(Picture(graphics.ViewSurface), (Rows{"r", "g"}));
}

TEST_F(VyrMediaBlitTest, FadeAndLightCopyThroughTheirRule) {
  MediaSurface* source = Surface({"r."});
  MediaSurface* destination = Surface({"ww"});
  graphics.ProgFade(source, destination, 0, 0, MediaRect{0, 0, 2, 1}, 200);
  EXPECT_EQ(Pixel(destination, 0, 0), MediaBlendFade(Colour('r'), 200));
  EXPECT_EQ(Pixel(destination, 1, 0), MediaBlendFade(Colour('.'), 200));  // no colour key
  // The destination still holds the faded pixels, but the expected value depends on the source
  // alone: the result replaces what was there.
  graphics.ProgLight(source, destination, 0, 0, MediaRect{0, 0, 2, 1}, 100);
  EXPECT_EQ(Pixel(destination, 0, 0), MediaBlendLight(Colour('r'), 100));
}

// Every operation, for rectangles across each edge: what lands inside a
// small destination is what lands in the same place of a larger one, and
// nothing is written outside (AddressSanitizer watches the small one).
TEST_F(VyrMediaBlitTest, ClippingKeepsEveryPixelInside) {
  using Draw =
      std::function<void(MediaSurface*, MediaSurface*, int32_t, int32_t, const MediaRect&)>;
  VyrMediaGraphics& g = graphics;
  // The wrappers give all operations one signature and bind the extra constants, so the loop below
  // can treat them alike. A new blit is covered by adding one entry.
  const std::vector<std::pair<const char*, Draw>> operations = {
      {"blk", [&](auto s, auto d, int32_t x, int32_t y, auto& r) { g.DrawBlk(s, d, x, y, r); }},
      {"blk forced",
       [&](auto s, auto d, int32_t x, int32_t y, auto& r) { g.DrawBlk(s, d, x, y, r, true); }},
      {"blk left-right",
       [&](auto s, auto d, int32_t x, int32_t y, auto& r) { g.DrawBlkHFlip(s, d, x, y, r); }},
      {"blk top-bottom",
       [&](auto s, auto d, int32_t x, int32_t y, auto& r) { g.DrawBlkVFlip(s, d, x, y, r); }},
      {"trans", [&](auto s, auto d, int32_t x, int32_t y, auto& r) { g.DrawTrans(s, d, x, y, r); }},
      {"trans left-right",
       [&](auto s, auto d, int32_t x, int32_t y, auto& r) { g.DrawTransHFlip(s, d, x, y, r); }},
      {"trans top-bottom",
       [&](auto s, auto d, int32_t x, int32_t y, auto& r) { g.DrawTransVFlip(s, d, x, y, r); }},
      {"alpha", [&](auto s, auto d, int32_t x, int32_t y,
                    auto& r) { g.DrawTransAlpha(s, d, x, y, r, 100); }},
      {"shadow", [&](auto s, auto d, int32_t x, int32_t y,
                     auto& r) { g.DrawTransShadow(s, d, x, y, r, 100); }},
      {"fade",
       [&](auto s, auto d, int32_t x, int32_t y, auto& r) { g.ProgFade(s, d, x, y, r, 180); }},
      {"light",
       [&](auto s, auto d, int32_t x, int32_t y, auto& r) { g.ProgLight(s, d, x, y, r, 60); }},
      {"rotate 90",
       [&](auto s, auto d, int32_t x, int32_t y, auto& r) { g.DrawTransRotate90(s, d, x, y, r); }},
      {"rotate 180",
       [&](auto s, auto d, int32_t x, int32_t y, auto& r) { g.DrawTransRotate180(s, d, x, y, r); }},
      {"rotate 270",
       [&](auto s, auto d, int32_t x, int32_t y, auto& r) { g.DrawTransRotate270(s, d, x, y, r); }},
  };
  const Rows sourcePicture = {"rgb.", "y.cm", "okwr"};
  const Rows destinationPicture = {"kkkkkk", "kwwwwk", "kwrgwk", "kwwwwk", "kkkkkk"};
  // The large surface is the small one with 8 extra pixels on each side, 22 by 21 in all. Drawing
  // there with the same offset shows what an unclipped draw would have put into the window.
  const int32_t margin = 8;
  struct Placement {
    int32_t x, y;
    MediaRect rect;
  };
  // The first four hang over the corners, and the fifth starts inside the source. Positions 6,0
  // and 0,5 and -9,0 miss the small surface altogether. The last two have no width: one has equal
  // sides, the other has its right before its left.
  const Placement placements[] = {
      {-2, -1, {0, 0, 4, 3}}, {4, -2, {0, 0, 4, 3}}, {-3, 3, {0, 0, 4, 3}}, {4, 3, {0, 0, 4, 3}},
      {1, 1, {1, 0, 4, 2}},   {6, 0, {0, 0, 4, 3}},  {0, 5, {0, 0, 4, 3}},  {-9, 0, {0, 0, 4, 3}},
      {1, 1, {2, 2, 2, 3}},   {2, 1, {3, 1, 1, 2}},
  };
  for (bool live : {false, true}) {
    for (const auto& [name, draw] : operations) {
      for (const Placement& p : placements) {
        SCOPED_TRACE(std::string(name) + (live ? " live" : "") + " at " + std::to_string(p.x) +
                     "," + std::to_string(p.y));
        MediaSurface* source = Surface(sourcePicture);
        if (live) GiveAlpha(source, {"9630", "5274", "1889"});
        MediaSurface* small = Surface(destinationPicture);
        MediaSurface* large = Blank(6 + 2 * margin, 5 + 2 * margin);
        // Only pixels are copied into the window below, while the final check covers both planes
        // everywhere, so the planes of the two surfaces have to start out equal.
        graphics.SurfaceFill(large, 2);
        for (int32_t y = 0; y < 5; ++y) {
          for (int32_t x = 0; x < 6; ++x)
            large->Pixels()->SetPixel(x + margin, y + margin, small->Pixels()->GetPixel(x, y));
        }
        draw(source, small, p.x, p.y, p.rect);
        // At x -9 the large draw starts at -1 and is clipped too. That does no harm: at most
        // columns 0 to 2 are left, well short of the window at 8.
        draw(source, large, p.x + margin, p.y + margin, p.rect);
        for (int32_t y = 0; y < 5; ++y) {
          for (int32_t x = 0; x < 6; ++x) {
            ASSERT_EQ(Pixel(small, x, y), Pixel(large, x + margin, y + margin)) << x << "," << y;
            // The small plane has rows of 6 entries, but the large one must be indexed by its own
            // width.
            ASSERT_EQ(small->alpha[y * 6 + x],
                      large->alpha[(y + margin) * large->width + x + margin])
                << x << "," << y;
          }
        }
      }
    }
  }
}

// A rectangle reaching past the source draws what the source has: the same
// as a source padded with the transparent colour.
TEST_F(VyrMediaBlitTest, ClippingToTheSource) {
  using Draw =
      std::function<void(MediaSurface*, MediaSurface*, int32_t, int32_t, const MediaRect&)>;
  VyrMediaGraphics& g = graphics;
  // Only operations that skip the transparent colour belong here. One that copies it would write
  // the padding of the larger source and the two pictures would differ.
  const std::vector<std::pair<const char*, Draw>> keyed = {
      {"trans", [&](auto s, auto d, int32_t x, int32_t y, auto& r) { g.DrawTrans(s, d, x, y, r); }},
      {"trans left-right",
       [&](auto s, auto d, int32_t x, int32_t y, auto& r) { g.DrawTransHFlip(s, d, x, y, r); }},
      {"trans top-bottom",
       [&](auto s, auto d, int32_t x, int32_t y, auto& r) { g.DrawTransVFlip(s, d, x, y, r); }},
      {"shadow", [&](auto s, auto d, int32_t x, int32_t y,
                     auto& r) { g.DrawTransShadow(s, d, x, y, r, 100); }},
      {"rotate 90",
       [&](auto s, auto d, int32_t x, int32_t y, auto& r) { g.DrawTransRotate90(s, d, x, y, r); }},
      {"rotate 270",
       [&](auto s, auto d, int32_t x, int32_t y, auto& r) { g.DrawTransRotate270(s, d, x, y, r); }},
  };
  for (const auto& [name, draw] : keyed) {
    SCOPED_TRACE(name);
    MediaSurface* source = Surface({"rgb", "ycm"});
    MediaSurface* padded = Surface({".....", ".rgb.", ".ycm.", "....."});
    MediaSurface* clipped = Surface({"wwwww", "wwwww", "wwwww", "wwwww", "wwwww"});
    MediaSurface* whole = Surface({"wwwww", "wwwww", "wwwww", "wwwww", "wwwww"});
    // The rectangle is five by four around a three by two source, one pixel over on each side.
    // Mirrors must measure from this full rectangle, not the clipped one: source column 0 sits at
    // offset 1 and lands at 5 - 1 - 1 = 3, as it does from the padded source.
    draw(source, clipped, 0, 0, MediaRect{-1, -1, 4, 3});
    draw(padded, whole, 0, 0, MediaRect{0, 0, 5, 4});
    EXPECT_EQ(Picture(clipped), Picture(whole));
  }
}

TEST_F(VyrMediaBlitTest, EmptyRectanglesDrawNothing) {
  MediaSurface* source = Surface({"rg"});
  MediaSurface* destination = Surface({"ww"});
  // In turn: no width, right before left, no height, and a four by four rectangle that lies wholly
  // outside the source.
  const MediaRect empties[] = {{0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 2, 1}, {5, 5, 9, 9}};
  for (const MediaRect& rect : empties) {
    graphics.DrawBlk(source, destination, 0, 0, rect);
    graphics.DrawTransRotate90(source, destination, 0, 0, rect);
  }
  EXPECT_EQ(Picture(destination), (Rows{"ww"}));
  // A surface without any pixels is tried in both roles, as source and as destination.
  MediaSurface* none = Blank(0, 0);
  graphics.DrawBlk(none, destination, 0, 0, MediaRect{0, 0, 1, 1});
  graphics.DrawBlk(source, none, 0, 0, MediaRect{0, 0, 1, 1});
  EXPECT_EQ(Picture(destination), (Rows{"ww"}));
}

}  // namespace
