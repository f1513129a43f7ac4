// The findings of the editor's log (of the last compile or Verify), each
// under the identifier of its item ("-" for none) in the module it was made
// for, so that findings about the same items compare across a save.
#pragma once

#include <map>
#include <string>

#include "editor/core/checks/EditErrorLog.h"
#include "module/VyrModule.h"

// Each finding as its severity (1 warning, 2 error) and text.
inline std::multimap<std::string, std::pair<int32_t, std::string>> LoggedFindings(const VyrModule& module) {
  EditLogEntry* const* entries = nullptr;
  int32_t count = 0, errors = 0, warnings = 0;
  EditGetLogs(&entries, &count, &errors, &warnings);
  std::multimap<std::string, std::pair<int32_t, std::string>> found;
  for (int32_t n = 0; n < count; ++n) {
    const int16_t item = entries[n]->item;
    const char* identifier = item > 0 && item < ItemTableSize ? module.items[item].identifier : nullptr;
    found.emplace(identifier != nullptr ? identifier : "-", std::make_pair(entries[n]->type, entries[n]->text));
  }
  return found;
}

// The errors alone, each as its text.
inline std::multimap<std::string, std::string> LoggedErrors(const VyrModule& module) {
  std::multimap<std::string, std::string> errors;
  for (const auto& [identifier, finding] : LoggedFindings(module)) {
    if (finding.first == 2) errors.emplace(identifier, finding.second);
  }
  return errors;
}
