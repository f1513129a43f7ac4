/*
 * Passes error log entries on to three callbacks given by the owner: one when the log is made, one
 * for each entry, one when it is destroyed. A log that is not enabled calls none of them, and a
 * null callback is skipped. Errors and warnings carry the line and item numbers last set, and are
 * counted whether or not they are written.
 */
#include "support/VyrErrorLog.h"

#include <cstdio>

#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrErrorLog")

namespace {

// Texts of this module.
constexpr const char* textCantOpenFile = "Can't open file \"%s\".";
constexpr const char* textReadingFile = "---- Reading file \"%s\" ----";

}  // namespace

VyrErrorLog::VyrErrorLog(VyrOpenErrorLogCallback open, VyrMakeErrorLogCallback write,
                         VyrCloseErrorLogCallback close, const char* openArgument,
                         bool enabledFlag)
    : openFunction(open), writeFunction(write), closeFunction(close), enabled(enabledFlag) {
  VYR_TRACE(openArgument, enabledFlag);
  if (enabled && openFunction != nullptr) openFunction(openArgument);
}

VyrErrorLog::~VyrErrorLog() {
  VYR_TRACE();
  // The warnings go first, then the criticals.
  if (enabled && closeFunction != nullptr) closeFunction(warningCount, criticalCount);
}

void VyrErrorLog::Write(int32_t severity, int32_t line, int32_t item, const char* text) {
  VYR_TRACE(severity, line, item, text);
  if (enabled && writeFunction != nullptr) writeFunction(severity, line, item, text);
}

void VyrErrorLog::WriteToErrorLogCritical(const char* text) {
  VYR_TRACE(text);
  Write(VyrErrorLogCritical, lineNumber, itemNumber, text);
  // Counted outside Write, so ErrorLogGetCriticals is right for a disabled log too.
  ++criticalCount;
}

void VyrErrorLog::WriteToErrorLogWarning(const char* text) {
  VYR_TRACE(text);
  Write(VyrErrorLogWarning, lineNumber, itemNumber, text);
  ++warningCount;
}

void VyrErrorLog::ErrorLogSetLineNumber(int32_t line) {
  VYR_TRACE(line);
  // Stays in force for later entries until it is set again.
  lineNumber = line;
}

void VyrErrorLog::ErrorLogSetItemNumber(int32_t item) {
  VYR_TRACE(item);
  itemNumber = item;
}

int32_t VyrErrorLog::ErrorLogGetCriticals() const {
  VYR_TRACE();
  return criticalCount;
}

void VyrErrorLog::ErrorCantOpenFile(const char* path) {
  VYR_TRACE(path);
  char message[messageCapacity];
  // A path too long for the buffer is cut off, and the text still ends in a null.
  snprintf(message, sizeof message, textCantOpenFile, utilTextOrEmpty(path));
  WriteToErrorLogCritical(message);
}

void VyrErrorLog::WarningReadingFile(const char* path) {
  VYR_TRACE(path);
  // Write would drop the entries anyway; this saves building the text.
  if (!enabled) return;
  char message[messageCapacity];
  snprintf(message, sizeof message, textReadingFile, utilTextOrEmpty(path));
  // A heading between two blank entries, with 0 for line and item because it belongs to no place
  // in a file. It raises neither count.
  Write(VyrErrorLogText, 0, 0, "");
  Write(VyrErrorLogText, 0, 0, message);
  Write(VyrErrorLogText, 0, 0, "");
}
