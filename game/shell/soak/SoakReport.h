// What one run of the soak told (the closing lines of the game's own checks,
// ShellSoakChecks.h, and how the program ended), and the sum over the runs.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/shell/ShellSoakChecks.h"
#include "game/shell/soak/SoakMonkey.h"

struct SoakRunReport {
  int64_t frames = 0;
  int32_t endState = -1;  // -1: the run did not say
  int64_t loads = 0;
  int64_t savedGameLoads = 0;
  int64_t savedGameLoadsAgain = 0;  // of bytes loaded before in the run
  std::map<int32_t, int64_t> passesByState;
  SoakMirrorEndings mirrors;
  std::string finding;  // what went wrong; empty for a clean run
  // Whether the run passed through the won game's end picture.
  bool WonAGame() const;
};

// The report of a run from its wait status and standard error.
SoakRunReport ReadSoakRunReport(int status, const std::string& errors);

// One line for a run's progress: its dungeon and the monkey's temper,
// frames, end state, loads, the mirror endings, a won game, finding.
std::string SoakRunLine(uint32_t seed, const std::string& dungeon, const MonkeyTemper& temper,
                        const SoakRunReport& run);

class SoakSummary {
 public:
  void Add(const SoakRunReport& run, int64_t framesAsked);
  int64_t Findings() const { return findings_; }
  // The closing lines: seeds, frames (on average a run), the runs that
  // ended before their frames, loads, the runs that won a game, the mirror
  // endings of each kind, where the passes went, and findings.
  std::string Text(int64_t firstSeed) const;

 private:
  int64_t runs_ = 0;
  int64_t frames_ = 0;
  int64_t endedEarly_ = 0;
  int64_t loads_ = 0;
  int64_t savedGameLoads_ = 0;
  int64_t savedGameLoadsAgain_ = 0;
  int64_t wins_ = 0;
  int64_t findings_ = 0;
  SoakMirrorEndings mirrors_;
  std::map<int32_t, int64_t> passesByState_;
};
