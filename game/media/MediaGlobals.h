// Media's own process-wide values.
#pragma once

#include <cstdint>

class VyrFont;

struct MediaGlobals {
  // The game's fonts, made and deleted by the shell (null while absent).
  VyrFont* GameFont = nullptr;    // the module's MAIN font, 64 colour variants
  VyrFont* ScrollFont = nullptr;  // the module's SCROLL font
  VyrFont* OracleFont = nullptr;  // the module's HINT font
  VyrFont* SafeFont = nullptr;    // the installation's fonts, for before a module
  VyrFont* BootFont = nullptr;
  // The fog that distance copies of bitmaps are shaded towards, and its
  // strength in percent, from the wallset where the party stands.
  uint32_t ShadeColour = 0;
  uint32_t ShadePercentage = 100;
};

extern MediaGlobals Media;
