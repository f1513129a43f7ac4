/*
 * Tests how pictures are scaled and shaded onto a destination surface: by nearest pixel, in
 * low-resolution blocks and by area average, each also in a form that keeps the alpha plane. Small
 * pictures are written as rows of letters, scaled through ScaleBitmap or directly through a
 * resampler, and read back as letters or exact pixel values. Where letters can't show enough, a
 * second computation gives the expected pixels: a copy shaded beforehand, an average worked out
 * pixel by pixel, or the same scale on a larger surface. A '.' is the transparent colour, which a
 * scale does not draw.
 */
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "game/media/MediaAreaTaps.h"
#include "game/media/MediaBlend.h"
#include "game/media/tests/MediaFixture.h"
#include "game/media/tests/GreyLevel.h"

namespace {

using Rows = std::vector<std::string>;

class VyrMediaScaleTest : public MediaFixture {
 protected:
  void SetUp() override {
    MediaFixture::SetUp();
    // ShadeSource builds its shaded copies on this surface, so it has to exist before a test
    // shades that way. The base set-up comes first because the surface is created through
    // graphics.
    graphics.SurfaceCreate(&graphics.ShadeScratch, 1600, 1200);
  }
  // ScaleBitmap of the whole source to (x, y) at the size.
  void Scale(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y, int32_t width,
             int32_t height, bool lowResolution = false, bool antiAlias = false) {
    // The three zeros before the flags are the left shade, the right shade and the shade colour,
    // so nothing is shaded.
    graphics.ScaleBitmap(source, destination, 0, 0, source->width, source->height, x, y, width,
                         height, 0, 0, 0, lowResolution, antiAlias);
  }
  uint32_t Pixel(const MediaSurface* surface, int32_t x, int32_t y) const {
    return surface->Pixels()->GetPixel(x, y);
  }
};

TEST_F(VyrMediaScaleTest, NearestPixel) {
  // At scale 2, destination column i takes source column i / 2 rounded down, so each letter fills
  // a 2 by 2 block. The transparent corner leaves its block white.
  MediaSurface* source = Surface({"rg", "b."});
  MediaSurface* larger = Surface({"wwwww", "wwwww", "wwwww", "wwwww"});
  Scale(source, larger, 0, 0, 4, 4);
  EXPECT_EQ(Picture(larger), (Rows{"rrggw", "rrggw", "bbwww", "bbwww"}));
  MediaSurface* smaller = Surface({"www"});
  // Scale 0.5 takes source columns 0 and 2 of row 0, r and b, and puts them at columns 1 and 2.
  Scale(Surface({"rgby", "cmok"}), smaller, 1, 0, 2, 1);
  EXPECT_EQ(Picture(smaller), (Rows{"wrb"}));
  EXPECT_TRUE(graphics.GetIgnoreAlpha(smaller));
}

TEST_F(VyrMediaScaleTest, ClippedAtTheLeftInSourcePixels) {
  // At scale 0.5, x = -10 moves the source on by 20 and shortens both widths.
  const std::string letters = "rgbycmokwr";
  std::string row;
  for (int i = 0; i < 40; ++i) row += letters[i / 2 % letters.size()];
  MediaSurface* source = Surface({row});
  MediaSurface* destination = Surface({std::string(12, 'w')});
  Scale(source, destination, -10, 0, 20, 1);
  std::string expected;
  // Of the 20 pixels asked for, 10 fall left of the surface. The other 10 take source columns 20,
  // 22 and so on to 38, and destination columns 10 and 11 keep their white.
  for (int i = 0; i < 10; ++i) expected += row[20 + 2 * i];
  EXPECT_EQ(Picture(destination)[0], expected + "ww");
}

TEST_F(VyrMediaScaleTest, ShadingRunsFromTheLeftShadeToTheRight) {
  MediaSurface* source = Blank(100, 1);
  graphics.SurfaceFill(source, 2);  // white
  MediaSurface* destination = Blank(100, 1);
  // The shade colour is black and adds nothing, so each result is just the source's share of 255.
  graphics.ScaleBitmap(source, destination, 0, 0, 100, 1, 0, 0, 100, 1, 51, 255, 0x000000, false,
                       false);
  // The source's share is 255 - shade: 204 at the left edge, 102 in the middle, 3 at the right.
  EXPECT_EQ(Pixel(destination, 0, 0), Grey(255 * 204 / 256));
  // The ramp divides by the width: column 50 has shade 51 + 204 * 50 / 100 = 153, which leaves
  // 102. Column 99 gets 252, so the right shade of 255 is not quite reached and 3 remains.
  EXPECT_EQ(Pixel(destination, 50, 0), Grey(255 * 102 / 256));
  EXPECT_EQ(Pixel(destination, 99, 0), Grey(255 * 3 / 256));

  // Equal shades blend evenly; shades of 0 leave the source as it is.
  graphics.ScaleBitmap(source, destination, 0, 0, 100, 1, 0, 0, 100, 1, 128, 128, 0x000000, false,
                       false);
  // The destination isn't cleared between the calls; the opaque source overwrites each of its
  // pixels.
  EXPECT_EQ(Pixel(destination, 0, 0), MediaBlendConstant(Grey(255), 0, 128));
  EXPECT_EQ(Pixel(destination, 99, 0), MediaBlendConstant(Grey(255), 0, 128));
  graphics.ScaleBitmap(source, destination, 0, 0, 100, 1, 0, 0, 100, 1, 0, 0, 0x000000, false,
                       false);
  EXPECT_EQ(Pixel(destination, 0, 0), Grey(255));
}

// A smaller copy takes every other shaded pixel of the full-size one, also
// when another picture was shaded at the same place before.
TEST_F(VyrMediaScaleTest, ShadedCopiesOfEverySize) {
  const Rows picture = {"rgbycmokwr.g", "cmokwr.gbyrg", "..rgby..wkmo", "kwrgb.ycmo.r"};
  MediaSurface* source = Surface(picture);
  // At full size a destination pixel covers exactly one source pixel, so averaging must give what
  // nearest pixel gives. That is why the half-size copy, made without averaging both times, can be
  // compared with either.
  for (bool antiAlias : {false, true}) {
    MediaSurface* full = Blank(12, 4);
    // Both compared surfaces start white, so that pixels left out as transparent compare equal
    // too.
    graphics.SurfaceFill(full, 2);
    graphics.ScaleBitmap(source, full, 0, 0, 12, 4, 0, 0, 12, 4, 40, 200, 0x203040, false,
                         antiAlias);
    MediaSurface* other = Surface(
        {"wwwwwwwwwwwww", "wwwwwwwwwwwww", "wwwwwwwwwwwww", "wwwwwwwwwwwww", "wwwwwwwwwwwww"});
    // This picture is one column and one row larger than the 12 by 4 source, so anything it leaves
    // on the scratch covers the whole area needed next.
    MediaSurface* scratch = Blank(13, 5);
    graphics.ScaleBitmap(other, scratch, 0, 0, 13, 5, 0, 0, 13, 5, 10, 10, 0x000000, false,
                         antiAlias);
    MediaSurface* half = Blank(6, 2);
    graphics.SurfaceFill(half, 2);
    // The ramp follows the share of the width, not the pixel count: column 3 of 6 and column 6 of
    // 12 both have shade 40 + 160 / 2 = 120.
    graphics.ScaleBitmap(source, half, 0, 0, 12, 4, 0, 0, 6, 2, 40, 200, 0x203040, false, false);
    for (int32_t y = 0; y < 2; ++y) {
      for (int32_t x = 0; x < 6; ++x)
        EXPECT_EQ(Pixel(half, x, y), Pixel(full, 2 * x, 2 * y)) << x << "," << y;
    }
  }
}

// Shaded nearest pixels are taken straight from the source; they are the
// pixels of the shaded copy that ShadeSource builds on the scratch.
TEST_F(VyrMediaScaleTest, ShadedNearestPixelsAreTheShadedCopysPixels) {
  struct Case {
    const char* name;
    int32_t sourceX, sourceY, sourceWidth, sourceHeight;
    int32_t x, y, width, height;
    int32_t leftShade, rightShade;
  };
  // Equal shades give an even blend and different ones a ramp, so both ways of shading are
  // compared. In the first three cases the scales differ by direction: 6 by 3 to 9 by 4 is 1.5
  // across and 4 / 3 down. The last case would reach 22 columns and 7 rows on an 18 by 6 surface,
  // so its right and bottom are cut off.
  const Case cases[] = {
      {"even, smaller", 0, 0, 12, 4, 1, 0, 7, 3, 90, 90},
      {"falling, larger", 0, 0, 12, 4, 0, 1, 17, 6, 20, 230},
      {"part of the source", 3, 1, 6, 3, 2, 2, 9, 4, 200, 40},
      {"past the destination's edges", 0, 0, 12, 4, 10, 3, 12, 4, 60, 60},
  };
  MediaSurface* source = Surface({"rgbycmokwr.g", "cmokwr.gbyrg", "..rgby..wkmo", "kwrgb.ycmo.r"});
  // Blue is the source's own key: it shows the shade colour.
  source->Pixels()->colourKey = MediaPalette().at('b');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MediaSurface* direct = Surface(Rows(6, std::string(18, 'w')));
    graphics.ScaleBitmap(source, direct, c.sourceX, c.sourceY, c.sourceWidth, c.sourceHeight, c.x,
                         c.y, c.width, c.height, c.leftShade, c.rightShade, 0x203040, false, false);
    MediaSurface* fromCopy = Surface(Rows(6, std::string(18, 'w')));
    // MediaRect holds edges here, not a size: the 6 by 3 part at 3, 1 becomes 3, 1, 9, 4.
    const MediaRect rect{c.sourceX, c.sourceY, c.sourceX + c.sourceWidth,
                         c.sourceY + c.sourceHeight};
    // The copy has to be built before the next call, which takes its pixels from the scratch.
    graphics.ShadeSource(source, rect, c.leftShade, c.rightShade, 0x203040, nullptr);
    graphics.ScaleBitmapNormal(source, graphics.ShadeScratch, fromCopy, c.sourceX, c.sourceY,
                               static_cast<double>(c.width) / c.sourceWidth,
                               static_cast<double>(c.height) / c.sourceHeight, c.x, c.y, c.width,
                               c.height);
    for (int32_t y = 0; y < direct->height; ++y) {
      for (int32_t x = 0; x < direct->width; ++x) {
        EXPECT_EQ(Pixel(direct, x, y), Pixel(fromCopy, x, y)) << x << "," << y;
      }
    }
  }
}

