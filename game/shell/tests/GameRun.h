// The game program run headless in a folder, as the tests start it.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/tests/TempFolder.h"

struct GameRun {
  int exitCode;  // -1 when the program did not end by itself
  std::string errors;
};

// Runs the game in the folder, headless, its snapshots going to snap/ and its
// standard error to errors.txt. The prefix stands before the program on the
// command line: settings NAME=value, and a command that runs it, if any.
inline GameRun RunGame(const TempFolder& folder, const std::string& prefix,
                       const std::string& arguments) {
  const std::string command = "cd '" + folder.Path() + "' && VYR_HEADLESS=1 VYR_SNAPSHOT=snap " +
                              prefix + " '" + VYR_GAME + "' " + arguments + " 2> errors.txt";
  const int status = system(command.c_str());
  return GameRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                 TempFolder::Read(folder / "errors.txt")};
}
