/*
 * Forks a child to play a script and pieces together how it went from three sources: the text the
 * child printed into a pipe, the counters it left in shared memory, and its wait status. A failure
 * is boiled down to a signature, and the shrinking works on that string: it replays smaller and
 * smaller scripts, keeps a cut when the signature comes out the same, and lets the new outcome
 * replace the old. The child leaves by _exit or a signal, so the caller's code goes on in the
 * parent alone.
 */
#include "game/world/tests/driver/WorldDriverRun.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <sstream>
#include <vector>

#include "game/world/harness/WorldRecordingHost.h"
#include "game/world/harness/WorldRunner.h"
#include "module/VyrModule.h"
#include "module/verify/ItemTableCheck.h"
#include "support/utilMaths.h"

namespace {

constexpr int ItemTableFault = 3;
// ReadFault knows an item table fault by this start of a line, not by the exit status above, so
// the printing and the reading must share it.
constexpr const char* ItemTableWords = "driver: item table: ";

// What the child tells the parent besides its output.
struct Progress {
  // Written before the check it belongs to, so a fault the check finds carries its own step, while
  // a crash inside a step leaves the number of an earlier one.
  int32_t lastStep;
  int64_t commands;
  int64_t steps;
  int64_t checks;
};

// The place goes last, after a comma, because ReadFault cuts the line at ", after" to get a
// signature that does not depend on where the fault was met.
bool Checked(const VyrModule& module, Progress& progress, const std::string& where) {
  ++progress.checks;
  std::string fault;
  if (CheckItemTable(module, &fault)) return true;
  fprintf(stderr, "%s%s, %s\n", ItemTableWords, fault.c_str(), where.c_str());
  return false;
}

[[noreturn]] void PlayInChild(const WorldDriverGame& game, const WorldDriverScript& script,
                              Progress& progress) {
  // SIGALRM's default action kills a run that hangs, and ReadFault words that signal as a timeout.
  alarm(static_cast<unsigned>(game.timeoutSeconds));
  WorldRecordingHost host;
  WorldRunner runner(host);
  std::string error;
  if (!runner.SetScript(WorldDriverScriptText(script), &error)) {
    fprintf(stderr, "driver: the script is refused: %s\n", error.c_str());
    _exit(2);
  }
  runner.Start(game.data, game.module, false);
  RandSetSeed(game.seed);
  if (!Checked(*game.module, progress, "once the game is set up")) _exit(ItemTableFault);
  // The watch ends the run only on a fault it has told.
  bool faulted = false;
  runner.SetWatch([&](const WorldScriptCommand* command) {
    // A long run keeps no log of the host's calls.
    host.Clear();
    std::string where;
    if (command != nullptr) {
      progress.lastStep = command->step;
      ++progress.commands;
      where = "after the line @" + std::to_string(command->step) + " " + command->verb + " (" +
              std::to_string(command->line) + ")";
    } else {
      progress.lastStep = runner.Steps();
      ++progress.steps;
      where = "after step " + std::to_string(runner.Steps());
    }
    faulted = !Checked(*game.module, progress, where);
    return !faulted;
  });
  runner.Run(script.ticks);
  fflush(stderr);
  _exit(faulted ? ItemTableFault : 0);
}

// Each run of digits becomes one #, so "item 12 in 340" and "item 7 in 5" both give "item # in #"
// and count as the same fault.
std::string WithoutNumbers(const std::string& text) {
  std::string shape;
  for (const char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
      shape += c;
    } else if (shape.empty() || shape.back() != '#') {
      shape += '#';
    }
  }
  return shape;
}

