// Words that several readers of dungeon texts share.
#pragma once

#include <cstring>

// The two spellings of "no unique ID".
constexpr const char* noneNull = "NULL";
constexpr const char* noneMinus = "-";

// The text after the prefix, or null when the text does not begin with it.
inline const char* AfterPrefix(const char* text, const char* prefix) {
  size_t length = strlen(prefix);
  return strncmp(text, prefix, length) == 0 ? text + length : nullptr;
}
