// Bitmap fonts. A font bitmap holds 32 x 3 glyph cells whose pixels of
// colour 7 mark the glyph shapes; a font keeps up to 64 colour variants,
// tiles in which the shapes are filled with a colour or a pattern and every
// other pixel is the bitmap's own.
#pragma once

#include <cstdint>

#include "game/media/MediaSurface.h"

class VyrMediaGraphics;
struct BitmapDefinition;
struct PartyRecord;

constexpr int FontVariantCount = 64;
constexpr int FontColumns = 32;
constexpr int FontRows = 3;
constexpr int FontLineGapCount = 3;

enum FontAlignment : int32_t {
  FontAlignLeft = 0,
  FontAlignRight = 1,
  FontAlignCentre = 2,
  FontAlignCentreBoth = 3,  // centred across and up and down
};

class VyrFont {
 public:
  // A multi-colour font makes variants 1 to 17 in the colour table's
  // colours; a one-colour font draws variant 0, the bitmap itself, which
  // the font does not own.
  VyrFont(VyrMediaGraphics* graphics, int32_t glyphWidth, int32_t glyphHeight, int32_t gap1,
          int32_t gap2, int32_t gap3, MediaSurface* bitmap, bool multiColour);
  virtual ~VyrFont();
  VyrFont(const VyrFont&) = delete;
  VyrFont& operator=(const VyrFont&) = delete;

  // Makes variant 1 to 63 again: the glyph shapes filled with the pattern
  // rectangle, drawn at every cell, or without a pattern with colour
  // `variant` of the colour table.
  void AddIndex(int32_t variant, MediaSurface* pattern, const MediaRect& rect);

  // The glyph cell of a character: 0 for blank and any other character.
  static int32_t GlyphCell(char character);

  int32_t glyphWidth;
  int32_t glyphHeight;
  int32_t gaps[FontLineGapCount];  // after the first, second and third line; later lines the first
  VyrMediaGraphics* graphics;
  MediaSurface* bitmap;
  MediaSurface* variants[FontVariantCount];
};

// Draws the text with the font's variant at x, y; a backslash starts a new
// line. A constant alpha of 0 draws opaquely, ignoring the variant's plane.
// Nothing is drawn with a variant the font lacks, but the layout stays.
void DrawText(VyrFont* font, MediaSurface* destination, const char* text, int32_t x, int32_t y,
              int32_t variant, int16_t alpha, int32_t alignment);
// How many lines of the font DrawText draws within room pixels from the
// first line's top.
int32_t FontLinesWithin(const VyrFont* font, int32_t room);
// A variant of the game font whose glyphs are filled with the bitmap.
void InitFontCol(int32_t variant, BitmapDefinition* bitmap);
// Member n's variant of the game font (18 + n), patterned from the
// portrait, and its colour strip on the marching-order interface tile.
void InitCharacterColour(PartyRecord& party, int32_t member);
// The screen fades to black and the next frame is drawn whole.
void FadeToBlack();