// The fault's line and its signature: a sanitizer's summary (kind and
// place), the shape of an item table fault, or how the child ended.
void ReadFault(int status, int32_t timeout, WorldDriverOutcome& outcome) {
  std::istringstream lines(outcome.report);
  std::string summary, first, itemTable;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("SUMMARY: ") != std::string::npos && summary.empty()) {
      summary = line.substr(line.find("SUMMARY: ") + 9);
    }
    if (first.empty() && (line.find("ERROR: ") != std::string::npos ||
                          line.find("runtime error:") != std::string::npos)) {
      first = line;
    }
    if (line.rfind(ItemTableWords, 0) == 0 && itemTable.empty()) itemTable = line;
  }
  // An item table fault wins over a sanitizer's summary, and both win over the way the child
  // ended. A fault told "once the game is set up" has no ", after", so find gives npos and the
  // whole line is kept.
  if (!itemTable.empty()) {
    outcome.fault = itemTable;
    outcome.signature = WithoutNumbers(itemTable.substr(0, itemTable.find(", after")));
  } else if (!summary.empty()) {
    // The error line tells a reader more, but it can hold a process number and addresses that
    // change from run to run, so the summary is what gets compared.
    outcome.fault = first.empty() ? summary : first;
    outcome.signature = summary;
  } else if (WIFSIGNALED(status)) {
    outcome.signature = WTERMSIG(status) == SIGALRM
                            ? "no end within " + std::to_string(timeout) + " seconds"
                            : "signal " + std::to_string(WTERMSIG(status));
    outcome.fault = outcome.signature;
  } else {
    outcome.signature = "exit " + std::to_string(WEXITSTATUS(status));
    outcome.fault = first.empty() ? outcome.signature : first;
  }
}

}  // namespace

WorldDriverOutcome RunWorldDriverScript(const WorldDriverGame& game,
                                        const WorldDriverScript& script) {
  WorldDriverOutcome outcome;
  // The mapping is shared, not private, so the counters written up to a crash can still be read
  // here after the child is gone.
  void* shared =
      mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  int output[2];
  if (shared == MAP_FAILED || pipe(output) != 0) {
    outcome.failed = true;
    outcome.fault = outcome.signature = "driver: no room for a run";
    if (shared != MAP_FAILED) munmap(shared, sizeof(Progress));
    return outcome;
  }
  Progress* progress = new (shared) Progress{};
  // Text still waiting in the buffers would be copied into the child and could come out again in
  // its report.
  fflush(stdout);
  fflush(stderr);
  const pid_t child = fork();
  if (child == 0) {
    close(output[0]);
    dup2(output[1], STDOUT_FILENO);
    dup2(output[1], STDERR_FILENO);
    close(output[1]);
    PlayInChild(game, script, *progress);
  }
  // While the parent holds a write end too, read would never report the end of the output.
  close(output[1]);
  char buffer[4096];
  // The pipe is emptied before waitpid, since a child with much to print would block on a full
  // pipe and never end. An interrupted read is tried again; after a failed fork no writer is left
  // and the loop ends at once.
  for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) != 0;) {
    if (got > 0) outcome.report.append(buffer, static_cast<size_t>(got));
  }
  close(output[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) {
    outcome.failed = true;
    outcome.fault = outcome.signature = "driver: the run could not be started";
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    outcome.failed = true;
    ReadFault(status, game.timeoutSeconds, outcome);
  }
  outcome.lastStep = progress->lastStep;
  outcome.commands = progress->commands;
  outcome.steps = progress->steps;
  outcome.checks = progress->checks;
  munmap(shared, sizeof(Progress));
  return outcome;
}

