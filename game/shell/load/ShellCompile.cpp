#include "game/shell/load/ShellCompile.h"

#include "game/shell/ShellConfig.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/ShellTerminalError.h"
#include "game/shell/load/ShellLoad.h"
#include "module/GameGlobals.h"
#include "module/GameTerminalErrors.h"
#include "module/VyrModule.h"
#include "support/utilFile.h"
#include "support/utilSafeFile.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellCompile")

namespace {

ShellCompileResult lastLoad;
// The compiled module written beside its place in a tool's run, until
// PlaceCompileOutputs puts it there.
utilSafeFile stagedModule;
bool moduleStaged = false;
int modulePlaceError = 0;

// After the load: a compiled module file must be writable, the hall of fame
// goes into it; a compile outside a test game names the compiled file in
// DungeonFilePath and, without critical errors, writes it, unless a tool's
// run already failed for a log it could not write, which leaves every
// other file as it was. The module's write result, -1 when nothing was
// written.
int SaveCompiledModule() {
  VYR_TRACE();
  moduleStaged = false;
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
  if (!CompileLogStaged()) return GameModule->SaveModuleFile(Shell.DungeonFilePath);
  // Put in place at once, the module of a tool's run that then failed (its
  // memory ran out as it went on) was changed while its log stayed the old.
  const int saved = GameModule->StageModuleFile(Shell.DungeonFilePath, stagedModule);
  moduleStaged = saved == 0;
  return saved;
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
  if (result.saved > 0) result.saveError = GameModule->saveError;
  lastLoad = result;
  return result;
}

ShellCompileResult LastDungeonFileLoad() { return lastLoad; }

bool PlaceCompileOutputs() {
  VYR_TRACE();
  modulePlaceError = 0;
  utilSafeFile* module = moduleStaged ? &stagedModule : nullptr;
  moduleStaged = false;
  if (PlaceCompileLog(module)) return true;
  if (module != nullptr) modulePlaceError = module->Error();
  return false;
}

int CompiledModulePlaceError() { return modulePlaceError; }

ShellCompileResult CompileDungeonText(const char* path) {
  VYR_TRACE(path);
  SetOwnedText(&Shell.DungeonFilePath, path);
  return LoadDungeonFile();
}
