// The installation's 18 device colours, held in the top row of the swatch
// tile. Entry 0 is the transparent colour of every picture; entry 7 marks
// the glyph shapes of multi-colour fonts.
#pragma once

#include "data/VyrDataColourKey.h"
#include "tools/starter/StarterImage.h"

constexpr int StarterSwatchCount = 18;

enum StarterSwatchIndex {
  StarterSwatchTransparent = 0,
  StarterSwatchBlack = 1,
  StarterSwatchGreyDark = 2,
  StarterSwatchGrey = 3,
  StarterSwatchGreyLight = 4,
  StarterSwatchGreyVeryLight = 5,
  StarterSwatchBrown = 6,
  StarterSwatchWhite = 7,
  StarterSwatchRed = 8,
  StarterSwatchOrange = 9,
  StarterSwatchYellow = 10,
  StarterSwatchGreen = 11,
  StarterSwatchCyan = 12,
  StarterSwatchCyanVeryDark = 13,
  StarterSwatchBlue = 14,
  StarterSwatchMagentaDark = 15,
  StarterSwatchRedDark = 16,
  StarterSwatchNight = 17,
};

StarterColour StarterSwatchColour(int index);
// Shorthands used by every recipe.
constexpr StarterColour StarterKey = StarterRgb(DataColourKeyRed, DataColourKeyGreen, DataColourKeyBlue);