TEST_F(VyrMediaScaleTest, ShadingKeepsTheTransparentColour) {
  MediaSurface* source = Surface({"w.w", ".w."});
  MediaSurface* destination = Surface({"rrr", "rrr"});
  graphics.ScaleBitmap(source, destination, 0, 0, 3, 2, 0, 0, 3, 2, 102, 102, 0x000000, false,
                       true);
  // If the black shade were mixed into the key colour, the gap would no longer count as
  // transparent and would cover the red.
  EXPECT_EQ(Picture(destination)[0][1], 'r');
  // At scale 1 the pixel covers itself alone, so averaging brings in nothing from the transparent
  // neighbour and the plain blend is the exact value.
  EXPECT_EQ(Pixel(destination, 0, 0), MediaBlendConstant(Grey(255), 0, 102));
}

TEST_F(VyrMediaScaleTest, AntiAliasAveragesWhatItCovers) {
  MediaSurface* single = Surface({"w"});
  // Each of the four source pixels weighs 0.5 * 0.5 = 0.25, so here the total is 1.
  Scale(Surface({"gg", "gg"}), single, 0, 0, 1, 1, false, true);
  EXPECT_EQ(Picture(single), (Rows{"g"}));
  // One opaque pixel of four: total 0.25, nothing written.
  MediaSurface* untouched = Surface({"w"});
  Scale(Surface({"g.", ".."}), untouched, 0, 0, 1, 1, false, true);
  EXPECT_EQ(Picture(untouched), (Rows{"w"}));
  // Two of four: the average of the two.
  MediaSurface* half = Surface({"w"});
  Scale(Surface({"r.", "g."}), half, 0, 0, 1, 1, false, true);
  // A total of exactly 0.5 is enough to draw. Dividing the sums by it gives the average of the
  // opaque pair alone, not darkened by the transparent pair.
  EXPECT_EQ(Pixel(half, 0, 0), 0x606000u);
}

