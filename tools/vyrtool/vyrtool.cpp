// vyrtool: builds the starter installation and inspects, compiles and checks
// the system's files without a display.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/shell/ShellFileAtWork.h"
#include "support/utilAllocationFailure.h"
#include "support/utilCrashHandler.h"
#include "support/utilDiagnostics.h"
#include "support/utilFixedLine.h"
#include "support/utilFormat.h"
#include "support/utilOutOfMemory.h"
#include "support/utilSafeFile.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolOptions.h"
#include "tools/vyrtool/VyrToolRunFiles.h"

VYR_TRACE_MODULE("vyrtool")

namespace {

std::vector<const VyrToolCommand*>& Registry() {
  static std::vector<const VyrToolCommand*> commands;
  return commands;
}

bool IsHelpOption(const char* argument) { return strcmp(argument, "--help") == 0 || strcmp(argument, "-h") == 0; }

const VyrToolCommand* FindCommand(const char* name) {
  for (const VyrToolCommand* command : VyrToolCommands()) {
    if (strcmp(command->name, name) == 0) return command;
  }
  return nullptr;
}

// The reason of the first write to standard output that failed; 0 when none is known.
int standardOutputError = 0;

// The help goes through VyrToolPrint, which keeps the reason of a failed
// write: a help longer than the output's buffer failed on its way out, and
// the flush at the end no longer knew why.
int PrintCommandHelp(const VyrToolCommand& command) {
  VyrToolPrint(utilFormat("usage: vyrtool %s %s\n  %s\n", command.name, command.usage, command.summary));
  return VyrToolDone;
}

int RunHelp(const VyrToolArguments& arguments);
const VyrToolCommand helpCommand("help", "[COMMAND]", "lists the commands and the exit codes, or tells how to use one",
                                 RunHelp);

int RunHelp(const VyrToolArguments& arguments) {
  VYR_TRACE(static_cast<int>(arguments.size()));
  std::string name;
  const int read =
      VyrToolOptions(helpCommand).Word("COMMAND", VyrToolText(&name), VyrToolOptions::Optional).Read(arguments);
  if (read != VyrToolDone) return read;
  // It reads and writes no file.
  const int checked = VyrToolRunFiles(helpCommand).Check();
  if (checked != VyrToolDone) return checked;
  if (!arguments.empty()) {
    const VyrToolCommand* command = FindCommand(name.c_str());
    if (command == nullptr) {
      return VyrToolUsageError(helpCommand, "unknown command \"" + name + "\" (see \"vyrtool help\")");
    }
    return PrintCommandHelp(*command);
  }
  VyrToolPrint(
      "usage: vyrtool COMMAND [ARGUMENTS]\n"
      "       vyrtool COMMAND --help, vyrtool help COMMAND\n\ncommands:\n");
  for (const VyrToolCommand* command : VyrToolCommands()) {
    VyrToolPrint(utilFormat("  %s %s\n      %s\n", command->name, command->usage, command->summary));
  }
  VyrToolPrint(utilFormat("\nexit codes:\n"
         "  %d  the work was done\n"
         "  %d  the input was bad or the work failed (critical errors, unreadable or\n"
         "     unwritable files, no installation); no file that was there is changed\n"
         "     but the compile log, which says what the critical errors are (a run\n"
         "     whose standard output failed may have written its files before)\n"
         "  %d  wrong usage\n"
         "Errors go to standard error, one line that names the file or the argument and\n"
         "says what is wrong.\n",
         VyrToolDone, VyrToolFailed, VyrToolWrongUsage));
  return VyrToolDone;
}

const VyrToolCommand* runningCommand = nullptr;

// Memory ran out: the run's one line names the file it was working on,
// built without allocating (it is made inside the allocation that failed),
// and the run ends as a failed one, leaving no temporary file and printing
// nothing of what it had not delivered yet.
void OnOutOfMemory() {
  VYR_TRACE();
  static utilFixedLine<8192> line;
  line.Text("vyrtool ");
  if (runningCommand != nullptr) line.Text(runningCommand->name);
  const char* file = InnermostFileAtWork().path;
  if (file != nullptr) line.Text(": ").Shown(file);
  line.Text(": ").Text(VyrToolOutOfMemory).Write();
  utilSafeFileRemoveTemporaries();
  _exit(VyrToolFailed);
}

// A run ended by SIGINT or SIGTERM leaves no temporary file and ends at
// once by that signal, as the shell expects; nothing of it is put in place.
// No trace here: it runs as a signal handler.
void OnTerminationSignal(int signal) {
  utilSafeFileRemoveTemporaries();
  utilDieOfSignal(signal);
}

// Installed before the media start, whose library then leaves both signals
// to us. Taken even where the caller had them ignored (as a script does with
// SIGINT for a job it starts in the background): a run asked to end ends.
void EndOnTerminationSignals() {
  VYR_TRACE();
  struct sigaction action = {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  sigaddset(&action.sa_mask, SIGINT);
  sigaddset(&action.sa_mask, SIGTERM);
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
  // A file grown past the size limit is a failed write like any other, which
  // leaves no temporary behind and says why.
  signal(SIGXFSZ, SIG_IGN);
}

// The exit code of a run that ended with exitCode: what a command printed
// counts only once it reached its reader.
int Delivered(const VyrToolCommand& command, int exitCode) {
  VYR_TRACE(command.name, exitCode);
  errno = 0;
  const bool flushed = fflush(stdout) == 0;
  if (!flushed && standardOutputError == 0) standardOutputError = errno;
  if (exitCode == VyrToolDone && (!flushed || ferror(stdout) != 0)) {
    VyrToolError(command, "standard output", VyrToolCannotBeWritten(standardOutputError));
    return VyrToolFailed;
  }
  return exitCode;
}

}  // namespace

void VyrToolPrint(const std::string& text) {
  VYR_TRACE(static_cast<int>(text.size()));
  errno = 0;
  if (fwrite(text.data(), 1, text.size(), stdout) != text.size() && standardOutputError == 0) {
    standardOutputError = errno;
  }
}

VyrToolCommand::VyrToolCommand(const char* name_, const char* usage_, const char* summary_,
                               int (*run_)(const VyrToolArguments&))
    : name(name_), usage(usage_), summary(summary_), run(run_) {
  Registry().push_back(this);
}

const std::vector<const VyrToolCommand*>& VyrToolCommands() { return Registry(); }

int VyrToolUsageError(const VyrToolCommand& command) {
  fprintf(stderr, "usage: vyrtool %s %s\n", command.name, command.usage);
  return VyrToolWrongUsage;
}

int VyrToolUsageError(const VyrToolCommand& command, const std::string& what) {
  if (what.empty()) return VyrToolUsageError(command);
  fprintf(stderr, "vyrtool %s: %s\n", command.name, VyrToolVisible(what).c_str());
  return VyrToolWrongUsage;
}

int main(int argc, char** argv) {
  VYR_TRACE(argc);
  utilDiagnosticsHost host;
  host.programName = "vyrtool";
  utilDiagnosticsSetHost(host);
  utilInstallCrashHandler();
  EndOnTerminationSignals();
  utilSetOutOfMemoryHandler(OnOutOfMemory);
  std::string hookError;
  if (!utilArmAllocationFailure(&hookError)) {
    fprintf(stderr, "vyrtool: %s\n", VyrToolVisible(hookError).c_str());
    return VyrToolWrongUsage;
  }
  if (argc < 2) {
    fprintf(stderr, "usage: vyrtool COMMAND [ARGUMENTS] (see \"vyrtool help\")\n");
    return VyrToolWrongUsage;
  }
  if (IsHelpOption(argv[1])) return Delivered(helpCommand, RunHelp({}));
  const VyrToolCommand* command = FindCommand(argv[1]);
  if (command == nullptr) {
    fprintf(stderr, "vyrtool: unknown command \"%s\" (see \"vyrtool help\")\n", VyrToolVisible(argv[1]).c_str());
    return VyrToolWrongUsage;
  }
  runningCommand = command;
  for (int i = 2; i < argc; ++i) {
    if (IsHelpOption(argv[i])) return Delivered(*command, PrintCommandHelp(*command));
  }
  // What the run writes goes in place once its work is over, its teardown
  // included: put in place as each was written, the files of a run that
  // then failed (its memory ran out as it went on or tore down) were
  // changed, or a compiled module changed while its log stayed the old.
  utilSafeFileDeferPlacing(true);
  const int exitCode = command->run(VyrToolArguments(argv + 2, argv + argc));
  std::string target;
  int error = 0;
  if (!utilSafeFilePlaceDeferred(&target, &error)) {
    VyrToolError(*command, target, VyrToolCannotBeWritten(error));
    // What it printed is not delivered: the run failed.
    fflush(stderr);
    _exit(VyrToolFailed);
  }
  return Delivered(*command, exitCode);
}
