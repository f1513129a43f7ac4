/*
 * Reads tokens from the caller's open reader and sends whatever is wrong to an error log that may
 * or may not be open. A caller moves to a line with GetNextLine, takes its tokens with
 * GetNextString and finishes with EndOfLine, which reports what is left over. A missing token
 * becomes a critical message and a sentinel text, so callers get no null pointer and can go on to
 * find further faults. The reader's line number is passed to the log on each new line, so the
 * messages that follow refer to it.
 */
#include "data/convert/VyrConvertText.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/VyrData.h"
#include "data/convert/ConvertOptionKeys.h"
#include "support/VyrErrorLog.h"
#include "support/utilFileConfig.h"
#include "support/utilMemory.h"
#include "support/utilFormat.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("VyrConvertText")

const char* const ConvertNoMoreStrings = "@@@NO-MORE-STRINGS@@@";
// GetNextLineString can return either sentinel: this one when no line is left in the section,
// ConvertNoMoreStrings when the line holds no token.
const char* const ConvertEndOfSection = "@@@END-OF-SECTION@@@";

namespace {

constexpr const char* messageNoStrings =
    "No strings found on current line. Line begins with \"%s\"";
constexpr const char* messageMissingParameter =
    "Could not get parameter %i on line number %i. Line begins with \"%s\"";
constexpr const char* messageSurplusParameter =
    "Found additional parameter \"%s\" on line number %i. Expecting only %i parameters. Line "
    "begins with \"%s\"";
constexpr const char* messageEndOfSection = "Unexpected end of section.";

const char* LineText(utilFileConfig* file) {
  const char* line = file->GetCurrentLine();
  return utilTextOrEmpty(line);
}

}  // namespace

VyrConvertText::VyrConvertText(VyrData* owner) : data(owner), errorLog(nullptr) {
  VYR_TRACE(owner);
  // Each value starts as an empty text in its own buffer, so it can be read before the first
  // split. These pointers lead into the object itself, so a memberwise copy would point at the
  // buffers of the original.
  for (int i = 0; i < ConvertValueCount; ++i) {
    valueBuffers[i][0] = '\0';
    values[i] = valueBuffers[i];
  }
  workBuffer[0] = '\0';
}

VyrConvertText::~VyrConvertText() {
  VYR_TRACE();
  CloseErrorLog();
}

// --- Error log -----------------------------------------------------------------

void VyrConvertText::OpenErrorLog(const char* argument, bool enabled) {
  VYR_TRACE(argument, enabled);
  // The old log has to go first, because the assignment below overwrites the only pointer to it.
  CloseErrorLog();
  const VyrDataCallbacks& host = data->callbacks;
  errorLog = VYR_NEW(VyrErrorLog, host.OpenErrorLog, host.MakeErrorLog, host.CloseErrorLog,
                     argument, enabled);
}

void VyrConvertText::CloseErrorLog() {
  VYR_TRACE();
  VYR_DELETE(errorLog);
}

void VyrConvertText::WriteToErrorLogCritical(const char* text) {
  VYR_TRACE(text);
  if (errorLog != nullptr) errorLog->WriteToErrorLogCritical(text);
}

void VyrConvertText::WriteToErrorLogWarning(const char* text) {
  VYR_TRACE(text);
  if (errorLog != nullptr) errorLog->WriteToErrorLogWarning(text);
}

void VyrConvertText::ErrorLogSetLineNumber(int line) {
  VYR_TRACE(line);
  if (errorLog != nullptr) errorLog->ErrorLogSetLineNumber(line);
}

void VyrConvertText::ErrorLogSetItemNumber(int item) {
  VYR_TRACE(item);
  if (errorLog != nullptr) errorLog->ErrorLogSetItemNumber(item);
}

void VyrConvertText::ErrorCantOpenFile(const char* path) {
  VYR_TRACE(path);
  if (errorLog != nullptr) errorLog->ErrorCantOpenFile(path);
}

