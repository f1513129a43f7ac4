// vyrtool compile FILE.txt [--data DIR] [--seed N]: compiles a dungeon text
// as the game does, headless: the game's loader loads it into the game's
// catalogue (so the compiled portraits carry their colour columns), the
// compile log goes next to the text and, without critical errors, the
// module is saved as the game saves it, as FILE.VYR.
#include <cstdio>
#include <string>

#include "game/shell/ShellStartup.h"
#include "game/shell/load/ShellCompile.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "module/VyrModuleCompileLog.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolOptions.h"
#include "tools/vyrtool/VyrToolRunFiles.h"
#include "tools/vyrtool/VyrToolShell.h"

VYR_TRACE_MODULE("VyrToolCompile")

namespace {

int RunCompile(const VyrToolArguments& arguments);

const VyrToolCommand compileCommand(
    "compile", "FILE.txt [--data DIR] [--seed N]",
    "compiles a dungeon text against the installation in DIR (default: here), writes "
    "FILE.log and, without critical errors, FILE.VYR, then prints the counts of critical errors and "
    "warnings; exit 1 when there are critical errors, with the counts on the error line",
    RunCompile);

int RunCompile(const VyrToolArguments& arguments) {
  VYR_TRACE();
  std::string text;
  std::string folder = ".";
  uint32_t seed = VyrToolDefaultSeed;
  const int read =
      VyrToolOptions(compileCommand).Word("FILE.txt", VyrToolPath(&text)).Data(&folder).Seed(&seed).Read(arguments);
  if (read != VyrToolDone) return read;
  // Only a text is compiled; a compiled module would be written over itself.
  if (!IsFileText(text.c_str())) {
    return VyrToolUsageError(compileCommand, text + ": not a dungeon text; compile needs a .txt file");
  }
  const std::string logPath = CompileLogPath(text.c_str());
  // The log and the module are outputs apart from the text, what it names
  // and each other.
  const int checked =
      VyrToolRunFiles(compileCommand).Input(text).Installation(folder).DungeonLoad(text, false).Check();
  if (checked != VyrToolDone) return checked;

  VyrToolShell shell(compileCommand, text);
  if (!shell.Open()) return VyrToolFailed;
  InitInit();
  if (!VyrToolLoadInstallation(compileCommand, *GameData, folder, true)) return VyrToolFailed;
  RandSetSeed(seed);
  // A load that fails is the game's terminal error, which ends vyrtool; a
  // file it could not write fails the run here.
  const ShellCompileResult result = CompileDungeonText(text.c_str());
  if (!VyrToolLoadWritten(compileCommand, text)) return VyrToolFailed;
  // The counts in the log summary's words: on the error line of a failed
  // compile, their lines joined, else on standard output once the module is
  // written. The log goes in place last, once the module is.
  const std::string counts = CompileLogCounts(result.log.warnings, result.log.criticals);
  if (result.log.criticals > 0) {
    if (!VyrToolPlaceCompileLog(compileCommand, text)) return VyrToolFailed;
    std::string line = counts.substr(0, counts.size() - 1);
    line.replace(line.find('\n'), 1, ", ");
    return VyrToolCriticalErrors(compileCommand, text, line + " (see " + logPath + ")");
  }
  if (!VyrToolPlaceCompileLog(compileCommand, text)) return VyrToolFailed;
  fputs(counts.c_str(), stdout);
  return VyrToolDone;
}

}  // namespace
