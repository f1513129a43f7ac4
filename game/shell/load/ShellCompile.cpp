#include "game/shell/load/ShellCompile.h"

#include "game/shell/ShellConfig.h"
#include "game/shell/ShellFileAtWork.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/ShellTerminalError.h"
#include "game/shell/load/ShellLoad.h"
#include "module/GameGlobals.h"
#include "module/GameTerminalErrors.h"
#include "module/VyrModule.h"
#include "support/utilFile.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellCompile")

namespace {

ShellCompileResult lastLoad;

// After the load: a compiled module file must be writable, the hall of fame
// goes into it; a compile outside a test game names the compiled file in
// DungeonFilePath and, without critical errors, writes it, unless a tool's
// run already failed for a log it could not write, which leaves every
// other file as it was. The module's write result, -1 when nothing was
// written.
int SaveCompiledModule() {
  VYR_TRACE();
  const char* path = Shell.DungeonFilePath;
  if (path == nullptr || GameModule == nullptr) return -1;
  if (!IsFileText(path)) {
    // The hall of fame is written into the compiled file when a game is won.
    if (FileIsReadOnly(path)) TerminalError(TerminalReadOnly, path);
    return -1;
  }
  if (GameSettings.test) return -1;
  SetOwnedText(&Shell.DungeonFilePath, CompiledModulePath(path).c_str());
  if (GameModule->compileCriticals > 0 || CompileLogStagedFailed()) return -1;
  const FileAtWork writing(Shell.DungeonFilePath);
  return GameModule->SaveModuleFile(Shell.DungeonFilePath);
}

}  // namespace

std::string CompiledModulePath(const char* textPath) {
  VYR_TRACE(textPath);
  return FilePathWithEnding(textPath, CompiledModuleExtension);
}

ShellCompileResult LoadDungeonFile() {
  VYR_TRACE(Shell.DungeonFilePath);
  LD(Shell.DungeonFilePath, false);
  ShellCompileResult result;
  result.log = LastCompileLog();
  if (IsFileText(Shell.DungeonFilePath) && !GameSettings.test) BootStep("SAVING VYR MODULE...");
  result.saved = SaveCompiledModule();
  // A write that failed is told here, once for every caller: the results
  // screen said the module was created, and the log said nothing.
  if (result.saved > 0) {
    result.saveError = GameModule->saveError;
    TellCompiledModuleNotWritten(Shell.DungeonFilePath, result.saveError);
  }
  lastLoad = result;
  return result;
}

ShellCompileResult LastDungeonFileLoad() { return lastLoad; }

ShellCompileResult CompileDungeonText(const char* path) {
  VYR_TRACE(path);
  SetOwnedText(&Shell.DungeonFilePath, path);
  return LoadDungeonFile();
}
