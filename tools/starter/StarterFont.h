// The project's own pixel font: a 5 x 7 design of every character the game
// fonts draw, laid out as a font sheet of 32 x 3 glyph cells.
#pragma once

#include <string>

#include "tools/starter/StarterImage.h"

constexpr int StarterFontColumns = 32;
constexpr int StarterFontRows = 3;
constexpr int StarterGlyphDesignWidth = 5;
constexpr int StarterGlyphDesignHeight = 7;

// The glyph cell a character is drawn from: 0 (blank) for any character
// the font does not hold.
int StarterFontCell(char character);
// Seven rows of five characters ('#' ink, '.' none), or nullptr for a blank
// cell. With runes, "g" to "x" are rune symbols rather than small capitals.
const char* const* StarterGlyphRows(int cell, bool runes = false);

struct StarterFontStyle {
  int glyphWidth;
  int glyphHeight;
  // Where the design is drawn inside each cell, scaled to boxWidth x boxHeight.
  int boxX, boxY, boxWidth, boxHeight;
  StarterColour ink;
  bool shadow;
  StarterColour shadowColour;
  bool runes = false;  // "g" to "x" are the rune symbols
  // Every small letter shows its capital: a font for running text (the
  // oracle's) that needs no icons.
  bool plainSmallLetters = false;
};

// A transparent sheet of 32 x 3 cells with every glyph drawn in.
StarterImage StarterMakeFontSheet(const StarterFontStyle& style);
// One character's design stretched over a box of boxWidth x boxHeight at
// (x, y), as a font sheet draws it: with runes, "g" to "x" are the runes.
void StarterDrawGlyph(StarterImage& image, int x, int y, char character, int boxWidth, int boxHeight,
                      StarterColour ink, bool runes);
// Labels on pictures: the design at an integer scale, 6 x scale per character.
void StarterDrawText(StarterImage& image, int x, int y, const std::string& text, int scale,
                     StarterColour ink);
int StarterTextWidth(const std::string& text, int scale);
// Centred on (cx, cy).
void StarterDrawTextCentred(StarterImage& image, int cx, int cy, const std::string& text, int scale,
                            StarterColour ink);
