// The pool of runs: every run started once and heard of once with its own
// status, never more at a time than the jobs, none after enough, and a run
// that did not start leaves the others going.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "support/utilRunPool.h"

namespace {

struct Watched {
  std::map<int64_t, int> exitCodes;
  int64_t running = 0;
  int64_t mostAtOnce = 0;
};

utilRunPoolCalls Calls(Watched& watched) {
  utilRunPoolCalls calls;
  calls.start = [&watched](int64_t run) -> pid_t {
    if (run == 3) return -1;  // this one did not start
    const pid_t child = fork();
    if (child == 0) {
      usleep(static_cast<useconds_t>(1000 * (run % 3)));
      _exit(static_cast<int>(run));
    }
    ++watched.running;
    watched.mostAtOnce = std::max(watched.mostAtOnce, watched.running);
    return child;
  };
  calls.ended = [&watched](int64_t run, int status) {
    --watched.running;
    EXPECT_EQ(watched.exitCodes.count(run), 0u) << "run " << run << " ended twice";
    watched.exitCodes[run] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  return calls;
}

TEST(utilRunPool, EveryRunEndsOnceWithItsOwnStatusAndNoMoreRunAtOnceThanTheJobs) {
  for (const int64_t jobs : {1, 3, 20}) {
    SCOPED_TRACE(jobs);
    Watched watched;
    ASSERT_TRUE(utilRunPool(10, jobs, Calls(watched)));
    EXPECT_EQ(watched.running, 0);
    EXPECT_LE(watched.mostAtOnce, jobs);
    EXPECT_EQ(watched.exitCodes.size(), 9u);
    for (const auto& [run, code] : watched.exitCodes) EXPECT_EQ(code, run);
    EXPECT_EQ(watched.exitCodes.count(3), 0u);
  }
}

TEST(utilRunPool, NoRunStartsOnceThereAreEnough) {
  Watched watched;
  utilRunPoolCalls calls = Calls(watched);
  calls.enough = [&watched] { return watched.exitCodes.size() + watched.running >= 2; };
  ASSERT_TRUE(utilRunPool(10, 2, calls));
  EXPECT_EQ(watched.exitCodes.size(), 2u);
  // No room for a run is room for one, not a wait for ever.
  Watched one;
  ASSERT_TRUE(utilRunPool(2, 0, Calls(one)));
  EXPECT_EQ(one.exitCodes.size(), 2u);
}

}  // namespace
