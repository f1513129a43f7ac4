// Scripts of headless runs: lines "@T verb arguments" act before step T of
// the run (blank lines and lines starting with "#" are skipped). The verbs
// and what they do stand in one table (WorldScript.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct WorldScriptCommand {
  int32_t step;
  int32_t line;
  std::string verb;
  std::vector<std::string> arguments;
};

// The commands in step order (lines of one step keep their order); false
// with the first fault, naming its line, for an unknown verb or arguments
// the verb does not take.
bool ParseWorldScript(const std::string& text, std::vector<WorldScriptCommand>* commands,
                      std::string* error);
// Performs a command that ParseWorldScript accepted.
void RunWorldScriptCommand(const WorldScriptCommand& command);
