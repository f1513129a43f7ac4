// The flag test that readers of object definitions share.
#pragma once

#include "data/ObjectDefinition.h"

// Whether the definition has the flag (an ObjectFlag) set.
inline bool HasFlag(const ObjectDefinition* object, int flag) { return object->flags[flag] != 0; }
