// Media's own process-wide values.
#pragma once

#include <cstdint>

class VyrFont;
struct MediaSurface;

struct MediaGlobals {
  // The game's fonts (null while absent), made and freed by the loader
  // (VyrMediaPrepare.h and the shell's own).
  VyrFont* GameFont = nullptr;    // the module's MAIN font, 64 colour variants
  VyrFont* ScrollFont = nullptr;  // the module's SCROLL font
  VyrFont* OracleFont = nullptr;  // the module's HINT font
  VyrFont* SafeFont = nullptr;    // the installation's fonts, for before a module
  VyrFont* BootFont = nullptr;
  // The fog that distance copies of bitmaps are shaded towards, and its
  // strength in percent, from the wallset where the party stands.
  uint32_t ShadeColour = 0;
  uint32_t ShadePercentage = 100;
  // Mirror portraits as the view shows them: nine surfaces per character of
  // the module's pool (null until first drawn), made for a loaded module.
  MediaSurface** MirrorPortraitCache = nullptr;
  int32_t MirrorPortraitCacheCharacters = 0;
};

extern MediaGlobals Media;
