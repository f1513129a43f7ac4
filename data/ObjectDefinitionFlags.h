// The one test of an object definition's flags, for every reader of them.
#pragma once

#include <initializer_list>

#include "data/ObjectDefinition.h"

// Whether the definition has the flag (an ObjectFlag) set.
inline bool HasFlag(const ObjectDefinition& object, int flag) { return object.flags[flag] != 0; }

// Whether it has any of the flags given.
template <typename Flags>
bool HasAnyFlag(const ObjectDefinition& object, const Flags& flags) {
  for (const int flag : flags) {
    if (HasFlag(object, flag)) return true;
  }
  return false;
}
inline bool HasAnyFlag(const ObjectDefinition& object, std::initializer_list<int> flags) {
  return HasAnyFlag<std::initializer_list<int>>(object, flags);
}

// Whether it has any flag from first to last, both included: the flags of
// one family stand side by side.
inline bool HasFlagInRange(const ObjectDefinition& object, int first, int last) {
  for (int flag = first; flag <= last; ++flag) {
    if (HasFlag(object, flag)) return true;
  }
  return false;
}

// Any of the shop-front flags makes a wall item part of a shop front.
inline bool IsShopFront(const ObjectDefinition* object) {
  return HasFlagInRange(*object, FlagShopFrontPicture, FlagShopFrontConditional);
}
