// Texts laid out inside a box of glyphs, for the screens that name a file
// and why: a line too long for the box is wrapped after its path's
// separators (else at its blanks, else where the box ends), so that every
// character is shown. When the wrapped text has more lines than the box,
// its empty lines give way first, the first first; when it still has too
// many, its long lines are instead shortened in their middle, one by one,
// the first first, keeping the last part (a file's own name) whole where
// that fits. A backslash starts a line; a text that fits is left as it is.
#pragma once

#include <cstdint>
#include <string>

class VyrFont;

// The text inside a box of columns x lines glyphs.
std::string TextInBox(const std::string& text, int32_t columns, int32_t lines);
// The text inside a box of width pixels and room pixels from its first
// line's top, in the font; the text as it is without a font.
std::string FontTextInBox(const VyrFont* font, const std::string& text, int32_t width,
                          int32_t room);