// What an area-averaged pixel is, written plainly one pixel at a time: the
// pixel's sums taken over its row taps, and inside each over its column
// taps, in that order.
std::vector<AreaTap> CoveredBy(int64_t i, double scale, int64_t limit) {
  std::vector<AreaTap> covered;
  std::vector<size_t> begins;
  // The range i to i + 1 is a single destination pixel, so the whole list belongs to it and begins
  // is not needed.
  AreaTaps(i, i + 1, 0, scale, limit, &covered, &begins);
  return covered;
}

// The destination after an area-averaged scale of the whole source to (x, y).
struct Averaged {
  // Both lists cover the whole destination row by row, with pixel (x, y) at y * width + x.
  std::vector<uint32_t> pixels;
  std::vector<uint8_t> alpha;
};
// Starts from the destination as it stands, so it must be called before the scale under test, then
// replaces the pixels which that scale should change. Both surfaces need an alpha plane even when
// keepAlpha is false, because the planes are read either way. The transparent colour must be a
// 24-bit value, since it is compared with masked colours.
Averaged AverageOfEachPixel(const MediaSurface* source, const MediaSurface* destination,
                            uint32_t transparent, bool keepAlpha, double horizontalScale,
                            double verticalScale, int32_t x, int32_t y, int32_t width,
                            int32_t height) {
  Averaged result;
  for (int32_t row = 0; row < destination->height; ++row) {
    for (int32_t column = 0; column < destination->width; ++column) {
      result.pixels.push_back(destination->Pixels()->GetPixel(column, row));
      result.alpha.push_back(destination->alpha[row * destination->width + column]);
    }
  }
  auto channel = [](double value) {
    // The fraction is cut off, not rounded, before the limits apply: 95.9 gives 95, and a sum that
    // reaches 256 gives 255.
    return static_cast<uint32_t>(std::clamp<int64_t>(static_cast<int64_t>(value), 0, 255));
  };
  // Only pixels on the destination are visited. For y = -5 and height 17, j runs from 5 to 16, so
  // y + j is never negative; a rectangle wholly outside gives an empty range.
  for (int32_t j = std::max(0, -y); j < std::min(height, destination->height - y); ++j) {
    for (int32_t i = std::max(0, -x); i < std::min(width, destination->width - x); ++i) {
      double total = 0, blue = 0, green = 0, red = 0, alpha = 0;
      for (const AreaTap& r : CoveredBy(j, verticalScale, source->height)) {
        for (const AreaTap& c : CoveredBy(i, horizontalScale, source->width)) {
          const uint32_t value = source->Pixels()->GetPixel(static_cast<int32_t>(c.position),
                                                            static_cast<int32_t>(r.position));
          // A transparent pixel adds neither colour nor weight, so the total is the opaque share
          // of the area.
          if ((value & 0xFFFFFF) == transparent) continue;
          // The two scales turn tap weights into shares of one destination pixel. Results are
          // compared to the last bit and floating-point rounding depends on the order of
          // operations, so regrouping these factors or swapping the loops can change the expected
          // value.
          const double w = c.weight * r.weight * horizontalScale * verticalScale;
          total += w * 1.0;
          blue += w * (value & 0xFF);
          green += w * ((value >> 8) & 0xFF);
          red += w * ((value >> 16) & 0xFF);
          alpha += w * source->alpha[r.position * source->width + c.position];
        }
      }
      // Less than half opaque: the old colour stays, while a kept plane gets alpha 0.
      if (total < 0.5) {
        if (keepAlpha) result.alpha[(y + j) * destination->width + x + i] = 0;
        continue;
      }
      // The sums hold only the opaque share, so a red sum of 48 at total 0.5 means a red of 96.
      // Alpha is averaged over the opaque pixels in the same way.
      if (total != 1.0) {
        blue /= total;
        green /= total;
        red /= total;
        alpha /= total;
      }
      const uint32_t colour = channel(red) << 16 | channel(green) << 8 | channel(blue);
      const size_t at = static_cast<size_t>((y + j) * destination->width + x + i);
      // An average that happens to equal the key colour is not stored. The old colour stays and a
      // kept plane gets 0, as for a pixel less than half opaque.
      if (colour != transparent) {
        result.pixels[at] = colour;
        if (keepAlpha) result.alpha[at] = static_cast<uint8_t>(channel(alpha));
      } else if (keepAlpha) {
        result.alpha[at] = 0;
      }
    }
  }
  return result;
}

