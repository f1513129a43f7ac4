// The rune book's picture (its inventory view, 230 x 146): on the left page
// the 24 runes, which the game writes into it, and how a spell is cast; on
// the right page every spell of the object list with the runes that cast
// it, under the name of the class that casts it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/starter/StarterImage.h"

constexpr int StarterRuneBookWidth = 230;
constexpr int StarterRuneBookHeight = 146;
// The game writes a rune's glyph (a 12 x 12 cell of the main font) at its
// point over its shadow, which lies 4 right and down: 16 x 16 in all.
constexpr int StarterRuneBookGlyphShift = 4;
constexpr int StarterRuneBookGlyphReach = 16;

struct StarterRuneBookPoint {
  int x, y;
};
// Where the game writes rune 0 to 23 (six power runes, then six of each
// element, form and alignment), from the picture's corner.
StarterRuneBookPoint StarterRuneBookRunePoint(int rune);

// A line of the right page: a class's name, or a spell's name and its
// runes as glyphs of the main font ("jm" for element 4, then form 1).
struct StarterRuneBookLine {
  std::string heading;
  std::string spell;
  std::string glyphs;
  // Where the line lies in the picture.
  int x, y, width, height;
};
// The right page's lines: each class in the order its first spell comes in
// the object list, then its spells in that order. False with a message when
// a spell's runes do not read or the page cannot hold every line.
bool StarterRuneBookLines(std::vector<StarterRuneBookLine>* lines, std::string* error);

// The whole picture; false when the lines cannot be laid out.
bool StarterDrawRuneBook(StarterImage& image, uint64_t seed);
