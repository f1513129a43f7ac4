// The runs the sweep makes fail, each in a copy of a folder made from the
// starter installation: vyrtool compile (the installation's load and a
// compile), vyrtool sim over a saved game with --save (a saved game's load
// and a save), the game headless compiling the sample text, resuming a
// saved game to save it again, playing a compiled dungeon to a win, which
// stores its hall of fame into the module, and starting a recording
// (Ctrl+R); and, only when named, vyrtool trials, whose compiles the others
// sweep. Another run is one more case here: the steps it shares with a
// cheaper run of its family are left to that run, and a new step of the
// programs is one more utilAllocationStep where it begins.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/oomsweep/OomSweepVerdict.h"

struct OomCase {
  std::string name;
  std::string start;  // the folder it starts from: "base", "saved" or "won"
  OomProgram program;
  std::vector<std::string> arguments;
  // The game's input script (VYR_INPUT) and its other settings.
  std::string script;
  std::vector<std::pair<std::string, std::string>> settings;
  bool namedOnly = false;
};

// The cases, in order; false, with why, when an input script of the
// sources cannot be read.
bool OomCases(const std::filesystem::path& sources, std::vector<OomCase>* cases, std::string* error);

// The runs that share their steps: the game's, or vyrtool's of one command.
std::string OomFamily(const OomCase& oomCase);

// The programs and files the starting folders are made from.
struct OomSources {
  std::string tool;
  std::string installation;
  std::filesystem::path sources;  // the repository
};

// The starting folders in work: "base", the installation with the sample
// text and an old log and module beside it, which a failed run must leave
// as they are; "saved", the same compiled with a saved game in its first
// slot and an old one in its second; "won", a dungeon won quickly,
// compiled. False, with why, when one cannot be made.
bool PrepareOomStarts(const OomSources& from, const std::filesystem::path& work, std::string* error);
