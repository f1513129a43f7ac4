#include "editor/core/EditTextChange.h"

#include <string>

#include "editor/core/VyrEditCommon.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditTextChange")

bool EditRunChangesText(VyrModule& module, const std::function<EditDialogResult()>& run) {
  VYR_TRACE();
  const std::string before = SMTModuleText(module);
  const EditDialogResult result = run();
  // The dungeon may have closed under the dialog (the editor closing with
  // it open): its text is gone, and nothing is left to mark.
  if (EditCommonContext.module != &module) return false;
  return result == EditDialogResult::Ok || SMTModuleText(module) != before;
}
