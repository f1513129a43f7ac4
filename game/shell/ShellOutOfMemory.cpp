/*
 * Routes a failed allocation to terminal error 3. The handler asks for the path when memory runs
 * out, not when it is installed.
 */
#include "game/shell/ShellOutOfMemory.h"

#include "game/shell/ShellFileAtWork.h"
#include "game/shell/ShellTerminalError.h"
#include "support/utilOutOfMemory.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellOutOfMemory")

namespace {

void GameOutOfMemory() {
  VYR_TRACE();
  TerminalError(TerminalOutOfMemory, FileAtWorkText());
}

}  // namespace

void InstallShellOutOfMemory() {
  VYR_TRACE();
  utilSetOutOfMemoryHandler(GameOutOfMemory);
}
