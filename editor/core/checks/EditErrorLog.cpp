/*
 * Keeps the messages of one compile in a process-wide array of separately allocated entries.
 * Opening clears what the last run left, each kept message is appended at count, and closing
 * stores the totals it is given, which may exceed the entries held.
 */
#include "editor/core/checks/EditErrorLog.h"

#include <cstring>

#include "support/VyrErrorLog.h"
#include "support/utilMemory.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("EditErrorLog")

EditErrorLogState EditErrorLog = {};

void EditOpenErrorLog(const char* path) {
  VYR_TRACE(path);
  EditClearErrorLog();
}

void EditMakeErrorLog(int32_t type, int32_t line, int32_t item, const char* text) {
  VYR_TRACE(type, line, item, text);
  if (type != VyrErrorLogWarning && type != VyrErrorLogCritical) return;
  // A full log drops the message silently: with 1000 entries held, the next one changes nothing
  // here.
  if (EditErrorLog.count >= EditLogCapacity) return;
  EditLogEntry* entry = nullptr;
  VYR_MALLOC(entry, sizeof(EditLogEntry), EditLogCategory);
  if (entry == nullptr) return;
  memset(entry, 0, sizeof(EditLogEntry));
  entry->type = type;
  entry->item = static_cast<int16_t>(item);
  VYR_STRALLOC(entry->text, utilTextOrEmpty(text), EditLogCategory);
  EditErrorLog.entries[EditErrorLog.count++] = entry;
}

void EditCloseErrorLog(int32_t warnings, int32_t errors) {
  VYR_TRACE(warnings, errors);
  EditErrorLog.warnings = warnings;
  EditErrorLog.errors = errors;
}

// The text goes before the entry that points to it, and count returns to 0 so that no later call
// reaches a freed entry.
void EditClearErrorLog() {
  VYR_TRACE();
  for (int32_t i = 0; i < EditErrorLog.count; ++i) {
    VYR_FREE(EditErrorLog.entries[i]->text, EditLogCategory);
    VYR_FREE(EditErrorLog.entries[i], EditLogCategory);
  }
  EditErrorLog.count = 0;
  EditErrorLog.warnings = 0;
  EditErrorLog.errors = 0;
}

void EditGetLogs(EditLogEntry* const** entries, int32_t* count, int32_t* errors, int32_t* warnings) {
  VYR_TRACE();
  *entries = EditErrorLog.entries;
  *count = EditErrorLog.count;
  *errors = EditErrorLog.errors;
  *warnings = EditErrorLog.warnings;
}
