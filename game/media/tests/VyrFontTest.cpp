#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/media/VyrFont.h"
#include "game/media/tests/MediaCatalogueFixture.h"
#include "module/tests/NewTestRecord.h"

namespace {

constexpr int32_t glyphWidth = 8, glyphHeight = 10;

// A font bitmap whose glyph g is one pixel of the glyph colour at
// (g mod 8, g / 8 mod 10) of its cell, so the pixel tells which cell was
// drawn; cell 0 is blank, and every cell has an outline pixel at its
// bottom right that is no glyph.
class VyrFontTest : public MediaCatalogueFixture {
 protected:
  void SetUp() override {
    MediaCatalogueFixture::SetUp();
    graphics.ColourTable[3] = MediaPalette().at('r');
    graphics.ColourTable[4] = MediaPalette().at('g');
    bitmap = Surface(FontColumns * glyphWidth, FontRows * glyphHeight);
    for (int32_t cell = 1; cell < FontColumns * FontRows; ++cell) {
      const int32_t left = cell % FontColumns * glyphWidth, top = cell / FontColumns * glyphHeight;
      bitmap->Pixels()->SetPixel(left + cell % glyphWidth, top + cell / glyphWidth % glyphHeight,
                                 graphics.ColourTable[7]);
      bitmap->Pixels()->SetPixel(left + glyphWidth - 1, top + glyphHeight - 1,
                                 MediaPalette().at('m'));
    }
    font = utilNewTracked<VyrFont>("VyrFontTest", "SetUp", __LINE__, &graphics, glyphWidth,
                                   glyphHeight, 2, 5, 9, bitmap, true);
    target = Surface(200, 100);
  }
  void TearDown() override {
    utilDeleteTracked(font);
    MediaCatalogueFixture::TearDown();
  }

  // Where the glyph colour of variant 3 lands: one point per glyph drawn.
  std::set<std::pair<int32_t, int32_t>> Glyphs() const {
    std::set<std::pair<int32_t, int32_t>> points;
    for (int32_t y = 0; y < target->height; ++y) {
      for (int32_t x = 0; x < target->width; ++x) {
        if ((target->Pixels()->GetPixel(x, y) & PlatformColourMask) == MediaPalette().at('r')) {
          points.insert({x, y});
        }
      }
    }
    return points;
  }
  // The point glyph g drawn at x, y gives.
  static std::pair<int32_t, int32_t> Glyph(int32_t cell, int32_t x, int32_t y) {
    return {x + cell % glyphWidth, y + cell / glyphWidth % glyphHeight};
  }

  MediaSurface* bitmap = nullptr;
  MediaSurface* target = nullptr;
  VyrFont* font = nullptr;
};

TEST_F(VyrFontTest, TwoLinesCentredBothWaysStartAboveTheirPoint) {
  DrawText(font, target, "AB\\CD", 50, 50, 3, 0, FontAlignCentreBoth);
  // Two lines of 10 and a gap of 2: 12 above; two glyphs of 8: 8 to the left.
  EXPECT_EQ(Glyphs(), (std::set<std::pair<int32_t, int32_t>>{Glyph(1, 42, 38), Glyph(2, 50, 38),
                                                             Glyph(3, 42, 50), Glyph(4, 50, 50)}));
}

TEST_F(VyrFontTest, ARightAlignedWordEndsAtItsPoint) {
  DrawText(font, target, "ABCDE", 100, 0, 3, 0, FontAlignRight);
  std::set<std::pair<int32_t, int32_t>> expected;
  for (int32_t i = 0; i < 5; ++i) expected.insert(Glyph(1 + i, 60 + i * glyphWidth, 0));
  EXPECT_EQ(Glyphs(), expected);
}

TEST_F(VyrFontTest, CharactersFindTheirCells) {
  // Small letters are the icons of the third row; a sign outside the table
  // is blank and still takes its place.
  DrawText(font, target, "Aa#9?>z", 0, 0, 3, 0, FontAlignLeft);
  EXPECT_EQ(Glyphs(), (std::set<std::pair<int32_t, int32_t>>{Glyph(1, 0, 0), Glyph(64, 8, 0),
                                                             Glyph(41, 24, 0), Glyph(46, 32, 0),
                                                             Glyph(55, 40, 0), Glyph(89, 48, 0)}));
}

TEST_F(VyrFontTest, AVariantTheFontLacksDrawsNothing) {
  for (int32_t variant : {18, 63, 64, -1}) {
    DrawText(font, target, "ABC\\DEF", 10, 10, variant, 0, FontAlignLeft);
    EXPECT_TRUE(Glyphs().empty()) << variant;
    EXPECT_EQ(
        target->Pixels()->GetPixel(10 + glyphWidth - 1, 10 + glyphHeight - 1) & PlatformColourMask,
        MediaPalette().at('.'));
  }
}

TEST_F(VyrFontTest, LinesAfterTheThirdUseTheFirstGap) {
  DrawText(font, target, "A\\A\\A\\A\\A", 0, 0, 3, 0, FontAlignLeft);
  // Gaps 2, 5, 9, then 2 again.
  EXPECT_EQ(Glyphs(),
            (std::set<std::pair<int32_t, int32_t>>{Glyph(1, 0, 0), Glyph(1, 0, 12), Glyph(1, 0, 27),
                                                   Glyph(1, 0, 46), Glyph(1, 0, 58)}));
}

TEST_F(VyrFontTest, VariantsFillTheGlyphsAndKeepTheBitmapsOtherPixels) {
  MediaSurface* pattern = Surface(3, 1);
  pattern->Pixels()->SetPixel(0, 0, MediaPalette().at('b'));
  pattern->Pixels()->SetPixel(1, 0, MediaPalette().at('g'));
  pattern->Pixels()->SetPixel(2, 0, MediaPalette().at('w'));
  font->AddIndex(30, pattern, MediaRect{0, 0, 3, 1});
  DrawText(font, target, "AB", 0, 0, 30, 0, FontAlignLeft);
  DrawText(font, target, "A", 0, 20, 4, 0, FontAlignLeft);
  const PlatformSurface& drawn = *target->Pixels();
  // The pattern's pixel under each glyph pixel; the outline as it is.
  EXPECT_EQ(drawn.GetPixel(1, 0) & PlatformColourMask, MediaPalette().at('g'));
  EXPECT_EQ(drawn.GetPixel(8 + 2, 0) & PlatformColourMask, MediaPalette().at('w'));
  EXPECT_EQ(drawn.GetPixel(7, 9) & PlatformColourMask, MediaPalette().at('m'));
  EXPECT_EQ(drawn.GetPixel(1, 20) & PlatformColourMask, MediaPalette().at('g'));
  EXPECT_EQ(drawn.GetPixel(7, 29) & PlatformColourMask, MediaPalette().at('m'));
  // Half way to the background with a constant alpha.
  graphics.SurfaceFillRect(target, 0, 40, 8, 50, 1);
  DrawText(font, target, "A", 0, 40, 3, 128, FontAlignLeft);
  const uint32_t blended = drawn.GetPixel(1, 40) & PlatformColourMask;
  EXPECT_NE(blended, MediaPalette().at('r'));
  EXPECT_NE(blended, MediaPalette().at('k'));
}

TEST_F(VyrFontTest, AOneColourFontDrawsItsBitmapAndOwnsNoVariant) {
  VyrFont* plain = utilNewTracked<VyrFont>("VyrFontTest", "Plain", __LINE__, &graphics, glyphWidth,
                                           glyphHeight, 2, 2, 2, bitmap, false);
  EXPECT_EQ(plain->variants[0], bitmap);
  plain->AddIndex(0, nullptr, MediaRect{});
  EXPECT_EQ(plain->variants[0], bitmap);
  for (int variant = 1; variant < FontVariantCount; ++variant)
    EXPECT_EQ(plain->variants[variant], nullptr);
  utilDeleteTracked(plain);
}

}  // namespace

