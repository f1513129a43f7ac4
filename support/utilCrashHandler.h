// Turns fatal signals into the diagnostics report.
#pragma once

#include "support/utilTrace.h"

// Installs the handler for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT on an
// alternate signal stack (so a stack overflow can still be reported).
void utilInstallCrashHandler();

// Ends the process by the signal, as if no handler had taken it, so that
// its parent sees what ended it. Safe in a signal handler.
[[noreturn]] void utilDieOfSignal(int signal);

// The fault a signal and its si_code stand for.
utilExceptionCode utilExceptionFromSignal(int signal, int code);
