/*
 * Gathers a compile's warnings and critical errors through plain callback functions, which reach
 * the object by the static pointer current. Write adds a line for each finding as it arrives,
 * while the totals come only from Close, so Print shows zero counts if the log has not closed.
 */
#include "tools/vyrtool/VyrToolFindings.h"

#include <cstdio>
#include <string>

#include "data/VyrDataNullHost.h"
#include "module/VyrModuleCompileLog.h"
#include "support/VyrErrorLog.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrToolFindings")

VyrToolFindings* VyrToolFindings::current = nullptr;

VyrToolFindings::VyrToolFindings() { current = this; }

VyrToolFindings::~VyrToolFindings() {
  // A newer set may have taken over; clearing the pointer then would cut off its findings.
  if (current == this) current = nullptr;
}

VyrDataCallbacks VyrToolFindings::Callbacks() {
  VyrDataCallbacks callbacks = VyrDataNullHost::Callbacks();
  callbacks.OpenErrorLog = Open;
  callbacks.MakeErrorLog = Write;
  callbacks.CloseErrorLog = Close;
  return callbacks;
}

void VyrToolFindings::Print() const {
  VYR_TRACE(warnings, criticals);
  fputs(lines_.c_str(), stderr);
  fputs(CompileLogCounts(warnings, criticals).c_str(), stdout);
}

void VyrToolFindings::Open(const char*) {}

void VyrToolFindings::Write(int32_t severity, int32_t line, int32_t item, const char* text) {
  // The log's headings and notes are not findings.
  if (current == nullptr || (severity != VyrErrorLogWarning && severity != VyrErrorLogCritical)) return;
  current->lines_ += CompileLogLine(current->module, severity, line, item, text);
  // A critical error with null text leaves firstCritical empty, so a later one can still fill it.
  if (severity == VyrErrorLogCritical && current->firstCritical.empty() && text != nullptr) {
    current->firstCritical = text;
  }
}

void VyrToolFindings::Close(int32_t warnings, int32_t criticals) {
  if (current == nullptr) return;
  current->warnings = warnings;
  current->criticals = criticals;
}
