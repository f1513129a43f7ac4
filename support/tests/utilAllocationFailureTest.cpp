#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/utilAllocationFailure.h"
#include "support/utilMemory.h"
#include "support/utilOutOfMemory.h"

VYR_TRACE_MODULE("utilAllocationFailureTest")

namespace {

int handlerCalls = 0;
void CountHandlerCall() { ++handlerCalls; }

// Arms the hook with the setting for the test and unarms it after; the
// handler counts its calls and returns, so the caller gets its null block.
class utilAllocationFailureTest : public ::testing::Test {
 protected:
  void TearDown() override {
    unsetenv(utilAllocationFailureVariable);
    std::string error;
    utilArmAllocationFailure(&error);
    utilSetOutOfMemoryHandler(nullptr);
  }
  static bool Arm(const char* setting, std::string* error) {
    setenv(utilAllocationFailureVariable, setting, 1);
    return utilArmAllocationFailure(error);
  }
  // Which of count tracked allocations from now come back null.
  static std::string Failures(int count) {
    std::string failed;
    for (int i = 0; i < count; ++i) {
      char* block = nullptr;
      VYR_MALLOC(block, 8, 0);
      failed += block == nullptr ? 'x' : '.';
      VYR_FREE(block, 0);
    }
    return failed;
  }
};

TEST_F(utilAllocationFailureTest, TheSettingChoosesTheAllocationThatFails) {
  const struct {
    const char* setting;
    std::string failures;  // of six allocations; empty: the setting is refused
  } cases[] = {
      {"", "......"},  {"1", "x....."},  {"3", "..x..."}, {"3+", "..xxxx"}, {"7", "......"},
      {"0", ""},       {"-2", ""},       {"x", ""},       {"3x", ""},      {"3++", ""},
      {"+", ""},       {"99999999999999999999", ""}, {"None", ""},    {"none+", ""},
  };
  for (const auto& c : cases) {
    std::string error;
    const bool armed = Arm(c.setting, &error);
    EXPECT_EQ(armed, !c.failures.empty()) << c.setting;
    if (!armed) {
      EXPECT_EQ(error, std::string("VYR_FAIL_ALLOCATION=") + c.setting +
                           ": must be N or N+, N a whole number from 1, or none");
      EXPECT_EQ(Failures(3), "...") << "a refused setting arms nothing: " << c.setting;
      continue;
    }
    EXPECT_EQ(Failures(6), c.failures) << c.setting;
  }
}

TEST_F(utilAllocationFailureTest, AFailedBlockIsToldToTheHandlerOnce) {
  handlerCalls = 0;
  std::string error;
  ASSERT_TRUE(Arm("2", &error));
  EXPECT_EQ(Failures(3), ".x.");
  EXPECT_EQ(handlerCalls, 0) << "no handler set: the caller gets its null block alone";
  utilSetOutOfMemoryHandler(CountHandlerCall);
  ASSERT_TRUE(Arm("2", &error));
  EXPECT_EQ(Failures(3), ".x.");
  EXPECT_EQ(handlerCalls, 1);
  // A text copied into a block that failed is no copy at all.
  const int blocks = utilMemoryCountBlocks(0);
  ASSERT_TRUE(Arm("1", &error));
  char* copy = nullptr;
  VYR_STRALLOC(copy, "dungeon", 0);
  EXPECT_EQ(copy, nullptr);
  EXPECT_EQ(handlerCalls, 2);
  EXPECT_EQ(utilMemoryCountBlocks(0), blocks);
}

TEST_F(utilAllocationFailureTest, StepsTellTheirAllocationsUntilOneFails) {
  std::string error;
  ASSERT_TRUE(Arm("5", &error));
  testing::internal::CaptureStderr();
  Failures(1);
  {
    const utilAllocationStep outer("load");
    Failures(2);
    {
      const utilAllocationStep inner("fonts");
      Failures(1);
    }
  }
  // The fifth fails: what follows is the failed run's end, not its steps.
  const utilAllocationStep after("save");
  EXPECT_EQ(Failures(2), "x.");
  { const utilAllocationStep late("store"); }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "VYR_FAIL_ALLOCATION: step load from 1\n"
            "VYR_FAIL_ALLOCATION: step fonts from 3\n"
            "VYR_FAIL_ALLOCATION: step fonts to 4\n"
            "VYR_FAIL_ALLOCATION: step load to 4\n"
            "VYR_FAIL_ALLOCATION: step save from 4\n"
            "VYR_FAIL_ALLOCATION: allocation 5 failed\n");
  // Unarmed, a step says nothing.
  unsetenv(utilAllocationFailureVariable);
  ASSERT_TRUE(utilArmAllocationFailure(&error));
  testing::internal::CaptureStderr();
  { const utilAllocationStep quiet("load"); }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// "none" fails nothing and tells each allocation's site: the same for each
// allocation of one place, another for another place.
TEST_F(utilAllocationFailureTest, NoneTellsTheSiteOfEachAllocation) {
  std::string error;
  ASSERT_TRUE(Arm("none", &error));
  testing::internal::CaptureStderr();
  EXPECT_EQ(Failures(2), "..");
  char* elsewhere = nullptr;
  VYR_MALLOC(elsewhere, 8, 0);
  EXPECT_NE(elsewhere, nullptr);
  VYR_FREE(elsewhere, 0);
  const std::string told = testing::internal::GetCapturedStderr();
  std::vector<std::string> sites;
  for (size_t at = told.find(" at "); at != std::string::npos; at = told.find(" at ", at + 1)) {
    sites.push_back(told.substr(at + 4, told.find('\n', at) - at - 4));
  }
  ASSERT_EQ(sites.size(), 3u) << told;
  EXPECT_EQ(told.rfind("VYR_FAIL_ALLOCATION: allocation 1 at ", 0), 0u) << told;
  EXPECT_NE(told.find("VYR_FAIL_ALLOCATION: allocation 3 at "), std::string::npos) << told;
  EXPECT_EQ(sites[0], sites[1]);
  EXPECT_NE(sites[0], sites[2]);
  EXPECT_EQ(utilAllocationsCounted(), 3u);
}

}  // namespace
