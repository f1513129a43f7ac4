/*
 * Words the crash message from facts gathered before any crash. SetDungeonFileName does the work
 * that allocates: it derives the names of the text and the log, notes whether the dungeon is a
 * text, and sizes the shared buffer. CrashMessage then only formats into that buffer, with one
 * wording for a dungeon text and another for the rest. InstallCrashReport hands these functions to
 * the support library.
 */
#include "game/shell/ShellCrashReport.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "game/shell/ShellGlobals.h"
#include "module/GameTerminalErrors.h"
#include "module/VyrModule.h"
#include "platform/PlatformSystem.h"
#include "platform/PlatformWindow.h"
#include "support/utilCrashHandler.h"
#include "support/utilDiagnostics.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellCrashReport")

namespace {

const char* const programName = "VYR";

// The message's lines; a quoted name stands on its own line.
const char* const linesDetected = "%s exception.\n\n";
const char* const linesConfiguration =
    "This may be a result of an error in your configuration file or\n"
    "that VYR has not been installed correctly.\n";
const char* const linesWritten = VYR_CRASH_DETAILS_WRITTEN;
const char* const linesFoundIn = "\n\nwhich can be found in your VYR directory.\n\n";
const char* const linesPleaseSend = VYR_CRASH_PLEASE_SEND;
const char* const linesTextModule =
    "This may be a result of an error in your dungeon text file.\n"
    "Please check the log file\n\n";
const char* const linesCorrect =
    "\n\nfor errors and correct them before taking any further action.\n\n"
    "If there are no errors in your log file and the exception still\n"
    "occurs, please send the diagnostic and dungeon source files\n\n";
const char* const linesTextSend =
    "\n\ntogether with a brief description of what happened before the\n"
    "exception to %s\n\nThankyou!";
const char* const quotedName = "           \"%s\"";

// Room for the longest message besides the names it quotes.
constexpr size_t messageRoom = 2048;

std::string dungeonFileName;
// The name with "TXT" and with "LOG" in place of its last three characters.
std::string textCopy;
std::string logCopy;
bool textModule = false;
std::vector<char> message(messageRoom);

// Writes into message from the offset without passing its end.
class MessageWriter {
 public:
  // snprintf returns the length it wanted, not what it stored, so a cut piece pushes used_ to the
  // end or past it and later calls add nothing. With 2048 bytes and used_ at 2040, a piece of 20
  // characters stores 7 and a null, and used_ becomes 2060. A format without %s ignores the
  // argument.
  void Add(const char* format, const char* argument = nullptr) {
    if (used_ >= message.size()) return;
    const int written = snprintf(message.data() + used_, message.size() - used_, format, argument);
    if (written > 0) used_ += static_cast<size_t>(written);
  }
  void Quoted(const char* name) { Add(quotedName, name); }

 private:
  size_t used_ = 0;
};

void HideWindow() {
  // The crash handler is installed before the window is made, so a crash may come while there is
  // none.
  if (Shell.MainWindow != nullptr) Shell.MainWindow->Hide();
}

void ShowCrashMessage(const char* text) { PlatformMessageBox(TerminalErrorCaption, text); }

}  // namespace

const std::string& DungeonFileName() { return dungeonFileName; }

void SetDungeonFileName(const char* name) {
  VYR_TRACE(name);
  dungeonFileName = utilTextOrEmpty(name);
  // Cleared first, so that a short name does not keep the text and log of the dungeon before it.
  textModule = false;
  textCopy.clear();
  logCopy.clear();
  // "HALL.DAT" gives "HALL.TXT" and "HALL.LOG". A name of three characters or fewer has no stem,
  // gets neither, and counts as no text.
  if (dungeonFileName.size() > 3) {
    const std::string stem = dungeonFileName.substr(0, dungeonFileName.size() - 3);
    textCopy = stem + "TXT";
    logCopy = stem + "LOG";
    textModule = IsFileText(dungeonFileName.c_str());
  }
  message.assign(messageRoom + textCopy.size() + logCopy.size(), '\0');
}

const char* CrashReportHeading(const char* faultPhrase, const struct tm& local) {
  return utilDiagnosticsHeading(programName, faultPhrase, local);
}

// The result points into the shared buffer: the next call overwrites it, and SetDungeonFileName
// may move it.
const char* CrashMessage(const char* faultPhrase, const char* reportName) {
  MessageWriter writer;
  writer.Add(CrashMessageOpening);
  writer.Add(linesDetected, faultPhrase);
  if (textModule) {
    writer.Add(linesTextModule);
    writer.Quoted(logCopy.c_str());
    writer.Add(linesCorrect);
    writer.Quoted(reportName);
    writer.Add("\n");
    writer.Quoted(textCopy.c_str());
    writer.Add(linesTextSend, utilSupportAddress);
    return message.data();
  }
  // Without a dungeon name the configuration is the likelier cause, so only then is it mentioned.
  if (dungeonFileName.empty()) writer.Add(linesConfiguration);
  writer.Add(linesWritten);
  writer.Quoted(reportName);
  writer.Add(linesFoundIn);
  writer.Add(linesPleaseSend, utilSupportAddress);
  return message.data();
}

void InstallCrashReport() {
  VYR_TRACE();
  if (message.empty()) SetDungeonFileName("");
  utilDiagnosticsHost host;
  host.programName = programName;
  host.hideWindow = HideWindow;
  host.showMessage = ShowCrashMessage;
  host.reportHeading = CrashReportHeading;
  host.closingMessage = CrashMessage;
  // The host is set before the handler, so that the first signal caught already finds the game's
  // words.
  utilDiagnosticsSetHost(host);
  utilInstallCrashHandler();
}
