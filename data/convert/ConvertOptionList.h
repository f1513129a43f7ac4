// One option of an option list (KEY:value,FLAG,...) and what it does, for
// the converters that match each value of a split attribute against a
// table of options.
#pragma once

#include <functional>

struct ConvertOption {
  // A key ending in ':' is matched against the beginning of the value and
  // hands the rest of the value on; any other key must equal the whole
  // value and hands on the empty rest.
  const char* key;
  std::function<void(const char* rest)> apply;
};
