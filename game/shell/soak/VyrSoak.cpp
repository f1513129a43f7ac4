// The soak: the monkey player (SoakMonkey.h) drives the real game headless,
// one run per seed, each in its own copy of an installation that holds the
// run's dungeon (SoakDungeons.h: the texts given, mazes and the trial
// dungeons of texts given, seed by seed in turn), with the game's own
// checks on (VYR_CHECK_EVERY, ShellSoakChecks.h). A run that ends other
// than cleanly (a soak check, a sanitizer's report, a leak, a terminal
// error, a crash) or that cannot start (its copy of the installation, its
// input, its maze or trial dungeon) is a finding: its seed, its input, its
// dungeon and what it printed are kept in WORK/findings/seed-N with the
// command that replays it. A dungeon text given that does not compile ends
// the soak before its runs. One trial dungeon in --held-one-in (default 8)
// lays the container of objects of every kind. Usage:
//   VyrSoak --game Vyr --tool vyrtool --installation DIR
//           (--module FILE.txt | --maze | --trials FILE.txt)... [--seeds N] [--first-seed S]
//           [--frames F] [--check K] [--jobs J] [--held-one-in N] [--work DIR]
// Exit code 0 when no run found anything, 1 when one did, 2 for bad usage.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "game/shell/soak/SoakDungeons.h"
#include "game/shell/soak/SoakFiles.h"
#include "game/shell/soak/SoakMonkey.h"
#include "game/shell/soak/SoakReport.h"
#include "support/utilAbsolutePaths.h"
#include "support/utilCommandLine.h"
#include "support/utilRunPool.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrSoak")

namespace fs = std::filesystem;

