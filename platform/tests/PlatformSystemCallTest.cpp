// What the sanitizers' leak check sees of blocks allocated in and around
// marked calls. Each case runs in a child process, whose leak check at
// exit reports what the case left.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/PlatformSystemCall.h"
#include "support/tests/ChildProcess.h"

namespace {

// Where the block goes before it is dropped, so that the compiler keeps it.
void* volatile lastBlock = nullptr;

void Leak() {
  lastBlock = malloc(48);
  lastBlock = nullptr;
}

void Nothing() {}

void MarkedLeak() { PlatformSystemCall(Leak); }

TEST(PlatformSystemCall, OnlyBlocksTheSystemAllocatesInsideAMarkedCallAreKeptOutOfTheLeakCheck) {
#ifndef VYR_LEAK_CHECKED
  GTEST_SKIP() << "no leak check in this build";
#endif
  const std::string report = "ERROR: LeakSanitizer: detected memory leaks";
  if (RunInChild(Leak).second.find(report) == std::string::npos) {
    GTEST_SKIP() << "the leak check is off";
  }
  const struct {
    const char* what;
    void (*run)();
    bool reported;
  } cases[] = {
      {"a block a marked call keeps", [] { PlatformSystemCall(Leak); }, false},
      {"one a call nested in a marked call keeps, and one after it",
       [] { PlatformSystemCall([] { PlatformSystemCall(Leak); Leak(); }); }, false},
      {"a leak after marked calls, nested ones too",
       [] {
         PlatformSystemCall([] { PlatformSystemCall(Nothing); });
         Leak();
       },
       true},
      {"a leak of the platform's own code, called back inside a marked call",
       [] { PlatformSystemCall([] { PlatformCallback<Leak>::Call(); }); }, true},
      {"a block a marked call keeps after it called back",
       [] { PlatformSystemCall([] { PlatformCallback<Nothing>::Call(); Leak(); }); }, false},
      {"a block a marked call of the code called back keeps",
       [] { PlatformSystemCall([] { PlatformCallback<MarkedLeak>::Call(); }); }, false},
      {"a leak after a marked call that called back",
       [] {
         PlatformSystemCall([] { PlatformCallback<Nothing>::Call(); });
         Leak();
       },
       true},
  };
  for (const auto& c : cases) {
    const auto [exitCode, errors] = RunInChild(c.run);
    EXPECT_EQ(c.reported, errors.find(report) != std::string::npos) << c.what << "\n" << errors;
    EXPECT_EQ(c.reported, exitCode != 0) << c.what << "\n" << errors;
  }
}

}  // namespace
