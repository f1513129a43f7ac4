// The findings of the commands that work as the editor does (resave, new,
// random): each warning and critical error in the compile log's words,
// kept until they are printed (a command that refuses the text prints one
// line instead), and counted when the log closes. The host functions are
// plain functions, so one set of findings is current at a time: the one
// made last.
#pragma once

#include <cstdint>
#include <string>

#include "data/VyrDataCallbacks.h"

class VyrModule;

class VyrToolFindings {
 public:
  VyrToolFindings();
  ~VyrToolFindings();
  VyrToolFindings(const VyrToolFindings&) = delete;
  VyrToolFindings& operator=(const VyrToolFindings&) = delete;

  // The null host's functions with the three of this log.
  static VyrDataCallbacks Callbacks();
  // Prints the findings kept on standard error and the two counts on
  // standard output.
  void Print() const;

  // Whose items the findings place by identifier, type and cell; may be null.
  VyrModule* module = nullptr;
  int32_t warnings = 0;
  int32_t criticals = 0;
  // The text of the first critical error, empty when there was none.
  std::string firstCritical;

 private:
  std::string lines_;
  static VyrToolFindings* current;
  static void Open(const char* argument);
  static void Write(int32_t severity, int32_t line, int32_t item, const char* text);
  static void Close(int32_t warnings, int32_t criticals);
};
