#include "support/utilRunPool.h"

#include <sys/wait.h>

#include <map>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("utilRunPool")

bool utilRunPool(int64_t count, int64_t jobs, const utilRunPoolCalls& calls) {
  VYR_TRACE(count, jobs);
  // With no room for a run none would ever start, and the loop would wait
  // for ever.
  if (jobs < 1) jobs = 1;
  const auto starts = [&] { return !calls.enough || !calls.enough(); };
  std::map<pid_t, int64_t> running;
  int64_t next = 0;
  while ((next < count && starts()) || !running.empty()) {
    while (next < count && static_cast<int64_t>(running.size()) < jobs && starts()) {
      const int64_t run = next++;
      const pid_t child = calls.start(run);
      if (child > 0) running[child] = run;
    }
    if (running.empty()) continue;
    int status = 0;
    const pid_t ended = wait(&status);
    if (ended < 0) return false;
    const auto found = running.find(ended);
    // A child the caller started elsewhere is not the pool's.
    if (found == running.end()) continue;
    const int64_t run = found->second;
    running.erase(found);
    calls.ended(run, status);
  }
  return true;
}
