// BMP files of starter pictures: a file header, a 40-byte info header and
// rows from the bottom up, each padded to four bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/starter/StarterImage.h"

std::vector<uint8_t> StarterEncodeBmp24(const StarterImage& image);
// Palettised in the order colours first appear (top row first). Returns an
// empty vector for a picture of more than 256 colours.
std::vector<uint8_t> StarterEncodeBmp8(const StarterImage& image);