namespace {

// Member 1's portrait: a face of 64 x 58 with, to its right, a colour
// sample at the top and a swatch strip lower down.
TEST_F(VyrFontTest, AMembersColourComesFromItsPortrait) {
  constexpr int32_t face = 64;
  MediaSurface* picture = nullptr;
  graphics.LoadTileFromBitmap(&picture, face + 48, 58, face + 48, 58, false);
  graphics.SurfaceFillRect(picture, 0, 0, face + 48, 58, 1);
  graphics.SurfaceFillRect(picture, face + 10, 0, face + 22, 12, 3);
  graphics.SurfaceFillRect(picture, face + 10, 22, face + 48, 50, 4);
  TileDefinition* portraitTile = data->CreateNewTile(-1);
  portraitTile->handle = picture;
  portraitTile->cellWidth = face;
  CharacterRecord* member = NewTestCharacter();
  module->party.members[1] = member;
  data->MakeNewTilePointer(&member->partyPortrait, static_cast<int16_t>(data->tiles.count - 1), 0, 0);

  // The marching order's colour strips, 28 rows a member, and the frame
  // the module draws over each.
  MediaSurface* strips = nullptr;
  graphics.LoadTileFromBitmap(&strips, 152, 112, 152, 28, false);
  TileDefinition* stripTile = data->CreateNewTile(-1);
  stripTile->handle = strips;
  InterfaceDefinition* element = data->CreateNewInterf(-1);
  data->MakeNewTilePointer(&element->cell, static_cast<int16_t>(data->tiles.count - 1), 0, 0);
  data->furtherElements[1] = element;
  std::vector<std::string> frame(28, "w" + std::string(150, '.') + "w");
  module->graphicsInterface()[16] = MakeBitmap(frame);

  Media.GameFont = font;
  InitCharacterColour(module->party, 1);
  Media.GameFont = nullptr;
  DrawText(font, target, "A", 0, 0, 19, 0, FontAlignLeft);
  EXPECT_EQ(target->Pixels()->GetPixel(1, 0) & PlatformColourMask, MediaPalette().at('r'));
  const PlatformSurface& drawn = *strips->Pixels();
  for (int32_t x : {1, 37, 38, 80, 150}) {
    EXPECT_EQ(drawn.GetPixel(x, 28 + 5) & PlatformColourMask, MediaPalette().at('g')) << x;
  }
  EXPECT_EQ(drawn.GetPixel(0, 28 + 5) & PlatformColourMask, MediaPalette().at('w'));
  EXPECT_EQ(drawn.GetPixel(151, 28 + 27) & PlatformColourMask, MediaPalette().at('w'));
  MediaShow(strips, "colour-strips");
}

TEST_F(VyrFontTest, FadingToBlackAsksForAWholeRedraw) {
  FadeToBlack();
  EXPECT_TRUE(redrawRequested);
}

}  // namespace
