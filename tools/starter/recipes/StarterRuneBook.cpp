/*
 * Lays out and paints the open rune book. The right page is worked out first, as a list of placed
 * lines built from the object list's spells; painting starts only once that succeeds, and then
 * follows the lines without measuring the page again. The left page has fixed places, and its
 * bands are set from the same rune points that are offered to callers, so the two move together.
 * The constants below tie both pages to the picture's size.
 */
#include "tools/starter/recipes/StarterRuneBook.h"

#include <algorithm>
#include <iterator>

#include "support/utilTrace.h"
#include "tools/starter/StarterFont.h"
#include "tools/starter/StarterInstall.h"
#include "tools/starter/StarterObjects.h"
#include "tools/starter/StarterSwatch.h"
#include "tools/starter/recipes/StarterArt.h"

VYR_TRACE_MODULE("StarterRuneBook")

namespace {

// The two pages on the cover, either side of the spine.
constexpr int pageTop = 4, pageHeight = StarterRuneBookHeight - 8;
// 108 wide: the left page covers columns 6 to 113, the spine 114 and 115, and the right page 116
// to 223, leaving 6 columns of cover on either side.
constexpr int pageWidth = StarterRuneBookWidth / 2 - 7;
constexpr int leftPage = 6, rightPage = StarterRuneBookWidth / 2 + 1;
// What is written keeps off the pages' darker edges.
constexpr int margin = 3;

// The left page: a heading, four rows of six runes (power, element, form,
// alignment, as the rune panel offers them) and how a spell is cast.
constexpr int runesPerRow = 6;
constexpr int runeAcross = 17, runeDown = 21;
// Centres the 102 pixels of a row on the page, which gives 9.
constexpr int firstRuneLeft = leftPage + (pageWidth - runesPerRow * runeAcross) / 2;
constexpr int firstRuneTop = 18;
constexpr int headingTop = 7;
// The four rune rows end at 18 + 4 * 21 = 102, just above this. The guide's last line starts at
// 130 and, 7 high, stays on the page, which ends at 142.
constexpr int guideTop = 103, guideLineHeight = 9;
const char* const guide[] = {"FIRST A RUNE OF", "THE TOP ROW FOR", "POWER, THEN THE", "SPELL'S RUNES."};

// The right page: a spell's runes are drawn as the main font draws them.
constexpr int glyphSize = 10, glyphAdvance = 11;
constexpr int textHeight = 7;
constexpr int headingAdvance = 10, spacingBeforeHeading = 2, spellAdvance = 12;
constexpr int nameToGlyphs = 3;
constexpr int runePositions = 3, runeBits = 4, runeMask = 0xF;

constexpr StarterColour rubric = StarterRgb(140, 36, 28);
constexpr StarterColour runeInk = StarterRgb(30, 36, 86);

// The main font's glyph of each rune of a spell's stored sequence.
std::string SpellGlyphs(int32_t code) {
  // Each position takes four bits, lowest first, and 0 means no rune there. Code 0x14 has 4 in
  // position 0, giving 'g' + 3 = 'j', and 1 in position 1, giving 'g' + 6 = 'm'. Runes must be 1
  // to 6, since a 7 would run into the next position's glyphs.
  std::string glyphs;
  for (int position = 0; position < runePositions; ++position) {
    const int rune = (code >> (runeBits * position)) & runeMask;
    if (rune != 0) glyphs += static_cast<char>('g' + runesPerRow * position + rune - 1);
  }
  return glyphs;
}

}  // namespace

// Counts along a row first, then down: rune 8 is column 2 of row 1, at 9 + 4 + 34 = 47 and 18 + 4
// + 21 = 43. The range of the rune is not checked here.
StarterRuneBookPoint StarterRuneBookRunePoint(int rune) {
  VYR_TRACE(rune);
  return {firstRuneLeft + StarterRuneBookGlyphShift + runeAcross * (rune % runesPerRow),
          firstRuneTop + StarterRuneBookGlyphShift + runeDown * (rune / runesPerRow)};
}

