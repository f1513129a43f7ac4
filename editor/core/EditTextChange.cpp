#include "editor/core/EditTextChange.h"

#include <string>

#include "editor/textwriter/VyrTextWriter.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditTextChange")

bool EditRunChangesText(VyrModule& module, const std::function<void()>& run) {
  VYR_TRACE();
  const std::string before = SMTModuleText(module);
  run();
  return SMTModuleText(module) != before;
}
