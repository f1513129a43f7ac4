/*
 * Splits text into fields and numbered lines, and reads whole numbers within a range.
 */
#include "tools/starter/StarterText.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("StarterText")

std::vector<std::string> StarterSplit(const std::string& text, char separator) {
  VYR_TRACE(text);
  std::vector<std::string> parts;
  std::string part;
  std::istringstream stream(text);
  while (std::getline(stream, part, separator)) parts.push_back(part);
  // getline yields no empty part after a final separator, so "a,b," cut at commas needs this to
  // give three parts.
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

bool StarterReadNumber(const std::string& text, int low, int high, int* value) {
  VYR_TRACE(text, low, high);
  // A lone dash reads as 0, without a check against low and high.
  if (text == "-") {
    *value = 0;
    return true;
  }
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long number = std::strtol(text.c_str(), &end, 10);
  // The whole text must be used up, so "12x" is refused.
  if (errno != 0 || end == nullptr || *end != '\0' || number < low || number > high) return false;
  *value = static_cast<int>(number);
  return true;
}

std::vector<StarterListLine> StarterListLines(const std::string& text) {
  VYR_TRACE();
  std::vector<StarterListLine> lines;
  std::istringstream stream(text);
  std::string line;
  int number = 0;
  while (std::getline(stream, line)) {
    // Counted before the skip, so blank lines and comments keep their place in the numbering.
    ++number;
    if (line.empty() || line[0] == '#') continue;
    lines.push_back({number, StarterSplit(line, '\t')});
  }
  return lines;
}
