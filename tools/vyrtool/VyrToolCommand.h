// Subcommands of vyrtool register themselves with a static VyrToolCommand.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using VyrToolArguments = std::vector<std::string>;

// The exit codes, each with one meaning, as "vyrtool help" lists them.
constexpr int VyrToolDone = 0;        // the work was done
constexpr int VyrToolFailed = 1;      // the input was bad or the work failed
constexpr int VyrToolWrongUsage = 2;  // the arguments do not fit the command

// The seed of the random generator unless one is given, so runs repeat.
constexpr uint32_t VyrToolDefaultSeed = 1;

struct VyrToolCommand {
  const char* name;
  const char* usage;    // arguments after the name
  const char* summary;  // one line for "vyrtool help"
  // The work, given the arguments after the name; returns the exit code.
  // It never reads back a file it wrote in the run: what it writes through
  // utilSafeFile waits beside its place until the run's end
  // (utilSafeFileDeferPlacing, vyrtool.cpp), so that a run ended on its way
  // changes no file, and a read of it would find the old file or none.
  int (*run)(const VyrToolArguments& arguments);

  VyrToolCommand(const char* name, const char* usage, const char* summary,
                 int (*run)(const VyrToolArguments&));
};

const std::vector<const VyrToolCommand*>& VyrToolCommands();
// Writes text to standard output. The reason of its first failed write is
// kept for the run's end, which tells it: a text larger than the stream's
// buffer goes out in one write, which leaves the last flush nothing to fail
// on.
void VyrToolPrint(const std::string& text);
// Prints "usage: vyrtool NAME USAGE" to stderr and returns VyrToolWrongUsage.
int VyrToolUsageError(const VyrToolCommand& command);
// Prints "vyrtool NAME: WHAT" (what is wrong with the arguments) to stderr,
// or the usage line when WHAT is empty, and returns VyrToolWrongUsage.
int VyrToolUsageError(const VyrToolCommand& command, const std::string& what);
