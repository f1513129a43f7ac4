// The one test of an object definition's flags, for every reader of them.
#pragma once

#include "data/ObjectDefinition.h"

// Whether the definition has the flag (an ObjectFlag) set.
inline bool HasFlag(const ObjectDefinition& object, int flag) { return object.flags[flag] != 0; }
