#include "game/shell/load/ShellCompileLog.h"

#include "game/shell/ShellGlobals.h"
#include "module/GameGlobals.h"
#include "module/VyrModuleCompileLog.h"
#include "support/utilSafeFile.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellCompileLog")

namespace {

CompileLogWriter writer;
CompileLogSummary last;
// The log the last compile asked for; empty when none.
std::string lastLogPath;

// The last compile's log that could not be written, as its file and why;
// empty when it was, or when none was asked for.
std::string LogNotWritten() {
  if (lastLogPath.empty() || last.written) return std::string();
  return utilFileNotWritten(lastLogPath.c_str(), last.error);
}

}  // namespace

CompileLogSummary LastCompileLog() { return last; }

void TellCompiledModuleNotWritten(const char* modulePath, int error) {
  VYR_TRACE(modulePath, error);
  const std::string notWritten = utilFileNotWritten(modulePath, error);
  // Only into this compile's own log: one an earlier compile wrote stays.
  if (last.written) writer.Append(CompileLogNotWritten(notWritten));
  Shell.ResultsText = CompileResultsText(last.warnings, last.criticals, notWritten, LogNotWritten());
}

void AbandonCompileLog() {
  VYR_TRACE();
  writer.Abandon();
}

void SetCompileLogTime(const char* fixedTime) { writer.fixedTime = fixedTime; }

void SetCompileLogStaged(bool staged) { writer.staged = staged; }

bool PlaceCompileLog() {
  VYR_TRACE();
  return writer.Place();
}

int CompileLogPlaceError() { return writer.Error(); }

bool CompileLogStagedFailed() { return writer.StagedFailed(); }

namespace Vyr {

void OpenErrorLog(const char* path) {
  VYR_TRACE(path);
  last = CompileLogSummary();
  lastLogPath = path != nullptr ? path : "";
  if (path != nullptr) writer.Open(path);
}

void MakeErrorLog(int32_t severity, int32_t line, int32_t item, const char* text) {
  writer.Line(GameModule, severity, line, item, text);
}

void CloseErrorLog(int32_t warnings, int32_t criticals) {
  VYR_TRACE(warnings, criticals);
  last.warnings = warnings;
  last.criticals = criticals;
  last.written = writer.Close(warnings, criticals);
  last.error = writer.Error();
  Shell.ResultsText = CompileResultsText(warnings, criticals, std::string(), LogNotWritten());
}

}  // namespace Vyr
