// How the sweep chooses the allocations to fail: every step fails
// somewhere, at its last allocation too; a step that runs of one family
// share is swept in the cheapest of them only, what lies between steps in
// each; a step inside another is a step of its own, and its maker's
// allocations around it one piece; each site fails once in a family, in the
// cheapest run that reaches it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/oomsweep/OomSweepPlan.h"

namespace {

// A run told as its hook's lines would: "+NAME K" a step from K, "-NAME K"
// its end.
OomCountedRun Counted(const std::string& name, const std::string& family, uint64_t count,
                  const std::vector<std::string>& steps, std::vector<uint64_t> sites = {}) {
  OomCountedRun run{name, family, count, {}, std::move(sites)};
  for (const std::string& step : steps) {
    const size_t blank = step.find(' ');
    run.edges.push_back(OomStepEdge{step.substr(1, blank - 1), step[0] == '+', std::stoull(step.substr(blank + 1))});
  }
  return run;
}

std::vector<OomRunPlan> Plan(const std::vector<OomCountedRun>& runs, const std::string& stride) {
  OomStride read;
  EXPECT_TRUE(ReadOomStride(stride, &read)) << stride;
  std::vector<OomRunPlan> plans;
  std::string error;
  EXPECT_TRUE(PlanOomSweep(runs, read, &plans, &error)) << error;
  return plans;
}

bool Fails(const OomRunPlan& plan, uint64_t n) {
  return std::find(plan.failures.begin(), plan.failures.end(), n) != plan.failures.end();
}

// How many of first..last fail.
size_t FailedIn(const OomRunPlan& plan, uint64_t first, uint64_t last) {
  return std::count_if(plan.failures.begin(), plan.failures.end(),
                       [&](uint64_t n) { return n >= first && n <= last; });
}

TEST(OomSweepPlan, TheHooksLinesAreRead) {
  OomStepEdge edge;
  EXPECT_TRUE(ReadOomStepEdge("VYR_FAIL_ALLOCATION: step hall-of-fame from 5004", &edge));
  EXPECT_EQ(edge.name, "hall-of-fame");
  EXPECT_TRUE(edge.from);
  EXPECT_EQ(edge.at, 5004u);
  EXPECT_TRUE(ReadOomStepEdge("VYR_FAIL_ALLOCATION: step save to 12", &edge));
  EXPECT_FALSE(edge.from);
  uint64_t count = 0;
  uint64_t site = 0;
  EXPECT_TRUE(ReadOomCount("VYR_FAIL_ALLOCATION: 5009 allocations, none failed", &count));
  EXPECT_EQ(count, 5009u);
  EXPECT_TRUE(ReadOomSite("VYR_FAIL_ALLOCATION: allocation 12 at 4242", &count, &site));
  EXPECT_EQ(count, 12u);
  EXPECT_EQ(site, 4242u);
  for (const char* line : {"VYR_FAIL_ALLOCATION: step save from", "VYR_FAIL_ALLOCATION: step save by 3",
                           "VYR_FAIL_ALLOCATION: step  from 3", "VYR_FAIL_ALLOCATION: step save from 3x",
                           "step save from 3", "Vyrhold - Terminal Error"}) {
    EXPECT_FALSE(ReadOomStepEdge(line, &edge)) << line;
    EXPECT_FALSE(IsOomHookLine(line)) << line;
  }
  for (const char* line :
       {"VYR_FAIL_ALLOCATION: allocation 7 failed", "VYR_FAIL_ALLOCATION: 3 allocations, none failed",
        "VYR_FAIL_ALLOCATION: allocation 7 at 99", "VYR_FAIL_ALLOCATION: step a to 1"}) {
    EXPECT_TRUE(IsOomHookLine(line)) << line;
  }
  OomStride stride;
  EXPECT_TRUE(ReadOomStride("24", &stride));
  EXPECT_FALSE(stride.lastOnly);
  EXPECT_TRUE(ReadOomStride("last24", &stride));
  EXPECT_TRUE(stride.lastOnly);
  EXPECT_EQ(stride.n, 24u);
  for (const char* bad : {"0", "last0", "last", "", "-3", "24x", "x24"}) {
    EXPECT_FALSE(ReadOomStride(bad, &stride)) << bad;
  }
}

TEST(OomSweepPlan, AStepIsKnownByTheStepsItLiesIn) {
  // start 1-2, load 3-4 (fonts 5-6 inside it) 7-8, between 9-10, store
  // 11-12 (load 13-14 inside it), after 15.
  const OomCountedRun run = Counted("r", "f", 15,
                                {"+load 2", "+fonts 4", "-fonts 6", "-load 8", "+store 10", "+load 12", "-load 14",
                                 "-store 14"});
  std::vector<OomStretch> stretches;
  std::string error;
  ASSERT_TRUE(OomStretches(run.edges, run.count, &stretches, &error)) << error;
  std::vector<std::string> seen;
  for (const OomStretch& s : stretches) {
    seen.push_back(std::to_string(s.first) + "-" + std::to_string(s.last) + " " + s.key + " " +
                   std::to_string(s.piece));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1-2 start 0", "3-4 load 1", "5-6 load/fonts 2", "7-8 load 1",
                                            "9-10 - 3", "11-12 store 4", "13-14 store/load 5", "15-15 - 6"}));
  for (const auto& [steps, why] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"+load 1", "-fonts 2"}, "step fonts ends where it is not open"},
           {{"-load 1"}, "step load ends where it is not open"},
           {{"+load 1", "+fonts 2", "-load 3"}, "step load ends where it is not open"},
           {{"+load 1"}, "step load does not end"}}) {
    EXPECT_FALSE(OomStretches(Counted("r", "f", 5, steps).edges, 5, &stretches, &error));
    EXPECT_EQ(error, why);
  }
}

