// A program of the sweep started in a folder of its own, in a child
// process: its standard output and error into files, its standard input
// empty, and the settings given added to the environment.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct OomLaunch {
  std::string program;
  std::vector<std::string> arguments;
  std::filesystem::path folder;
  std::vector<std::pair<std::string, std::string>> settings;
  std::filesystem::path out;
  std::filesystem::path err;
  // A run still going after so many seconds is ended (exit 124): it waits
  // for ever. No working run comes near it.
  unsigned hangSeconds = 300;
};

// The child's process, or -1 when it cannot be made.
pid_t StartOomLaunch(const OomLaunch& launch);
// Starts and waits: the wait status, or -1 when it cannot be started.
int RunOomLaunch(const OomLaunch& launch);
