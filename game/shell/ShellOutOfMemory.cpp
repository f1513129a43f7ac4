#include "game/shell/ShellOutOfMemory.h"

#include "game/shell/ShellGlobals.h"
#include "game/shell/ShellStartup.h"
#include "game/shell/ShellTerminalError.h"
#include "support/utilOutOfMemory.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellOutOfMemory")

namespace {

// Loads nest (a saved game over its module) but never deeply.
constexpr int deepest = 8;
const char* filesAtWork[deepest];
int depth = 0;

void GameOutOfMemory() {
  VYR_TRACE();
  const char* path = FileAtWorkPath();
  if (path == nullptr) path = Shell.DungeonFilePath;
  TerminalError(TerminalOutOfMemory, path);
}

}  // namespace

FileAtWork::FileAtWork(const char* path) {
  VYR_TRACE(path);
  if (depth < deepest) filesAtWork[depth] = path;
  ++depth;
}

FileAtWork::~FileAtWork() {
  VYR_TRACE();
  --depth;
}

const char* FileAtWorkPath() {
  VYR_TRACE();
  const char* installation = InstallationFileLoading();
  if (installation != nullptr) return installation;
  for (int at = (depth < deepest ? depth : deepest) - 1; at >= 0; --at) {
    if (filesAtWork[at] != nullptr && *filesAtWork[at] != '\0') return filesAtWork[at];
  }
  return nullptr;
}

void InstallShellOutOfMemory() {
  VYR_TRACE();
  utilSetOutOfMemoryHandler(GameOutOfMemory);
}
