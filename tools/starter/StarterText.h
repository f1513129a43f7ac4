// Small readers shared by the starter's tab-separated lists.
#pragma once

#include <string>
#include <vector>

// Pieces between separators; a trailing separator gives an empty last piece.
std::vector<std::string> StarterSplit(const std::string& text, char separator);
// "-" reads as 0; anything but a whole decimal number in [low, high] fails.
bool StarterReadNumber(const std::string& text, int low, int high, int* value);
// The lines of a list without comments and blank lines, each with its number.
struct StarterListLine {
  int number;
  std::vector<std::string> fields;
};
std::vector<StarterListLine> StarterListLines(const std::string& text);
