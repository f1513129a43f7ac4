/*
 * Checks the layout that the rune book recipe computes, without drawing anything. Two tests take
 * the text lines of the right page through one helper, which fails the running test if the recipe
 * reports an error. They compare those lines with the spell objects and with the page's bounds.
 * The third test asks for the position of each rune on the left page. The tests share no state and
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/starter/StarterObjects.h"
#include "tools/starter/recipes/StarterRuneBook.h"

namespace {

std::vector<StarterRuneBookLine> Lines() {
  std::vector<StarterRuneBookLine> lines;
  std::string error;
  EXPECT_TRUE(StarterRuneBookLines(&lines, &error)) << error;
  return lines;
}

// The class heading the line stands under.
std::string HeadingOver(const std::vector<StarterRuneBookLine>& lines, size_t index) {
  // Counts down from the line itself, so a line with its own heading finds that one first. The
  // test before the decrement lets k reach 0 without the unsigned index wrapping.
  for (size_t k = index + 1; k-- > 0;) {
    if (!lines[k].heading.empty()) return lines[k].heading;
  }
  return "";
}

TEST(StarterRuneBook, EverySpellShowsTheGlyphsOfItsRunesUnderItsClass) {
  const std::vector<StarterRuneBookLine> lines = Lines();
  // The glyphs are those the rune panel shows: element runes "g" to "l",
  // form runes "m" to "r", alignment runes "s" to "x".
  struct Case {
    const char* spell;
    const char* glyphs;
    const char* casterClass;
  };
  const Case cases[] = {{"LIGHT", "g", "WIZARD"},   {"FIREBALL", "jm", "WIZARD"}, {"OPEN DOOR", "kp", "WIZARD"},
                        {"SHIELD", "irs", "PRIEST"}, {"FOOTPRINTS", "hpt", "NINJA"}};
  for (const Case& c : cases) {
    int found = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
      // The scan goes on after a match, so a spell listed twice gives found == 2 and fails below.
      if (lines[k].spell != c.spell) continue;
      ++found;
      EXPECT_EQ(lines[k].glyphs, c.glyphs) << c.spell;
      EXPECT_EQ(HeadingOver(lines, k), c.casterClass) << c.spell;
    }
    EXPECT_EQ(found, 1) << c.spell;
  }
  // The cases cover only five spells; comparing totals catches a spell object without a line, or a
  // line too many.
  size_t spells = 0;
  for (const StarterObjectLine& object : StarterObjects()) spells += object.kind == StarterObjectKind::CastSpell;
  size_t shown = 0;
  for (const StarterRuneBookLine& line : lines) shown += !line.spell.empty();
  EXPECT_EQ(shown, spells);
}

TEST(StarterRuneBook, LinesLieApartOnTheRightPage) {
  const std::vector<StarterRuneBookLine> lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_FALSE(lines.front().heading.empty());
  for (size_t k = 0; k < lines.size(); ++k) {
    const StarterRuneBookLine& line = lines[k];
    EXPECT_GT(line.x, StarterRuneBookWidth / 2) << k;
    EXPECT_LE(line.x + line.width, StarterRuneBookWidth - 6) << k;
    EXPECT_GE(line.y, 6) << k;
    EXPECT_LE(line.y + line.height, StarterRuneBookHeight - 6) << k;
    // Each line must start strictly below the end of the one before, so the lines must also come
    // in order from top to bottom.
    if (k > 0) {
      EXPECT_GT(line.y, lines[k - 1].y + lines[k - 1].height) << k;
    }
  }
}

TEST(StarterRuneBook, RunesLieOnTheLeftPageInRowsOfSix) {
  for (int rune = 0; rune < 24; ++rune) {
    const StarterRuneBookPoint point = StarterRuneBookRunePoint(rune);
    // The first rune of the same row: for rune 15, 15 - 15 % 6 = 12.
    const StarterRuneBookPoint first = StarterRuneBookRunePoint(rune - rune % 6);
    EXPECT_EQ(point.y, first.y) << rune;
    EXPECT_GE(point.x - StarterRuneBookGlyphShift, 6) << rune;
    EXPECT_LE(point.x - StarterRuneBookGlyphShift + StarterRuneBookGlyphReach, StarterRuneBookWidth / 2 - 1) << rune;
  }
}

}  // namespace
