// vyrtool compile FILE.txt [--data DIR] [--seed N]: compiles a dungeon text
// as the game does, headless, through the game's media callbacks, writes the
// compile log next to the text and, without critical errors, the compiled
// module FILE.VYR.
#include <cstdio>
#include <string>

#include "data/VyrConvertText.h"
#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "module/VyrModuleCompileLog.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolMedia.h"

VYR_TRACE_MODULE("VyrToolCompile")

namespace {

// Runs are repeatable unless a seed is given.
constexpr uint32_t defaultSeed = 1;

// The log of the one compile in progress; the host functions are plain
// functions, so they reach it through here.
struct CompileLog {
  VyrModule* module = nullptr;
  CompileLogWriter writer;
  bool written = false;
  int32_t warnings = 0;
  int32_t criticals = 0;
};
CompileLog* current = nullptr;

void OpenLog(const char* path) {
  VYR_TRACE(path);
  if (current != nullptr && path != nullptr) current->writer.Open(path);
}

void WriteLog(int32_t severity, int32_t line, int32_t item, const char* text) {
  if (current != nullptr) current->writer.Line(current->module, severity, line, item, text);
}

void CloseLog(int32_t warnings, int32_t criticals) {
  VYR_TRACE(warnings, criticals);
  if (current == nullptr) return;
  current->warnings = warnings;
  current->criticals = criticals;
  current->written = current->writer.Close(warnings, criticals);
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
  uint32_t seed = defaultSeed;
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

  CompileLog log;
  VyrToolMedia media(compileCommand, false);
  utilTrackedPtr<VyrData> data(VYR_NEW(VyrData, VyrToolMedia::Callbacks(OpenLog, WriteLog, CloseLog)));
  media.data = data.get();
  if (!VyrToolLoadInstallation(compileCommand, *data, folder, true) || media.TerminalErrors() > 0) {
    return VyrToolFailed;
  }
  RandSetSeed(seed);
  utilTrackedPtr<VyrModule> module(VYR_NEW(VyrModule, data.get(), uint8_t{1}));
  media.module = module.get();
  current = &log;
  log.module = module.get();
  // The load of a text module opens the log beside the text and compiles.
  module->LoadModule(text.c_str());
  current = nullptr;
  printf("Critical Errors: %i\nWarnings       : %i\n", log.criticals, log.warnings);
  if (media.TerminalErrors() > 0) return VyrToolFailed;
  if (!log.written) return VyrToolError(compileCommand, logPath, "cannot be written");
  if (log.criticals > 0) {
    return VyrToolError(compileCommand, text,
                        std::to_string(log.criticals) + " critical errors (see " + logPath + ")");
  }
  if (module->SaveModuleFile(compiled.c_str()) != 0) {
    return VyrToolError(compileCommand, compiled, "cannot be written");
  }
  return VyrToolDone;
}

}  // namespace
