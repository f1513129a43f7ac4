// A run's report from what the game printed and how it ended, and the sum of
// the runs the soak closes with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/soak/SoakReport.h"
#include "support/utilDiagnostics.h"

namespace {

// Wait statuses as waitpid gives them.
int Exited(int code) { return code << 8; }
// A death by signal leaves its number in the low bits, where Exited leaves zeros and puts the code
// one byte higher: Exited(3) is 768, Killed(9) is 9.
int Killed(int signal) { return signal; }

// The first line is ordinary output that the reader has to pass over. The counts within a line all
// differ, so a value read into the wrong field fails the test instead of matching by luck.
const char* const CleanLines =
    "some message of the game\n"
    "soak loads: 7, saved games 5, the same saved game again 3\n"
    "soak mirrors: resurrected 1, reincarnated 2, cancelled on the mirror 3, cancelled on the "
    "reincarnation 4, joined 5, sent back 6\n"
    "soak passes by state: 12=40 50=15000 205=437\n"
    "soak frames: 20000, state 50\n";

TEST(SoakReportTest, ACleanRunTellsItsFramesStateLoadsMirrorsAndPasses) {
  const SoakRunReport run = ReadSoakRunReport(Exited(0), CleanLines);
  EXPECT_EQ(run.finding, "");
  EXPECT_EQ(run.frames, 20000);
  EXPECT_EQ(run.endState, 50);
  EXPECT_EQ(run.loads, 7);
  EXPECT_EQ(run.savedGameLoads, 5);
  EXPECT_EQ(run.savedGameLoadsAgain, 3);
  EXPECT_EQ(run.passesByState, (std::map<int32_t, int64_t>{{12, 40}, {50, 15000}, {205, 437}}));
  const SoakMirrorEndings& mirrors = run.mirrors;
  EXPECT_EQ(std::vector<int64_t>({mirrors.resurrected, mirrors.reincarnated,
                                  mirrors.cancelledOnMirror, mirrors.cancelledOnReincarnation,
                                  mirrors.joined, mirrors.sentBack}),
            std::vector<int64_t>({1, 2, 3, 4, 5, 6}));
  // The 15 mirror endings are 1 + 2 + 3 + 4 + 5; the 6 members sent back are not counted among
  // them.
  EXPECT_EQ(SoakRunLine(4, "maze", MonkeyTemper{false, 100}, run),
            "soak: seed 4 (maze, 100 ms): 20000 frames, ended in state 50, 7 loads (the same saved "
            "game again 3), 15 mirror endings, clean");
  // The 33 characters compared stop inside "may quit", enough to show that a quitting temper is
  // named after the pace.
  EXPECT_EQ(SoakRunLine(5, "maze", MonkeyTemper{true, 16}, run).substr(0, 33),
            "soak: seed 5 (maze, 16 ms, may qu");
  EXPECT_FALSE(run.WonAGame());
}

// A telling line is quoted as the finding, and the runtime error counts even after exit code 0.
// Without such a line a signal is named by its number, and a nonzero exit code comes with the last
// line that is not blank. Exit code 0 and no telling line leave the finding empty.
TEST(SoakReportTest, WhatWentWrongIsTheFinding) {
  const struct {
    int status;
    std::string errors;
    std::string finding;
  } cases[] = {
      {Exited(3), "soak: frame 8448: after a load of the saved game again: memory 2015 -> 2017\n",
       "soak: frame 8448: after a load of the saved game again: memory 2015 -> 2017"},
      {Exited(1), "==1==ERROR: AddressSanitizer: heap-use-after-free\n",
       "==1==ERROR: AddressSanitizer: heap-use-after-free"},
      {Exited(0), "a.cpp:3:5: runtime error: signed integer overflow\n",
       "a.cpp:3:5: runtime error: signed integer overflow"},
      {Exited(1), "==1==ERROR: LeakSanitizer: detected memory leaks\n\nDirect leak of 40 byte(s)\n",
       "==1==ERROR: LeakSanitizer: detected memory leaks"},
      // The game's own leak check and a crash, by their message; the report's
      // file named below it is not the finding.
      {Exited(utilFatalExitCode),
       "Vyrhold - Terminal Error\nVYR has detected a memory leak exception.\n\n"
       "           \"Diags-20240101100000.txt\"\n",
       "VYR has detected a memory leak exception."},
      // A clean run's words that merely hold "leak" or "Diags-".
      {Exited(0), "a leak in the roof\nthe Diags- files\n", ""},
      {Killed(9), "soak frames: 10, state 50\n", "killed by signal 9"},
      {Exited(1), "Terminal error 3\nthe last words\n\n", "exit code 1: the last words"},
      {Exited(0), "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.errors);
    EXPECT_EQ(ReadSoakRunReport(c.status, c.errors).finding, c.finding);
  }
}

// The fault is printed before the usual lines, so reading must go on past it or the frames and
// loads would be lost.
TEST(SoakReportTest, AFaultStillTellsTheRunsLines) {
  const SoakRunReport run = ReadSoakRunReport(
      Exited(3), std::string("soak: frame 900: item table: item 4 in two places\n") + CleanLines);
  EXPECT_EQ(run.finding, "soak: frame 900: item table: item 4 in two places");
  EXPECT_EQ(run.frames, 20000);
  EXPECT_EQ(run.savedGameLoadsAgain, 3);
}

TEST(SoakReportTest, TheSummaryAveragesTheFramesAndCountsTheShortRunsTheLoadsAndTheWins) {
  SoakSummary summary;
  summary.Add(ReadSoakRunReport(Exited(0), CleanLines), 20000);
  // With no lines for loads or mirrors those counts stay 0, and the run's line drops the mirror
  // part. State 201 and the end in state 216 do not occur in CleanLines.
  const SoakRunReport won = ReadSoakRunReport(Exited(0), "soak passes by state: 201=10 50=90\n"
                                                         "soak frames: 5000, state 216\n");
  EXPECT_TRUE(won.WonAGame());
  EXPECT_EQ(SoakRunLine(6, "maze", MonkeyTemper{false, 16}, won),
            "soak: seed 6 (maze, 16 ms): 5000 frames, ended in state 216, 0 loads (the same saved "
            "game again 0), a game won, clean");
  summary.Add(won, 20000);
  summary.Add(ReadSoakRunReport(Exited(3), std::string("soak: frame 1: fault\n") + CleanLines),
              20000);
  EXPECT_EQ(summary.Findings(), 1);
  // Frames are 20000 + 5000 + 20000 = 45000, over 3 runs 15000, and only the 5000 falls short of
  // its 20000. Shares are of the passes of all runs, largest first: state 50 has 15000 + 90 +
  // 15000 = 30090 of 31054, or 96.9%, while the 10 passes of state 201 round to 0.0%.
  EXPECT_EQ(summary.Text(1),
            "soak: 3 seeds from 1, 45000 frames, 15000 a run on average, 1 runs ended before "
            "their frames\n"
            "soak: 14 loads, 10 of saved games, 6 of the same saved game again\n"
            "soak: 1 runs won a game\n"
            "soak: 30 mirror endings: 2 resurrected, 4 reincarnated, 6 cancelled on the mirror "
            "screen, 8 cancelled on the reincarnation screen, 10 joined by an action; 12 members "
            "sent back into a mirror\n"
            "soak: passes by state: 50 96.9%, 205 2.8%, 12 0.3%, 201 0.0%\n"
            "soak: 1 findings");
}

}  // namespace