// Every size, down and up, clipped on any side, with and without the plane:
// each pixel is the plain area average, to the last bit.
TEST_F(VyrMediaScaleTest, AntiAliasPixelsAreThePlainAreaAverage) {
  // 37 and 29 share no factor with sizes such as 30 by 23, so destination pixels cut through
  // source pixels and get fractional weights.
  const int32_t sourceWidth = 37, sourceHeight = 29;
  MediaSurface* source = Blank(sourceWidth, sourceHeight);
  const uint32_t transparent = graphics.GetTransCol() & 0xFFFFFF;
  // The fixed start gives the same noise on each run, and unsigned arithmetic simply wraps on
  // overflow.
  uint32_t noise = 12345;
  for (int32_t y = 0; y < sourceHeight; ++y) {
    for (int32_t x = 0; x < sourceWidth; ++x) {
      noise = noise * 1103515245u + 12345u;
      const uint32_t colour = (noise >> 4) & 0xFFFFFF;
      // One of any five neighbours in a row is transparent, shifted from row to row, so partly
      // opaque averages occur.
      source->Pixels()->SetPixel(x, y, (x * 3 + y) % 5 == 0 ? transparent : colour);
      source->alpha[y * sourceWidth + x] = static_cast<uint8_t>(noise >> 24);
    }
  }
  source->ignoreAlpha = 0;
  struct Case {
    int32_t x, y, width, height;
  };
  // 37 by 29 is scale 1, and 38 by 29 stretches the width alone. The 74 by 9 case doubles the
  // width, shrinks the height and crosses both side edges of the 40 by 32 destination. The one at
  // x = -40 with width 30 ends left of the surface, so it may change nothing.
  const Case cases[] = {
      {0, 0, 30, 23},   {2, 3, 13, 10},  {0, 0, 9, 5},    {1, 1, 36, 28},  {0, 0, 37, 29},
      {-7, -5, 21, 17}, {30, 20, 25, 19}, {0, 0, 3, 2},    {4, 2, 50, 41},  {-3, 6, 74, 9},
      {5, -9, 11, 40},  {0, 0, 1, 1},    {7, 7, 6, 30},   {-40, 0, 30, 10}, {0, 0, 38, 29},
  };
  for (const bool keepAlpha : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                   std::to_string(c.x) + "," + std::to_string(c.y) + (keepAlpha ? ", plane" : ""));
      MediaSurface* destination = Blank(40, 32);
      graphics.SurfaceFill(destination, 2);
      // 77 marks untouched alpha. The plain variant must leave it everywhere, the other one
      // outside the drawn rectangle.
      memset(destination->alpha, 77, 40 * 32);
      const double horizontalScale = static_cast<double>(c.width) / sourceWidth;
      const double verticalScale = static_cast<double>(c.height) / sourceHeight;
      const Averaged expected =
          AverageOfEachPixel(source, destination, transparent, keepAlpha, horizontalScale,
                             verticalScale, c.x, c.y, c.width, c.height);
      if (keepAlpha) {
        graphics.ScaleBitmapAntiAliasA(source, source, destination, 0, 0, horizontalScale,
                                       verticalScale, c.x, c.y, c.width, c.height);
      } else {
        graphics.ScaleBitmapAntiAlias(source, source, destination, 0, 0, horizontalScale,
                                      verticalScale, c.x, c.y, c.width, c.height);
      }
      int wrong = 0;
      for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 40; ++x) {
          const size_t at = static_cast<size_t>(y * 40 + x);
          const bool same = Pixel(destination, x, y) == expected.pixels[at] &&
                            destination->alpha[at] == expected.alpha[at];
          // The counter goes up only for a wrong pixel, and at most three are reported for a case.
          if (!same && wrong++ < 3) ADD_FAILURE() << "pixel " << x << "," << y;
        }
      }
    }
  }
}

