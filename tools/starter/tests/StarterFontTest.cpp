/*
 * Checks the starter font from character to pixel: a character gives a cell number, the cell gives
 * its glyph rows, and the sheet places the cells 32 to a row in three rows. The sheet test then
 * reads single pixels to show that blank cells stay in the key colour and ink keeps inside its
 * cell. Text width is tested separately.
 */
#include <gtest/gtest.h>

#include "tools/starter/StarterFont.h"
#include "tools/starter/StarterSwatch.h"

namespace {

TEST(StarterFont, CharactersMapToTheirCells) {
  struct Case {
    char character;
    int cell;
  };
  // The last four have no glyph and fall back to the blank cell 0.
  const Case cases[] = {{'A', 1},  {'Z', 26}, {',', 27}, {'/', 31}, {'0', 32}, {'9', 41}, {'-', 42},
                        {'>', 55}, {'a', 64}, {'z', 89}, {'#', 0},  {' ', 0},  {'\\', 0}, {'\0', 0}};
  for (const Case& c : cases) EXPECT_EQ(StarterFontCell(c.character), c.cell) << c.character;
}

TEST(StarterFont, EveryListedCellHasAGlyphAndOthersAreBlank) {
  for (int cell = 0; cell < 96; ++cell) {
    // Leaves out cell 0 and the gaps 56 to 63 and 90 to 95, for which the rows are null.
    bool listed = (cell >= 1 && cell <= 55) || (cell >= 64 && cell <= 89);
    EXPECT_EQ(StarterGlyphRows(cell) != nullptr, listed) << cell;
  }
}

TEST(StarterFont, SheetIs32By3CellsAndInkStaysInItsCell) {
  StarterFontStyle style{12, 12, 1, 1, 10, 10, StarterSwatchColour(StarterSwatchWhite), true,
                         StarterSwatchColour(StarterSwatchBlack)};
  StarterImage sheet = StarterMakeFontSheet(style);
  ASSERT_EQ(sheet.Width(), 384);
  ASSERT_EQ(sheet.Height(), 36);
  // Cell 0 (blank) and the unused cells 56-63 hold nothing at all.
  for (int cell : {0, 56, 63, 90, 95}) {
    // Cell 56, for example, starts at x = 24 * 12 = 288 and y = 12.
    int left = (cell % 32) * 12;
    int top = (cell / 32) * 12;
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 12; ++x) EXPECT_EQ(sheet.Get(left + x, top + y), StarterKey) << cell;
    }
  }
  // The first column and row of every cell are free, so glyphs never touch.
  for (int y = 0; y < 36; ++y) {
    for (int x = 0; x < 384; ++x) {
      if (x % 12 == 0 || y % 12 == 0) {
        EXPECT_EQ(sheet.Get(x, y), StarterKey) << x << "," << y;
      }
    }
  }
  // "A" is drawn in the glyph colour, with its shadow.
  int ink = 0;
  int shade = 0;
  for (int y = 0; y < 12; ++y) {
    // Columns 12 to 23 of the first row are cell 1, the one "A" maps to.
    for (int x = 12; x < 24; ++x) {
      ink += sheet.Get(x, y) == StarterSwatchColour(StarterSwatchWhite);
      shade += sheet.Get(x, y) == StarterSwatchColour(StarterSwatchBlack);
    }
  }
  // Loose lower bounds, so the glyph may be redrawn without breaking the test.
  EXPECT_GT(ink, 20);
  EXPECT_GT(shade, 5);
}

TEST(StarterFont, TextWidthAdvancesSixPixelsPerCharacterAtScaleOne) {
  EXPECT_EQ(StarterTextWidth("", 1), 0);
  // Two advances of 6 less the free column after the last character: 12 - 1 = 11, doubled at scale
  // 2. Empty text stays 0 and does not become -1.
  EXPECT_EQ(StarterTextWidth("AB", 1), 11);
  EXPECT_EQ(StarterTextWidth("AB", 2), 22);
}

}  // namespace
