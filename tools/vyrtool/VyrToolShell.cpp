/*
 * Runs the game's shell without a screen for one command and turns its failures into that
 * command's error lines. The constructor sets the shell's globals and hooks, Open makes the window
 * and back ends, and the destructor takes them down. Terminal errors come back through a static
 * reporter that finds its object in currentShell. The free functions tell whether the last dungeon
 * load wrote its files, put the staged log in place, and name the files such a load writes.
 */
#include "tools/vyrtool/VyrToolShell.h"

#include <cstdlib>

#include "game/shell/ShellConfig.h"
#include "game/shell/ShellFileAtWork.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/ShellHosts.h"
#include "game/shell/ShellStartup.h"
#include "game/shell/ShellTerminalError.h"
#include "game/shell/ShellTestHooks.h"
#include "game/shell/load/ShellCompile.h"
#include "module/VyrModule.h"
#include "module/VyrModuleCompileLog.h"
#include "platform/PlatformWindow.h"
#include "support/utilMemory.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolMedia.h"

VYR_TRACE_MODULE("VyrToolShell")

namespace {

// One pointer for the whole process, set by the constructor and cleared by the destructor, so two
// shells must not be alive together: the first to go would leave the other's errors unreported.
const VyrToolShell* currentShell = nullptr;

}  // namespace

VyrToolShell::VyrToolShell(const VyrToolCommand& command, const std::string& file)
    : command_(command), file_(file) {
  VYR_TRACE(command.name, file);
  currentShell = this;
  SetTerminalErrorReporter(ReportTerminalError);
  setenv("VYR_HEADLESS", "1", 1);
  // These are globals, so they go back to their defaults before the few changes below; values from
  // an earlier shell in the same process do not carry over.
  Shell = ShellValues();
  GameSettings = GameSettingValues();
  GameSettings.fullScreen = false;
  GameSettings.screenWidth = VyrToolScreenWidth;
  GameSettings.screenHeight = VyrToolScreenHeight;
  GameSettings.screenBitsPerPixel = VyrToolScreenDepth;
  GameSettings.media.soundLevel = 0;
  GameSettings.media.musicLevel = 0;
  // The hook's clock: no frame waits, not even a terminal error's countdown.
  ShellHooks = ShellTestHookValues();
  ShellHooks.frameMs = 1;
  InstallShellHosts();
  SetCompileLogStaged(true);
}

VyrToolShell::~VyrToolShell() {
  VYR_TRACE();
  // Open sets the window before it calls Vyr_Init, so a failed start is torn down here too, while
  // a shell that was never opened skips this.
  if (Shell.MainWindow != nullptr) Vyr_DeInit(true);
  RemoveShellHosts();
  SetCompileLogStaged(false);
  SetTerminalErrorReporter(nullptr);
  currentShell = nullptr;
}

void VyrToolShell::ReportTerminalError(const std::string& message) {
  VYR_TRACE(message);
  if (currentShell == nullptr) return;
  // The game names no installation file in its message: the step under way tells which.
  const FileAtWorkMark atWork = InnermostFileAtWork();
  const std::string file =
      atWork.path != nullptr && atWork.told == FileAtWorkTold::WithoutText ? atWork.path : currentShell->file_;
  VyrToolError(currentShell->command_, file, "terminal error: " + TerminalErrorLine(message));
}

void VyrToolShell::Names(const std::string& file) {
  VYR_TRACE(file);
  file_ = file;
}

bool VyrToolShell::Open() {
  VYR_TRACE();
  Shell.MainWindow = VYR_NEW(PlatformWindow);
  if (Vyr_Init()) return true;
  VyrToolError(command_, "", "the game's back ends cannot be made");
  return false;
}

bool VyrToolLoadWritten(const VyrToolCommand& command, const std::string& dungeon) {
  VYR_TRACE(command.name, dungeon);
  const ShellCompileResult load = LastDungeonFileLoad();
  if (IsFileText(dungeon.c_str()) && !load.log.written) {
    VyrToolError(command, CompileLogPath(dungeon.c_str()), VyrToolCannotBeWritten(load.log.error));
    return false;
  }
  if (load.saved <= 0) return true;
  VyrToolError(command, CompiledModulePath(dungeon.c_str()), VyrToolCannotBeWritten(load.saveError));
  return false;
}

bool VyrToolPlaceCompileLog(const VyrToolCommand& command, const std::string& dungeon) {
  VYR_TRACE(command.name, dungeon);
  if (PlaceCompileLog()) return true;
  VyrToolError(command, CompileLogPath(dungeon.c_str()), VyrToolCannotBeWritten(CompileLogPlaceError()));
  return false;
}

std::vector<std::string> VyrToolDungeonOutputs(const std::string& dungeon, bool test) {
  VYR_TRACE(dungeon, test);
  // For a text the list is its log, followed by its compiled module when test is false; callers
  // can add the result unasked, as it is empty for a compiled dungeon.
  if (!IsFileText(dungeon.c_str())) return {};
  std::vector<std::string> outputs{CompileLogPath(dungeon.c_str())};
  if (!test) outputs.push_back(CompiledModulePath(dungeon.c_str()));
  return outputs;
}
