#include "game/shell/ShellTerminalError.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "game/media/MediaGlobals.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/states/ShellFrame.h"
#include "game/shell/load/ShellCompileLog.h"
#include "game/shell/recording/ShellRecording.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/screens/ShellMenuScreens.h"
#include "game/shell/ShellStartup.h"
#include "game/shell/ShellTestHooks.h"
#include "module/GameGlobals.h"
#include "module/VyrModuleCompileLog.h"
#include "platform/PlatformSystem.h"
#include "platform/PlatformWindow.h"
#include "support/utilFormat.h"
#include "support/utilSafeFile.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellTerminalError")

namespace {

const char* const textHeading = "Critical Error - Terminating Program\n\n";
const char* const textTerminateNow = "\n\nAttempting to terminate now.";
const char* const textCountdown = "ATTEMPTING TO TERMINATE IN %2i SECONDS";

struct TerminalText {
  int32_t code;
  const char* before;  // the code's words before the given text
  const char* after;   // and after it; null when the text is not shown
};
const TerminalText terminalTexts[] = {
    {TerminalCannotOpen, "Can't open file:\n", ""},
    {TerminalOutOfMemory, "", ""},
    {TerminalNoWindow, "Could not create main window.", nullptr},
    {TerminalWrongFileType, "Wrong file type:\n", ""},
    {TerminalDimensions, "", ""},
    {TerminalNoModules, "Could not find any\nVYR module files.", nullptr},
    {TerminalInstallation, "File can not be read:\n", ""},
    {TerminalReadOnly, "File is read-only. Please change the file:\n\n",
     "\n\nto allow writing and try again."},
    {TerminalParseConfig, "Can't parse config file:\n", ""},
    {TerminalRecording, "Can't load recording file:\n", ""},
    {TerminalCorrupt, "File corrupt:\n", ""},
};

TerminalErrorReporter reporter = nullptr;

constexpr int32_t countdownSeconds = 10;
constexpr uint32_t countdownStepMs = 1000;

// A terminal error is being shown, from the moment it is raised until the
// program ends; its message once built, in storage made beforehand.
bool showing = false;
char shownMessage[4096];

// No destructor runs after this: a file still staged (every file a vyrtool
// run writes, until its end) would be left beside its place. The game's
// log written in place keeps its lines.
[[noreturn]] void ExitProgram() {
  fflush(stdout);
  fflush(stderr);
  utilSafeFileRemoveTemporaries(false);
  _exit(TerminalErrorExitCode);
}

// The close message's handling runs the shutdown; the frame loop would then
// end. Nothing of the caller may run on, so the process ends here.
[[noreturn]] void EndProgram() {
  VYR_TRACE();
  // The shutdown would close a compile log still open with the summary of
  // a compile that never ended: no critical error, the module as created.
  AbandonCompileLog();
  if (Shell.MainWindow != nullptr) Vyr_DeInit(false);
  ExitProgram();
}

// A terminal error met while another is shown: raised again by the screen
// that shows it (a bitmap of its box that does not load), its display
// started anew until the stack ran out. It is shown once, without the
// screen and without the shutdown, which may meet it again, and built
// without allocating, as memory may be what ran out.
[[noreturn]] void EndShowingAnother(const char* message) {
  VYR_TRACE(message);
  // The same failure met again (memory that is still out) is told once.
  if (strcmp(message, shownMessage) == 0) ExitProgram();
  if (reporter != nullptr) {
    reporter(message);
  } else {
    static char boxText[4096];
    snprintf(boxText, sizeof boxText, "%s%s", message, textTerminateNow);
    PlatformMessageBox(TerminalErrorCaption, boxText);
  }
  ExitProgram();
}

// TerminalErrorMessage in storage made beforehand.
const char* MessageWithoutAllocating(int32_t code, const char* text) {
  static char message[4096];
  const TerminalText* found = nullptr;
  for (const TerminalText& entry : terminalTexts) {
    if (entry.code != code) continue;
    found = &entry;
    break;
  }
  const bool textShown = found != nullptr && found->after != nullptr;
  snprintf(message, sizeof message, "%s%s%s%s", textHeading, found != nullptr ? found->before : "",
           textShown ? utilTextOrEmpty(text) : "", textShown ? found->after : "");
  return message;
}

[[noreturn]] void ShowTerminalError(const std::string& message) {
  VYR_TRACE(message);
  snprintf(shownMessage, sizeof shownMessage, "%s", message.c_str());
  if (reporter != nullptr) reporter(message);
  if (GameData != nullptr && Media.BootFont != nullptr) {
    // Nobody sees a headless screen: the message goes to standard error too.
    if (PlatformHeadless() && reporter == nullptr) {
      fprintf(stderr, "%s\n%s\n", TerminalErrorCaption, message.c_str());
    }
    // Mended: a recording took the countdown's frames, and its playback
    // played them as the game's own. It ends before them, quietly: no
    // screen would show its message, and memory may be what ran out.
    CloseRecordingFile();
    ChangeProgState(StateTerminalError);
    for (int32_t seconds = countdownSeconds; seconds >= 0; --seconds) {
      Shell.ResultsText = TerminalCountdownText(message, seconds);
      DoFrame();
      ShellWaitMs(countdownStepMs);
    }
  } else {
    if (Shell.MainWindow != nullptr) Shell.MainWindow->Hide();
    if (reporter == nullptr) PlatformMessageBox(TerminalErrorCaption, (message + textTerminateNow).c_str());
  }
  EndProgram();
}

}  // namespace

std::string TerminalErrorMessage(int32_t code, const char* text) {
  VYR_TRACE(code, text);
  std::string message = textHeading;
  for (const TerminalText& entry : terminalTexts) {
    if (entry.code != code) continue;
    message += entry.before;
    if (entry.after != nullptr) message += std::string(utilTextOrEmpty(text)) + entry.after;
    break;
  }
  return message;
}

std::string TerminalCountdownText(const std::string& message, int32_t seconds) {
  return BitmapFontText(message) + "\\\\\\" + utilFormat(textCountdown, seconds);
}

void SetTerminalErrorReporter(TerminalErrorReporter newReporter) { reporter = newReporter; }

std::string TerminalErrorLine(const std::string& message) {
  VYR_TRACE(message);
  std::string line = message.rfind(textHeading, 0) == 0 ? message.substr(strlen(textHeading)) : message;
  std::string joined;
  for (const char c : line) {
    if (c != '\n') {
      joined += c;
    } else if (!joined.empty() && joined.back() != ' ') {
      joined += ' ';
    }
  }
  while (!joined.empty() && joined.back() == ' ') joined.pop_back();
  return joined;
}

void TerminalError(int32_t code, const char* text) {
  VYR_TRACE(code, text);
  if (showing) EndShowingAnother(MessageWithoutAllocating(code, text));
  // Building the message may run out of memory too.
  showing = true;
  ShowTerminalError(TerminalErrorMessage(code, text));
}

void DisplayTerminalError(const std::string& message) {
  VYR_TRACE(message);
  if (showing) EndShowingAnother(message.c_str());
  showing = true;
  ShowTerminalError(message);
}

void ProgStateTerminalError() {
  VYR_TRACE();
  Shell.RedrawRequested = true;
  if (Shell.GameGraphics != nullptr)
    Shell.GameGraphics->SurfaceFill(Shell.GameGraphics->BackBuffer, 1);
  DrawMenuTerminalError();
}
