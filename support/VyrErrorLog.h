// The log of warnings and critical errors found while reading data. It keeps
// no messages: each goes, with its severity and the current line and item
// numbers, to the host program's write function; the log only counts them.
#pragma once

#include <cstdint>

// The host's three log functions, the first three of the data catalogue's
// host callbacks.
// Prepares the host's log; the argument is the log file's path, or null.
typedef void (*VyrOpenErrorLogCallback)(const char* argument);
// One message; line 0 and item 0 mean none. The host decides the layout.
typedef void (*VyrMakeErrorLogCallback)(int32_t severity, int32_t line, int32_t item,
                                        const char* text);
// Finishes the host's log with the two counts.
typedef void (*VyrCloseErrorLogCallback)(int32_t warnings, int32_t criticals);

// Severities passed to the write function.
enum VyrErrorLogSeverity : int32_t {
  VyrErrorLogText = 0,
  VyrErrorLogWarning = 1,
  VyrErrorLogCritical = 2,
};

class VyrErrorLog {
 public:
  // Longest message, terminator included; longer ones are cut.
  static constexpr int messageCapacity = 10000;

  // A disabled log counts messages but never calls the host.
  VyrErrorLog(VyrOpenErrorLogCallback open, VyrMakeErrorLogCallback write,
              VyrCloseErrorLogCallback close, const char* openArgument, bool enabled);
  virtual ~VyrErrorLog();
  VyrErrorLog(const VyrErrorLog&) = delete;
  VyrErrorLog& operator=(const VyrErrorLog&) = delete;

  void WriteToErrorLogCritical(const char* text);
  void WriteToErrorLogWarning(const char* text);
  void ErrorLogSetLineNumber(int32_t line);
  void ErrorLogSetItemNumber(int32_t item);
  int32_t ErrorLogGetCriticals() const;
  // A critical "Can't open file" message naming the path.
  void ErrorCantOpenFile(const char* path);
  // A banner naming the file between two empty lines; counts nothing.
  void WarningReadingFile(const char* path);

 private:
  void Write(int32_t severity, int32_t line, int32_t item, const char* text);

  VyrOpenErrorLogCallback openFunction;
  VyrMakeErrorLogCallback writeFunction;
  VyrCloseErrorLogCallback closeFunction;
  int32_t lineNumber = 0;
  int32_t itemNumber = 0;
  int32_t warningCount = 0;
  int32_t criticalCount = 0;
  bool enabled;
};
