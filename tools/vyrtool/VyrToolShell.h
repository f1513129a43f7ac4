// The game's shell run headless for the commands that load a dungeon as the
// game does: a window without a screen, the null back ends, the shell's
// hosts and default settings (windowed, 640 x 400, silent), and the hook's
// clock, so that a terminal error ends at once. A terminal error of the game
// prints its message on standard error and ends vyrtool with exit code 1.
#pragma once

#include "tools/vyrtool/VyrToolCommand.h"

class VyrToolShell {
 public:
  explicit VyrToolShell(const VyrToolCommand& command);
  // Tears the game down as it does on closing, with the leak checks.
  ~VyrToolShell();
  VyrToolShell(const VyrToolShell&) = delete;
  VyrToolShell& operator=(const VyrToolShell&) = delete;

  // Opens the back ends; false (after its line) when they cannot be made.
  bool Open();

 private:
  const VyrToolCommand& command_;
};
