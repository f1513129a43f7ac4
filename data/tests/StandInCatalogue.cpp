/*
 * Turns object references from text into indices and back, over one plain list of names for each
 * kind, with -1 and "-" standing for none.
 */
#include "data/tests/StandInCatalogue.h"

#include <cstring>

int16_t ResolveObjectRef(VyrConvertText* converter, ObjectRefKind kind, const char* text) {
  if (std::strcmp(text, "-") == 0) return -1;
  const auto& entries = converter->data->entries[static_cast<int>(kind)];
  // Searched from the end, so the later of two equal names wins; an empty list ends the loop
  // before the first read.
  for (size_t i = entries.size(); i-- > 0;) {
    if (entries[i] == text) return static_cast<int16_t>(i);
  }
  // Tested after the search, so an entry really named NULL is still found.
  if (std::strcmp(text, "NULL") == 0) return -1;
  // The order must follow the values of ObjectRefKind, which index this array.
  static const char* const names[] = {"Bitmap", "Object", "Method", "Sound", "Action", "Wallset"};
  converter->data->criticals.push_back(std::string(names[static_cast<int>(kind)]) +
                                       " not found - " + text);
  return -1;
}

const char* ObjectRefUniqueID(const VyrData& data, ObjectRefKind kind, int16_t number) {
  const auto& entries = data.entries[static_cast<int>(kind)];
  if (number < 0 || static_cast<size_t>(number) >= entries.size()) return "-";
  return entries[number].c_str();
}
