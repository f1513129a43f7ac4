#include "tools/starter/StarterSwatch.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("StarterSwatch")

namespace {

const StarterColour swatch[StarterSwatchCount] = {
    StarterKey,                 // transparent
    StarterRgb(0, 0, 0),        // black
    StarterRgb(64, 64, 64),     // dark grey
    StarterRgb(128, 128, 128),  // grey
    StarterRgb(184, 184, 184),  // light grey
    StarterRgb(224, 224, 224),  // very light grey
    StarterRgb(128, 80, 40),    // brown
    StarterRgb(255, 255, 255),  // white: glyph marker
    StarterRgb(208, 32, 32),    // red
    StarterRgb(240, 144, 32),   // orange
    StarterRgb(248, 232, 64),   // yellow
    StarterRgb(48, 192, 64),    // green
    StarterRgb(64, 224, 232),   // cyan
    StarterRgb(16, 72, 80),     // very dark cyan
    StarterRgb(56, 88, 232),    // blue
    StarterRgb(128, 32, 128),   // dark magenta
    StarterRgb(112, 16, 16),    // dark red
    StarterRgb(8, 8, 40),       // night blue: intro backdrop
};

}  // namespace

StarterColour StarterSwatchColour(int index) {
  VYR_TRACE(index);
  if (index < 0 || index >= StarterSwatchCount) return swatch[0];
  return swatch[index];
}
