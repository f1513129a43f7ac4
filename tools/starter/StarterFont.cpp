/*
 * Turns characters into cell numbers, cell numbers into 5 x 7 designs and designs into pixels.
 * Drawing takes two routes: sheets and single glyphs stretch a design over a box of any size,
 * while labels enlarge it by a whole number. Both routes find their designs through
 * StarterGlyphRows, so a shape changed in the tables changes in sheets and labels alike. The
 * tables are constant and shared, and the row pointers handed out point straight into them.
 */
#include "tools/starter/StarterFont.h"

#include <cstring>

#include "support/utilTrace.h"
#include "tools/starter/StarterSwatch.h"

VYR_TRACE_MODULE("StarterFont")

namespace {

// One design and its place in the sheet. Cells are counted row by row, 32 to a row, so cell 64
// opens the third row. Each string must hold five characters, because the drawing loops read
// columns 0 to 4 without looking at its length.
struct Glyph {
  int cell;
  const char* rows[StarterGlyphDesignHeight];
};

// Cells 1-55 (capitals, punctuation, digits, signs), the six icon glyphs
// "a" to "f" of the third row, which the level names use, and the list's
// scroll marks "y" (down) and "z" (up).
const Glyph glyphs[] = {
    {1, {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},   // A
    {2, {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},   // B
    {3, {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},   // C
    {4, {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},   // D
    {5, {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},   // E
    {6, {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},   // F
    {7, {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},   // G
    {8, {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},   // H
    {9, {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},   // I
    {10, {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},  // J
    {11, {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},  // K
    {12, {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},  // L
    {13, {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},  // M
    {14, {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},  // N
    {15, {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},  // O
    {16, {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},  // P
    {17, {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},  // Q
    {18, {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},  // R
    {19, {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},  // S
    {20, {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},  // T
    {21, {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},  // U
    {22, {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},  // V
    {23, {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},  // W
    {24, {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},  // X
    {25, {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},  // Y
    {26, {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},  // Z
    {27, {".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."}},  // ,
    {28, {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},  // .
    {29, {".....", ".##..", ".##..", ".....", ".##..", "..#..", ".#..."}},  // ;
    {30, {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}},  // :
    {31, {"....#", "...#.", "...#.", "..#..", ".#...", ".#...", "#...."}},  // /
    {32, {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},  // 0
    {33, {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},  // 1
    {34, {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},  // 2
    {35, {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},  // 3
    {36, {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},  // 4
    {37, {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},  // 5
    {38, {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},  // 6
    {39, {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},  // 7
    {40, {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},  // 8
    {41, {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},  // 9
    {42, {".....", ".....", ".....", "#####", ".....", ".....", "....."}},  // -
    {43, {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},  // +
    {44, {"...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."}},  // (
    {45, {".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."}},  // )
    {46, {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},  // ?
    {47, {".....", ".....", ".....", ".....", ".....", ".....", "#####"}},  // _
    {48, {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},  // !
    {49, {"..#..", "..#..", ".#...", ".....", ".....", ".....", "....."}},  // '
    {50, {".#.#.", ".#.#.", "#.#..", ".....", ".....", ".....", "....."}},  // "
    {51, {"##...", "##..#", "...#.", "..#..", ".#...", "#..##", "...##"}},  // %
    {52, {".##..", "#..#.", "#.#..", ".#...", "#.#.#", "#..#.", ".##.#"}},  // &
    {53, {".###.", "#...#", "#.###", "#.#.#", "#.###", "#....", ".###."}},  // @
    {54, {"...#.", "..#..", ".#...", "#....", ".#...", "..#..", "...#."}},  // <
    {55, {".#...", "..#..", "...#.", "....#", "...#.", "..#..", ".#..."}},  // >
    {64, {".....", "..#..", ".#.#.", "#...#", ".#.#.", "..#..", "....."}},  // a: hollow diamond
    {65, {".....", "..#..", ".###.", "##.##", ".###.", "..#..", "....."}},  // b
    {66, {".....", "..#..", ".###.", "#####", ".###.", "..#..", "....."}},  // c: full diamond
    {67, {"..#..", ".###.", "#####", ".###.", "..#..", ".#.#.", "#...#"}},  // d
    {68, {"#.#.#", ".###.", "#####", ".###.", "#.#.#", ".....", "#####"}},  // e
    {69, {"#.#.#", "#####", "#####", "#####", "#.#.#", "#####", "#####"}},  // f: crown
    {88, {"..#..", "..#..", "..#..", "..#..", "#.#.#", ".###.", "..#.."}},  // y: scroll down
    {89, {"..#..", ".###.", "#.#.#", "..#..", "..#..", "..#..", "..#.."}},  // z: scroll up
};

// The eighteen rune symbols "g" to "x" of the game's main font: the element
// runes, the form runes and the alignment runes of the spell panel.
const Glyph runeGlyphs[] = {
    {70, {"..#..", "..#..", "#####", "..#..", "..#..", "..#..", "..#.."}},  // g: blade
    {71, {"#.#.#", "#.#.#", "#.#.#", ".###.", "..#..", "..#..", "..#.."}},  // h: fork
    {72, {"..#..", ".###.", "#.#.#", "..#..", "..#..", "..#..", "#####"}},  // i: rising arrow
    {73, {"#####", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#####"}},  // j: hourglass
    {74, {"....#", "...#.", "..#..", ".#...", "#....", "#....", "#####"}},  // k: slope
    {75, {"#####", "..#..", "..#..", "#####", "..#..", "..#..", "#####"}},  // l: ladder
    {76, {".###.", "#...#", "#.#.#", "#...#", ".###.", "..#..", "..#.."}},  // m: eye on a staff
    {77, {"#...#", ".#.#.", "..#..", "..#..", "..#..", ".#.#.", "#...#"}},  // n: knot
    {78, {"#####", "#.#.#", "#.#.#", "#.#.#", "#.#.#", "#.#.#", "#####"}},  // o: gate
    {79, {"..#..", "#.#.#", ".###.", "..#..", ".###.", "#.#.#", "..#.."}},  // p: star
    {80, {"#....", "##...", "#.#..", "#..#.", "#...#", "#....", "#...."}},  // q: banner
    {81, {"#####", "....#", "...#.", "..#..", "...#.", "....#", "#####"}},  // r: hook
    {82, {"..#..", "..#..", ".#.#.", ".#.#.", "#...#", "#...#", "#####"}},  // s: mountain
    {83, {"#####", "#...#", "#...#", ".#.#.", ".#.#.", "..#..", "..#.."}},  // t: drop
    {84, {"..#..", ".#.#.", "#...#", "#####", "#...#", ".#.#.", "..#.."}},  // u: wind
    {85, {"#...#", "#...#", ".###.", "..#..", ".###.", "#...#", "#...#"}},  // v: cloud
    {86, {"..#..", "#.#.#", "#.#.#", ".###.", "..#..", ".#.#.", "#...#"}},  // w: figure
    {87, {"#...#", "##.##", "#.#.#", "..#..", "#.#.#", "##.##", "#...#"}},  // x: seal
};

// Searches the ordinary table only and leaves the runes to the caller, which decides whether they
// count. The pointer stays valid for the whole run, since the table is static.
const Glyph* FindGlyph(int cell) {
  for (const Glyph& glyph : glyphs) {
    if (glyph.cell == cell) return &glyph;
  }
  return nullptr;
}

// The 5 x 7 design stretched over a box of boxWidth x boxHeight.
void DrawDesign(StarterImage& image, int left, int top, const char* const* rows, int boxWidth, int boxHeight,
                StarterColour ink) {
  // A blank cell arrives as a null pointer and leaves the picture as it was.
  if (rows == nullptr) return;
  for (int y = 0; y < boxHeight; ++y) {
    // Picks the design row that covers this box row. With a box 10 high, rows 0 to 9 read design
    // rows 0, 0, 1, 2, 2, 3, 4, 4, 5, 6. As y stays below boxHeight the result stays below 7, and
    // a box of height 0 never gets here to divide by it.
    int row = y * StarterGlyphDesignHeight / boxHeight;
    for (int x = 0; x < boxWidth; ++x) {
      int column = x * StarterGlyphDesignWidth / boxWidth;
      if (rows[row][column] == '#') image.Set(left + x, top + y, ink);
    }
  }
}

}  // namespace

int StarterFontCell(char character) {
  VYR_TRACE(character);
  // The order of these signs is the order of their cells from 27 on: the comma is 27, "0" at index
  // 5 is 32 and ">" at index 28 is 55. Moving a sign here means renumbering its design in the
  // table.
  static const char signs[] = ",.;:/0123456789-+()?_!'\"%&@<>";
  if (character >= 'A' && character <= 'Z') return 1 + (character - 'A');
  // Gives "a" cell 64 and "z" cell 89, the numbers used by the icon, rune and scroll mark designs.
  if (character >= 'a' && character <= 'z') return 64 + (character - 'a');
  // strchr also finds the null that ends the string, so without this test a null character would
  // come out as cell 27 + 29 = 56 instead of blank.
  if (character == '\0') return 0;
  const char* found = std::strchr(signs, character);
  return found != nullptr ? 27 + static_cast<int>(found - signs) : 0;
}

// Looks in three places in turn: the ordinary designs, then the runes if asked for, then the
// capital of the same letter. The ordinary table has no design for cells 70 to 87, so the runes
// hide nothing from it.
const char* const* StarterGlyphRows(int cell, bool runes) {
  VYR_TRACE(cell, runes);
  const Glyph* glyph = FindGlyph(cell);
  if (glyph == nullptr && runes) {
    for (const Glyph& rune : runeGlyphs) {
      if (rune.cell == cell) glyph = &rune;
    }
  }
  // Small letters other than the icons show their capital's shape.
  if (glyph == nullptr && cell >= 70 && cell <= 87) glyph = FindGlyph(cell - 63);
  return glyph != nullptr ? glyph->rows : nullptr;
}

StarterImage StarterMakeFontSheet(const StarterFontStyle& style) {
  VYR_TRACE(style.glyphWidth, style.glyphHeight);
  // Glyph cells of 8 x 8, for example, make a sheet of 256 x 24 pixels, all in the key colour at
  // first.
  StarterImage sheet(style.glyphWidth * StarterFontColumns, style.glyphHeight * StarterFontRows,
                     StarterKey);
  // The ink gets a layer of its own, copied while the sheet is still empty. The shadow pass can
  // then read pure ink here while it writes to the sheet, and no shadow pixel casts a shadow in
  // turn.
  StarterImage inkOnly = sheet;
  for (int cell = 0; cell < StarterFontColumns * StarterFontRows; ++cell) {
    const bool smallLetter = cell >= StarterFontCell('a') && cell <= StarterFontCell('z');
    // For plain small letters the capital's design is drawn in the small letter's cell: 70 for "g"
    // gives 70 - 64 + 1 = 7. The shape is then at most 26, so the runes setting has no effect on
    // these letters.
    const int shape = style.plainSmallLetters && smallLetter ? cell - StarterFontCell('a') + StarterFontCell('A') : cell;
    // Cell 33 lies in column 1 of row 1, so its box starts one glyph width and one glyph height
    // into the sheet, plus the offsets of the style.
    int left = (cell % StarterFontColumns) * style.glyphWidth + style.boxX;
    int top = (cell / StarterFontColumns) * style.glyphHeight + style.boxY;
    DrawDesign(inkOnly, left, top, StarterGlyphRows(shape, style.runes), style.boxWidth, style.boxHeight,
               style.ink);
  }
  if (style.shadow) {
    for (int y = 0; y < sheet.Height(); ++y) {
      for (int x = 0; x < sheet.Width(); ++x) {
        // A shadow never crosses into the next cell.
        bool sameCell = (x % style.glyphWidth) != 0 && (y % style.glyphHeight) != 0;
        // Looks one pixel up and to the left, so the shadow falls to the right of the ink and
        // below it.
        if (sameCell && inkOnly.Get(x - 1, y - 1) == style.ink) sheet.Set(x, y, style.shadowColour);
      }
    }
  }
  // The ink goes on last and covers shadow that fell on a neighbouring stroke. Key pixels are
  // skipped, which keeps the shadow between strokes; for the same reason ink in the key colour
  // would not be copied.
  sheet.Blit(inkOnly, 0, 0, StarterKey);
  return sheet;
}

void StarterDrawGlyph(StarterImage& image, int x, int y, char character, int boxWidth, int boxHeight,
                      StarterColour ink, bool runes) {
  VYR_TRACE(x, y, character, boxWidth, boxHeight, runes);
  // Shares the lookup and the stretching with the font sheet, but adds no shadow and knows no
  // plain small letters.
  DrawDesign(image, x, y, StarterGlyphRows(StarterFontCell(character), runes), boxWidth, boxHeight, ink);
}

// Here x and y are the top left corner of the first character. Runes are left off, so "g" to "x"
// appear as capitals, while "a" to "f" still give icons and "y" and "z" scroll marks. A line break
// is only a blank cell and starts no new line.
void StarterDrawText(StarterImage& image, int x, int y, const std::string& text, int scale,
                     StarterColour ink) {
  VYR_TRACE(x, y, text, scale);
  int penX = x;
  for (char character : text) {
    const char* const* rows = StarterGlyphRows(StarterFontCell(character));
    if (rows != nullptr) {
      for (int row = 0; row < StarterGlyphDesignHeight; ++row) {
        for (int column = 0; column < StarterGlyphDesignWidth; ++column) {
          if (rows[row][column] == '#') {
            image.FillRect(penX + column * scale, y + row * scale, scale, scale, ink);
          }
        }
      }
    }
    // The pen moves on for blank characters too, by five design columns and one column of space.
    penX += (StarterGlyphDesignWidth + 1) * scale;
  }
}

int StarterTextWidth(const std::string& text, int scale) {
  VYR_TRACE(text, scale);
  if (text.empty()) return 0;
  // Leaves out the space after the last character: "AB" at scale 2 is 2 x 6 x 2 - 2 = 22 pixels,
  // two glyphs of 10 and a gap of 2. Empty text returns earlier, as the formula would give a
  // negative width.
  return static_cast<int>(text.size()) * (StarterGlyphDesignWidth + 1) * scale - scale;
}

void StarterDrawTextCentred(StarterImage& image, int cx, int cy, const std::string& text, int scale,
                            StarterColour ink) {
  VYR_TRACE(cx, cy, text, scale);
  // Both halves are rounded down. At scale 1 the text starts 3 rows above cy and ends 3 rows below
  // it.
  StarterDrawText(image, cx - StarterTextWidth(text, scale) / 2,
                  cy - StarterGlyphDesignHeight * scale / 2, text, scale, ink);
}
