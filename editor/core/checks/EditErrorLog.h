// The editor's compile log: the warnings and errors of the last compile or
// verification, kept in memory for the verify dialog. The catalogue fills
// it through the first three of its host functions.
#pragma once

#include <cstdint>

constexpr int32_t EditLogCapacity = 1000;
// Tracked-memory category of the entries and their texts.
constexpr signed char EditLogCategory = 1;

struct EditLogEntry {
  int32_t type;  // 1 warning, 2 error
  int16_t item;  // the item it is about; 0 or less none
  uint8_t x;     // the item's cell as stored (0: none), filled by the verify dialog
  uint8_t y;
  uint8_t level;
  char* text;  // owned
};

struct EditErrorLogState {
  EditLogEntry* entries[EditLogCapacity];  // the first count are in use
  int32_t count;
  // As the catalogue's log counted them when it closed: every message, kept or not.
  int32_t warnings;
  int32_t errors;
};

// The one log of the process.
extern EditErrorLogState EditErrorLog;

// The catalogue's log functions. Opening empties the log (the path is not
// used); only warnings and errors are kept, the first 1000 of them, without
// their line numbers; closing stores the counts.
void EditOpenErrorLog(const char* path);
void EditMakeErrorLog(int32_t type, int32_t line, int32_t item, const char* text);
void EditCloseErrorLog(int32_t warnings, int32_t errors);

// Frees every entry; count and both counts become 0.
void EditClearErrorLog();
// The entries, how many are held, and the two counts.
void EditGetLogs(EditLogEntry* const** entries, int32_t* count, int32_t* errors, int32_t* warnings);
