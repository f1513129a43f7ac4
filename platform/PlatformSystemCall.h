// The one way the platform calls into the window system, its renderer and
// the GL driver beneath them, and starts or stops the sound device: every
// such call goes through PlatformSystemCall, which the sanitized build runs
// marked, so that what the call allocates on this thread is not reported as
// a leak. Those libraries and the drivers they load may keep blocks of their
// own to the end of the run, some in a driver that is unloaded before the
// leak check, where no suppression list can name them. Which call allocates
// what differs between drivers, their versions and the processors they run
// on, so every call is marked, not only those that keep blocks here.
//
// None of the game's code runs marked: the arguments are worked out before
// the mark, the event pump (which runs the event watch) is called unmarked,
// and a function of the platform's own that the system calls back is handed
// over as PlatformCallback, which lifts the mark while it runs. So a leak of
// the game's own still fails the run. tests/SystemCallsTest.sh keeps every
// call of platform/ into SDL and SDL_mixer going through these two, or on
// its short list of calls that stay unmarked, each with its reason.
#pragma once

#include <utility>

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

// How many marked calls this thread is inside; a callback runs at none.
inline thread_local int platformSystemCallDepth = 0;

class PlatformSystemCallMark {
 public:
  PlatformSystemCallMark() {
    if (platformSystemCallDepth++ == 0) LeakCheck(false);
  }
  ~PlatformSystemCallMark() {
    if (--platformSystemCallDepth == 0) LeakCheck(true);
  }
  PlatformSystemCallMark(const PlatformSystemCallMark&) = delete;
  PlatformSystemCallMark& operator=(const PlatformSystemCallMark&) = delete;

  static void LeakCheck(bool on) {
#ifdef VYR_LEAK_CHECKED
    if (on) {
      __lsan_enable();
    } else {
      __lsan_disable();
    }
#else
    static_cast<void>(on);
#endif
  }
};

// Lifts the marks of the calls this thread is inside until it ends.
class PlatformSystemCallUnmark {
 public:
  PlatformSystemCallUnmark() : depth_(platformSystemCallDepth) {
    platformSystemCallDepth = 0;
    if (depth_ > 0) PlatformSystemCallMark::LeakCheck(true);
  }
  ~PlatformSystemCallUnmark() {
    if (depth_ > 0) PlatformSystemCallMark::LeakCheck(false);
    platformSystemCallDepth = depth_;
  }
  PlatformSystemCallUnmark(const PlatformSystemCallUnmark&) = delete;
  PlatformSystemCallUnmark& operator=(const PlatformSystemCallUnmark&) = delete;

 private:
  const int depth_;
};

// function(arguments...), marked: PlatformSystemCall(SDL_CreateWindow, ...).
template <typename Function, typename... Arguments>
decltype(auto) PlatformSystemCall(Function function, Arguments&&... arguments) {
  const PlatformSystemCallMark mark;
  return function(std::forward<Arguments>(arguments)...);
}

// PlatformCallback<Function>::Call is Function as the system calls it back:
// unmarked, whichever marked call it runs inside.
template <auto Function>
struct PlatformCallback;
template <typename Result, typename... Arguments, Result (*Function)(Arguments...)>
struct PlatformCallback<Function> {
  static Result Call(Arguments... arguments) {
    const PlatformSystemCallUnmark unmark;
    return Function(arguments...);
  }
};