void VyrConvertText::WarningReadingFile(const char* path) {
  VYR_TRACE(path);
  if (errorLog != nullptr) errorLog->WarningReadingFile(path);
}

// Zero also stands for no open log, so the count has to be read before CloseErrorLog destroys it.
int VyrConvertText::ErrorLogGetCriticals() const {
  VYR_TRACE();
  return errorLog != nullptr ? errorLog->ErrorLogGetCriticals() : 0;
}

// The message is formatted even when no log is open, so the arguments must match the format in
// either case.
void VyrConvertText::ReportCritical(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = utilFormatV(format, arguments);
  va_end(arguments);
  WriteToErrorLogCritical(text.c_str());
}

void VyrConvertText::ReportWarning(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = utilFormatV(format, arguments);
  va_end(arguments);
  WriteToErrorLogWarning(text.c_str());
}

// --- Token stream ----------------------------------------------------------------

int VyrConvertText::GetNextLine(utilFileConfig* file) {
  VYR_TRACE(file);
  int count = file->GetNextLine();
  // Set before the warning below, so that the warning carries the new line's number. A count of -1
  // passes through without a message.
  ErrorLogSetLineNumber(file->GetLineNumber());
  if (count == 0) {
    ErrorLogSetItemNumber(0);
    ReportWarning(messageNoStrings, LineText(file));
  }
  return count;
}

const char* VyrConvertText::PeekNextString(utilFileConfig* file) {
  VYR_TRACE(file);
  const char* token = file->PeekNextString();
  if (token != nullptr) return token;
  // Peeking does not count the token, so 1 is added to name the missing one; GetNextString needs
  // no such addition.
  ReportCritical(messageMissingParameter, file->GetStringNumber() + 1, file->GetLineNumber(),
                 LineText(file));
  return ConvertNoMoreStrings;
}

const char* VyrConvertText::GetNextString(utilFileConfig* file) {
  VYR_TRACE(file);
  const char* token = file->GetNextString();
  if (token != nullptr) return token;
  // The reader has already counted the missing token.
  ReportCritical(messageMissingParameter, file->GetStringNumber(), file->GetLineNumber(),
                 LineText(file));
  return ConvertNoMoreStrings;
}

void VyrConvertText::EndOfLine(utilFileConfig* file) {
  VYR_TRACE(file);
  if (!file->HasMoreStrings()) return;
  // Read before the surplus token is fetched, since fetching counts it too. With a key and three
  // parameters taken this is 4, and the message says 3 were expected.
  int taken = file->GetStringNumber();
  const char* surplus = file->GetNextString();
  // The first token is the line's key, so taken - 1 parameters were read.
  ReportCritical(messageSurplusParameter, utilTextOrEmpty(surplus), file->GetLineNumber(),
                 taken - 1, LineText(file));
}

const char* VyrConvertText::GetNextLineString(utilFileConfig* file) {
  VYR_TRACE(file);
  // Checked before moving on, so that the next section's '[' line stays unread for whoever reads
  // that section.
  if (IsEndOfSection(file)) {
    ReportCritical("%s", messageEndOfSection);
    return ConvertEndOfSection;
  }
  GetNextLine(file);
  const char* token = GetNextString(file);
  EndOfLine(file);
  return token;
}

bool VyrConvertText::IsEndOfSection(utilFileConfig* file) {
  VYR_TRACE(file);
  const char* next = file->PeekNextLine();
  return next == nullptr || next[0] == '[';
}

bool VyrConvertText::IsEndOfText(utilFileConfig* file) {
  VYR_TRACE(file);
  const char* next = file->PeekNextLine();
  // Only the first four characters are compared, so whatever follows TEXT on the line does not
  // matter here. The null test must come first, as strncmp needs a real string.
  return next == nullptr || strncmp(next, OptionKey::Text, strlen(OptionKey::Text)) != 0;
}
