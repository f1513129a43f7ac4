// The game: its arguments, joined by blanks, name the dungeon file to play.
#include <string>

#include "game/shell/ShellMain.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("Vyr")

int main(int argc, char** argv) {
  VYR_TRACE(argc);
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  return WinMain(commandLine.c_str());
}
