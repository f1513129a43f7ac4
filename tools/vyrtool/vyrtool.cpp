// vyrtool: builds the starter installation and inspects, compiles and checks
// the system's files without a display.
#include <cstdio>
#include <cstring>

#include "support/utilCrashHandler.h"
#include "support/utilDiagnostics.h"
#include "tools/vyrtool/VyrToolCommand.h"

namespace {

std::vector<const VyrToolCommand*>& Registry() {
  static std::vector<const VyrToolCommand*> commands;
  return commands;
}

int RunHelp(const VyrToolArguments&) {
  printf("usage: vyrtool COMMAND [ARGUMENTS]\n\ncommands:\n");
  for (const VyrToolCommand* command : VyrToolCommands()) {
    printf("  %s %s\n      %s\n", command->name, command->usage, command->summary);
  }
  return 0;
}

const VyrToolCommand helpCommand("help", "", "lists the commands", RunHelp);

}  // namespace

VyrToolCommand::VyrToolCommand(const char* name_, const char* usage_, const char* summary_,
                               int (*run_)(const VyrToolArguments&))
    : name(name_), usage(usage_), summary(summary_), run(run_) {
  Registry().push_back(this);
}

const std::vector<const VyrToolCommand*>& VyrToolCommands() { return Registry(); }

int VyrToolUsageError(const VyrToolCommand& command) {
  fprintf(stderr, "usage: vyrtool %s %s\n", command.name, command.usage);
  return 2;
}

int main(int argc, char** argv) {
  utilDiagnosticsHost host;
  host.programName = "vyrtool";
  utilDiagnosticsSetHost(host);
  utilInstallCrashHandler();
  if (argc < 2) return RunHelp({});
  for (const VyrToolCommand* command : VyrToolCommands()) {
    if (strcmp(command->name, argv[1]) == 0) return command->run(VyrToolArguments(argv + 2, argv + argc));
  }
  fprintf(stderr, "vyrtool: unknown command \"%s\" (see \"vyrtool help\")\n", argv[1]);
  return 2;
}
