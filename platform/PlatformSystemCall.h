// A call into the system's libraries whose own allocations outlive it: the
// window system's start (D-Bus keeps a buffer it never frees) and the GL
// driver's drawing (it keeps blocks when it is unloaded at shutdown). In a
// sanitized build those allocations are not reported as leaks. The GL
// driver is unloaded before the leak check runs, so no suppression list can
// name it; the calls are marked instead. None of the game's code runs
// inside them, so none of its leaks is hidden.
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VYR_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VYR_LEAK_CHECKED 1
#endif

#ifdef VYR_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

class PlatformSystemCall {
 public:
#ifdef VYR_LEAK_CHECKED
  PlatformSystemCall() { __lsan_disable(); }
  ~PlatformSystemCall() { __lsan_enable(); }
#else
  // Bodies of their own, so that a guard without work to do is still no
  // unused variable.
  PlatformSystemCall() {}
  ~PlatformSystemCall() {}
#endif
  PlatformSystemCall(const PlatformSystemCall&) = delete;
  PlatformSystemCall& operator=(const PlatformSystemCall&) = delete;
};