namespace {

constexpr const char* Usage =
    "usage: VyrSoak --game Vyr --tool vyrtool --installation DIR "
    "(--module FILE.txt | --maze | --trials FILE.txt)... "
    "[--seeds N] [--first-seed S] [--frames F] [--check K] [--jobs J] [--held-one-in N] "
    "[--work DIR]\n";

struct Options {
  std::string game;
  std::string tool;
  std::string installation;
  std::vector<SoakDungeon> dungeons;
  std::string work = "soak";
  int64_t seeds = 3;
  int64_t firstSeed = 1;
  int64_t frames = 3000;
  int64_t check = 100;
  int64_t jobs = 1;
  int64_t heldOneIn = SoakDungeon().heldOneIn;
};

bool ReadOptions(int argc, char** argv, Options& options) {
  VYR_TRACE(argc);
  const bool read =
      utilCommandLine()
          .Text("--game", &options.game)
          .Text("--tool", &options.tool)
          .Text("--installation", &options.installation)
          .Text("--work", &options.work)
          .Number("--seeds", &options.seeds)
          .Number("--first-seed", &options.firstSeed)
          .Number("--frames", &options.frames)
          .Number("--check", &options.check)
          .Number("--jobs", &options.jobs)
          .Number("--held-one-in", &options.heldOneIn)
          .Each("--module",
                [&options](const std::string& text) {
                  options.dungeons.push_back(
                      SoakDungeon{fs::path(text).filename().string(), text, SoakDungeon::Text});
                })
          .Flag("--maze",
                [&options] { options.dungeons.push_back(SoakDungeon{"maze", "", SoakDungeon::Maze}); })
          .Each("--trials",
                [&options](const std::string& text) {
                  options.dungeons.push_back(SoakDungeon{
                      "trials of " + fs::path(text).filename().string(), text, SoakDungeon::Trials});
                })
          .Read(argc, argv);
  for (SoakDungeon& dungeon : options.dungeons) dungeon.heldOneIn = options.heldOneIn;
  return read && !options.game.empty() && !options.tool.empty() &&
         !options.installation.empty() && !options.dungeons.empty() && options.frames > 0 &&
         options.check > 0 && options.jobs > 0 && options.heldOneIn >= 0;
}

// The runs work in folders of their own, so every path given becomes
// absolute; false, having said which, when one cannot.
bool MakePathsAbsolute(Options& options) {
  VYR_TRACE();
  std::vector<std::string*> paths = {&options.game, &options.tool, &options.installation,
                                     &options.work};
  for (SoakDungeon& dungeon : options.dungeons) {
    if (!dungeon.text.empty()) paths.push_back(&dungeon.text);
  }
  return utilMakePathsAbsolute(paths, "soak");
}

// The folder emptied, or made; false, having said why, when it cannot be.
bool FreshFolder(const fs::path& folder) {
  VYR_TRACE(folder.string());
  std::error_code failed;
  fs::remove_all(folder, failed);
  if (!failed) fs::create_directories(folder, failed);
  if (failed) std::cerr << "soak: " << folder.string() << ": " << failed.message() << "\n";
  return !failed;
}

// Replaces to with a copy of the folder from; false, having said why, when
// it cannot.
bool CopyFolder(const fs::path& from, const fs::path& to) {
  VYR_TRACE(from.string(), to.string());
  std::error_code failed;
  fs::remove_all(to, failed);
  if (!failed) fs::copy(from, to, fs::copy_options::recursive, failed);
  if (failed) {
    std::cerr << "soak: " << from.string() << " cannot be copied to " << to.string() << ": "
              << failed.message() << "\n";
  }
  return !failed;
}

// The runs' settings: a window of 640 x 400, where the monkey's hand finds
// things, and the default keys it presses. The installation's config.txt
// holds the same when staged, but it is the player's to change (a screen
// mode, a key, full screen, README's PLAYBACK line), so it is not used.
constexpr const char* SoakConfig = "FULLSCREEN\tNO\nSCREEN_MODE\t640x400x32\n";

// The installation without a dungeon.
bool MakeInstallation(const Options& options, const fs::path& folder) {
  VYR_TRACE(folder.string());
  return FreshFolder(folder) &&
         CopyFolder(fs::path(options.installation) / "Data", folder / "Data") &&
         SoakWriteFile(folder / "config.txt", SoakConfig);
}

// The installation each dungeon's runs start from: with a dungeon text
// compiled once; a maze is made in each run's own copy.
bool MakeTemplates(const Options& options, std::vector<fs::path>* templates) {
  VYR_TRACE(options.dungeons.size());
  const fs::path empty = fs::path(options.work) / "installation";
  if (!MakeInstallation(options, empty)) {
    std::cerr << "soak: the installation " << options.installation << " cannot be copied\n";
    return false;
  }
  for (size_t i = 0; i < options.dungeons.size(); ++i) {
    const SoakDungeon& dungeon = options.dungeons[i];
    const bool perRun = dungeon.MadeEachRun();
    templates->push_back(perRun ? empty
                                : fs::path(options.work) / ("installation-" + std::to_string(i)));
    if (perRun) continue;
    if (!CopyFolder(empty, templates->back())) return false;
    std::string error;
    if (!PlaceSoakDungeon(dungeon, 0, options.tool, templates->back(), &error)) {
      std::cerr << "soak: " << (dungeon.text.empty() ? dungeon.name : dungeon.text) << ": "
                << error << "\n";
      return false;
    }
  }
  return true;
}

const SoakDungeon& DungeonOf(const Options& options, uint32_t seed) {
  return options.dungeons[seed % options.dungeons.size()];
}

// The game's hooks of one run; the command is kept with a finding.
std::string GameCommand(const Options& options, uint32_t seed) {
  return "VYR_HEADLESS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy VYR_FRAME_MS=" +
         std::to_string(MonkeyTemperOf(seed).frameMs) + " VYR_SEED=" + std::to_string(seed) +
         " VYR_INPUT=input.txt VYR_EXIT_AFTER=" + std::to_string(options.frames) +
         " VYR_CHECK_EVERY=" + std::to_string(options.check) + " ASAN_OPTIONS=detect_leaks=1 " +
         SoakQuoted(options.game) + " Modules/Soak.VYR";
}

struct Run {
  uint32_t seed;
  fs::path folder;
  pid_t child;           // -1: the run did not start
  std::string failure;   // why it did not start
};

Run StartRun(const Options& options, const std::vector<fs::path>& templates, uint32_t seed) {
  VYR_TRACE(seed);
  Run run{seed, fs::path(options.work) / ("seed-" + std::to_string(seed)), -1, ""};
  const SoakDungeon& dungeon = DungeonOf(options, seed);
  if (!CopyFolder(templates[seed % templates.size()], run.folder)) {
    run.failure = "the installation cannot be copied into " + run.folder.string();
    return run;
  }
  if (!SoakWriteFile(run.folder / "input.txt", MonkeyScript(seed, options.frames))) {
    run.failure = "input.txt cannot be written";
    return run;
  }
  std::string error;
  if (dungeon.MadeEachRun() && !PlaceSoakDungeon(dungeon, seed, options.tool, run.folder, &error)) {
    run.failure = "the dungeon cannot be made: " + error;
    return run;
  }
  const std::string command = "cd " + SoakQuoted(run.folder.string()) + " && " +
                              GameCommand(options, seed) + " > output.txt 2> errors.txt";
  run.child = fork();
  if (run.child == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // Told as a clean run of no frames, a run that never started would hide.
  if (run.child < 0) run.failure = "the game cannot be started: no process for it";
  return run;
}

// Keeps the seed, the input, the dungeon, the output and the command that
// replays them.
void KeepFinding(const Options& options, const Run& run, const std::string& line) {
  VYR_TRACE(run.seed);
  const fs::path kept = fs::path(options.work) / "findings" / ("seed-" + std::to_string(run.seed));
  if (!FreshFolder(kept)) {
    std::cerr << "soak: seed " << run.seed << "'s run stays in " << run.folder.string() << "\n";
    return;
  }
  for (const char* name : {"input.txt", "errors.txt", "Modules/Soak.txt", "compile.txt"}) {
    std::error_code missing;
    fs::copy_file(run.folder / name, kept / fs::path(name).filename(), missing);
  }
  SoakWriteFile(kept / "README.txt",
                "Seed " + std::to_string(run.seed) + " (" + DungeonOf(options, run.seed).name +
                    "): " + line +
                    "\nReplay in a copy of the installation with Soak.txt compiled as "
                    "Modules/Soak.VYR and input.txt beside it:\n  " +
                    GameCommand(options, run.seed) + "\n");
}

// The run has ended (or never started): its line, its finding kept, its
// folder gone when clean.
void EndRun(const Options& options, const Run& run, int status, SoakSummary& summary) {
  VYR_TRACE(run.seed);
  SoakRunReport report;
  if (run.child < 0) {
    report.finding = run.failure;
  } else {
    report = ReadSoakRunReport(status, SoakReadFile(run.folder / "errors.txt"));
  }
  summary.Add(report, options.frames);
  std::cout << SoakRunLine(run.seed, DungeonOf(options, run.seed).name,
                           MonkeyTemperOf(run.seed), report)
            << std::endl;
  if (report.finding.empty()) {
    std::error_code failed;
    fs::remove_all(run.folder, failed);
    if (failed) std::cerr << "soak: " << run.folder.string() << ": " << failed.message() << "\n";
  } else {
    KeepFinding(options, run, report.finding);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ReadOptions(argc, argv, options)) {
    std::cerr << Usage;
    return 2;
  }
  if (!MakePathsAbsolute(options)) return 1;
  std::error_code failed;
  fs::create_directories(options.work, failed);
  if (failed) {
    std::cerr << "soak: " << options.work << ": " << failed.message() << "\n";
    return 1;
  }
  std::vector<fs::path> templates;
  if (!MakeTemplates(options, &templates)) return 1;
  SoakSummary summary;
  std::map<int64_t, Run> running;
  utilRunPoolCalls calls;
  calls.start = [&](int64_t k) {
    const Run run = StartRun(options, templates, static_cast<uint32_t>(options.firstSeed + k));
    if (run.child < 0) {
      EndRun(options, run, 0, summary);
    } else {
      running[k] = run;
    }
    return run.child;
  };
  calls.ended = [&](int64_t k, int status) {
    EndRun(options, running[k], status, summary);
    running.erase(k);
  };
  utilRunPool(options.seeds, options.jobs, calls);
  std::cout << summary.Text(options.firstSeed)
            << (summary.Findings() > 0
                    ? " (kept in " + (fs::path(options.work) / "findings").string() + ")"
                    : "")
            << std::endl;
  return summary.Findings() > 0 ? 1 : 0;
}
