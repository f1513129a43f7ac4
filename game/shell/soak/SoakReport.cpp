/*
 * Turns a run's standard error and wait status into a SoakRunReport, words that report as one
 * progress line, and sums the reports into the soak's closing text. Each closing line of the run
 * is found by its prefix and parsed on its own, so one that is missing leaves only its own fields
 * at their defaults. The finding is sought apart from them, first in the whole text and then in
 * the status, so a run that died before its closing lines can still have one. SoakSummary takes
 * each report once through Add, and Text words the totals so far.
 */
#include "game/shell/soak/SoakReport.h"

#include <sys/wait.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "game/shell/ShellCrashReport.h"
#include "game/shell/states/ProgStates.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("SoakReport")

namespace {

// The text after the last line that starts with the prefix, to its line's
// end; empty when there is none.
std::string LastLine(const std::string& errors, const std::string& prefix) {
  // The newline put before the prefix ties the match to the start of a line: with "soak loads: ",
  // a line "x soak loads: 5" does not count. Searching from the end finds the latest such line.
  size_t at = errors.rfind("\n" + prefix);
  if (at != std::string::npos) {
    ++at;
  } else if (errors.compare(0, prefix.size(), prefix) == 0) {
    // The very first line has no newline before it, so the search above cannot see it.
    at = 0;
  } else {
    return "";
  }
  const size_t from = at + prefix.size();
  const size_t end = errors.find('\n', from);
  // A last line cut off without its newline runs to the end of the text.
  return errors.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// Trailing newlines go first, or the last line would be the empty text after them: "a\nb\n\n"
// gives "b", and a text of newlines alone gives "".
std::string LastLineOf(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  const size_t newline = text.find_last_of('\n');
  return newline == std::string::npos ? text : text.substr(newline + 1);
}

// The line that tells what went wrong, empty for a clean run.
std::string Finding(int status, const std::string& errors) {
  // The soak's checks, the sanitizers' reports, and the crash message,
  // which the game's own leak check shows too.
  const char* const marks[] = {"soak:", "ERROR: AddressSanitizer", "runtime error:", "LeakSanitizer",
                               CrashMessageOpening};
  // The text is searched before the status, so a marked line is a finding even when the run exited
  // with 0, and the first marked line wins. The closing lines do not match "soak:", because "soak
  // frames: " and its like have a space after "soak".
  std::istringstream lines(errors);
  for (std::string line; std::getline(lines, line);) {
    for (const char* mark : marks) {
      if (line.find(mark) != std::string::npos) return line;
    }
  }
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
  // With no marked line, the last thing printed is the best hint: exit code 2 after "a\nb\n" gives
  // "exit code 2: b".
  return "exit code " + std::to_string(WEXITSTATUS(status)) + ": " + LastLineOf(errors);
}

// The counts of the run's mirror line, each after its words in the order of
// SoakMirrorCounts; false, leaving *read, when the line is not so.
bool ReadMirrorEndings(const std::string& line, SoakMirrorEndings* read) {
  // Filled apart from *read, so a line that breaks off halfway changes nothing there.
  SoakMirrorEndings counts;
  size_t at = 0;
  for (const SoakMirrorCount& count : SoakMirrorCounts) {
    // Only the first count has no comma before it; at has moved past zero by the second. For
    // lineWords "a" and "b" the line must open as "a 3, b 4".
    const std::string words = std::string(at == 0 ? "" : ", ") + count.lineWords + " ";
    if (line.compare(at, words.size(), words) != 0) return false;
    at += words.size();
    const char* number = line.c_str() + at;
    char* end = nullptr;
    counts.*count.count = strtoll(number, &end, 10);
    // strtoll leaves end at number when it finds no digits, which tells a missing count from a
    // real 0.
    if (end == number) return false;
    at += static_cast<size_t>(end - number);
  }
  *read = counts;
  return true;
}

// Percent(1, 8) is "12.5%"; a whole of zero gives "0%" instead of a division by zero.
std::string Percent(int64_t part, int64_t whole) {
  return whole > 0 ? utilFormat("%.1f%%", 100.0 * static_cast<double>(part) / static_cast<double>(whole))
                   : "0%";
}

}  // namespace

bool SoakRunReport::WonAGame() const {
  const auto passes = passesByState.find(StateEndOfGameWin);
  return passes != passesByState.end() && passes->second > 0;
}

SoakRunReport ReadSoakRunReport(int status, const std::string& errors) {
  VYR_TRACE(status);
  SoakRunReport run;
  // sscanf's %lld needs a long long, which int64_t need not be, hence the locals. They are copied
  // only when every field was read, so a broken line gives no half-read values.
  long long frames = 0;
  int state = -1;
  if (sscanf(LastLine(errors, "soak frames: ").c_str(), "%lld, state %d", &frames, &state) == 2) {
    run.frames = frames;
    run.endState = state;
  }
  long long loads = 0, saved = 0, again = 0;
  if (sscanf(LastLine(errors, "soak loads: ").c_str(),
             "%lld, saved games %lld, the same saved game again %lld", &loads, &saved, &again) == 3) {
    run.loads = loads;
    run.savedGameLoads = saved;
    run.savedGameLoadsAgain = again;
  }
  // The result may be ignored: on failure the mirror counts keep their defaults.
  ReadMirrorEndings(LastLine(errors, "soak mirrors: "), &run.mirrors);
  std::istringstream states(LastLine(errors, "soak passes by state:"));
  // Pairs are parted by spaces, so "3=120 5=7" gives state 3 120 passes and state 5 seven; a word
  // not of this form is skipped.
  for (std::string pair; states >> pair;) {
    int stateNumber = 0;
    long long passes = 0;
    if (sscanf(pair.c_str(), "%d=%lld", &stateNumber, &passes) == 2) {
      run.passesByState[stateNumber] = passes;
    }
  }
  run.finding = Finding(status, errors);
  return run;
}

std::string SoakRunLine(uint32_t seed, const std::string& dungeon, const MonkeyTemper& temper,
                        const SoakRunReport& run) {
  VYR_TRACE(seed);
  std::string line = utilFormat(
      "soak: seed %u (%s, %d ms%s): %lld frames, ended in state %d, %lld loads (the same saved "
      "game again %lld), ",
      seed, dungeon.c_str(), temper.frameMs, temper.mayQuit ? ", may quit" : "",
      static_cast<long long>(run.frames), run.endState,
      static_cast<long long>(run.loads), static_cast<long long>(run.savedGameLoadsAgain));
  if (run.mirrors.Endings() > 0) {
    line += utilFormat("%lld mirror endings, ", static_cast<long long>(run.mirrors.Endings()));
  }
  if (run.WonAGame()) line += "a game won, ";
  return line + (run.finding.empty() ? "clean" : "FINDING: " + run.finding);
}

void SoakSummary::Add(const SoakRunReport& run, int64_t framesAsked) {
  VYR_TRACE();
  ++runs_;
  frames_ += run.frames;
  // A run that never started reports 0 frames, so it counts here and lowers the average too.
  if (run.frames < framesAsked) ++endedEarly_;
  loads_ += run.loads;
  savedGameLoads_ += run.savedGameLoads;
  savedGameLoadsAgain_ += run.savedGameLoadsAgain;
  if (run.WonAGame()) ++wins_;
  if (!run.finding.empty()) ++findings_;
  mirrors_.Add(run.mirrors);
  for (const auto& [state, passes] : run.passesByState) passesByState_[state] += passes;
}

std::string SoakSummary::Text(int64_t firstSeed) const {
  VYR_TRACE();
  std::string text = utilFormat(
      "soak: %lld seeds from %lld, %lld frames, %lld a run on average, %lld runs ended before "
      "their frames\n"
      "soak: %lld loads, %lld of saved games, %lld of the same saved game again\n"
      "soak: %lld runs won a game\n",
      static_cast<long long>(runs_), static_cast<long long>(firstSeed),
      static_cast<long long>(frames_), static_cast<long long>(runs_ > 0 ? frames_ / runs_ : 0),
      static_cast<long long>(endedEarly_), static_cast<long long>(loads_),
      static_cast<long long>(savedGameLoads_), static_cast<long long>(savedGameLoadsAgain_),
      static_cast<long long>(wins_));
  std::string endings, others;
  for (const SoakMirrorCount& count : SoakMirrorCounts) {
    // One walk over the table fills both lists, each in the table's order with its own commas.
    std::string& part = count.ending ? endings : others;
    part += utilFormat("%s%lld %s", part.empty() ? "" : ", ",
                       static_cast<long long>(mirrors_.*count.count), count.summaryWords);
  }
  text += utilFormat("soak: %lld mirror endings: %s; %s\n",
                     static_cast<long long>(mirrors_.Endings()), endings.c_str(), others.c_str());
  // The states that took the most passes first.
  std::vector<std::pair<int64_t, int32_t>> busiest;
  int64_t passes = 0;
  for (const auto& [state, count] : passesByState_) {
    busiest.emplace_back(count, state);
    passes += count;
  }
  // Sorting through reverse iterators puts the largest count first, and of equal counts the higher
  // state number.
  std::sort(busiest.rbegin(), busiest.rend());
  text += "soak: passes by state:";
  // At most 12 states are shown, but the shares are of all passes, so they may add up to less than
  // 100%.
  for (size_t i = 0; i < busiest.size() && i < 12; ++i) {
    text += utilFormat(" %d %s", busiest[i].second, Percent(busiest[i].first, passes).c_str());
    text += i + 1 < busiest.size() && i + 1 < 12 ? "," : "";
  }
  // No newline ends the text, since VyrSoak's main may add the findings' folder to this line.
  return text + utilFormat("\nsoak: %lld findings", static_cast<long long>(findings_));
}