TEST_F(VyrMediaScaleTest, AlphaVariantsKeepThePlane) {
  MediaSurface* source = Surface({"rg", "b."});
  // Digits give alpha in ninths of 255: 9 is 255, 6 is 170 and 3 is 85.
  GiveAlpha(source, {"93", "60"});
  for (bool antiAlias : {false, true}) {
    MediaSurface* destination = Surface({"ww", "ww"});
    // Set beforehand, so that the check after the scale shows it being cleared.
    destination->ignoreAlpha = 1;
    Scale(source, destination, 0, 0, 2, 2, false, antiAlias);
    EXPECT_FALSE(graphics.GetIgnoreAlpha(destination));
    EXPECT_EQ(AlphaRow(destination, 0), (std::vector<int>{255, 85})) << antiAlias;
    EXPECT_EQ(AlphaRow(destination, 1), (std::vector<int>{170, 0})) << antiAlias;
  }
  // A final surface takes the plain variant: no plane.
  graphics.SurfaceCreate(&graphics.GameAreaSurface, 2, 2);
  Scale(source, graphics.GameAreaSurface, 0, 0, 2, 2);
  EXPECT_EQ(graphics.GameAreaSurface->alpha, nullptr);
  // The transparent corner is not drawn, so k is what the new surface already held there.
  EXPECT_EQ(Picture(graphics.GameAreaSurface), (Rows{"rg", "bk"}));
}

