// Turns fatal signals into the diagnostics report.
#pragma once

#include "support/utilTrace.h"

// Installs the handler for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT on an
// alternate signal stack (so a stack overflow can still be reported).
void utilInstallCrashHandler();

// The fault a signal and its si_code stand for.
utilExceptionCode utilExceptionFromSignal(int signal, int code);
