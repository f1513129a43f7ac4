/*
 * Exercises the tracked allocator: blocks are counted by category, objects in a count of their
 * own, and a block must be freed in the category it was taken from. Retired blocks are a third
 * state, out of their category yet still allocated until utilFreeRetired. Errors end the process,
 * so the helpers that provoke them run inside death tests, in a child process, and leave this
 * process's counts alone. DiagnosticsCapture then lets a test read the report the child wrote,
 * with the trace built up by VYR_TRACE.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "support/tests/DiagnosticsCapture.h"
#include "support/utilCrashHandler.h"
#include "support/utilMemory.h"

// This name stands before the traced functions of this file in the reports, and the expected texts
// below spell it out, so changing it breaks them.
VYR_TRACE_MODULE("utilMemoryTest")

namespace {

TEST(utilMemory, AllocateAndFree) {
  void* none = nullptr;
  utilFree(none, 0);  // ignored

  char* empty = nullptr;
  // Zero bytes still give a real block with a pointer of its own, which is counted and has to be
  // freed.
  VYR_MALLOC(empty, 0, 7);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(utilMemoryCountBlocks(7), 1);
  VYR_FREE(empty, 7);
  EXPECT_EQ(empty, nullptr);
  EXPECT_EQ(utilMemoryCountBlocks(7), 0);

  char* copy = nullptr;
  VYR_STRALLOC(copy, "dungeon", 2);
  EXPECT_STREQ(copy, "dungeon");
  VYR_FREE(copy, 2);

  int* outside = nullptr;
  VYR_MALLOC(outside, 4, 100);  // no such category
  EXPECT_EQ(outside, nullptr);
}

TEST(utilMemory, TrackedObjects) {
  struct Thing {
    explicit Thing(int v) : value(v) {}
    int value;
  };
  int before = utilMemoryCountObjects();
  Thing* thing = VYR_NEW(Thing, 5);
  EXPECT_EQ(thing->value, 5);
  EXPECT_EQ(utilMemoryCountObjects(), before + 1);
  int stranger = 0;
  utilDelete(&stranger);  // never registered: nothing happens
  EXPECT_EQ(utilMemoryCountObjects(), before + 1);
  VYR_DELETE(thing);
  EXPECT_EQ(thing, nullptr);
  EXPECT_EQ(utilMemoryCountObjects(), before);
  {
    utilTrackedPtr<Thing> owned(VYR_NEW(Thing, 1));
    EXPECT_EQ(utilMemoryCountObjects(), before + 1);
  }
  EXPECT_EQ(utilMemoryCountObjects(), before);
}

// Many live blocks, freed oldest first and then in a mixed order: each free
// finds its own block, and the counts follow.
TEST(utilMemory, ManyBlocksFreeInAnyOrder) {
  constexpr int count = 5000;
  for (const bool oldestFirst : {true, false}) {
    SCOPED_TRACE(oldestFirst ? "oldest first" : "mixed");
    std::vector<int*> blocks(count, nullptr);
    for (int i = 0; i < count; ++i) {
      VYR_MALLOC(blocks[i], sizeof(int), 9);
      ASSERT_NE(blocks[i], nullptr);
      *blocks[i] = i;
    }
    EXPECT_EQ(utilMemoryCountBlocks(9), count);
    for (int i = 0; i < count; ++i) {
      // 7919 shares no factor with 5000, so the products modulo 5000 run 0, 2919, 838 and so on
      // through every index once, and no block is freed twice.
      const int index = oldestFirst ? i : (i * 7919) % count;
      EXPECT_EQ(*blocks[index], index);
      VYR_FREE(blocks[index], 9);
    }
    EXPECT_EQ(utilMemoryCountBlocks(9), 0);
  }
}

// A retired block leaves its category at once and stays allocated until the
// retired blocks are freed; its kept prefix stays readable meanwhile.
TEST(utilMemory, RetiredBlocksWaitForTheirRelease) {
  int64_t* record = nullptr;
  char* text = nullptr;
  VYR_MALLOC(record, 4 * sizeof(int64_t), 11);
  VYR_STRALLOC(text, "gone", 11);
  record[0] = 42;
  // Keeps the first 8 of the 32 bytes readable, enough for record[0].
  utilRetire(record, 11, sizeof(int64_t));
  utilRetire(text, 11);
  utilRetire(nullptr, 11);  // ignored
  EXPECT_EQ(utilMemoryCountBlocks(11), 0);
  EXPECT_EQ(utilMemoryCountRetired(), 2);
  EXPECT_TRUE(utilIsRetired(record));
  EXPECT_EQ(record[0], 42);
  utilFreeRetired();
  EXPECT_EQ(utilMemoryCountRetired(), 0);
  EXPECT_FALSE(utilIsRetired(text));
}

// Retiring takes the block out of category 3, so freeing it there afterwards is fatal even though
// the memory is still allocated.
void FreeRetiredBlockAsLive() {
  VYR_TRACE();
  char* block = nullptr;
  VYR_MALLOC(block, 16, 3);
  utilRetire(block, 3);
  utilFree(block, 3);
}

void RetireTwice() {
  VYR_TRACE();
  char* block = nullptr;
  VYR_MALLOC(block, 16, 3);
  utilRetire(block, 3);
  utilRetire(block, 3);
}

// Reaches the shutdown check with a block that was retired but never released. That counts as a
// leak although its category is already empty.
void LeaveRetiredBlock() {
  VYR_TRACE();
  char* block = nullptr;
  VYR_MALLOC(block, 16, 3);
  utilRetire(block, 3);
  utilVerifyMemory();
}

TEST(utilMemoryDeathTest, RetiredBlockIsNoLiveOneAndNoLeakToLeave) {
  EXPECT_EXIT(FreeRetiredBlockAsLive(), ::testing::ExitedWithCode(utilFatalExitCode), "");
  EXPECT_EXIT(RetireTwice(), ::testing::ExitedWithCode(utilFatalExitCode), "");
  DiagnosticsCapture capture;
  EXPECT_EXIT(LeaveRetiredBlock(), ::testing::ExitedWithCode(utilFatalExitCode), "");
  const std::string report = capture.Report();
  EXPECT_NE(report.find("a memory leak exception."), std::string::npos) << report;
  EXPECT_NE(report.find("\"LeaveRetiredBlock\""), std::string::npos) << report;
}

#if defined(__SANITIZE_ADDRESS__)
#define VYR_TEST_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The second check is nested because a compiler without __has_feature could not parse the call,
// even behind a defined() test on the same line.
#define VYR_TEST_POISONS 1
#endif
#endif
#ifdef VYR_TEST_POISONS
// Under the sanitizer a retired block past its kept prefix cannot be read:
// a holder that forgot to ask fails loudly.
int ReadPastKeptPrefix() {
  int64_t* block = nullptr;
  VYR_MALLOC(block, 4 * sizeof(int64_t), 3);
  utilRetire(block, 3, sizeof(int64_t));
  // Volatile makes the compiler keep both reads. seen[0] lies in the kept 8 bytes; seen[1] starts
  // at byte 8, the first one past them.
  volatile int64_t* seen = block;
  return static_cast<int>(seen[0] + seen[1]);
}

TEST(utilMemoryDeathTest, RetiredBlockIsPoisonedPastItsKeptPrefix) {
  EXPECT_DEATH(ReadPastKeptPrefix(), "use-after-poison");
}
#endif

void FreeInWrongCategory() {
  VYR_TRACE();
  char* block = nullptr;
  VYR_MALLOC(block, 16, 3);
  utilFree(block, 0);
}

TEST(utilMemoryDeathTest, FreeInWrongCategoryWritesReport) {
  DiagnosticsCapture capture;
  EXPECT_EXIT(FreeInWrongCategory(), ::testing::ExitedWithCode(utilFatalExitCode), "");
  std::string report = capture.Report();
  // Calls are listed innermost first. The address changes from run to run, so this text stops at
  // "0x" and the next check picks up behind it.
  EXPECT_NE(report.find("Error:\nan unknown memory block exception.\nStack Dump:\n"
                        "  utilMemory.utilFreeCheckBlock(pointer 0x0000000000000000);\n"
                        "  utilMemory.utilFree(pointer 0x"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find(", char 0);\n  utilMemoryTest.FreeInWrongCategory();\n"), std::string::npos)
      << report;
}

void LeakTwoBlocks() {
  VYR_TRACE();
  char* first = nullptr;
  char* second = nullptr;
  VYR_MALLOC(first, 8, 5);
  VYR_MALLOC(second, 8, 5);
  utilVerifyMemory();
}

TEST(utilMemoryDeathTest, LeakAtShutdownNamesEveryAllocation) {
  DiagnosticsCapture capture;
  EXPECT_EXIT(LeakTwoBlocks(), ::testing::ExitedWithCode(utilFatalExitCode), "");
  std::string report = capture.Report();
  ASSERT_NE(report.find("a memory leak exception."), std::string::npos) << report;
  // Innermost first: the oldest block, then the newest, then the caller.
  size_t oldest = report.find("string \"utilMemoryTest\", string \"LeakTwoBlocks\", int ");
  size_t newest = report.find("string \"LeakTwoBlocks\", int ", oldest + 1);
  size_t caller = report.find("  utilMemory.utilVerifyMemory();\n  utilMemoryTest.LeakTwoBlocks();");
  EXPECT_NE(oldest, std::string::npos) << report;
  EXPECT_NE(newest, std::string::npos) << report;
  EXPECT_NE(caller, std::string::npos) << report;
  EXPECT_LT(newest, caller);
}

// Nothing keeps the pointer from VYR_NEW, so the object is still registered when utilVerifyClass,
// the object counterpart of utilVerifyMemory, looks for leftovers.
void LeakAnObject() {
  VYR_TRACE();
  struct Leaky {
    int x = 0;
  };
  VYR_NEW(Leaky);
  utilVerifyClass();
}

TEST(utilMemoryDeathTest, ObjectLeakAtShutdownWritesReport) {
  DiagnosticsCapture capture;
  EXPECT_EXIT(LeakAnObject(), ::testing::ExitedWithCode(utilFatalExitCode), "");
  std::string report = capture.Report();
  EXPECT_NE(report.find("  utilMemory.utilVerifyClassFoundLeak(pointer 0x"), std::string::npos)
      << report;
  EXPECT_NE(report.find("string \"utilMemoryTest\", string \"LeakAnObject\""), std::string::npos)
      << report;
}

// The argument given to VYR_TRACE is recorded with the call, which is how the report can show the
// string "the cellar".
void CrashInside(const char* where) {
  VYR_TRACE(where);
  raise(SIGSEGV);
}

// The handler is installed in the child alone. It writes the report and the process still dies of
// SIGSEGV itself, which KilledBySignal demands in place of an exit code.
TEST(utilCrashHandlerDeathTest, FatalSignalWritesReport) {
  DiagnosticsCapture capture;
  EXPECT_EXIT(
      {
        utilInstallCrashHandler();
        CrashInside("the cellar");
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  std::string report = capture.Report();
  EXPECT_NE(report.find("Error:\nan access violation exception.\nStack Dump:\n"
                        "  utilMemoryTest.CrashInside(string \"the cellar\");\n"),
            std::string::npos)
      << report;
}

TEST(utilDiagnosticsDeathTest, OverflowedStackIsReportedAsRecursion) {
  DiagnosticsCapture capture;
  EXPECT_EXIT(
      {
        for (int call = 0; call < 1001; ++call) {
          // Each round enters a call and never leaves it, and 1001 of them are more than the trace
          // holds. The report then names a recursion in place of the access violation passed to
          // utilFatalFault.
          utilTraceEnter("utilMemoryTest", 0, "Deep");
          utilTracePush();
        }
        utilFatalFault("an access violation");
      },
      ::testing::ExitedWithCode(utilFatalExitCode), "a recursion");
  EXPECT_NE(capture.Report().find("Error:\na recursion exception.\n"), std::string::npos);
}

}  // namespace