TEST_F(VyrMediaScaleTest, LowResolutionDrawsBlocks) {
  MediaSurface* blocks = Surface({"wwww", "wwww", "wwww", "wwww"});
  // Each 2 by 2 block takes the one source pixel that belongs to its top left corner: r and b from
  // row 0, y and b from row 2. Nothing is averaged.
  Scale(Surface({"rgby", "cmok", "ygbr", "kocm"}), blocks, 0, 0, 4, 4, true);
  EXPECT_EQ(Picture(blocks), (Rows{"rrbb", "rrbb", "yybb", "yybb"}));
  // Into an odd width nothing lands past the last column.
  MediaSurface* odd = Surface({"wwwwwww"});
  // At scale 5 / 3 the blocks at columns 0, 2 and 4 take source columns 0, 1.2 and 2.4 rounded
  // down: r, g and b. The width of 5 cuts the last block to one column.
  Scale(Surface({"rgb"}), odd, 0, 0, 5, 1, true);
  EXPECT_EQ(Picture(odd), (Rows{"rrggbww"}));
}

TEST_F(VyrMediaScaleTest, ConvertToLowResolution) {
  struct Case {
    const char* name;
    Rows before;
    MediaRect rect;  // x, y, width, height
    Rows after;
  };
  // A 2 by 2 block needs two opaque pixels to get a colour, and ? is a colour without a letter.
  // With 3 by 3 the edge blocks are narrower and the corner is a block of one pixel. In the last
  // case blocks start at -1, so each pixel of the surface falls in a block of its own and stays;
  // starting them at 0 would average all four.
  const Case cases[] = {
      {"two of four: their average", {"r.", ".g"}, {0, 0, 2, 2}, {"??", "??"}},
      {"one of four: transparent", {"r.", ".."}, {0, 0, 2, 2}, {"..", ".."}},
      {"three of four", {"rr", "r."}, {0, 0, 2, 2}, {"rr", "rr"}},
      {"odd sides: a lone transparent pixel stays",
       {"rrw", "rrw", "ww."},
       {0, 0, 3, 3},
       {"rrw", "rrw", "ww."}},
      {"blocks stay in step with a rectangle past the surface",
       {"rg", "bw"},
       {-1, -1, 9, 9},
       {"rg", "bw"}},
  };
  for (const Case& c : cases) {
    MediaSurface* surface = Surface(c.before);
    graphics.ConvertBitmapToLowResolution(surface, c.rect.left, c.rect.top, c.rect.right,
                                          c.rect.bottom);
    EXPECT_EQ(Picture(surface), c.after) << c.name;
  }
  // The first case again, for the exact colour that ? can't show.
  MediaSurface* two = Surface({"r.", ".g"});
  graphics.ConvertBitmapToLowResolution(two, 0, 0, 2, 2);
  EXPECT_EQ(Pixel(two, 1, 1), 0x606000u);
}

