// vyrtool compile FILE.txt [--data DIR] [--seed N]: compiles a dungeon text
// as the game does, headless: the game's loader loads it into the game's
// catalogue (so the compiled portraits carry their colour columns), the
// compile log goes next to the text and, without critical errors, the
// module is saved as the game saves it, as FILE.VYR.
#include <cstdio>
#include <string>

#include "data/VyrData.h"
#include "game/media/VyrMediaCallbacks.h"
#include "game/shell/load/ShellCompileLog.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/load/ShellLoad.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "module/VyrModuleCompileLog.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolShell.h"

VYR_TRACE_MODULE("VyrToolCompile")

namespace {


// The counts of the one compile in progress; the game's log callbacks write
// the log and the compile results, these count as well.
struct CompileCounts {
  int32_t warnings = 0;
  int32_t criticals = 0;
};
CompileCounts counts;

void CloseLog(int32_t warnings, int32_t criticals) {
  VYR_TRACE(warnings, criticals);
  counts.warnings = warnings;
  counts.criticals = criticals;
  Vyr::CloseErrorLog(warnings, criticals);
}

int RunCompile(const VyrToolArguments& arguments);

const VyrToolCommand compileCommand(
    "compile", "FILE.txt [--data DIR] [--seed N]",
    "compiles a dungeon text against the installation in DIR (default: here), writes "
    "FILE.log and, without critical errors, FILE.VYR; exit 1 when there are critical errors",
    RunCompile);

int RunCompile(const VyrToolArguments& arguments) {
  VYR_TRACE();
  std::string text;
  std::string folder = ".";
  uint32_t seed = VyrToolDefaultSeed;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--data" && i + 1 < arguments.size()) {
      folder = arguments[++i];
    } else if (argument == "--seed" && i + 1 < arguments.size()) {
      if (!VyrToolParseSeed(arguments[++i], &seed)) return VyrToolUsageError(compileCommand);
    } else if (text.empty() && argument.rfind("--", 0) != 0) {
      text = argument;
    } else {
      return VyrToolUsageError(compileCommand);
    }
  }
  if (text.empty()) return VyrToolUsageError(compileCommand);
  // Only a text is compiled; a compiled module would be written over itself.
  if (!IsFileText(text.c_str())) {
    return VyrToolUsageError(compileCommand, text + ": not a dungeon text; compile needs a .txt file");
  }
  const std::string logPath = CompileLogPath(text.c_str());
  const std::string compiled = text.substr(0, text.size() - 3) + "VYR";
  if (!VyrToolInputFile(compileCommand, text) || !VyrToolOutputFile(compileCommand, logPath) ||
      !VyrToolOutputFile(compileCommand, compiled)) {
    return VyrToolFailed;
  }

  VyrToolShell shell(compileCommand, text);
  if (!shell.Open()) return VyrToolFailed;
  GameData = VYR_NEW(VyrData, MediaCallbacks(Vyr::OpenErrorLog, Vyr::MakeErrorLog, CloseLog));
  if (!VyrToolLoadInstallation(compileCommand, *GameData, folder, true)) return VyrToolFailed;
  counts = CompileCounts{};
  SetOwnedText(&Shell.DungeonFilePath, text.c_str());
  RandSetSeed(seed);
  // A load that fails is the game's terminal error, which ends vyrtool.
  LD(text.c_str(), false);
  printf("Critical Errors: %i\nWarnings       : %i\n", counts.criticals, counts.warnings);
  if (!LastCompileLogWritten()) return VyrToolError(compileCommand, logPath, "cannot be written");
  if (counts.criticals > 0) {
    return VyrToolError(compileCommand, text,
                        std::to_string(counts.criticals) + " critical errors (see " + logPath + ")");
  }
  if (SaveCompiledModule() != 0) return VyrToolError(compileCommand, compiled, "cannot be written");
  return VyrToolDone;
}

}  // namespace
