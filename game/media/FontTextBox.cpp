#include "game/media/FontTextBox.h"

#include <algorithm>
#include <vector>

#include "game/media/VyrFont.h"
#include "module/VyrModuleTextSizes.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("FontTextBox")

namespace {

// The separator of a path as the screens show it (capitals, '/' only).
constexpr char pathSeparator = '/';
constexpr char wordGap = ' ';
constexpr const char* ellipsis = "...";
constexpr size_t ellipsisSize = 3;

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (const char c : text) {
    if (c == TextLineBreak) {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (&line != &lines.front()) text += TextLineBreak;
    text += line;
  }
  return text;
}

int32_t CountLines(const std::string& text) {
  return 1 + static_cast<int32_t>(std::count(text.begin(), text.end(), TextLineBreak));
}

// The text with its empty lines left out, the first first, until it has at
// most `lines` lines (or none is left).
std::string WithinLines(const std::string& text, int32_t lines) {
  const std::string empty(2, TextLineBreak);
  std::string fitted = text;
  for (size_t at = fitted.find(empty); CountLines(fitted) > lines && at != std::string::npos;
       at = fitted.find(empty, at)) {
    fitted.erase(at, 1);
  }
  return fitted;
}

// The line in pieces of at most `columns` characters: each ends after the
// last separator that fits, else at the last blank that fits (the blank
// left out), else where the columns end.
void AppendWrapped(const std::string& line, size_t columns, std::vector<std::string>* pieces) {
  std::string rest = line;
  while (rest.size() > columns) {
    size_t piece = columns, skipped = 0;
    const size_t slash = rest.rfind(pathSeparator, columns - 1);
    const size_t gap = rest.rfind(wordGap, columns);
    if (slash != std::string::npos) {
      piece = slash + 1;
    } else if (gap != std::string::npos && gap > 0) {
      piece = gap;
      skipped = 1;
    }
    pieces->push_back(rest.substr(0, piece));
    rest.erase(0, piece + skipped);
  }
  pieces->push_back(rest);
}

// The line in at most `columns` characters: its middle given up for an
// ellipsis, as much of its end kept as of its start, and more where that
// keeps the part from its last separator on (a file's own name) whole.
std::string Shortened(const std::string& line, size_t columns) {
  if (line.size() <= columns) return line;
  if (columns <= ellipsisSize) return line.substr(0, columns);
  const size_t kept = columns - ellipsisSize;
  const size_t slash = line.rfind(pathSeparator);
  const size_t name = slash == std::string::npos ? 0 : line.size() - slash;
  const size_t half = kept - kept / 2;
  const size_t tail = name <= kept ? std::max(half, name) : half;
  return line.substr(0, kept - tail) + ellipsis + line.substr(line.size() - tail);
}

}  // namespace

std::string TextInBox(const std::string& text, int32_t columns, int32_t lines) {
  VYR_TRACE(text, columns, lines);
  const size_t width = static_cast<size_t>(std::max(columns, 1));
  const std::vector<std::string> given = SplitLines(text);
  const size_t longLines = static_cast<size_t>(std::count_if(
      given.begin(), given.end(), [width](const std::string& line) { return line.size() > width; }));
  // The first `shortenedLines` long lines shortened, the others wrapped.
  std::string fitted;
  for (size_t shortenedLines = 0; shortenedLines <= longLines; ++shortenedLines) {
    std::vector<std::string> laid;
    size_t longSeen = 0;
    for (const std::string& line : given) {
      if (line.size() > width && longSeen++ < shortenedLines) {
        laid.push_back(Shortened(line, width));
      } else {
        AppendWrapped(line, width, &laid);
      }
    }
    fitted = WithinLines(JoinLines(laid), lines);
    if (CountLines(fitted) <= lines) break;
  }
  return fitted;
}

std::string FontTextInBox(const VyrFont* font, const std::string& text, int32_t width,
                          int32_t room) {
  VYR_TRACE(font, text, width, room);
  if (font == nullptr || font->glyphWidth <= 0) return text;
  return TextInBox(text, width / font->glyphWidth, FontLinesWithin(font, room));
}
