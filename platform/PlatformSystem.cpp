#include "platform/PlatformSystem.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/PlatformSystemCall.h"
#include "support/utilCrashHandler.h"
#include "support/utilSafeFile.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("PlatformSystem")

namespace {

// The signal that asked to end, 0 for none.
volatile sig_atomic_t terminationRequested = 0;
// How long the game may take to read the request between frames.
constexpr int64_t TerminationGraceNanoseconds = 1000000000;
// When the request came, and how long the game's main thread had by then
// waited for a processor (-1 where the system does not tell).
std::atomic<int64_t> requestedAt{0};
std::atomic<int64_t> queuedAtRequest{-1};
// The file where the system tells the main thread's times.
char mainThreadTimes[64] = "";

int64_t MonotonicNanoseconds() {
  timespec now = {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// How long the main thread has waited for a processor, -1 where it cannot
// be read; only calls a signal handler may make.
int64_t MainThreadQueuedNanoseconds() {
  if (mainThreadTimes[0] == '\0') return -1;
  const int file = open(mainThreadTimes, O_RDONLY);
  if (file < 0) return -1;
  char text[96];
  const ssize_t length = read(file, text, sizeof text - 1);
  close(file);
  if (length <= 0) return -1;
  text[length] = '\0';
  // Its time on a processor, then its time waiting for one.
  const char* at = text;
  while (*at != '\0' && *at != ' ') ++at;
  if (*at != ' ') return -1;
  int64_t queued = 0;
  for (++at; *at >= '0' && *at <= '9'; ++at) queued = queued * 10 + (*at - '0');
  return queued;
}

void ArmGrace(int64_t nanoseconds) {
  itimerval timer = {};
  timer.it_value.tv_sec = static_cast<time_t>(nanoseconds / 1000000000);
  timer.it_value.tv_usec = static_cast<suseconds_t>(nanoseconds % 1000000000 / 1000);
  setitimer(ITIMER_REAL, &timer, nullptr);
}

// No trace in the handlers: they run as signal handlers.
void OnTerminationSignal(int signal) {
  if (terminationRequested != 0) return;
  requestedAt = MonotonicNanoseconds();
  queuedAtRequest = MainThreadQueuedNanoseconds();
  terminationRequested = signal;
  ArmGrace(TerminationGraceNanoseconds);
}

// The request was not read in time: a frame is busy (a dungeon whose
// reactions run on, a read that waits), so the game ends at once, as
// vyrtool does on the signal, leaving no temporary file and placing
// nothing it had not finished. The grace is the game's own time: what its
// main thread spent waiting for a processor, which a loaded machine adds
// to a quick frame, does not count, so that the load never decides how a
// signal ends the game.
void OnTerminationOverdue(int) {
  const int signal = terminationRequested;
  if (signal == 0) return;
  const int64_t before = queuedAtRequest;
  const int64_t now = MainThreadQueuedNanoseconds();
  const int64_t queued = before >= 0 && now >= before ? now - before : 0;
  const int64_t own = MonotonicNanoseconds() - requestedAt - queued;
  if (own < TerminationGraceNanoseconds) {
    ArmGrace(TerminationGraceNanoseconds - own);
    return;
  }
  utilSafeFileRemoveTemporaries();
  utilDieOfSignal(signal);
}

}  // namespace

bool PlatformHeadlessRequested() {
  VYR_TRACE();
  const char* headless = getenv("VYR_HEADLESS");
  return headless != nullptr && strcmp(headless, "1") == 0;
}

bool PlatformHeadless() {
  VYR_TRACE();
  const char* driver = getenv("SDL_VIDEODRIVER");
  return PlatformHeadlessRequested() || (driver != nullptr && strcmp(driver, "dummy") == 0);
}

uint32_t PlatformClockMs() { return SDL_GetTicks(); }

void PlatformSleepMs(uint32_t milliseconds) {
  VYR_TRACE(milliseconds);
  SDL_Delay(milliseconds);
}

void PlatformMessageBox(const char* title, const char* text) {
  VYR_TRACE(title, text);
  // No parent window: SDL would place the box by the parent's position,
  // which takes it off the screen for a hidden window (the game's boxes
  // come before its window shows or after it is hidden) and, without a
  // window manager, for any window right of or below the middle.
  if (!PlatformHeadless() &&
      PlatformSystemCall(SDL_ShowSimpleMessageBox, SDL_MESSAGEBOX_ERROR, title, text, nullptr) == 0) {
    return;
  }
  fprintf(stderr, "%s\n%s\n", title, text);
}

void PlatformCatchTermination() {
  VYR_TRACE();
  // The thread that calls is the one whose frames take the request.
  snprintf(mainThreadTimes, sizeof mainThreadTimes, "/proc/self/task/%ld/schedstat",
           static_cast<long>(gettid()));
  // Neither handler runs inside the other; a read the grace's timer
  // interrupts goes on.
  struct sigaction action = {};
  action.sa_handler = OnTerminationSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (const int blocked : {SIGINT, SIGTERM, SIGALRM}) sigaddset(&action.sa_mask, blocked);
  // Installed before the window library starts, which then keeps them.
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  struct sigaction overdue = {};
  overdue.sa_handler = OnTerminationOverdue;
  overdue.sa_flags = SA_RESTART;
  overdue.sa_mask = action.sa_mask;
  sigaction(SIGALRM, &overdue, nullptr);
}

bool PlatformTakeTermination() {
  if (terminationRequested == 0) return false;
  ArmGrace(0);
  terminationRequested = 0;
  return true;
}
