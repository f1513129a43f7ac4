/*
 * Supplies the editor's texts for a crash to the support library, which calls back for the
 * heading, the closing message and the message box. EditInstallCrashReport has to run once at
 * start for this to take effect.
 */
#include "editor/core/app/VyrEditCrashReport.h"

#include <cstdio>
#include <ctime>

#include "editor/core/EditPrompt.h"
#include "support/utilCrashHandler.h"
#include "support/utilDiagnostics.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditCrashReport")

namespace {

const char* const programName = "Vyr Editor";
const char* const messageFormat =
    "Vyr Editor has detected %.200s exception.\n\n"
    "This may be a result of an error in the file you are editing or\n"
    "that Vyr has not been installed correctly.\n"
    VYR_CRASH_DETAILS_WRITTEN
    "           \"%.1000s\"\n\n"
    "which can be found in your Vyr directory.\n\n"
    VYR_CRASH_PLEASE_SEND;

// Made before any crash: nothing may be allocated while the report is written.
char message[4096];

void ShowMessage(const char* text) {
  EditCurrentPrompt().Message(EditCrashCaption, text, EditPromptIcon::Error, EditPromptButtons::Ok);
}

}  // namespace

const char* EditCrashReportHeading(const char* faultPhrase, const struct tm& local) {
  return utilDiagnosticsHeading(programName, faultPhrase, local);
}

// Fills the one static buffer, so the next call overwrites the text returned before. The
// precisions in the format limit the fault phrase to 200 characters and the report name to 1000,
// and snprintf cuts off whatever exceeds the buffer.
const char* EditCrashMessage(const char* faultPhrase, const char* reportName) {
  snprintf(message, sizeof message, messageFormat, faultPhrase, reportName, utilSupportAddress);
  return message;
}

void EditInstallCrashReport() {
  VYR_TRACE();
  utilDiagnosticsHost host;
  host.programName = programName;
  host.showMessage = ShowMessage;
  host.reportHeading = EditCrashReportHeading;
  host.closingMessage = EditCrashMessage;
  utilDiagnosticsSetHost(host);
  // Installed after the host is set, so that a signal caught from here on finds the editor's
  // words.
  utilInstallCrashHandler();
}
