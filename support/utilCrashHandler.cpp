/*
 * Catches a fixed set of fatal signals, turns each into an exception name for the diagnostics
 * report, and then lets the process die of that same signal. utilInstallCrashHandler must run
 * first; after that OnFatalSignal does the work on a static stack, passing the signal and its code
 * through utilExceptionFromSignal to ExceptionReport and ending in utilDieOfSignal.
 */
#include "support/utilCrashHandler.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include "support/utilDiagnostics.h"

VYR_TRACE_MODULE("utilCrashHandler")

namespace {

constexpr int fatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
alignas(16) char alternateStack[64 * 1024];
// volatile sig_atomic_t, because a handler that interrupts another must see the write whole and at
// once.
volatile sig_atomic_t handlingFault = 0;

void OnFatalSignal(int signal, siginfo_t* info, void* /*context*/) {
  if (handlingFault) _exit(utilFatalExitCode);  // a fault while reporting one
  handlingFault = 1;
  ExceptionReport(utilTraceExceptionName(utilExceptionFromSignal(signal, info ? info->si_code : 0)));
  // Die of the same signal so the parent sees what happened.
  utilDieOfSignal(signal);
}

}  // namespace

// No trace here: it runs in signal handlers.
void utilDieOfSignal(int signal) {
  struct sigaction defaultAction = {};
  defaultAction.sa_handler = SIG_DFL;
  sigemptyset(&defaultAction.sa_mask);
  sigaction(signal, &defaultAction, nullptr);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signal);
  // A signal is blocked while its own handler runs. Without this the raise below would stay
  // pending and the process would leave by _exit with a plain exit code.
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(signal);
  // Reached only when the signal's default action does not end the process; it keeps the promise
  // not to return.
  _exit(utilFatalExitCode);
}

utilExceptionCode utilExceptionFromSignal(int signal, int code) {
  switch (signal) {
    case SIGSEGV:
      return utilExceptionCode::AccessViolation;
    case SIGBUS:
      // si_code tells a misaligned address from the other bus errors, such as a mapped page that
      // cannot be read in.
      return code == BUS_ADRALN ? utilExceptionCode::DatatypeMisalignment
                                : utilExceptionCode::InPageError;
    case SIGFPE:
      switch (code) {
        case FPE_INTDIV: return utilExceptionCode::IntegerDivideByZero;
        case FPE_INTOVF: return utilExceptionCode::IntegerOverflow;
        case FPE_FLTDIV: return utilExceptionCode::FloatDivideByZero;
        case FPE_FLTOVF: return utilExceptionCode::FloatOverflow;
        case FPE_FLTUND: return utilExceptionCode::FloatUnderflow;
        case FPE_FLTRES: return utilExceptionCode::FloatInexactResult;
        case FPE_FLTINV: return utilExceptionCode::FloatInvalidOperation;
        case FPE_FLTSUB: return utilExceptionCode::ArrayBoundsExceeded;
        default: return utilExceptionCode::Unknown;
      }
    case SIGILL:
      return (code == ILL_PRVOPC || code == ILL_PRVREG) ? utilExceptionCode::PrivilegedInstruction
                                                         : utilExceptionCode::IllegalInstruction;
    case SIGTRAP:
      return code == TRAP_TRACE ? utilExceptionCode::SingleStep : utilExceptionCode::Breakpoint;
    default:
      return utilExceptionCode::Unknown;
  }
}

void utilInstallCrashHandler() {
  VYR_TRACE();
  tzset();  // the report's local time must not load time zones inside the handler
  stack_t stack = {};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof(alternateStack);
  sigaltstack(&stack, nullptr);
  struct sigaction action = {};
  action.sa_sigaction = OnFatalSignal;
  // SA_ONSTACK selects the alternate stack: after a stack overflow the normal one has no room for
  // the handler's frame. SA_SIGINFO makes the system pass the si_code.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int signal : fatalSignals) sigaction(signal, &action, nullptr);
}
