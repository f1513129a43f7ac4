// The game's graphics of the shell's values, and the back buffer every
// handler draws on.
#pragma once

#include "game/media/VyrMediaGraphics.h"
#include "game/shell/ShellGlobals.h"

inline VyrMediaGraphics* Graphics() { return Shell.GameGraphics; }

// Null while the game has no graphics.
inline MediaSurface* Back() {
  return Shell.GameGraphics != nullptr ? Shell.GameGraphics->BackBuffer : nullptr;
}
