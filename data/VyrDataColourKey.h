// The colour the installation's pictures are seen through: magenta, as
// 0xRRGGBB. The starter generators paint it, the editor keys its pictures
// and icons with it.
#pragma once

#include <cstdint>

constexpr uint32_t DataColourKey = 0xFF00FF;
constexpr int DataColourKeyRed = DataColourKey >> 16 & 0xFF;
constexpr int DataColourKeyGreen = DataColourKey >> 8 & 0xFF;
constexpr int DataColourKeyBlue = DataColourKey & 0xFF;
