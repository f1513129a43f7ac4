// The game's shell run headless for the commands that load a dungeon as the
// game does: a window without a screen, the null back ends, the shell's
// hosts and default settings (windowed, 640 x 400, silent), and the hook's
// clock, so that a terminal error ends at once. A terminal error of the game
// ends vyrtool with exit code 1 and its message as the command's one line
// on standard error, naming the file that was being loaded: the
// installation file of a step under way, else the file the command names.
#pragma once

#include <string>
#include <vector>

#include "tools/vyrtool/VyrToolCommand.h"

class VyrToolShell {
 public:
  VyrToolShell(const VyrToolCommand& command, const std::string& file);
  // Tears the game down as it does on closing, with the leak checks.
  ~VyrToolShell();
  VyrToolShell(const VyrToolShell&) = delete;
  VyrToolShell& operator=(const VyrToolShell&) = delete;

  // Opens the back ends; false (after its line) when they cannot be made.
  bool Open();
  // The file a terminal error names from now on: the one the next load reads.
  void Names(const std::string& file);

 private:
  static void ReportTerminalError(const std::string& message);

  const VyrToolCommand& command_;
  std::string file_;
};

// After the game's load of the dungeon, before the command writes anything:
// true when the load wrote what it had to (a text's compile log whole, and
// its compiled module unless none was due); else false after the line
// naming the first file it could not write and why. The load writes no
// compiled module after a log it could not write.
bool VyrToolLoadWritten(const VyrToolCommand& command, const std::string& dungeon);
// Puts the compile log of the dungeon (a text) in place, as the command's
// last write; false after the line naming the log when it cannot be, or
// was not written. The game's compile under a VyrToolShell writes its log
// staged: until then the log that was there stays as it was, and a run
// that ends before removes the new one.
bool VyrToolPlaceCompileLog(const VyrToolCommand& command, const std::string& dungeon);

// The files the game's load of a dungeon writes beside it: a text's compile
// log and, but in a test game, its compiled module; none for a compiled one.
std::vector<std::string> VyrToolDungeonOutputs(const std::string& dungeon, bool test);
