#include "game/shell/ShellMain.h"

#include <cstdio>
#include <cstring>

#include "data/VyrDataInit.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/ShellCrashReport.h"
#include "game/shell/states/ShellFrame.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/ShellHosts.h"
#include "game/shell/ShellFileAtWork.h"
#include "game/shell/ShellOutOfMemory.h"
#include "game/shell/input/ShellInputScript.h"
#include "game/shell/input/ShellKeyboard.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/recording/ShellRecording.h"
#include "game/shell/ShellSoakChecks.h"
#include "game/shell/ShellStartup.h"
#include "game/shell/ShellTerminalError.h"
#include "game/shell/ShellTestHooks.h"
#include "platform/PlatformKeys.h"
#include "platform/PlatformSystem.h"
#include "platform/PlatformWindow.h"
#include "support/utilAllocationFailure.h"
#include "support/utilB.h"
#include "support/utilFile.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellMain")

namespace {

const char* const windowTitle = "Vyrhold";
constexpr int hookUsageExitCode = 2;

int32_t LowByte(int32_t result) { return result & 0xFF; }

int32_t WndProcPlaying(PlatformWindow* window, const PlatformMessage& message) {
  VYR_TRACE(message.message, message.wparam);
  switch (message.message) {
    case PlatformMsgKeyDown:
      KeyPressed(window, message.wparam);
      return 0;
    case PlatformMsgKeyUp:
      return LowByte(OnWMKeyUp(window, message.wparam));
    case PlatformMsgSysKeyDown:
      if (message.wparam == KeyF10) KeyPressed(window, message.wparam);
      return 0;
    case PlatformMsgMouseMove:
      return LowByte(OnMouseMove(window, message.x, message.y));
    case PlatformMsgLButtonDown:
      return LowByte(OnLMouseButtonDown(window, message.x, message.y));
    case PlatformMsgLButtonUp:
      return LowByte(OnLMouseButtonUp(window, message.x, message.y));
    case PlatformMsgRButtonDown:
      return LowByte(OnRMouseButtonDown(window, message.x, message.y));
    default:
      return 0;
  }
}

// During playback only Q (back to normal play) and Esc (pause) count.
int32_t WndProcPlayback(const PlatformMessage& message) {
  VYR_TRACE(message.message, message.wparam);
  if (message.message != PlatformMsgKeyDown) return 0;
  if (message.wparam == KeyLetterQ) {
    PlaybackFinish();
    ChangeProgState(StateQuitCredits);
  } else if (message.wparam == KeyEscape) {
    PlaybackPaused = !PlaybackPaused;
  }
  return 0;
}

// An installation bundle must read whole; else terminal error 12 with its
// path, which memory that runs out names too.
void CheckInstallationFile(const char* file) {
  VYR_TRACE(file);
  const FileAtWork atWork(file);
  utilB bundle;
  if (bundle.Create(file) != utilBLoaded) TerminalError(TerminalInstallation, file);
}

}  // namespace

void VerifyInstallation() {
  VYR_TRACE();
  // A crash before the configuration is read names the configuration.
  SetDungeonFileName("");
  // The start-up data and the objects first, then the rest as they load.
  CheckInstallationFile(InitFileInit);
  CheckInstallationFile(InitFileObjects);
  for (const InitStep& step : InitSteps) {
    if (strcmp(step.file, InitFileInit) != 0 && strcmp(step.file, InitFileObjects) != 0) {
      CheckInstallationFile(step.file);
    }
  }
  if (!FileExists(ConfigFileName)) TerminalError(TerminalInstallation, ConfigFileName);
}

bool CreateMainWindow() {
  VYR_TRACE();
  // A window of half the size until SetWindowStyle gives it its own.
  Shell.MainWindow = PlatformWindow::Create(windowTitle, GameSettings.screenWidth / 2,
                                            GameSettings.screenHeight / 2);
  if (Shell.MainWindow == nullptr) TerminalError(TerminalNoWindow);
  if (!GameSettings.fullScreen) SetWindowStyle();
  // The game draws its own pointer over the window.
  Shell.MainWindow->ShowCursor(false);
  Shell.MainWindow->Show();
  return true;
}

void SetWindowStyle() {
  VYR_TRACE();
  if (Shell.MainWindow == nullptr) return;
  Shell.MainWindow->SetStyle(GameSettings.fullScreen, GameSettings.screenWidth,
                             GameSettings.screenHeight);
}

int32_t WndProc(PlatformWindow* window, const PlatformMessage& message) {
  VYR_TRACE(message.message);
  switch (message.message) {
    case PlatformMsgClose:
      Vyr_DeInit();
      PostQuitMessage(0);
      return 0;
    case PlatformMsgActivateApp:
      Shell.AppActive = message.wparam != 0;
      return 0;
    default:
      return PlaybackActive ? WndProcPlayback(message) : WndProcPlaying(window, message);
  }
}

bool PumpMessage(const PlatformMessage& message) {
  VYR_TRACE(message.message);
  if (message.message == PlatformMsgQuit) {
    PostQuitMessage(static_cast<int32_t>(message.wparam));
  } else {
    WndProc(Shell.MainWindow, message);
  }
  return Shell.QuitPosted;
}

bool MainLoopPass() {
  VYR_TRACE();
  if (Shell.QuitPosted) return false;
  PlatformMessage message;
  if (!PlaybackActive) Shell.FrameClock = ReadFrameClock();
  const bool waiting = Shell.MainWindow != nullptr && Shell.MainWindow->PollMessage(&message);
  if (waiting) return !PumpMessage(message);
  if (!PlaybackActive) {
    InputScriptPass();
    // A playback the script's key has just started takes its first frame
    // from the recording, as it does after a key of the window.
    if (!PlaybackActive) DoFrame();
  } else if (!PlaybackPaused) {
    Playback();
  }
  ShellSoakPass();
  // The hook's end is a normal close.
  if (ShellHooks.exitAfter != 0 && ShellHooks.framesRun >= ShellHooks.exitAfter &&
      Shell.MainWindow != nullptr) {
    Shell.MainWindow->PostMessage(PlatformMessage{PlatformMsgClose, 0, 0, 0});
  }
  return !Shell.QuitPosted;
}

int WinMain(const char* commandLine) {
  VYR_TRACE(commandLine);
  InstallCrashReport();
  // SIGINT and SIGTERM close the game as its window's close does.
  PlatformCatchTermination();
  InstallShellOutOfMemory();
  std::string hookError;
  if (!utilArmAllocationFailure(&hookError) || !ReadShellTestHooks(&hookError)) {
    fprintf(stderr, "%s\n", hookError.c_str());
    return hookUsageExitCode;
  }
  InstallShellHosts();
  VerifyInstallation();
  InitFile();
  if (commandLine != nullptr && *commandLine != '\0') {
    SetOwnedText(&Shell.DungeonFilePath, commandLine);
    SetDungeonFileName(commandLine);
  }
  CreateMainWindow();
  if (!Vyr_Init()) return 1;
  if (!GameSettings.fullScreen) SetWindowStyle();
  Shell.MainWindow->Show();
  while (MainLoopPass()) {
  }
  return Shell.QuitCode;
}
