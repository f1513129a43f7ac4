// Runs, each in a child process of its own and a few at a time: the soak's
// seeds and the world's random driver's. A run that ends its process
// (a sanitizer's report, a crash) ends only itself.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>

struct utilRunPoolCalls {
  // Starts run k (0 up) and answers its child's process; -1 when the run
  // did not start, which the caller has then told as it ends one.
  std::function<pid_t(int64_t run)> start;
  // The child of run k has ended with the wait status.
  std::function<void(int64_t run, int status)> ended;
  // True once no further run is to start; none: every run starts.
  std::function<bool()> enough;
};

// Starts runs 0 to count - 1 in turn, at most jobs at a time, and waits for
// each one started. False when waiting fails, with children still running.
bool utilRunPool(int64_t count, int64_t jobs, const utilRunPoolCalls& calls);
