// The 17 flags of each of the 225 built-in actions of the starter
// installation: who may use the action and what objects it needs.
#pragma once

#include <cstdint>

#include "data/VyrDataActionFlags.h"

// Fills flags (by ActionFlag position) for action slot 0 to 224.
void StarterActionFlags(int slot, uint8_t flags[ActionFlagCount]);
