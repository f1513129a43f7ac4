#include "game/shell/load/ShellCompile.h"

#include "game/shell/ShellGlobals.h"
#include "game/shell/load/ShellLoad.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellCompile")

std::string CompiledModulePath(const char* textPath) {
  VYR_TRACE(textPath);
  return FilePathWithEnding(textPath, CompiledModuleExtension);
}

ShellCompileResult CompileDungeonText(const char* path) {
  VYR_TRACE(path);
  SetOwnedText(&Shell.DungeonFilePath, path);
  LD(path, false);
  ShellCompileResult result;
  result.log = LastCompileLog();
  result.saved = SaveCompiledModule();
  return result;
}