TEST(OomSweepPlan, EveryStepFailsSomewhereAtItsLastAndEveryStrideth) {
  // Steps smaller than the stride, and one of 50 around a nested one.
  const OomCountedRun run = Counted("r", "f", 100, {"+a 10", "-a 13", "+b 20", "+c 40", "-c 42", "-b 70"});
  const OomRunPlan plan = Plan({run}, "24")[0];
  EXPECT_TRUE(Fails(plan, 13));  // a's last
  EXPECT_TRUE(Fails(plan, 42));  // c's last
  EXPECT_TRUE(Fails(plan, 70));  // b's last
  EXPECT_TRUE(Fails(plan, 10));  // the start's last
  EXPECT_TRUE(Fails(plan, 100));  // the run's last
  // b's own 48 allocations, counted across c: its 24th is allocation 46.
  EXPECT_TRUE(Fails(plan, 46));
  EXPECT_FALSE(Fails(plan, 44));
  EXPECT_EQ(plan.onwardFrom, 50u);
  // Stride 1 fails each of them.
  EXPECT_EQ(Plan({run}, "1")[0].failures.size(), 100u);
  // Each piece: the stride's and the last.
  EXPECT_EQ(FailedIn(plan, 21, 70), 3u);  // b: 46, 70, and c's 42
}

TEST(OomSweepPlan, TheCheapestRunOfAFamilySweepsASharedStepAndEachRunWhatLiesBetween) {
  const std::vector<OomCountedRun> runs = {
      Counted("long", "game", 90, {"+load 10", "-load 30", "+save 60", "-save 70"}),
      Counted("short", "game", 50, {"+load 10", "-load 30"}),
      Counted("equal", "game", 50, {"+load 10", "-load 30"}),
      Counted("tool", "tool-compile", 50, {"+load 10", "-load 30"}),
  };
  const std::vector<OomRunPlan> plans = Plan(runs, "1");
  // The start and load in the first of the cheapest only, and in the tool's
  // own family.
  EXPECT_EQ(FailedIn(plans[0], 1, 30), 0u);
  EXPECT_EQ(FailedIn(plans[1], 1, 30), 30u);
  EXPECT_EQ(FailedIn(plans[2], 1, 30), 0u);
  EXPECT_EQ(FailedIn(plans[3], 1, 30), 30u);
  EXPECT_EQ(plans[0].leftTo, (std::vector<std::string>{"load to short", "start to short"}));
  EXPECT_EQ(plans[2].leftTo, (std::vector<std::string>{"load to short", "start to short"}));
  EXPECT_TRUE(plans[1].leftTo.empty());
  // What lies between steps, in each; the step only the long run makes, there.
  EXPECT_EQ(FailedIn(plans[0], 31, 90), 60u);
  EXPECT_EQ(FailedIn(plans[2], 31, 50), 20u);
}

TEST(OomSweepPlan, EachSiteFailsOnceInAFamilyInTheCheapestRunThatReachesIt) {
  // Allocations 1-12, of sites 7, 8 and 9; the step s holds 4-9.
  const std::vector<uint64_t> sites = {7, 7, 8, 7, 7, 8, 9, 7, 7, 8, 7, 8};
  const OomRunPlan alone = Plan({Counted("r", "f", 12, {"+s 3", "-s 9"}, sites)}, "100")[0];
  // 1 and 3: sites 7 and 8 first; 7 site 9; then the lasts of the start
  // (3), the step (9) and between steps (12).
  EXPECT_EQ(alone.failures, (std::vector<uint64_t>{1, 3, 7, 9, 12}));
  // Listed first, the dearer run fails only a site the cheaper one never
  // meets; another family fails each again.
  const std::vector<OomRunPlan> plans =
      Plan({Counted("dear", "f", 14, {"+a 0", "-a 0"}, {7, 7, 8, 8, 5, 5, 7, 7, 7, 7, 7, 7, 7, 7}),
            Counted("cheap", "f", 12, {"+s 3", "-s 9"}, sites), Counted("other", "g", 3, {}, {6, 9, 9})},
           "100");
  EXPECT_EQ(plans[0].failures, (std::vector<uint64_t>{5, 14}));
  EXPECT_EQ(plans[1].failures, alone.failures);
  EXPECT_EQ(plans[2].failures, (std::vector<uint64_t>{1, 2, 3}));
}

TEST(OomSweepPlan, TheLastKFailEachOfARunsLast) {
  const OomRunPlan plan = Plan({Counted("r", "f", 40, {"+s 3", "-s 9"})}, "last4")[0];
  EXPECT_EQ(plan.failures, (std::vector<uint64_t>{37, 38, 39, 40}));
  EXPECT_EQ(plan.onwardFrom, 20u);
  EXPECT_EQ(Plan({Counted("r", "f", 2, {})}, "last4")[0].failures, (std::vector<uint64_t>{1, 2}));
}

}  // namespace
