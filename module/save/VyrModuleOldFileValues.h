// Values that older module and saved-game files do not store, which
// several of their readers fill in.
#pragma once

#include <cstdint>

constexpr int32_t OldScoreFactor = 100;