// One pass collects the classes, a second places each class's spells under its heading. Until the
// end y counts from 0, because the total height is needed for centring. After a false return the
// lines may be partly filled and not yet moved to the page, so they must not be drawn.
bool StarterRuneBookLines(std::vector<StarterRuneBookLine>* lines, std::string* error) {
  VYR_TRACE();
  lines->clear();
  std::vector<std::string> classes;
  for (const StarterObjectLine& object : StarterObjects()) {
    if (object.kind != StarterObjectKind::CastSpell) continue;
    const std::string* casterClass = object.Property("class");
    const std::string name = casterClass != nullptr ? *casterClass : "";
    if (std::find(classes.begin(), classes.end(), name) == classes.end()) classes.push_back(name);
  }
  const int left = rightPage + margin, width = pageWidth - 2 * margin;
  int y = 0;
  for (const std::string& casterClass : classes) {
    if (y > 0) y += spacingBeforeHeading;
    lines->push_back({casterClass, "", "", left, y, width, textHeight});
    y += headingAdvance;
    for (const StarterObjectLine& object : StarterObjects()) {
      const std::string* spellClass = object.Property("class");
      if (object.kind != StarterObjectKind::CastSpell || spellClass == nullptr || *spellClass != casterClass) {
        continue;
      }
      const std::string* runes = object.Property("runes");
      int32_t code = 0;
      if (runes == nullptr || !StarterSpellRunes(*runes, &code)) {
        *error = object.uniqueId + ": its runes do not read";
        return false;
      }
      const std::string glyphs = SpellGlyphs(code);
      // The width is 102, so a spell with three glyphs leaves 102 - 3 - 33 = 66 pixels for its
      // name.
      const int used = StarterTextWidth(object.name, 1) + nameToGlyphs + glyphAdvance * static_cast<int>(glyphs.size());
      if (used > width) {
        *error = object.uniqueId + ": its name and runes are wider than the page";
        return false;
      }
      lines->push_back({"", object.name, glyphs, left, y, width, glyphSize});
      y += spellAdvance;
    }
  }
  // Measured to the bottom of the last line, not to y, which already includes the advance to a
  // next one. One class with two spells has lines at 0, 10 and 22, so the height is 32 and the
  // first line lands at 4 + 53 = 57.
  const int height = lines->empty() ? 0 : lines->back().y + lines->back().height;
  if (height > pageHeight - 2 * margin) {
    *error = "the spells take more than the page";
    return false;
  }
  // Centred down the page.
  const int top = pageTop + (pageHeight - height) / 2;
  for (StarterRuneBookLine& line : *lines) line.y += top;
  return true;
}

bool StarterDrawRuneBook(StarterImage& image, uint64_t seed) {
  VYR_TRACE(seed);
  std::vector<StarterRuneBookLine> lines;
  std::string error;
  // The size is checked and the lines are laid out before anything is painted, so a false return
  // leaves the image untouched. The error text stays here; call StarterRuneBookLines to get it.
  if (image.Width() != StarterRuneBookWidth || image.Height() != StarterRuneBookHeight ||
      !StarterRuneBookLines(&lines, &error)) {
    return false;
  }
  const int w = image.Width(), h = image.Height();
  image.FillRect(2, 2, w - 4, h - 4, StarterPalette::leather);
  image.Bevel(2, 2, w - 4, h - 4, 2, StarterRgb(150, 100, 60), StarterPalette::woodDark);
  StarterDrawParchment(image, leftPage, pageTop, pageWidth, pageHeight, seed);
  StarterDrawParchment(image, rightPage, pageTop, pageWidth, pageHeight, seed + 1);
  image.FillRect(w / 2 - 1, pageTop, 2, pageHeight, StarterPalette::woodDark);

  StarterDrawText(image, leftPage + (pageWidth - StarterTextWidth("RUNES", 1)) / 2, headingTop, "RUNES", 1, rubric);
  // A band under each row of runes, the power runes' darker.
  for (int row = 0; row < 4; ++row) {
    const StarterRuneBookPoint first = StarterRuneBookRunePoint(row * runesPerRow);
    // Taking the shift off again leads back to the row's corner, and the band starts one pixel
    // outside it: row 0 is shaded from 8, 17, 103 wide and 18 high.
    image.Shade(first.x - StarterRuneBookGlyphShift - 1, first.y - StarterRuneBookGlyphShift - 1,
                runesPerRow * runeAcross + 1, StarterRuneBookGlyphReach + 2, row == 0 ? 0.8 : 0.9, StarterKey);
  }
  for (size_t line = 0; line < std::size(guide); ++line) {
    StarterDrawText(image, leftPage + margin, guideTop + guideLineHeight * static_cast<int>(line), guide[line], 1,
                    StarterPalette::ink);
  }

  for (const StarterRuneBookLine& line : lines) {
    if (!line.heading.empty()) {
      StarterDrawText(image, line.x + (line.width - StarterTextWidth(line.heading, 1)) / 2, line.y, line.heading, 1,
                      rubric);
      continue;
    }
    StarterDrawText(image, line.x, line.y + (glyphSize - textHeight) / 2, line.spell, 1, StarterPalette::ink);
    // Sets the glyphs flush right. The last advance includes a pixel of gap, which is added back:
    // three glyphs start at 189, 200 and 211, and the last ends at 221, the line's right edge.
    int x = line.x + line.width - glyphAdvance * static_cast<int>(line.glyphs.size()) + (glyphAdvance - glyphSize);
    for (char glyph : line.glyphs) {
      StarterDrawGlyph(image, x, line.y, glyph, glyphSize, glyphSize, runeInk, true);
      x += glyphAdvance;
    }
  }
  return true;
}
