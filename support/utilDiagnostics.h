// The diagnostics report written when a program meets a fault it cannot
// survive: a "Diags-YYYYMMDDhhmmss.txt" file with the fault and the trace stack.
#pragma once

#include <string>

#include "support/utilVersion.h"

struct tm;

// The report goes to this folder when the variable is set, else the current one.
constexpr const char* utilDiagnosticsFolderVariable = "VYR_DIAGS_DIR";

// Where the closing messages of both programs ask for the report to be sent.
constexpr const char* utilSupportAddress = "the Vyr project's issue tracker";

// The paragraphs the game's and the editor's crash messages share, as
// literals, so that each message is joined with them where it is written;
// the second takes the support address.
#define VYR_CRASH_DETAILS_WRITTEN "Details of the error have been written to the diagnostic file\n\n"
#define VYR_CRASH_PLEASE_SEND                                       \
  "Please send this file together with a brief description of\n" \
  "what happened before the exception to %s\n\nThankyou!"

// Each program names itself for the report's heading and may hand in how it
// hides its window and shows the closing message (stderr when it does not).
struct utilDiagnosticsHost {
  const char* programName = "Vyr";
  void (*hideWindow)() = nullptr;
  void (*showMessage)(const char* text) = nullptr;
  // A program may word the report itself. Each answers text it builds in
  // storage made beforehand, since nothing may be allocated here: the
  // report's lines before "Stack Dump:", and the closing message, which is
  // shown whether or not the report could be written.
  const char* (*reportHeading)(const char* faultPhrase, const struct tm& local) = nullptr;
  const char* (*closingMessage)(const char* faultPhrase, const char* reportName) = nullptr;
};
void utilDiagnosticsSetHost(const utilDiagnosticsHost& host);

// The heading the game and the editor give their reports, with the
// program's name, the version, the time and the fault, in storage made
// beforehand (a host's reportHeading answers it).
const char* utilDiagnosticsHeading(const char* programName, const char* faultPhrase, const struct tm& local);

// Writes the report naming the fault ("an access violation"; "a recursion"
// replaces it after a trace-stack overflow) and shows the closing message.
// Safe to call from a signal handler: it allocates nothing.
void ExceptionReport(const char* faultPhrase);

// The path of the last report written, empty when none was.
std::string utilDiagnosticsLastReportPath();

constexpr int utilFatalExitCode = 3;
// Reports and ends the process.
void utilFatalFault(const char* faultPhrase);
