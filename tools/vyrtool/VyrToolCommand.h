// Subcommands of vyrtool register themselves with a static VyrToolCommand.
#pragma once

#include <string>
#include <vector>

using VyrToolArguments = std::vector<std::string>;

struct VyrToolCommand {
  const char* name;
  const char* usage;    // arguments after the name
  const char* summary;  // one line for "vyrtool help"
  int (*run)(const VyrToolArguments& arguments);  // arguments after the name; returns the exit code

  VyrToolCommand(const char* name, const char* usage, const char* summary,
                 int (*run)(const VyrToolArguments&));
};

const std::vector<const VyrToolCommand*>& VyrToolCommands();
// Prints "usage: vyrtool NAME USAGE" to stderr and returns the usage exit code.
int VyrToolUsageError(const VyrToolCommand& command);
