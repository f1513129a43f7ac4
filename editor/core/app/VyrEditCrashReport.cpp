#include "editor/core/app/VyrEditCrashReport.h"

#include <cstdio>
#include <ctime>

#include "editor/core/EditPrompt.h"
#include "support/utilCrashHandler.h"
#include "support/utilDiagnostics.h"
#include "support/utilTrace.h"
#include "support/utilVersion.h"

VYR_TRACE_MODULE("VyrEditCrashReport")

namespace {

const char* const version = "V" VYR_VERSION;
const char* const programName = "Vyr Editor";
const char* const headingFormat = "Vyr Editor (%s) Diagnostic file - %s\nError:\n  %.200s exception.\n\n";
const char* const messageFormat =
    "Vyr Editor has detected %.200s exception.\n\n"
    "This may be a result of an error in the file you are editing or\n"
    "that Vyr has not been installed correctly.\n"
    "Details of the error have been written to the diagnostic file\n\n"
    "           \"%.1000s\"\n\n"
    "which can be found in your Vyr directory.\n\n"
    "Please send this file together with a brief description of\n"
    "what happened before the exception to %s\n\nThankyou!";

// Made before any crash: nothing may be allocated while the report is written.
char heading[512];
char message[4096];

void ShowMessage(const char* text) {
  EditCurrentPrompt().Message(EditCrashCaption, text, EditPromptIcon::Error, EditPromptButtons::Ok);
}

}  // namespace

const char* EditCrashReportHeading(const char* faultPhrase, const struct tm& local) {
  char when[64];
  if (asctime_r(&local, when) == nullptr) when[0] = '\0';
  snprintf(heading, sizeof heading, headingFormat, version, when, faultPhrase);
  return heading;
}

const char* EditCrashMessage(const char* faultPhrase, const char* reportName) {
  snprintf(message, sizeof message, messageFormat, faultPhrase, reportName, utilSupportAddress);
  return message;
}

void EditInstallCrashReport() {
  VYR_TRACE();
  utilDiagnosticsHost host;
  host.programName = programName;
  host.version = version;
  host.showMessage = ShowMessage;
  host.reportHeading = EditCrashReportHeading;
  host.closingMessage = EditCrashMessage;
  utilDiagnosticsSetHost(host);
  utilInstallCrashHandler();
}
