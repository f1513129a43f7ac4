// Terminal error numbers that the media raise from more than one place.
#pragma once

#include <cstdint>

// An image whose size is not the one its record gives.
constexpr int32_t TerminalErrorDimensions = 9;