namespace {

// Runs the cut; true when it fails as the fault did, which it then becomes.
// False without a run once the cut-down's time is up.
bool StillFails(const WorldDriverGame& game, const WorldDriverScript& cut,
                WorldDriverOutcome* outcome,
                std::chrono::steady_clock::time_point deadline) {
  if (std::chrono::steady_clock::now() >= deadline) return false;
  WorldDriverOutcome tried = RunWorldDriverScript(game, cut);
  // A cut that fails in another way is refused, or the shrinking would drift to a different fault.
  if (!tried.failed || tried.signature != outcome->signature) return false;
  *outcome = tried;
  return true;
}

// Skips the @ and stops at the first character that is no digit: "@12 move" gives 12.
int32_t StepOf(const std::string& line) { return std::atoi(line.c_str() + 1); }

// The script's steps end with the fault's: a command or a step after it
// played no part.
WorldDriverScript EndedAt(WorldDriverScript script, int32_t lastStep) {
  // The extra step covers a crash inside a step: one that dies in step 12 after the checks of step
  // 11 left 11 behind, and 11 + 1 keeps step 12 and its commands.
  script.ticks = std::min(script.ticks, lastStep + 1);
  std::vector<std::string> kept;
  for (const std::string& line : script.lines) {
    if (StepOf(line) <= script.ticks) kept.push_back(line);
  }
  script.lines = kept;
  return script;
}

// The script begun that many steps sooner.
WorldDriverScript Sooner(WorldDriverScript script, int32_t steps) {
  for (std::string& line : script.lines) {
    // Four steps sooner, "@12 move" becomes "@8 move". The caller takes off at most the first
    // line's step less one, so no step falls below 1.
    line = "@" + std::to_string(StepOf(line) - steps) + line.substr(line.find(' '));
  }
  script.ticks -= steps;
  return script;
}

// The line without its argument at the index (the verb's own words stay).
std::string WithoutWord(const std::string& line, size_t index) {
  // An index past the last word gives the line back unchanged, which tells the caller that no key
  // is left.
  std::istringstream words(line);
  std::string result, word;
  for (size_t i = 0; words >> word; ++i) {
    if (i == index) continue;
    result += (result.empty() ? "" : " ") + word;
  }
  return result;
}

}  // namespace

WorldDriverScript ShrinkWorldDriverScript(const WorldDriverGame& game, WorldDriverScript script,
                                          WorldDriverOutcome* outcome) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(game.shrinkSeconds);
  const auto stillFails = [&](const WorldDriverScript& cut) {
    return StillFails(game, cut, outcome, deadline);
  };
  script = EndedAt(script, outcome->lastStep);
  // Chunks of lines, halved until single lines no longer go.
  for (size_t chunk = std::max<size_t>(script.lines.size() / 2, 1); chunk >= 1;) {
    bool cut = false;
    for (size_t at = 0; at < script.lines.size();) {
      WorldDriverScript tried = script;
      const size_t end = std::min(at + chunk, tried.lines.size());
      tried.lines.erase(tried.lines.begin() + static_cast<std::ptrdiff_t>(at),
                        tried.lines.begin() + static_cast<std::ptrdiff_t>(end));
      if (stillFails(tried)) {
        // The shorter script may fail sooner, so the lines behind its new end go without a run of
        // their own.
        script = EndedAt(tried, outcome->lastStep);
        cut = true;
      } else {
        at += chunk;
      }
    }
    if (chunk == 1 && !cut) break;
    if (!cut) chunk /= 2;
  }
  // The keys of actions that play no part (words after "action KEYWORD").
  for (size_t i = 0; i < script.lines.size(); ++i) {
    if (script.lines[i].find(" action ") == std::string::npos) continue;
    // In "@5 action KEYWORD a=1" the first key is word 3. After a removal the index stays, since
    // the next key has taken its place.
    for (size_t word = 3; word < 16;) {
      WorldDriverScript tried = script;
      tried.lines[i] = WithoutWord(script.lines[i], word);
      if (tried.lines[i] == script.lines[i]) break;
      if (stillFails(tried)) {
        script = tried;
      } else {
        ++word;
      }
    }
  }
  // The soonest start: the whole script moved towards step 1.
  for (int32_t steps = script.lines.empty() ? 0 : StepOf(script.lines.front()) - 1; steps >= 1;) {
    WorldDriverScript tried = Sooner(script, steps);
    if (stillFails(tried)) {
      script = tried;
      steps = StepOf(script.lines.front()) - 1;
    } else {
      steps /= 2;
    }
  }
  // The fewest steps: halved towards the last line's.
  const int32_t least = script.lines.empty() ? 1 : StepOf(script.lines.back());
  // From 100 steps with the last line at 60, 80 is tried first; if it fails, 90, and if that works
  // 80 again, now with fewer steps before it, then 85.
  for (int32_t cut = (script.ticks - least) / 2; cut >= 1 && script.ticks > least; cut /= 2) {
    WorldDriverScript tried = script;
    tried.ticks = std::max(least, script.ticks - cut);
    while (tried.ticks > least && stillFails(tried)) {
      script = tried;
      tried.ticks = std::max(least, script.ticks - cut);
    }
  }
  return script;
}
