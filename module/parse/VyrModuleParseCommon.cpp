/*
 * Carries the parts of the section parsers that need no template: message formatting, owned text
 * copies, the repeat check and the skipping of lines. ParseKeyedSection, in the header, calls the
 * two report functions here, one during its loop and one after it. ParseRoomForEntry is asked
 * before each entry and, once a section is full, uses ParseSkipSection to leave the reader at the
 * section's end. Errors go to the module's log and parsing carries on.
 */
#include "module/parse/VyrModuleParseCommon.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "module/parse/VyrModuleParse.h"
#include "support/utilFileConfig.h"
#include "support/utilFormat.h"

VYR_TRACE_MODULE("VyrModuleParseCommon")

namespace {

constexpr const char* messageAlreadyDefined = "%s already defined.";
constexpr const char* messageNotSupported = "%s option \"%s\" not supported.";
constexpr const char* messageNotFound = "%s option \"%s\" not found.";
constexpr const char* messageAddOnly = "Unknown add identifier \"%s\". Expecting ADD.";
constexpr const char* messageSectionFull =
    "%s holds more than %i entries. Line %i and the rest of the section are not read.";

}  // namespace

void ParseCritical(VyrModule* module, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const std::string text = utilFormatV(format, arguments);
  va_end(arguments);
  module->WriteToErrorLogCritical(text.c_str());
}

void ParseWarning(VyrModule* module, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const std::string text = utilFormatV(format, arguments);
  va_end(arguments);
  module->WriteToErrorLogWarning(text.c_str());
}

void ParseSetText(char*& field, const char* text, utilMemoryCategory category) {
  VYR_TRACE(text);
  // The old text is freed before the new one is copied, so text must not point into the field
  // itself.
  VYR_FREE(field, category);
  VYR_STRALLOC(field, text, category);
}

char* ParseCopyText(const char* text, utilMemoryCategory category) {
  VYR_TRACE(text, category);
  char* copy = nullptr;
  // A null text stays null instead of becoming an empty copy, so a caller can still tell the two
  // apart.
  if (text != nullptr) VYR_STRALLOC(copy, text, category);
  return copy;
}

bool ParseAlreadyDefined(VyrModule* module, int section, const char* prefix) {
  VYR_TRACE(section, prefix);
  if (module->sectionDefined[section] == 0) return false;
  ParseCritical(module, messageAlreadyDefined, prefix);
  return true;
}

void ParseReportUnsupported(VyrModule* module, const char* prefix, const char* token) {
  VYR_TRACE(prefix, token);
  ParseCritical(module, messageNotSupported, prefix, token);
}

void ParseReportKeys(VyrModule* module, const char* prefix, const char* const* keys,
                     const char* const* reportNames, const std::vector<bool>& found) {
  VYR_TRACE(prefix);
  const size_t count = found.size();
  // Walks the keys group by group. With the names A, A, B and only the second key found, the first
  // group spans indexes 0 and 1 and counts as found, then B is reported. Names are compared by
  // pointer, so equal spelling alone does not join two keys. Without report names each key is a
  // group of its own.
  for (size_t first = 0; first < count;) {
    const char* name = reportNames != nullptr ? reportNames[first] : keys[first];
    size_t end = first + 1;
    while (end < count && reportNames != nullptr && reportNames[end] == name) ++end;
    bool any = false;
    for (size_t i = first; i < end; ++i) any = any || found[i];
    if (!any) ParseCritical(module, messageNotFound, prefix, name);
    first = end;
  }
}

void ParseReadAddWord(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  // The word is consumed whatever it is, so the caller goes on with the second token in either
  // case.
  const char* word = module->converter->GetNextString(reader);
  if (strcmp(word, wordAdd) != 0) ParseCritical(module, messageAddOnly, word);
}

void ParseSkipSection(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  // The reader itself, so that skipped lines draw no messages of their own.
  while (!module->converter->IsEndOfSection(reader)) reader->GetNextLine();
}

bool ParseRoomForEntry(VyrModule* module, utilFileConfig* reader, const char* prefix, int count) {
  VYR_TRACE(prefix, count);
  // A count of 9999 still passes and makes the 10000th entry; a count of 10000 stops the section.
  if (count < SectionEntryCapacity) return true;
  // The first line that does not fit is named, then dropped with the rest.
  reader->GetNextLine();
  const int line = reader->GetLineNumber();
  // The line was fetched from the reader directly, past the converter, so the log is told its
  // number here before the message is written.
  module->ErrorLogSetLineNumber(line);
  ParseCritical(module, messageSectionFull, prefix, SectionEntryCapacity, line);
  // Leaves the reader where a normal end of section would, and the false answer ends the caller's
  // loop.
  ParseSkipSection(module, reader);
  return false;
}
