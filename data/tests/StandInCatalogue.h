// Temporary catalogue for the object record tests until the real one lands:
// entries by kind, named by their unique IDs, and the critical messages.
#pragma once

#include <string>
#include <vector>

#include "data/VyrDataObjectRefs.h"

class VyrData {
 public:
  std::vector<std::string> entries[6];
  std::vector<std::string> criticals;
};

class VyrConvertText {
 public:
  VyrData* data = nullptr;
};