// Every resampler, into a small destination across its right and bottom
// edges and from a position before its left, gives what a large one gets.
TEST_F(VyrMediaScaleTest, ResamplersStayInside) {
  const Rows picture = {"rgb.", "ycmo", ".kwr"};
  // The first placement runs past the 6 by 5 surface, to column 12 and row 9. Moved by 12 it ends
  // at column 24 and row 21 of a 30 by 29 surface, where it is drawn uncut.
  const int32_t margin = 12;
  struct Placement {
    int32_t x, y, width, height;
  };
  const Placement placements[] = {
      {3, 2, 9, 7}, {-3, -2, 8, 8}, {5, 0, 3, 20}, {0, 4, 13, 2}, {-20, 1, 11, 3}};
  // The six resamplers: (source, destination, scales, x, y, width, height).
  using Resampler = std::function<void(MediaSurface*, MediaSurface*, double, double, int32_t,
                                       int32_t, int32_t, int32_t)>;
  VyrMediaGraphics& g = graphics;
  // The order matters: the three plain variants come first and the three that carry alpha last,
  // which the loop below tells by variant >= 3. Its bound of 6 must match this list too.
  const Resampler resamplers[] = {
      [&](auto s, auto d, double h, double v, int32_t x, int32_t y, int32_t w, int32_t ht) {
        g.ScaleBitmapNormal(s, s, d, 0, 0, h, v, x, y, w, ht);
      },
      [&](auto s, auto d, double h, double v, int32_t x, int32_t y, int32_t w, int32_t ht) {
        g.ScaleBitmapLowRes(s, s, d, 0, 0, h, v, x, y, w, ht);
      },
      [&](auto s, auto d, double h, double v, int32_t x, int32_t y, int32_t w, int32_t ht) {
        g.ScaleBitmapAntiAlias(s, s, d, 0, 0, h, v, x, y, w, ht);
      },
      [&](auto s, auto d, double h, double v, int32_t x, int32_t y, int32_t w, int32_t ht) {
        g.ScaleBitmapNormalA(s, s, d, 0, 0, h, v, x, y, w, ht);
      },
      [&](auto s, auto d, double h, double v, int32_t x, int32_t y, int32_t w, int32_t ht) {
        g.ScaleBitmapLowResA(s, s, d, 0, 0, h, v, x, y, w, ht);
      },
      [&](auto s, auto d, double h, double v, int32_t x, int32_t y, int32_t w, int32_t ht) {
        g.ScaleBitmapAntiAliasA(s, s, d, 0, 0, h, v, x, y, w, ht);
      },
  };
  for (int variant = 0; variant < 6; ++variant) {
    const bool live = variant >= 3;
    for (const Placement& p : placements) {
      SCOPED_TRACE("variant " + std::to_string(variant) + " at " + std::to_string(p.x) + "," +
                   std::to_string(p.y));
      MediaSurface* source = Surface(picture);
      if (live) GiveAlpha(source, {"9630", "5274", "1889"});
      MediaSurface* small = Surface({"kkkkkk", "kwwwwk", "kwrgwk", "kwwwwk", "kkkkkk"});
      // The large surface holds the small picture at (margin, margin), so the compared window
      // starts out with equal pixels.
      MediaSurface* large = Blank(6 + 2 * margin, 5 + 2 * margin);
      graphics.SurfaceFill(large, 2);
      for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = 0; x < 6; ++x)
          large->Pixels()->SetPixel(x + margin, y + margin, small->Pixels()->GetPixel(x, y));
      }
      const double horizontalScale = static_cast<double>(p.width) / 4,
                   verticalScale = static_cast<double>(p.height) / 3;
      auto resample = [&](MediaSurface* destination, int32_t x, int32_t y) {
        resamplers[variant](source, destination, horizontalScale, verticalScale, x, y, p.width,
                            p.height);
      };
      resample(small, p.x, p.y);
      resample(large, p.x + margin, p.y + margin);
      for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = 0; x < 6; ++x) {
          // The first difference ends the test. Alpha is compared for the plain variants as well.
          ASSERT_EQ(Pixel(small, x, y), Pixel(large, x + margin, y + margin)) << x << "," << y;
          ASSERT_EQ(small->alpha[y * 6 + x], large->alpha[(y + margin) * large->width + x + margin])
              << x << "," << y;
        }
      }
    }
  }
}

TEST_F(VyrMediaScaleTest, NothingToScale) {
  MediaSurface* source = Surface({"rg"});
  MediaSurface* destination = Surface({"ww"});
  // A source width of 0 would make the horizontal scale 2 / 0.
  graphics.ScaleBitmap(source, destination, 0, 0, 0, 1, 0, 0, 2, 1, 0, 0, 0, false, false);
  graphics.ScaleBitmap(source, destination, 0, 0, 2, 1, 0, 0, 2, 0, 0, 0, 0, false, true);
  // Width 2 at x = -5 ends left of the surface, so clipping leaves nothing to draw.
  graphics.ScaleBitmap(source, destination, 0, 0, 2, 1, -5, 0, 2, 1, 51, 102, 0, true, false);
  // Called directly, the resampler has to deal with a scale of 0 itself.
  graphics.ScaleBitmapNormal(source, source, destination, 0, 0, 0.0, 1.0, 0, 0, 2, 1);
  EXPECT_EQ(Picture(destination), (Rows{"ww"}));
}

}  // namespace
